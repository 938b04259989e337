// What the socket delivers, in reads of varying sizes, through the frame cutter, the payload pool
// and the message union, as the connection's worker does it. Each payload is decoded from an
// array of its own length, so that a read past its end is caught, not served by the next frame's
// bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <span>

#include "net/byte_array_pool.h"
#include "net/frame_cutter.h"
#include "net/union_message_codec.h"
#include "protocol/messages/event_types_enum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const net::UnionMessageCodec codec;
    static ZOR::Mobile::GameModels::Helpers::ByteArrayPool pool(net::FrameCutter::BufferSize);

    // The first byte sets how long the reads are; the rest is the stream.
    const std::size_t readLength = 1 + data[0] % 64 * 37;
    std::span<const std::uint8_t> stream(data + 1, size - 1);
    auto cutter = std::make_unique<net::FrameCutter>();
    const net::FrameCutter::PayloadHandler onPayload = [](std::span<const std::uint8_t> payload) {
        auto array = pool.GetArray(static_cast<std::int32_t>(payload.size()));
        std::copy(payload.begin(), payload.end(), array->begin());
        try {
            if (auto message = codec.Deserialize(*array)) {
                (void)ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName(message->Type());
                (void)codec.Serialize(*message);
            }
        } catch (const std::exception&) {
        }
        pool.ReturnArray(std::move(array));
    };
    while (!stream.empty()) {
        std::span<std::uint8_t> space = cutter->FreeSpace();
        const std::size_t count = std::min({readLength, space.size(), stream.size()});
        if (count == 0) {
            cutter = std::make_unique<net::FrameCutter>();
            continue;
        }
        std::memcpy(space.data(), stream.data(), count);
        stream = stream.subspan(count);
        try {
            cutter->ProcessReceivedData(static_cast<std::int32_t>(count), onPayload);
        } catch (const net::FrameTooLongError&) {
            // The connection would end here; the rest starts a new one.
            cutter = std::make_unique<net::FrameCutter>();
        }
    }
    return 0;
}
