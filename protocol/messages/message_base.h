#pragma once

#include <utility>

#include "protocol/messages/event_types_enum.h"

namespace ZOR::Mobile::Server::Shared::Models {

// A message with its type beside it. Messages travel as the IMessageData union instead.
template <typename T>
struct MessageBase {
    T data{};
    Enums::EventTypesEnum type = Enums::EventTypesEnum::None;

    MessageBase() = default;
    MessageBase(T data_, Enums::EventTypesEnum type_) : data(std::move(data_)), type(type_) {}
};

}  // namespace ZOR::Mobile::Server::Shared::Models
