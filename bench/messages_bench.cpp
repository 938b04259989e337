// A realistic mix of server messages (movement, damage, drop-ins, slot updates): encode and frame
// through the union with LZ4 from 64 bytes on, decode, and msgpack-cxx reading the same plain
// bytes into the same message classes. items_per_second is messages per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/both_sides.h"

#include "protocol/formatters/application_resolver.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/message_pack_serializer.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace {

namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
using bench::Bytes;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;

// The options Startup installs.
const MessagePack::MessagePackSerializerOptions& Compressed() {
    // Built on the first call and kept for the rest of the program, so the reference stays valid
    // and calls inside a timed loop do not build the options again.
    static const auto options =
        MessagePack::MessagePackSerializerOptions::Standard()
            .WithResolver(MessagePack::Resolvers::ApplicationResolver::Instance)
            .WithCompression(MessagePack::MessagePackCompression::Lz4BlockArray);
    return options;
}

const MessagePack::MessagePackSerializerOptions& Plain() {
    return bench::PlainOptions();
}

// The sub id is the only thing that varies between swords, so the items in the mix encode almost
// alike.
G::Item::ItemInfo Sword(std::uint16_t sub) {
    G::Item::ItemInfo item(G::SNativeID(12, sub));
    item.BornDateTime = G::DateTime{std::chrono::seconds{1700000000}};
    item.DisguiseBornTime = item.BornDateTime;
    item.GeneratedNum = 41;
    item.Damage = 3;
    item.OptionTypesValues = {5, 0, 12, 0};
    return item;
}

// One frame's worth of a busy map: mostly movement and damage, some drop-ins and slot updates.
std::vector<std::unique_ptr<IMessageData>> Mix() {
    // Must give the same messages in the same order on every call: SameOnBothSides builds a second
    // mix and pairs it by index with payloads encoded from another. The total is 41 messages: 20
    // moves, 12 damage messages, 3 drop-ins and 6 slot updates.
    std::vector<std::unique_ptr<IMessageData>> mix;
    // Players get ids 10 to 19 and mobs 1200 to 1209. The damage messages below refer to player 12
    // and mobs 1200 to 1205, which are among them.
    for (std::uint16_t i = 0; i < 10; ++i) {
        auto move = std::make_unique<Responses::GoToPositionResponse>();
        move->ClientId = static_cast<std::uint16_t>(10 + i);
        move->TargetPosition = {101.5f + i, 0.25f, -40.0f};
        move->CurrentPosition = {99.0f + i, 0.25f, -38.5f};
        move->ActState = 1;
        mix.push_back(std::move(move));
        auto mob = std::make_unique<Responses::MobGoToPositionResponse>();
        mob->ClientId = static_cast<std::uint16_t>(1200 + i);
        mob->TargetPosition = {20.0f, 0.0f, 31.0f + i};
        mob->Position = {18.0f, 0.0f, 30.0f};
        mix.push_back(std::move(mob));
    }
    for (std::uint16_t i = 0; i < 6; ++i) {
        auto hit = std::make_unique<Responses::PlayerAttackDamageBroadcastResponse>();
        hit->CrowType = E::CrowType::CROWMOB;
        hit->TargetID = static_cast<std::uint16_t>(1200 + i);
        // Runs from 150 to 185 in steps of 7. The sum is an int, hence the cast back.
        hit->Damage = static_cast<std::uint16_t>(150 + 7 * i);
        hit->ClientId = 12;
        mix.push_back(std::move(hit));
        auto taken = std::make_unique<Responses::MobDamageResponse>();
        taken->TargetId = 12;
        taken->Damage = 35;
        taken->ClientId = static_cast<std::uint16_t>(1200 + i);
        taken->NewHP = 900;
        mix.push_back(std::move(taken));
    }
    auto mobIn = std::make_unique<Responses::DropMobResponse>();
    // Creates the record that the following lines write into; Data has to hold one before it is
    // dereferenced.
    mobIn->Data.emplace();
    mobIn->Data->ClientId = 1210;
    mobIn->Data->MobId = {7, 2};
    mobIn->Data->NowHP = 1500;
    mobIn->Data->Position = {20.0f, 0.0f, 31.0f};
    mobIn->Data->TargetID = G::TargetInfo(E::CrowType::CROWPC, 12);
    mix.push_back(std::move(mobIn));
    auto itemIn = std::make_unique<Responses::DropItemResponse>();
    itemIn->Data.emplace();
    itemIn->Data->id = 77;
    itemIn->Data->itemInfo = Sword(3);
    itemIn->Data->MapId = {2, 0};
    itemIn->Data->position = {21.0f, 0.0f, 30.5f};
    mix.push_back(std::move(itemIn));
    auto playerIn = std::make_unique<Responses::DropPlayerDataResponse>();
    playerIn->ClientId = 31;
    playerIn->Name = "Ayla";
    playerIn->Level = 42;
    playerIn->HP.emplace(800, 1200);
    // Neither the equipment nor the entry at index 1 is created here, so a default-constructed
    // message must already have both.
    playerIn->EquippedItems->at(1)->ItemId = {12, 3};
    mix.push_back(std::move(playerIn));
    for (std::uint8_t i = 0; i < 3; ++i) {
        auto slot = std::make_unique<Responses::ItemSlotUpdateResponse>();
        slot->ItemSlot1.emplace(Sword(i));
        slot->ItemSlot1->Index = i;
        // The second slot holds a default item with only its index set, 5 to 7, so each update
        // carries one filled slot and one nearly blank one.
        slot->ItemSlot2.emplace();
        slot->ItemSlot2->Index = static_cast<std::uint8_t>(i + 5);
        slot->ItemSlotTypeEnum2 = E::ItemSlotTypeEnum::Equipment;
        slot->ClientId = 12;
        mix.push_back(std::move(slot));
        auto count = std::make_unique<Responses::PlayerInventorySlotUpdateResponse>();
        count->Index = i;
        count->TurnNum = 20;
        mix.push_back(std::move(count));
    }
    return mix;
}

// One payload per message, in the order of Mix, without the length prefix that
// BM_MessagesEncodeAndFrame adds.
std::vector<Bytes> Encode(const MessagePack::MessagePackSerializerOptions& options) {
    std::vector<Bytes> payloads;
    for (const auto& message : Mix()) {
        // Serializing as IMessageData writes the union, a pair of key and body, and not just the
        // body of the concrete class.
        payloads.push_back(
            MessagePack::MessagePackSerializer::Serialize<IMessageData>(message.get(), &options));
    }
    return payloads;
}

void BM_MessagesEncodeAndFrame(benchmark::State& state) {
    const auto mix = Mix();
    // Both buffers live outside the loop and are cleared, not remade, so after the first passes
    // the vectors have the capacity they need.
    Bytes frames;
    Bytes payload;
    for (auto _ : state) {
        frames.clear();
        for (const auto& message : mix) {
            // Serialize appends, and the frame length below is taken from payload.size(), so each
            // message needs an empty buffer.
            payload.clear();
            MessagePack::MessagePackSerializer::Serialize<IMessageData>(payload, message.get(),
                                                                        &Compressed());
            // A two-byte length, low byte first, goes ahead of each payload: 300 is written as 2c
            // 01. Two bytes can state at most 65535, so a payload has to stay within that.
            frames.push_back(static_cast<std::uint8_t>(payload.size()));
            frames.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
            frames.insert(frames.end(), payload.begin(), payload.end());
        }
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
    // frames still holds the last pass. This total includes two length bytes per message, 82 for
    // the mix, which the counter of the same name in DecodeAll leaves out.
    state.counters["bytes_per_mix"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_MessagesEncodeAndFrame);

// Out of line, on both sides, so that instruction counts per message can be read per call.
[[gnu::noinline]] std::unique_ptr<IMessageData> OursReadMessage(
    const Bytes& payload, const MessagePack::MessagePackSerializerOptions& options) {
    return MessagePack::MessagePackSerializer::Deserialize<IMessageData>(payload, &options);
}

void DecodeAll(benchmark::State& state, const MessagePack::MessagePackSerializerOptions& options) {
    // Encoded before timing and with the same options as the decoding, so compressed payloads meet
    // the reader that expects them.
    const auto payloads = Encode(options);
    // One run decodes the whole mix. The timed loop and the allocation count share this lambda, so
    // both describe the same work.
    auto once = [&] {
        for (const auto& payload : payloads) {
            auto message = OursReadMessage(payload, options);
            benchmark::DoNotOptimize(message.get());
        }
    };
    for (auto _ : state)
        once();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(payloads.size()));
    // Counted after the timed loop, so the counting does not slow it. Dividing by the 41 payloads
    // turns the figure for a run into one per message.
    state.counters["allocs/msg"] =
        bench::AllocationsPerRun(once) / static_cast<double>(payloads.size());
    state.counters["bytes_per_mix"] = [&] {
        std::size_t total = 0;
        for (const auto& payload : payloads)
            total += payload.size();
        return static_cast<double>(total);
    }();
}

// What the receive path does: undo the envelope where there is one, then read the union.
void BM_MessagesDecode(benchmark::State& state) {
    DecodeAll(state, Compressed());
}
BENCHMARK(BM_MessagesDecode);

// The same messages without compression, for the comparison below.
void BM_MessagesDecodePlain(benchmark::State& state) {
    DecodeAll(state, Plain());
}
BENCHMARK(BM_MessagesDecodePlain);

// The message classes of the mix, for msgpack-cxx, which reads a union by switching on its key.
template <typename... Ts>
struct MessageKinds {
    // Tries each class in turn and converts the body into the one whose MessageType equals the
    // key. The fold over || stops at the first match, and the comma expression yields true even
    // when a nil body gives a null message. An unknown key also returns null.
    static std::unique_ptr<IMessageData> Convert(std::int32_t key, const msgpack::object& body) {
        std::unique_ptr<IMessageData> message;
        const bool known = ((key == static_cast<std::int32_t>(Ts::MessageType) &&
                             (message = ConvertOne<Ts>(body), true)) ||
                            ...);
        (void)known;
        return message;
    }
    // Finds the concrete class by dynamic_cast and packs the message as that type; false means
    // that no listed class fits. The cast also accepts derived classes, so a class derived from
    // another in the list would have to come before it.
    static bool Pack(msgpack::packer<bench::ExactBuffer>& packer, const IMessageData& message) {
        return ((dynamic_cast<const Ts*>(&message) != nullptr &&
                 (bench::cxx::PackMessage(packer, static_cast<const Ts&>(message)), true)) ||
                ...);
    }

private:
    template <typename T>
    static std::unique_ptr<IMessageData> ConvertOne(const msgpack::object& body) {
        // A nil body stands for a null message, which keeps convert from being asked to fill a
        // record from nil.
        if (body.is_nil())
            return nullptr;
        // convert writes into an existing object, so the message starts as a fresh record and is
        // then filled in place.
        auto message = std::make_unique<T>(bench::cxx::FreshRecord<T>());
        body.convert(*message);
        return message;
    }
};

using MixKinds =
    MessageKinds<Responses::GoToPositionResponse, Responses::MobGoToPositionResponse,
                 Responses::PlayerAttackDamageBroadcastResponse, Responses::MobDamageResponse,
                 Responses::DropMobResponse, Responses::DropItemResponse,
                 Responses::DropPlayerDataResponse, Responses::ItemSlotUpdateResponse,
                 Responses::PlayerInventorySlotUpdateResponse>;

// Reads the union as [key, body]. A nil root gives null, any other shape throws type_error, and a
// key outside MixKinds gives null. The message returned is a separate object, so the zone can be
// reused for the next payload.
[[gnu::noinline]] std::unique_ptr<IMessageData> CxxReadMessage(msgpack::zone& zone,
                                                               const Bytes& payload) {
    const msgpack::object root = bench::cxx::Parse(zone, payload.data(), payload.size());
    if (root.is_nil())
        return nullptr;
    if (root.type != msgpack::type::ARRAY || root.via.array.size != 2)
        throw msgpack::type_error();
    return MixKinds::Convert(root.via.array.ptr[0].as<std::int32_t>(), root.via.array.ptr[1]);
}

// Before timing: msgpack-cxx writes every message of the mix exactly as the game does, and what
// it reads back writes the same bytes again.
bool SameOnBothSides(benchmark::State& state, const std::vector<Bytes>& payloads) {
    // A new mix, matched to the payloads by index; this works because Mix always builds the same
    // list.
    const auto mix = Mix();
    msgpack::zone zone;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // A new buffer for each message, so that its content can be compared with exactly one
        // payload.
        bench::ExactBuffer out;
        msgpack::packer<bench::ExactBuffer> packer(out);
        const bool packed = MixKinds::Pack(packer, *mix[i]);
        const auto read = CxxReadMessage(zone, payloads[i]);
        // The order of the tests matters: read must be known to be non-null before it is
        // serialized again. Both comparisons are with plain bytes, so the payloads must have been
        // encoded with Plain(); the msgpack-cxx reader does not undo an envelope.
        if (!packed || Bytes(out.data(), out.data() + out.size()) != payloads[i] || !read ||
            MessagePack::MessagePackSerializer::Serialize<IMessageData>(read.get(), &Plain()) !=
                payloads[i]) {
            state.SkipWithError("the two sides do not hold the same bytes");
            return false;
        }
    }
    return true;
}

// msgpack-cxx on the same plain bytes, its zone reused, each message converted into the same
// message class the game's codec makes.
void BM_MsgpackCxxMessagesDecodePlain(benchmark::State& state) {
    // Plain on purpose: the figure is to be set beside BM_MessagesDecodePlain, not beside the
    // compressed decode.
    const auto payloads = Encode(Plain());
    if (!SameOnBothSides(state, payloads))
        return;
    // A zone of its own for the timing, separate from the one used in the check.
    msgpack::zone zone;
    auto once = [&] {
        for (const auto& payload : payloads) {
            auto message = CxxReadMessage(zone, payload);
            benchmark::DoNotOptimize(message.get());
        }
    };
    for (auto _ : state)
        once();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(payloads.size()));
    state.counters["allocs/msg"] =
        bench::AllocationsPerRun(once) / static_cast<double>(payloads.size());
}
BENCHMARK(BM_MsgpackCxxMessagesDecodePlain);

// Encode per message class of the mix, body only (the class is known), on both sides, each into
// a buffer it reuses; and the game's codec appending to a vector.
template <typename T>
const T& FirstOfMix() {
    // Static, so the reference returned stays valid until the program ends. Each message class has
    // its own instantiation and with it its own mix, built when the function is first called.
    static const auto mix = Mix();
    // When the mix has several messages of the class, the earliest one is used: for
    // ItemSlotUpdateResponse that is the one with index 0.
    for (const auto& message : mix)
        if (const auto* found = dynamic_cast<const T*>(message.get()))
            return *found;
    // Reached when a class is registered below but Mix makes no message of it, so the two lists
    // must be kept in step.
    throw std::logic_error("no such message in the mix");
}

template <typename T>
void OursEncodeMessage(benchmark::State& state) {
    bench::OursEncode(state, FirstOfMix<T>());
}

template <typename T>
void OursEncodeAppendMessage(benchmark::State& state) {
    bench::OursEncodeAppend(state, FirstOfMix<T>());
}

template <typename T>
void CxxEncodeMessage(benchmark::State& state) {
    bench::CxxEncode(state, FirstOfMix<T>());
}

// Registers three benchmarks for one class: the game's codec into a reused buffer, the same codec
// appending to a vector, and msgpack-cxx. It returns an int only so that the calls can stand in an
// array initializer.
template <typename T>
int RegisterEncodes(const std::string& name) {
    benchmark::RegisterBenchmark(("Messages/Ours/Encode/" + name).c_str(), OursEncodeMessage<T>);
    benchmark::RegisterBenchmark(("Messages/Ours/EncodeAppend/" + name).c_str(),
                                 OursEncodeAppendMessage<T>);
    benchmark::RegisterBenchmark(("Messages/MsgpackCxx/Encode/" + name).c_str(),
                                 CxxEncodeMessage<T>);
    return 0;
}

// The initializer runs before main, so the benchmarks are registered by the time the library looks
// for them. Elements are evaluated in order, which fixes the order of the 27 entries, three for
// each of nine classes. Nothing reads the array itself. A class added to Mix needs a line here and
// a place in MixKinds.
[[maybe_unused]] const int registered[] = {
    RegisterEncodes<Responses::GoToPositionResponse>("GoToPositionResponse"),
    RegisterEncodes<Responses::MobGoToPositionResponse>("MobGoToPositionResponse"),
    RegisterEncodes<Responses::PlayerAttackDamageBroadcastResponse>(
        "PlayerAttackDamageBroadcastResponse"),
    RegisterEncodes<Responses::MobDamageResponse>("MobDamageResponse"),
    RegisterEncodes<Responses::DropMobResponse>("DropMobResponse"),
    RegisterEncodes<Responses::DropItemResponse>("DropItemResponse"),
    RegisterEncodes<Responses::DropPlayerDataResponse>("DropPlayerDataResponse"),
    RegisterEncodes<Responses::ItemSlotUpdateResponse>("ItemSlotUpdateResponse"),
    RegisterEncodes<Responses::PlayerInventorySlotUpdateResponse>(
        "PlayerInventorySlotUpdateResponse"),
};

}  // namespace
