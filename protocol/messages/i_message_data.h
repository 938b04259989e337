#pragma once

#include "protocol/messages/event_types_enum.h"

namespace ZOR::Mobile::Server::Shared::Interface {

// Every message travels as this interface: the union carries Type() as its key.
class IMessageData {
public:
    virtual ~IMessageData() = default;
    virtual Enums::EventTypesEnum Type() const = 0;

protected:
    IMessageData() = default;
    IMessageData(const IMessageData&) = default;
    IMessageData& operator=(const IMessageData&) = default;
};

}  // namespace ZOR::Mobile::Server::Shared::Interface

namespace ZOR::Mobile::Server::Shared::Models {

// Base of the message classes: fixes Type() to the class's own value.
template <Enums::EventTypesEnum T>
class TypedMessage : public Interface::IMessageData {
public:
    static constexpr Enums::EventTypesEnum MessageType = T;
    Enums::EventTypesEnum Type() const final { return T; }
};

}  // namespace ZOR::Mobile::Server::Shared::Models
