/*
 * Defines the chat channels as a one-byte enum from a single list of names and numbers. The
 * numbers are what travels, so existing ones must stay as they are.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Server::Shared::Enums {

// The channel of a chat line.
#define ZOR_CHAT_TYPE_MEMBERS(X) \
    X(General, 0)                \
    X(Whisper, 1)                \
    X(Party, 2)                  \
    X(Guild, 3)                  \
    X(Alliance, 4)               \
    X(School, 5)                 \
    X(Announcement, 6)
ZOR_DEFINE_ENUM(ChatType, std::uint8_t, ZOR_CHAT_TYPE_MEMBERS)

}  // namespace ZOR::Mobile::Server::Shared::Enums
