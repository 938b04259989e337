#pragma once

#include <type_traits>

#include "protocol/msgpack/codec_formatter.h"

namespace MessagePack::Formatters {

// Booleans, integers and floats in their fixed forms.
template <typename T>
requires std::is_arithmetic_v<T>
using PrimitiveFormatter = CodecFormatter<T>;

}  // namespace MessagePack::Formatters
