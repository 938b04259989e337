#pragma once

#include <array>
#include <functional>
#include <memory>

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/i_message_data.h"

namespace world {

// The routing table of the world's message handler: one handler per message type. The handlers
// of later groups (combat, items) are set by their owners.
class MessageRoutes {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    using EventTypesEnum = ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
    using Handler = std::function<void(const std::shared_ptr<IMessageData>&)>;

    static constexpr std::size_t TypeCount = 110;

    template <class M>
    void Set(std::function<void(const M&)> handler) {
        SetRaw(M::MessageType,
               [handler = std::move(handler)](const std::shared_ptr<IMessageData>& m) {
                   if (const auto* typed = dynamic_cast<const M*>(m.get()))
                       handler(*typed);
               });
    }
    void SetRaw(EventTypesEnum type, Handler handler);
    bool Has(EventTypesEnum type) const;
    // Calls the type's handler; a type without one is logged as not registered.
    void Route(const std::shared_ptr<IMessageData>& message) const;

private:
    std::array<Handler, TypeCount> handlers_{};
};

}  // namespace world
