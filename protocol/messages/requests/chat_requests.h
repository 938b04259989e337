#pragma once

#include "protocol/messages/message_members.h"

// Chat lines to the server.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct GeneralChatRequest final : TypedMessage<Enums::EventTypesEnum::GeneralChatRequest> {
    Text Message;
    Enums::ChatType ChatType{};
    bool IsShout = false;
    // The whisper addressee; the empty text (never none) otherwise.
    Text TargetName;
};

template <std::same_as<GeneralChatRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Message), Key<1>(&R::ChatType), Key<2>(&R::IsShout),
                                  Key<3>(&R::TargetName), Key<4>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
