#pragma once

#include <string>

#include "protocol/msgpack/codec_formatter.h"

namespace MessagePack::Formatters {

// UTF-8 behind the shortest string header. A text held without "none" reads nil as empty.
using StringFormatter = CodecFormatter<std::string>;

}  // namespace MessagePack::Formatters
