// The game's codec against msgpack-cxx on the same values: encode, decode, and an enveloped
// payload. allocs/op counts heap allocations made by the measured operation on this thread.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdlib>
#include <msgpack.hpp>
#include <new>
#include <optional>
#include <vector>

#include "protocol/formatters/application_resolver.h"
#include "protocol/formatters/generated_formatters.h"
#include "protocol/formatters/startup.h"
#include "protocol/msgpack/message_pack_serializer.h"

// The replacements below pair malloc with free; g++ cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
thread_local bool countingAllocations = false;
thread_local std::size_t allocationCount = 0;
}  // namespace

// Counting is off unless a codec benchmark turns it on for its own thread.
void* operator new(std::size_t size) {
    if (countingAllocations) {
        ++allocationCount;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;
using Bytes = std::vector<std::uint8_t>;

// The same records for msgpack-cxx.
struct MTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
};
struct MNative {
    std::uint16_t MainId = 0xFFFF, SubId = 0xFFFF;
    MSGPACK_DEFINE(MainId, SubId);
};
struct MVec3 {
    float x = 0, y = 0, z = 0;
    MSGPACK_DEFINE(x, y, z);
};
struct MItemInfo {
    MNative Id, DisguiseId;
    MTime BornDateTime, DisguiseBornTime;
    std::uint16_t GeneratedNum = 0, TurnNum = 1;
    std::int16_t GenerationType = 0;
    std::uint8_t FieldId = 0, ChannelId = 0, Damage = 0, Defense = 0, ResistanceElectric = 0,
                 ResistanceFire = 0, ResistanceIce = 0, ResistancePoison = 0, ResistanceSpirit = 0,
                 OptionTypes1 = 0, OptionTypes2 = 0, OptionTypes3 = 0, OptionTypes4 = 0;
    std::vector<std::int16_t> OptionTypesValues;
    MSGPACK_DEFINE(Id, DisguiseId, BornDateTime, DisguiseBornTime, GeneratedNum, TurnNum,
                   GenerationType, FieldId, ChannelId, Damage, Defense, ResistanceElectric,
                   ResistanceFire, ResistanceIce, ResistancePoison, ResistanceSpirit, OptionTypes1,
                   OptionTypes2, OptionTypes3, OptionTypes4, OptionTypesValues);
};
struct MSkillFact {
    MNative SNativeID;
    std::uint16_t CasterCrow = 0;
    std::uint32_t CasterID = 0;
    std::uint16_t Slot = 0, Level = 0;
    float Age = 0;
    MSGPACK_DEFINE(SNativeID, CasterCrow, CasterID, Slot, Level, Age);
};
struct MStateBlow {
    float StateVar2 = 0, StateVar1 = 0, Age = 0;
    std::uint8_t Blow = 0;
    MSGPACK_DEFINE(StateVar2, StateVar1, Age, Blow);
};
struct MTargetInfo {
    std::int16_t CrowType = 0;
    std::uint16_t Id = 0;
    MVec3 MyPosition, Position;
    float Range = 0;
    MSGPACK_DEFINE(CrowType, Id, MyPosition, Position, Range);
};
struct MDropMob {
    std::uint16_t ClientId = 0;
    MNative MobId;
    MVec3 Position;
    std::uint16_t NowHP = 0, NowMP = 0;
    std::uint8_t Action = 0;
    std::int32_t ActState = 0;
    std::optional<MTargetInfo> TargetID;
    std::vector<MSkillFact> SkillFacts;
    std::vector<MStateBlow> StateBlows;
    MVec3 StartPosition, Rotation, NextWayPoint;
    MSGPACK_DEFINE(ClientId, MobId, Position, NowHP, NowMP, Action, ActState, TargetID, SkillFacts,
                   StateBlows, StartPosition, Rotation, NextWayPoint);
};
struct MDamageSpec {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    MSGPACK_DEFINE(a, b, c, d, e, f);
};
struct MResistance {
    std::uint8_t a = 0, b = 0, c = 0, d = 0, e = 0;
    MSGPACK_DEFINE(a, b, c, d, e);
};
struct MPassive {
    std::int32_t hP = 0, mP = 0, sP = 0, damage = 0, defense = 0, hit = 0, avoid = 0, pierce = 0;
    float targetRange = 0, moveVelocity = 0, attackVelocity = 0, skillDelay = 0, increaseRateHP = 0,
          increaseRateMP = 0, increaseRateSP = 0, damageRate = 0, defenseRate = 0;
    MDamageSpec damageSpec;
    std::int32_t pA = 0, sA = 0, mA = 0;
    float hPRate = 0, mPRate = 0, sPRate = 0;
    MResistance sumResist;
    float sumSkillAttackRange = 0, sumSkillApplyRange = 0;
    MSGPACK_DEFINE(hP, mP, sP, damage, defense, hit, avoid, pierce, targetRange, moveVelocity,
                   attackVelocity, skillDelay, increaseRateHP, increaseRateMP, increaseRateSP,
                   damageRate, defenseRate, damageSpec, pA, sA, mA, hPRate, mPRate, sPRate,
                   sumResist, sumSkillAttackRange, sumSkillApplyRange);
};

}  // namespace

// The timestamp extension for msgpack-cxx, in the same shortest forms.
namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {
    template <>
    struct pack<MTime> {
        template <typename Stream>
        packer<Stream>& operator()(packer<Stream>& o, const MTime& v) const {
            if (v.seconds >= 0 && (v.seconds >> 34) == 0) {
                if (v.nanoseconds == 0 && (v.seconds >> 32) == 0) {
                    char buf[4];
                    _msgpack_store32(buf, static_cast<std::uint32_t>(v.seconds));
                    o.pack_ext(4, -1);
                    o.pack_ext_body(buf, 4);
                } else {
                    char buf[8];
                    _msgpack_store64(buf, (std::uint64_t{v.nanoseconds} << 34) |
                                              static_cast<std::uint64_t>(v.seconds));
                    o.pack_ext(8, -1);
                    o.pack_ext_body(buf, 8);
                }
            } else {
                char buf[12];
                _msgpack_store32(buf, v.nanoseconds);
                _msgpack_store64(buf + 4, static_cast<std::uint64_t>(v.seconds));
                o.pack_ext(12, -1);
                o.pack_ext_body(buf, 12);
            }
            return o;
        }
    };
    template <>
    struct convert<MTime> {
        const msgpack::object& operator()(const msgpack::object& o, MTime& v) const {
            if (o.type != msgpack::type::EXT || o.via.ext.type() != -1) {
                throw msgpack::type_error();
            }
            const char* p = o.via.ext.data();
            if (o.via.ext.size == 4) {
                std::uint32_t s;
                _msgpack_load32(std::uint32_t, p, &s);
                v = {s, 0};
            } else if (o.via.ext.size == 8) {
                std::uint64_t packed;
                _msgpack_load64(std::uint64_t, p, &packed);
                v = {static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1)),
                     static_cast<std::uint32_t>(packed >> 34)};
            } else if (o.via.ext.size == 12) {
                std::uint32_t n;
                std::uint64_t s;
                _msgpack_load32(std::uint32_t, p, &n);
                _msgpack_load64(std::uint64_t, p + 4, &s);
                v = {static_cast<std::int64_t>(s), n};
            } else {
                throw msgpack::type_error();
            }
            return o;
        }
    };
    }  // namespace adaptor
}
}  // namespace msgpack

namespace {

const MessagePack::MessagePackSerializerOptions& Plain() {
    static const auto options = MessagePack::MessagePackSerializerOptions::Standard().WithResolver(
        MessagePack::Resolvers::ApplicationResolver::Instance);
    return options;
}

const MessagePack::MessagePackSerializerOptions& Game() {
    ZOR::Mobile::Startup::Initialize();
    return MessagePack::MessagePackSerializer::DefaultOptions();
}

G::Item::ItemInfo SampleItem() {
    G::Item::ItemInfo info(G::SNativeID(120, 7));
    info.BornDateTime = G::DateTime(G::DateTimeTicks(15778368000000000));
    info.DisguiseBornTime = G::DateTime(G::DateTimeTicks(15778368000000001));
    info.GeneratedNum = 4000;
    info.TurnNum = 3;
    info.Damage = 9;
    info.ResistanceFire = 200;
    info.OptionTypes1 = static_cast<E::ItemRandomOptionsEnums>(3);
    info.OptionTypesValues = {12, -4, 300, 0};
    return info;
}

MItemInfo MirrorItem() {
    MItemInfo m;
    m.Id = {120, 7};
    m.BornDateTime = {1577836800, 0};
    m.DisguiseBornTime = {1577836800, 100};
    m.GeneratedNum = 4000;
    m.TurnNum = 3;
    m.Damage = 9;
    m.ResistanceFire = 200;
    m.OptionTypes1 = 3;
    m.OptionTypesValues = {12, -4, 300, 0};
    return m;
}

G::DropMobData SampleMob() {
    G::DropMobData mob;
    mob.ClientId = 1200;
    mob.MobId = G::SNativeID(33, 1);
    mob.Position = {104.5f, 2.25f, -88.0f};
    mob.NowHP = 5400;
    mob.NowMP = 90;
    mob.ActState = 0x41;
    mob.TargetID = G::TargetInfo(E::CrowType::CROWPC, 12, {100, 2, -80});
    mob.StartPosition = {100, 2, -90};
    mob.Rotation = {0, 270, 0};
    mob.NextWayPoint = {110, 2, -86};
    return mob;
}

MDropMob MirrorMob() {
    MDropMob m;
    m.ClientId = 1200;
    m.MobId = {33, 1};
    m.Position = {104.5f, 2.25f, -88.0f};
    m.NowHP = 5400;
    m.NowMP = 90;
    m.ActState = 0x41;
    m.TargetID = MTargetInfo{0, 12, {}, {100, 2, -80}, 3.4028235e38f};
    m.SkillFacts.resize(14);
    m.StateBlows.resize(4);
    m.StartPosition = {100, 2, -90};
    m.Rotation = {0, 270, 0};
    m.NextWayPoint = {110, 2, -86};
    return m;
}

G::SPassiveSkillData SamplePassive() {
    G::SPassiveSkillData sums;
    sums.hP = 120;
    sums.damage = 35;
    sums.moveVelocity = 0.15f;
    sums.damageSpec->psyDamageReduce = 0.1f;
    sums.sumResist.Fire = 12;
    sums.sumSkillApplyRange = 2.5f;
    return sums;
}

MPassive MirrorPassive() {
    MPassive m;
    m.hP = 120;
    m.damage = 35;
    m.moveVelocity = 0.15f;
    m.damageSpec.a = 0.1f;
    m.sumResist.b = 12;
    m.sumSkillApplyRange = 2.5f;
    return m;
}

struct AllocationScope {
    explicit AllocationScope(benchmark::State& state) : state_(state) {
        allocationCount = 0;
        countingAllocations = true;
    }
    ~AllocationScope() {
        countingAllocations = false;
        state_.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocationCount),
                                                          benchmark::Counter::kAvgIterations);
    }
    benchmark::State& state_;
};

template <typename T, T (*Sample)()>
void OursEncode(benchmark::State& state) {
    const T value = Sample();
    Bytes out;
    out.reserve(4096);
    AllocationScope scope(state);
    for (auto _ : state) {
        out.clear();
        MessagePack::MessagePackSerializer::Serialize<T>(out, value, &Plain());
        benchmark::DoNotOptimize(out.data());
    }
}

template <typename M, M (*Mirror)()>
void CxxEncode(benchmark::State& state) {
    const M value = Mirror();
    msgpack::sbuffer out(4096);
    AllocationScope scope(state);
    for (auto _ : state) {
        out.clear();
        msgpack::pack(out, value);
        benchmark::DoNotOptimize(out.data());
    }
}

template <typename T, T (*Sample)()>
void OursDecode(benchmark::State& state) {
    const Bytes bytes = MessagePack::MessagePackSerializer::Serialize<T>(Sample(), &Plain());
    AllocationScope scope(state);
    for (auto _ : state) {
        T value = MessagePack::MessagePackSerializer::Deserialize<T>(bytes, &Plain());
        benchmark::DoNotOptimize(value);
    }
}

template <typename M, M (*Mirror)()>
void CxxDecode(benchmark::State& state) {
    msgpack::sbuffer packed;
    msgpack::pack(packed, Mirror());
    AllocationScope scope(state);
    for (auto _ : state) {
        msgpack::object_handle handle = msgpack::unpack(packed.data(), packed.size());
        M value;
        handle.get().convert(value);
        benchmark::DoNotOptimize(value);
    }
}

// The envelope, as msgpack-cxx and liblz4 would build it by hand.
void CxxEnvelope(const msgpack::sbuffer& plain, msgpack::sbuffer& out, std::vector<char>& block) {
    block.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
    const int size = LZ4_compress_default(
        plain.data(), block.data(), static_cast<int>(plain.size()), static_cast<int>(block.size()));
    msgpack::packer<msgpack::sbuffer> packer(out);
    packer.pack_array(2);
    msgpack::sbuffer length;
    msgpack::pack(length, static_cast<std::uint32_t>(plain.size()));
    packer.pack_ext(length.size(), 98);
    packer.pack_ext_body(length.data(), length.size());
    packer.pack_bin(static_cast<std::uint32_t>(size));
    packer.pack_bin_body(block.data(), static_cast<std::uint32_t>(size));
}

void Ours_Envelope_Encode_DropMobData(benchmark::State& state) {
    const G::DropMobData mob = SampleMob();
    Bytes out;
    out.reserve(4096);
    MessagePack::MessagePackSerializer::Serialize<G::DropMobData>(out, mob, &Game());
    AllocationScope scope(state);
    for (auto _ : state) {
        out.clear();
        MessagePack::MessagePackSerializer::Serialize<G::DropMobData>(out, mob, &Game());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}

void Cxx_Envelope_Encode_DropMobData(benchmark::State& state) {
    const MDropMob mob = MirrorMob();
    msgpack::sbuffer plain(4096), out(4096);
    std::vector<char> block(4096);
    AllocationScope scope(state);
    for (auto _ : state) {
        plain.clear();
        out.clear();
        msgpack::pack(plain, mob);
        CxxEnvelope(plain, out, block);
        benchmark::DoNotOptimize(out.data());
    }
}

void Ours_Envelope_Decode_DropMobData(benchmark::State& state) {
    const Bytes bytes =
        MessagePack::MessagePackSerializer::Serialize<G::DropMobData>(SampleMob(), &Game());
    (void)MessagePack::MessagePackSerializer::Deserialize<G::DropMobData>(bytes, &Game());
    AllocationScope scope(state);
    for (auto _ : state) {
        auto value =
            MessagePack::MessagePackSerializer::Deserialize<G::DropMobData>(bytes, &Game());
        benchmark::DoNotOptimize(value);
    }
}

void Cxx_Envelope_Decode_DropMobData(benchmark::State& state) {
    msgpack::sbuffer plain, out;
    std::vector<char> block;
    msgpack::pack(plain, MirrorMob());
    CxxEnvelope(plain, out, block);
    std::vector<char> scratch(65536);
    AllocationScope scope(state);
    for (auto _ : state) {
        msgpack::object_handle envelope = msgpack::unpack(out.data(), out.size());
        const msgpack::object& root = envelope.get();
        const auto& ext = root.via.array.ptr[0].via.ext;
        const auto length = msgpack::unpack(ext.data(), ext.size).get().as<std::uint32_t>();
        const auto& bin = root.via.array.ptr[1].via.bin;
        LZ4_decompress_safe(bin.ptr, scratch.data(), static_cast<int>(bin.size),
                            static_cast<int>(length));
        msgpack::object_handle handle = msgpack::unpack(scratch.data(), length);
        MDropMob value;
        handle.get().convert(value);
        benchmark::DoNotOptimize(value);
    }
}

}  // namespace

BENCHMARK(OursEncode<G::Item::ItemInfo, SampleItem>)->Name("Codec/Ours/Encode/ItemInfo");
BENCHMARK(CxxEncode<MItemInfo, MirrorItem>)->Name("Codec/MsgpackCxx/Encode/ItemInfo");
BENCHMARK(OursDecode<G::Item::ItemInfo, SampleItem>)->Name("Codec/Ours/Decode/ItemInfo");
BENCHMARK(CxxDecode<MItemInfo, MirrorItem>)->Name("Codec/MsgpackCxx/Decode/ItemInfo");
BENCHMARK(OursEncode<G::DropMobData, SampleMob>)->Name("Codec/Ours/Encode/DropMobData");
BENCHMARK(CxxEncode<MDropMob, MirrorMob>)->Name("Codec/MsgpackCxx/Encode/DropMobData");
BENCHMARK(OursDecode<G::DropMobData, SampleMob>)->Name("Codec/Ours/Decode/DropMobData");
BENCHMARK(CxxDecode<MDropMob, MirrorMob>)->Name("Codec/MsgpackCxx/Decode/DropMobData");
BENCHMARK(OursEncode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/Ours/Encode/SPassiveSkillData");
BENCHMARK(CxxEncode<MPassive, MirrorPassive>)->Name("Codec/MsgpackCxx/Encode/SPassiveSkillData");
BENCHMARK(OursDecode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/Ours/Decode/SPassiveSkillData");
BENCHMARK(CxxDecode<MPassive, MirrorPassive>)->Name("Codec/MsgpackCxx/Decode/SPassiveSkillData");
BENCHMARK(Ours_Envelope_Encode_DropMobData)->Name("Codec/Ours/EnvelopeEncode/DropMobData");
BENCHMARK(Cxx_Envelope_Encode_DropMobData)->Name("Codec/MsgpackCxx/EnvelopeEncode/DropMobData");
BENCHMARK(Ours_Envelope_Decode_DropMobData)->Name("Codec/Ours/EnvelopeDecode/DropMobData");
BENCHMARK(Cxx_Envelope_Decode_DropMobData)->Name("Codec/MsgpackCxx/EnvelopeDecode/DropMobData");
