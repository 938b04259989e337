#pragma once

#include <cstdint>

namespace MessagePack {

// The kind of value a type code starts.
enum class MessagePackType : std::uint8_t {
    Unknown,
    Integer,
    Nil,
    Boolean,
    Float,
    String,
    Binary,
    Array,
    Map,
    Extension,
};

MessagePackType TypeOfCode(std::uint8_t code);
const char* NameOfCode(std::uint8_t code);

}  // namespace MessagePack
