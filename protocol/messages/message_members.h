#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "protocol/formatters/shared_records_wire.h"
#include "protocol/messages/enums/chat_type.h"
#include "protocol/messages/enums/response_statuses.h"
#include "protocol/messages/i_message_data.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::Server::Shared::Models {

// Members that may travel as nil: no text, no record, no array.
using Text = std::optional<std::string>;
template <class T>
using Record = std::optional<T>;
template <class T>
using Array = std::optional<std::vector<T>>;
// An array of reference records: the array and each element may be nil.
template <class T>
using RecordArray = std::optional<std::vector<std::optional<T>>>;

// Each message's wire positions stand beside it as MessagePackKeys, a template constrained to
// its one class: it is only compiled where a formatter of the class is made, not in every
// includer.

}  // namespace ZOR::Mobile::Server::Shared::Models

// A message's Type is its class's constant.
template <ZOR::Mobile::Server::Shared::Enums::EventTypesEnum T>
struct MessagePack::FixedGetter<ZOR::Mobile::Server::Shared::Enums::EventTypesEnum (
    ZOR::Mobile::Server::Shared::Models::TypedMessage<T>::*)() const> {
    static constexpr bool Known = true;
    static constexpr auto Value = T;
};
