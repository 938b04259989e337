/*
 * Defines messages as plain structs, each paired with a MessagePackKeys overload that fixes every
 * member's position in the encoded array. Type comes from the base and takes the last position, so
 * its index changes with the number of members before it. DropOutResponse is also a bounded queue:
 * ADD_CROW fills it, its two counters travel with the entries, and POP_CROW drains it from the
 * cursor.
 */
#pragma once

#include "models/shared/target_info.h"
#include "protocol/messages/message_members.h"
#include "protocol/records/drop_client_item.h"
#include "protocol/records/drop_client_money.h"
#include "protocol/records/drop_mob_data.h"

// Monsters, ground items and gold coming into view, monster movement, and what leaves view.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

struct DropMobResponse final : TypedMessage<Enums::EventTypesEnum::DropMobResponse> {
    Record<GameModels::DropMobData> Data;
};

// The pointer only selects this overload and is never read. same_as limits the template to exactly
// this message, so another message without its own table cannot pick it up.
template <std::same_as<DropMobResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Data), Key<1>(&R::Type));
}

struct DropOutMobResponse final : TypedMessage<Enums::EventTypesEnum::DropOutMobResponse> {
    DropOutMobResponse() = default;
    // Explicit, so a bare 16-bit number does not silently turn into a message.
    explicit DropOutMobResponse(std::uint16_t clientId) : ClientId(clientId) {}

    std::uint16_t ClientId = 0;
};

template <std::same_as<DropOutMobResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

struct MobGoToPositionResponse final
    : TypedMessage<Enums::EventTypesEnum::MobGoToPositionResponse> {
    engine::Vector3 TargetPosition{};
    engine::Vector3 Position{};
    std::uint16_t ClientId = 0;
    std::int32_t ActState = 0;
    bool Trace = false;
};

template <std::same_as<MobGoToPositionResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // The first two keys hold members of the same type, so exchanging them would still compile and
    // would swap the two points for the receiver.
    return MessagePack::Object<R>(Key<0>(&R::TargetPosition), Key<1>(&R::Position),
                                  Key<2>(&R::ClientId), Key<3>(&R::ActState), Key<4>(&R::Trace),
                                  Key<5>(&R::Type));
}

// cNUM counts the filled slots and cCUR is the next slot to read. With cNUM 3 and cCUR 1, two pops
// return slots 1 and 2, and the third returns false.
struct DropOutResponse final : TypedMessage<Enums::EventTypesEnum::DropOutResponse> {
    // Must stay within the 8-bit counters: at 200 the full check stops ADD_CROW before ++cNUM
    // could wrap past 255.
    static constexpr std::int32_t MAX_NUM = 200;

    // Creates all MAX_NUM entries up front, because ADD_CROW assigns into existing slots and does
    // not grow the array.
    DropOutResponse();

    // A read starts without the entries and builds them only when they did not arrive.
    static DropOutResponse Blank();
    // count is the number of elements that arrived. sOUTID sits at position 2, so a count of 2 or
    // less means it is missing and gets 200 default entries; from 3 on, whatever was read stays,
    // even when it is shorter than cNUM says.
    static void CompleteRead(DropOutResponse& value, std::uint32_t count);

    std::uint8_t cNUM = 0;
    std::uint8_t cCUR = 0;
    Array<GameModels::TargetInfoID> sOUTID;

    // Queue operations. The counters are kept as they arrived; the operations check them
    // against the entries that exist.
    bool ADD_CROW(const GameModels::TargetInfoID& entry);
    // On failure entry is overwritten with a default value and the cursor stays where it was, so
    // callers must test the result and not the entry.
    bool POP_CROW(GameModels::TargetInfoID& entry);
    std::uint8_t GETAMOUNT() const { return cNUM; }
    // The old entries stay in the array but are out of reach while cNUM is 0; later adds overwrite
    // them from slot 0.
    void RESET_CROW() {
        cNUM = 0;
        cCUR = 0;
    }
    // Rewinds only the cursor, so the same entries can be popped again.
    void RESET_CUR() { cCUR = 0; }

private:
    struct BlankTag {};
    explicit DropOutResponse(BlankTag) {}
};

template <std::same_as<DropOutResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // The key of sOUTID is repeated as sOUTIDPosition in the source file. Changing one without the
    // other would make CompleteRead test the wrong position.
    return MessagePack::Object<R>(Key<0>(&R::cNUM), Key<1>(&R::cCUR), Key<2>(&R::sOUTID),
                                  Key<3>(&R::Type))
        .StartingFrom(&R::Blank)
        .CompletedBy(&R::CompleteRead);
}

struct DropItemResponse final : TypedMessage<Enums::EventTypesEnum::DropItemResponse> {
    Record<GameModels::DropClientItem> Data;
};

template <std::same_as<DropItemResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Data), Key<1>(&R::Type));
}

struct DropMoneyResponse final : TypedMessage<Enums::EventTypesEnum::DropMoneyResponse> {
    Record<GameModels::DropClientMoney> Data;
};

template <std::same_as<DropMoneyResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Data), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
