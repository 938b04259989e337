#pragma once

#include <type_traits>

#include "protocol/msgpack/codec_formatter.h"

namespace MessagePack::Formatters {

// An enum as its underlying integer in the shortest form; any value of that width is kept.
template <typename E>
requires std::is_enum_v<E>
using EnumFormatter = CodecFormatter<E>;

}  // namespace MessagePack::Formatters
