// The game's codec against msgpack-cxx and a hand-written reader, on the same records and the
// same bytes: each benchmark first checks that both sides write (or read back) exactly what the
// game's codec does. allocs/op is counted through malloc, outside the timed loop.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstring>
#include <vector>

#include "bench/support/both_sides.h"
#include "bench/support/drop_mob_decoder.h"
#include "protocol/formatters/generated_formatters.h"
#include "protocol/formatters/startup.h"
#include "protocol/msgpack/lz4_envelope.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace {

namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;

using bench::Bytes;
using bench::SameBytes;

const MessagePack::MessagePackSerializerOptions& Plain() {
    return bench::PlainOptions();
}

// The options the game runs with; Startup installs them once, before any timing.
const MessagePack::MessagePackSerializerOptions& Game() {
    // The comma expression runs Initialize and yields true, and the static local makes that happen
    // on the first call only. DefaultOptions is read afterwards, so it returns what Startup
    // installed.
    static const bool installed = (ZOR::Mobile::Startup::Initialize(), true);
    (void)installed;
    return MessagePack::MessagePackSerializer::DefaultOptions();
}

// The two dates differ by a single tick, so a codec that rounded them would fail the byte
// comparison. The option values mix one-byte integers with 300, which takes three bytes in
// msgpack, so more than one integer width is exercised.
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

// Fields not set here keep the constructor's values and are still part of what both sides must
// agree on.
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

G::SPassiveSkillData SamplePassive() {
    G::SPassiveSkillData sums;
    sums.hP = 120;
    sums.damage = 35;
    sums.moveVelocity = 0.15f;
    // Written through without being created here: the default constructor has to supply
    // damageSpec.
    sums.damageSpec->psyDamageReduce = 0.1f;
    sums.sumResist.Fire = 12;
    sums.sumSkillApplyRange = 2.5f;
    return sums;
}

// Plain options are the default; the envelope benchmarks pass Game() to get the compressed form.
template <typename T>
Bytes Ours(const T& value, const MessagePack::MessagePackSerializerOptions& options = Plain()) {
    return bench::OursBytes(value, options);
}

// A record read back must write the very bytes it was read from.
template <typename T>
bool ReadsBack(benchmark::State& state, const T& read, const Bytes& bytes) {
    return SameBytes(state, bytes, Ours(read));
}

// The sample function is a template argument, which leaves a plain function of State that
// BENCHMARK can register for any record.
template <typename T, T (*Sample)()>
void OursEncode(benchmark::State& state) {
    bench::OursEncode(state, Sample());
}

template <typename T, T (*Sample)()>
void CxxEncode(benchmark::State& state) {
    bench::CxxEncode(state, Sample());
}

// Out of line, like the msgpack-cxx side, so that instruction counts can be read per call.
template <typename T>
[[gnu::noinline]] T OursRead(const Bytes& bytes) {
    return MessagePack::MessagePackSerializer::Deserialize<T>(bytes, &Plain());
}

template <typename T, T (*Sample)()>
void OursDecode(benchmark::State& state) {
    // The input always comes from the game's codec, so every decoder of a record reads identical
    // bytes.
    const Bytes bytes = Ours(Sample());
    // A failed comparison returns before Measure, so a decoder that reads the record wrongly gets
    // no timing.
    if (!ReadsBack(state, OursRead<T>(bytes), bytes))
        return;
    auto once = [&] {
        T value = OursRead<T>(bytes);
        benchmark::DoNotOptimize(value);
    };
    bench::Measure(state, once);
}

// msgpack-cxx's fast path: one zone, cleared and reused, and the tree converted into the record.
template <typename T>
[[gnu::noinline]] T CxxRead(msgpack::zone& zone, const std::uint8_t* data, std::size_t size) {
    // The parsed tree lives in the zone, which the next call reuses. Only the converted record may
    // leave this function, never root or a pointer into it.
    const msgpack::object root = bench::cxx::Parse(zone, data, size);
    // convert fills an existing record, so it needs one to start from.
    T value = bench::cxx::FreshRecord<T>();
    root.convert(value);
    return value;
}

template <typename T, T (*Sample)()>
void CxxDecode(benchmark::State& state) {
    const Bytes bytes = Ours(Sample());
    // Kept outside the lambda so that its memory is reused from one run to the next.
    msgpack::zone zone;
    if (!ReadsBack(state, CxxRead<T>(zone, bytes.data(), bytes.size()), bytes))
        return;
    auto once = [&] {
        T value = CxxRead<T>(zone, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(value);
    };
    bench::Measure(state, once);
}

// The lower bound for this record: a reader written for DropMobData alone, held to the same
// read-back check as the general codecs.
void HandDecode_DropMobData(benchmark::State& state) {
    const Bytes bytes = Ours(SampleMob());
    if (!ReadsBack(state, bench::DecodeDropMobData(bytes), bytes))
        return;
    auto once = [&] {
        G::DropMobData value = bench::DecodeDropMobData(bytes);
        benchmark::DoNotOptimize(value);
    };
    bench::Measure(state, once);
}

// Room for one packed integer, on the stack.
struct LengthBuffer {
    // The longest msgpack integer is a marker and eight bytes of value. write does not check for
    // room, so pack no more than one integer into a buffer.
    char data[9];
    std::size_t size = 0;
    // The one method msgpack-cxx needs from an output stream. Each call appends after the last,
    // and size ends as the packed length: 200 becomes cc c8, so size is 2.
    void write(const char* p, std::size_t n) {
        std::memcpy(data + size, p, n);
        size += n;
    }
};

// The game's one-block envelope, built from msgpack-cxx and liblz4 by hand:
// [ext 98 holding the plain length, bin 32 holding the LZ4 block].
void CxxEnvelope(const bench::ExactBuffer& plain, bench::ExactBuffer& out,
                 std::vector<char>& block) {
    // Room for the worst case, so compression cannot run out of space: 100 plain bytes need 116.
    // With a reused vector, resizing within its capacity allocates nothing.
    block.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
    const int size = LZ4_compress_default(
        plain.data(), block.data(), static_cast<int>(plain.size()), static_cast<int>(block.size()));
    msgpack::packer<bench::ExactBuffer> packer(out);
    packer.pack_array(2);
    LengthBuffer length;
    // The length is packed as an integer of its own first, because the ext header must state how
    // many bytes that integer takes.
    msgpack::pack(length, static_cast<std::uint32_t>(plain.size()));
    packer.pack_ext(length.size, MessagePack::Lz4Envelope::Lz4BlockArrayExtType);
    packer.pack_ext_body(length.data, length.size);
    // The game always writes the 32-bit bin header.
    char header[5] = {static_cast<char>(0xc6)};
    _msgpack_store32(&header[1], static_cast<std::uint32_t>(size));
    out.write(header, sizeof header);
    out.write(block.data(), static_cast<std::size_t>(size));
}

// Allocates new buffers on every call, so it serves the comparisons; the timed loop calls
// CxxEnvelope with buffers it keeps.
Bytes CxxEnveloped(const G::DropMobData& mob) {
    bench::ExactBuffer plain, out;
    std::vector<char> block;
    msgpack::pack(plain, mob);
    CxxEnvelope(plain, out, block);
    return Bytes(out.data(), out.data() + out.size());
}

void Ours_Envelope_Encode_DropMobData(benchmark::State& state) {
    const G::DropMobData mob = SampleMob();
    const auto& options = Game();
    // Checked once before timing: the hand-built envelope has to match the game's byte for byte,
    // or the two encode figures would not describe the same work.
    if (!SameBytes(state, Ours(mob, options), CxxEnveloped(mob)))
        return;
    Bytes out;
    // Reserved up front so the timed runs need not grow the vector.
    out.reserve(4096);
    auto once = [&] {
        // Serialize appends, so without this the output would grow with each run. Clearing keeps
        // the capacity.
        out.clear();
        MessagePack::MessagePackSerializer::Serialize<G::DropMobData>(out, mob, &options);
        benchmark::DoNotOptimize(out.data());
    };
    bench::Measure(state, once);
}

void Cxx_Envelope_Encode_DropMobData(benchmark::State& state) {
    const G::DropMobData mob = SampleMob();
    if (!SameBytes(state, Ours(mob, Game()), CxxEnveloped(mob)))
        return;
    // All three buffers start with 4096 bytes and are reused, to match the reserved vector on the
    // game's side.
    bench::ExactBuffer plain(4096), out(4096);
    std::vector<char> block(4096);
    auto once = [&] {
        plain.clear();
        out.clear();
        msgpack::pack(plain, mob);
        CxxEnvelope(plain, out, block);
        benchmark::DoNotOptimize(out.data());
    };
    bench::Measure(state, once);
}

void Ours_Envelope_Decode_DropMobData(benchmark::State& state) {
    const auto& options = Game();
    const Bytes bytes = Ours(SampleMob(), options);
    auto once = [&] {
        auto value =
            MessagePack::MessagePackSerializer::Deserialize<G::DropMobData>(bytes, &options);
        benchmark::DoNotOptimize(value);
    };
    // Decodes once and encodes again with the same options, so the check covers the envelope as
    // well as the record inside it.
    if (!SameBytes(
            state, bytes,
            Ours(MessagePack::MessagePackSerializer::Deserialize<G::DropMobData>(bytes, &options),
                 options)))
        return;
    bench::Measure(state, once);
}

// Undoes the envelope in three steps: parse the outer array, read the plain length from the ext,
// then decompress the bin into scratch and parse that as the record. Anything of another shape
// throws type_error.
G::DropMobData CxxReadEnveloped(msgpack::zone& zone, const Bytes& bytes,
                                std::vector<char>& scratch) {
    const msgpack::object root = bench::cxx::Parse(zone, bytes.data(), bytes.size());
    if (root.type != msgpack::type::ARRAY || root.via.array.size != 2 ||
        root.via.array.ptr[0].type != msgpack::type::EXT ||
        root.via.array.ptr[1].type != msgpack::type::BIN)
        throw msgpack::type_error();
    const auto& ext = root.via.array.ptr[0].via.ext;
    // The ext body is itself a packed integer, so it is parsed again. This unpack adds to the zone
    // and does not clear it, which matters because root still points there.
    const auto length = msgpack::v1::unpack(zone, ext.data(), ext.size, nullptr, nullptr,
                                            msgpack::v1::unpack_limit())
                            .as<std::uint32_t>();
    const auto& bin = root.via.array.ptr[1].via.bin;
    // The length comes from the message, so it is compared with scratch before LZ4 may write that
    // many bytes. LZ4 returns the number of bytes written, or a negative value for a malformed
    // block; anything but the stated length is rejected.
    if (length > scratch.size() ||
        LZ4_decompress_safe(bin.ptr, scratch.data(), static_cast<int>(bin.size),
                            static_cast<int>(length)) != static_cast<int>(length))
        throw msgpack::type_error();
    G::DropMobData value = G::DropMobData::Blank();
    msgpack::v1::unpack(zone, scratch.data(), length, nullptr, nullptr, msgpack::v1::unpack_limit())
        .convert(value);
    return value;
}

void Cxx_Envelope_Decode_DropMobData(benchmark::State& state) {
    const Bytes bytes = Ours(SampleMob(), Game());
    // Sets the largest plain record this reader accepts, 65536 bytes, and spares an allocation per
    // run.
    std::vector<char> scratch(65536);
    msgpack::zone zone;
    // Compares the plain encodings of the original and of the record read back, so a difference
    // points to the record and not to the compression.
    if (!SameBytes(state, Ours(SampleMob()), Ours(CxxReadEnveloped(zone, bytes, scratch))))
        return;
    // The size with the envelope, not that of the plain record.
    state.counters["bytes"] = static_cast<double>(bytes.size());
    auto once = [&] {
        G::DropMobData value = CxxReadEnveloped(zone, bytes, scratch);
        benchmark::DoNotOptimize(value);
    };
    bench::Measure(state, once);
}

}  // namespace

// Names run side, operation, record, so a filter such as /Decode/DropMobData selects the three
// plain decoders of that record together and leaves the envelope ones out.
BENCHMARK(OursEncode<G::Item::ItemInfo, SampleItem>)->Name("Codec/Ours/Encode/ItemInfo");
BENCHMARK(CxxEncode<G::Item::ItemInfo, SampleItem>)->Name("Codec/MsgpackCxx/Encode/ItemInfo");
BENCHMARK(OursDecode<G::Item::ItemInfo, SampleItem>)->Name("Codec/Ours/Decode/ItemInfo");
BENCHMARK(CxxDecode<G::Item::ItemInfo, SampleItem>)->Name("Codec/MsgpackCxx/Decode/ItemInfo");
BENCHMARK(OursEncode<G::DropMobData, SampleMob>)->Name("Codec/Ours/Encode/DropMobData");
BENCHMARK(CxxEncode<G::DropMobData, SampleMob>)->Name("Codec/MsgpackCxx/Encode/DropMobData");
BENCHMARK(OursDecode<G::DropMobData, SampleMob>)->Name("Codec/Ours/Decode/DropMobData");
BENCHMARK(CxxDecode<G::DropMobData, SampleMob>)->Name("Codec/MsgpackCxx/Decode/DropMobData");
BENCHMARK(HandDecode_DropMobData)->Name("Codec/HandWritten/Decode/DropMobData");
BENCHMARK(OursEncode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/Ours/Encode/SPassiveSkillData");
BENCHMARK(CxxEncode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/MsgpackCxx/Encode/SPassiveSkillData");
BENCHMARK(OursDecode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/Ours/Decode/SPassiveSkillData");
BENCHMARK(CxxDecode<G::SPassiveSkillData, SamplePassive>)
    ->Name("Codec/MsgpackCxx/Decode/SPassiveSkillData");
BENCHMARK(Ours_Envelope_Encode_DropMobData)->Name("Codec/Ours/EnvelopeEncode/DropMobData");
BENCHMARK(Cxx_Envelope_Encode_DropMobData)->Name("Codec/MsgpackCxx/EnvelopeEncode/DropMobData");
BENCHMARK(Ours_Envelope_Decode_DropMobData)->Name("Codec/Ours/EnvelopeDecode/DropMobData");
BENCHMARK(Cxx_Envelope_Decode_DropMobData)->Name("Codec/MsgpackCxx/EnvelopeDecode/DropMobData");
