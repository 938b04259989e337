// Arbitrary bytes into the envelope detection and every record reader.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "protocol/formatters/generated_formatters.h"
#include "protocol/formatters/startup.h"
#include "protocol/msgpack/lz4_envelope.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace {

namespace G = ZOR::Mobile::GameModels;

// A std::exception is the accepted answer to malformed bytes and is swallowed. A crash, a
// sanitizer report or any other thrown type still stops the run. Writing back sits in the same
// try, so a std::exception from Serialize passes as well.
template <typename T>
void Try(std::span<const std::uint8_t> bytes) {
    try {
        const auto value = MessagePack::MessagePackSerializer::Deserialize<T>(bytes);
        // What was read must write again.
        (void)MessagePack::MessagePackSerializer::Serialize<T>(value);
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZOR::Mobile::Startup::Initialize();
    // Without a first byte there is nothing to pick a reader by, and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    // The first byte picks the reader, the rest is the payload.
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    {
        // Envelope detection and the bare reader see the payload whichever record is picked. They
        // have separate try blocks so that the reader still runs when decompression throws.
        std::vector<std::uint8_t> out;
        try {
            (void)MessagePack::Lz4Envelope::TryDecompress(bytes, out);
        } catch (const std::exception&) {
        }
        try {
            MessagePack::MessagePackReader reader(bytes);
            // Each Skip has to move forward or throw; one that did neither would hang here.
            while (!reader.End()) {
                reader.Skip();
            }
        } catch (const std::exception&) {
        }
    }
    // The remainder runs from 0 to 15 and only 15 reaches the default. A first byte of 44 gives
    // 12, the list of DropSkillFactData. Renumbering the cases changes which reader a saved input
    // exercises.
    switch (data[0] % 16) {
        case 0:
            Try<G::SNativeID>(bytes);
            break;
        case 1:
            Try<G::PAData>(bytes);
            break;
        case 2:
            Try<G::CharStats>(bytes);
            break;
        case 3:
            Try<G::Resistance>(bytes);
            break;
        case 4:
            Try<G::TargetInfo>(bytes);
            break;
        case 5:
            Try<G::TargetInfoID>(bytes);
            break;
        case 6:
            Try<G::Item::ItemInfo>(bytes);
            break;
        case 7:
            Try<G::Item::ItemSlot>(bytes);
            break;
        case 8:
            Try<G::Item::ItemQuestionFact>(bytes);
            break;
        case 9:
            Try<G::DropClientItem>(bytes);
            break;
        case 10:
            Try<G::DropClientMoney>(bytes);
            break;
        case 11:
            Try<G::DropMobData>(bytes);
            break;
        case 12:
            Try<std::vector<std::optional<G::DropSkillFactData>>>(bytes);
            break;
        case 13:
            Try<std::vector<std::optional<G::DropStateBlowData>>>(bytes);
            break;
        case 14:
            Try<std::vector<std::optional<G::ItemClient>>>(bytes);
            break;
        default:
            Try<std::vector<G::TargetInfoID>>(bytes);
            break;
    }
    return 0;
}
