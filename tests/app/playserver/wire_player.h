/*
 * Opens a TCP connection to a server on the local machine and exchanges length-prefixed frames
 * with it on the caller's thread. Send encodes and writes one message; Poll drains the socket
 * through the cutter and the codec into a history that Received filters by type. Nothing is read
 * in the background, so a wait has to poll: Validate passes Eventually a condition that calls
 * Received, and that call does the reading.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "net/frame_cutter.h"
#include "net/union_message_codec.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/world_responses.h"

namespace fixtures {

// A second player on the game server that speaks the wire directly: the engine runs one client
// per process, so the other side of a conversation is played here.
class WirePlayer {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    using ValidationResponse = ZOR::Mobile::Server::Shared::Models::Responses::ValidationResponse;

    // Connects while the socket still blocks, so construction ends with a connection or an
    // exception. Non-blocking mode comes after, and lets Poll return when nothing has arrived.
    explicit WirePlayer(std::uint16_t port) : socket_(context_) {
        socket_.connect({asio::ip::make_address_v4("127.0.0.1"), port});
        socket_.non_blocking(true);
    }

    void Send(const IMessageData& message) {
        auto payload = codec_.Serialize(message);
        // The header is the payload length in two bytes, low byte first, not counting itself: 300
        // bytes gives 0x2C 0x01. A payload must fit in 65535 bytes.
        std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(payload.size() & 0xFF),
                                        static_cast<std::uint8_t>(payload.size() >> 8)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        // In non-blocking mode a full send buffer would make the write fail with would_block, so
        // the socket blocks until the whole frame is out.
        socket_.non_blocking(false);
        asio::write(socket_, asio::buffer(frame));
        socket_.non_blocking(true);
    }

    // Reads whatever has arrived, without waiting.
    void Poll() {
        for (;;) {
            auto space = cutter_.FreeSpace();
            std::error_code error;
            const std::size_t n =
                socket_.read_some(asio::buffer(space.data(), space.size()), error);
            // With no data waiting, the read reports would_block as an error, which is the normal
            // way out of the loop. A closed connection leaves by the same path.
            if (error || n == 0)
                return;
            cutter_.ProcessReceivedData(static_cast<std::int32_t>(n),
                                        [this](std::span<const std::uint8_t> payload) {
                                            if (auto m = codec_.Deserialize(payload))
                                                received.push_back(std::move(m));
                                        });
        }
    }

    // Validates the connection as the character and waits for the server's answer; none when
    // no answer came.
    const ValidationResponse* Validate(const std::string& userId, const std::string& password,
                                       const std::string& characterId);

    template <class M>
    std::vector<const M*> Received() {
        Poll();
        std::vector<const M*> found;
        for (const auto& m : received) {
            // The type tag is compared first, which is what makes the static_cast below valid.
            if (m->Type() == M::MessageType)
                found.push_back(static_cast<const M*>(m.get()));
        }
        return found;
    }

    // Owns the messages behind the pointers that Received and Validate return. Growth of the
    // vector leaves those pointers valid; removing an entry may not.
    std::vector<std::shared_ptr<IMessageData>> received;

private:
    // Must stay declared before socket_, which is built on it and has to be destroyed first.
    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    net::UnionMessageCodec codec_;
    net::FrameCutter cutter_;
};

// Waits in real time, bounded, for what the server's threads do.
inline bool Eventually(const std::function<bool()>& condition, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::yield();
    }
    // One last check after the deadline, so the condition runs at least once even with zero
    // seconds.
    return condition();
}

inline const WirePlayer::ValidationResponse* WirePlayer::Validate(const std::string& userId,
                                                                  const std::string& password,
                                                                  const std::string& characterId) {
    ZOR::Mobile::Server::Shared::Models::Requests::ValidationRequest validation;
    validation.UserId = userId;
    validation.Password = password;
    validation.CharId = characterId;
    Send(validation);
    if (!Eventually([&] { return !Received<ValidationResponse>().empty(); }))
        return nullptr;
    return Received<ValidationResponse>().front();
}

}  // namespace fixtures
