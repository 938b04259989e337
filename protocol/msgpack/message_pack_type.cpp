/*
 * Sorts the first byte of a MessagePack value into its kind, and gives that kind a readable name.
 * Ranges that pack a value or length into the code are settled by comparisons, and the remaining
 * single codes by a switch. NameOfCode builds on TypeOfCode, so the two cannot disagree about a
 * code.
 */
#include "protocol/msgpack/message_pack_type.h"

#include "protocol/msgpack/message_pack_code.h"

namespace MessagePack {

MessagePackType TypeOfCode(std::uint8_t code) {
    using namespace MessagePackCode;
    // Both ends of the byte range are integers: 0x00 to 0x7f hold 0 to 127, and 0xe0 to 0xff hold
    // -32 to -1. Taking both out first lets the tests below check upper bounds only.
    if (code <= MaxFixInt || code >= MinNegativeFixInt) {
        return MessagePackType::Integer;
    }
    // The order of these three tests matters, as each relies on the one before for its lower
    // bound. For example, 0x93 is above the fixmap end 0x8f and not above the fixarray end 0x9f,
    // so it is an array.
    if (code <= MaxFixMap) {
        return MessagePackType::Map;
    }
    if (code <= MaxFixArray) {
        return MessagePackType::Array;
    }
    if (code <= MaxFixStr) {
        return MessagePackType::String;
    }
    switch (code) {
        case Nil:
            return MessagePackType::Nil;
        case False:
        case True:
            return MessagePackType::Boolean;
        case Bin8:
        case Bin16:
        case Bin32:
            return MessagePackType::Binary;
        case Ext8:
        case Ext16:
        case Ext32:
        case FixExt1:
        case FixExt2:
        case FixExt4:
        case FixExt8:
        case FixExt16:
            return MessagePackType::Extension;
        case Float32:
        case Float64:
            return MessagePackType::Float;
        case UInt8:
        case UInt16:
        case UInt32:
        case UInt64:
        case Int8:
        case Int16:
        case Int32:
        case Int64:
            return MessagePackType::Integer;
        case Str8:
        case Str16:
        case Str32:
            return MessagePackType::String;
        case Array16:
        case Array32:
            return MessagePackType::Array;
        case Map16:
        case Map32:
            return MessagePackType::Map;
        // Only 0xc1 arrives here, the one code the MessagePack format leaves unassigned.
        default:
            return MessagePackType::Unknown;
    }
}

const char* NameOfCode(std::uint8_t code) {
    switch (TypeOfCode(code)) {
        case MessagePackType::Integer:
            return "integer";
        case MessagePackType::Nil:
            return "nil";
        case MessagePackType::Boolean:
            return "bool";
        case MessagePackType::Float:
            return "float";
        case MessagePackType::String:
            return "string";
        case MessagePackType::Binary:
            return "bin";
        case MessagePackType::Array:
            return "array";
        case MessagePackType::Map:
            return "map";
        case MessagePackType::Extension:
            return "ext";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumerators.
        case MessagePackType::Unknown:
            break;
    }
    return "never used";
}

}  // namespace MessagePack
