// A realistic mix of server messages (movement, damage, drop-ins, slot updates): encode and frame
// through the union with LZ4 from 64 bytes on, decode, and msgpack-cxx reading the same plain
// bytes into a generic object tree. items_per_second is messages per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <msgpack.hpp>
#include <vector>

#include "protocol/formatters/application_resolver.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/message_pack_serializer.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace {

namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;
using Bytes = std::vector<std::uint8_t>;

// The options Startup installs.
const MessagePack::MessagePackSerializerOptions& Compressed() {
    static const auto options =
        MessagePack::MessagePackSerializerOptions::Standard()
            .WithResolver(MessagePack::Resolvers::ApplicationResolver::Instance)
            .WithCompression(MessagePack::MessagePackCompression::Lz4BlockArray);
    return options;
}

const MessagePack::MessagePackSerializerOptions& Plain() {
    static const auto options =
        Compressed().WithCompression(MessagePack::MessagePackCompression::None);
    return options;
}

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
    std::vector<std::unique_ptr<IMessageData>> mix;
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
    playerIn->EquippedItems->at(1)->ItemId = {12, 3};
    mix.push_back(std::move(playerIn));
    for (std::uint8_t i = 0; i < 3; ++i) {
        auto slot = std::make_unique<Responses::ItemSlotUpdateResponse>();
        slot->ItemSlot1.emplace(Sword(i));
        slot->ItemSlot1->Index = i;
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

std::vector<Bytes> Encode(const MessagePack::MessagePackSerializerOptions& options) {
    std::vector<Bytes> payloads;
    for (const auto& message : Mix()) {
        payloads.push_back(
            MessagePack::MessagePackSerializer::Serialize<IMessageData>(message.get(), &options));
    }
    return payloads;
}

void BM_MessagesEncodeAndFrame(benchmark::State& state) {
    const auto mix = Mix();
    Bytes frames;
    Bytes payload;
    for (auto _ : state) {
        frames.clear();
        for (const auto& message : mix) {
            payload.clear();
            MessagePack::MessagePackSerializer::Serialize<IMessageData>(payload, message.get(),
                                                                        &Compressed());
            frames.push_back(static_cast<std::uint8_t>(payload.size()));
            frames.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
            frames.insert(frames.end(), payload.begin(), payload.end());
        }
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
    state.counters["bytes_per_mix"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_MessagesEncodeAndFrame);

void DecodeAll(benchmark::State& state, const MessagePack::MessagePackSerializerOptions& options) {
    const auto payloads = Encode(options);
    for (auto _ : state) {
        for (const auto& payload : payloads) {
            auto message =
                MessagePack::MessagePackSerializer::Deserialize<IMessageData>(payload, &options);
            benchmark::DoNotOptimize(message.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(payloads.size()));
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

// msgpack-cxx reading the same plain bytes into its generic object tree.
void BM_MsgpackCxxObjectTreePlain(benchmark::State& state) {
    const auto payloads = Encode(Plain());
    for (auto _ : state) {
        for (const auto& payload : payloads) {
            msgpack::object_handle handle =
                msgpack::unpack(reinterpret_cast<const char*>(payload.data()), payload.size());
            benchmark::DoNotOptimize(handle.get().type);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(payloads.size()));
}
BENCHMARK(BM_MsgpackCxxObjectTreePlain);

}  // namespace
