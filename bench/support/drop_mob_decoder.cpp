/*
 * Decodes one record from MessagePack bytes in a single forward pass. A cursor holds the current
 * position and the end of the input; the read functions share it by reference, so they must
 * consume elements in wire order. Each array's count decides which members are read: members
 * beyond it keep their starting values, and surplus elements are skipped. Input that cannot be
 * read ends in an exception, so no partly read record is returned.
 */
#include "bench/support/drop_mob_decoder.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace bench {

namespace {

namespace G = ZOR::Mobile::GameModels;

// Being noreturn, it can end the default branches of Integer and Skip without a return value
// there.
[[noreturn]] void Fail() {
    throw std::runtime_error("malformed DropMobData");
}

// Does not own the bytes, so they must outlive it. Each move of the position follows a Need check,
// which keeps p_ from passing end_.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Consumes the byte only when it is nil. Otherwise the position stays put, and the caller can
    // read the value from its first byte.
    bool TryNil() {
        Need(1);
        if (*p_ != 0xc0)
            return false;
        ++p_;
        return true;
    }

    // Takes all three array forms: 0x93 gives 3 from its low four bits, while 0xdc and 0xdd carry
    // a 16- or 32-bit count. Checking the count against the bytes left also bounds the resize in
    // ReadList, so a five-byte header cannot ask for billions of elements.
    std::uint32_t ArrayHeader() {
        Need(1);
        const std::uint8_t code = *p_++;
        std::uint32_t count;
        if ((code & 0xf0) == 0x90) {
            count = code & 0x0f;
        } else if (code == 0xdc) {
            count = Big<std::uint16_t>();
        } else if (code == 0xdd) {
            count = Big<std::uint32_t>();
        } else {
            Fail();
        }
        // Every element takes at least a byte.
        if (count > static_cast<std::size_t>(end_ - p_))
            Fail();
        return count;
    }

    // The wire form need not match T, because Fit decides by value: 0xcd 0x00 0x05 reads as 5 even
    // for a uint8_t, while 0xff, which is -1, fails for an unsigned T.
    template <typename T>
    T Integer() {
        Need(1);
        const std::uint8_t code = *p_++;
        if (code <= 0x7f)
            return Fit<T>(code);
        if (code >= 0xe0)
            return Fit<T>(static_cast<std::int8_t>(code));
        switch (code) {
            case 0xcc:
                return Fit<T>(Big<std::uint8_t>());
            case 0xcd:
                return Fit<T>(Big<std::uint16_t>());
            case 0xce:
                return Fit<T>(Big<std::uint32_t>());
            case 0xcf:
                return Fit<T>(Big<std::uint64_t>());
            case 0xd0:
                // The signed forms are cast to the signed type of their own width before the range
                // check. That way 0xd0 0xfe is seen as -2 and not as 254.
                return Fit<T>(static_cast<std::int8_t>(Big<std::uint8_t>()));
            case 0xd1:
                return Fit<T>(static_cast<std::int16_t>(Big<std::uint16_t>()));
            case 0xd2:
                return Fit<T>(static_cast<std::int32_t>(Big<std::uint32_t>()));
            case 0xd3:
                return Fit<T>(static_cast<std::int64_t>(Big<std::uint64_t>()));
            default:
                Fail();
        }
    }

    template <typename E>
    E Enum() {
        // The range checked is that of the underlying type; the number is not compared with the
        // named enumerators.
        return static_cast<E>(Integer<std::underlying_type_t<E>>());
    }

    // The code byte is stepped over only once it matches, since Integer has to read its own. Whole
    // numbers sent as integers are therefore accepted too: the single byte 0x05 gives 5.0.
    float Single() {
        Need(1);
        if (*p_ == 0xca) {
            ++p_;
            return std::bit_cast<float>(Big<std::uint32_t>());
        }
        if (*p_ == 0xcb) {
            ++p_;
            return static_cast<float>(std::bit_cast<double>(Big<std::uint64_t>()));
        }
        return static_cast<float>(Integer<std::int64_t>());
    }

    // Any value, for positions beyond those known.
    void Skip(int depth = 0) {
        // Nested values are skipped by recursion, so this limit bounds the stack. The outermost
        // value has depth 0, and a value at depth 33 fails.
        if (depth > 32)
            Fail();
        Need(1);
        const std::uint8_t code = *p_++;
        if (code <= 0x7f || code >= 0xe0 || code == 0xc0 || code == 0xc2 || code == 0xc3)
            return;
        if ((code & 0xf0) == 0x90)
            return SkipElements(code & 0x0fu, depth);
        // A map holds a key and a value per entry, so 0x82 means four values to skip.
        if ((code & 0xf0) == 0x80)
            return SkipElements(2u * (code & 0x0fu), depth);
        if ((code & 0xe0) == 0xa0)
            return Advance(code & 0x1fu);
        switch (code) {
            case 0xcc:
            case 0xd0:
                return Advance(1);
            case 0xcd:
            case 0xd1:
                return Advance(2);
            case 0xca:
            case 0xce:
            case 0xd2:
                return Advance(4);
            case 0xcb:
            case 0xcf:
            case 0xd3:
                return Advance(8);
            // Fixed extensions have a type byte before their data: 0xd4 has one data byte and
            // advances 2, 0xd8 has sixteen and advances 17.
            case 0xd4:
                return Advance(2);
            case 0xd5:
                return Advance(3);
            case 0xd6:
                return Advance(5);
            case 0xd7:
                return Advance(9);
            case 0xd8:
                return Advance(17);
            case 0xc4:
            case 0xd9:
                return Advance(Big<std::uint8_t>());
            case 0xc5:
            case 0xda:
                return Advance(Big<std::uint16_t>());
            case 0xc6:
            case 0xdb:
                return Advance(Big<std::uint32_t>());
            case 0xc7:
                // The stored length leaves out the extension's type byte, hence the extra one.
                return Advance(1u + Big<std::uint8_t>());
            case 0xc8:
                return Advance(1u + Big<std::uint16_t>());
            case 0xc9:
                // Widened before the addition, because in 32 bits a length of 0xffffffff plus one
                // would wrap to 0.
                return Advance(std::size_t{1} + Big<std::uint32_t>());
            case 0xdc:
                return SkipElements(Big<std::uint16_t>(), depth);
            case 0xdd:
                return SkipElements(Big<std::uint32_t>(), depth);
            case 0xde:
                return SkipElements(2u * std::size_t{Big<std::uint16_t>()}, depth);
            case 0xdf:
                return SkipElements(2u * std::size_t{Big<std::uint32_t>()}, depth);
            default:
                Fail();
        }
    }

    // Callers need no check of their own: with a count of 2 and 3 known, the loop starts past its
    // end and does nothing.
    void SkipRest(std::uint32_t count, std::uint32_t known) {
        for (std::uint32_t i = known; i < count; ++i)
            Skip();
    }

    bool AtEnd() const { return p_ == end_; }

private:
    // Compares with the bytes left and never forms p_ + count, which for a large count would point
    // outside the buffer.
    void Need(std::size_t count) const {
        if (static_cast<std::size_t>(end_ - p_) < count)
            Fail();
    }
    void Advance(std::size_t count) {
        Need(count);
        p_ += count;
    }
    void SkipElements(std::size_t count, int depth) {
        for (std::size_t i = 0; i < count; ++i)
            Skip(depth + 1);
    }

    // Copied with memcpy because p_ may have any alignment, then swapped from big-endian to the
    // order of a little-endian host. A single byte needs no swap.
    template <typename U>
    U Big() {
        Need(sizeof(U));
        U value;
        std::memcpy(&value, p_, sizeof(U));
        p_ += sizeof(U);
        if constexpr (sizeof(U) == 2)
            value = __builtin_bswap16(value);
        else if constexpr (sizeof(U) == 4)
            value = __builtin_bswap32(value);
        else if constexpr (sizeof(U) == 8)
            value = __builtin_bswap64(value);
        return value;
    }

    // std::in_range compares the mathematical values, so a negative number is not mistaken for a
    // large unsigned one.
    template <typename T, typename V>
    static T Fit(V value) {
        if (!std::in_range<T>(value))
            Fail();
        return static_cast<T>(value);
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

engine::Vector3 ReadVector3(Cursor& in) {
    const std::uint32_t count = in.ArrayHeader();
    engine::Vector3 v;
    if (count > 0)
        v.x = in.Single();
    if (count > 1)
        v.y = in.Single();
    if (count > 2)
        v.z = in.Single();
    in.SkipRest(count, 3);
    return v;
}

G::SNativeID ReadNativeId(Cursor& in) {
    const std::uint32_t count = in.ArrayHeader();
    G::SNativeID id(0, 0);
    if (count > 0)
        id.MainId = in.Integer<std::uint16_t>();
    if (count > 1)
        id.SubId = in.Integer<std::uint16_t>();
    in.SkipRest(count, 2);
    return id;
}

void ReadTarget(Cursor& in, std::optional<G::TargetInfo>& out) {
    if (in.TryNil()) {
        out.reset();
        return;
    }
    const std::uint32_t count = in.ArrayHeader();
    G::TargetInfo& t = out.emplace(static_cast<ZOR::Mobile::Enumerators::CrowType>(0), 0);
    // Set before the elements are read, so an array of four or fewer leaves the range at the
    // largest float.
    t.Range = std::numeric_limits<float>::max();
    if (count > 0)
        t.CrowType = in.Enum<ZOR::Mobile::Enumerators::CrowType>();
    if (count > 1)
        t.Id = in.Integer<std::uint16_t>();
    if (count > 2)
        t.MyPosition = ReadVector3(in);
    if (count > 3)
        t.Position = ReadVector3(in);
    if (count > 4)
        t.Range = in.Single();
    in.SkipRest(count, 5);
}

// A list that may be nil, of records that may be nil too.
template <typename T, typename ReadElement>
void ReadList(Cursor& in, std::optional<std::vector<std::optional<T>>>& out,
              ReadElement readElement) {
    if (in.TryNil()) {
        out.reset();
        return;
    }
    const std::uint32_t count = in.ArrayHeader();
    auto& list = out.emplace();
    // The new elements start empty, so a nil entry needs nothing more once TryNil has consumed it.
    list.resize(count);
    for (auto& element : list) {
        if (in.TryNil())
            continue;
        const std::uint32_t n = in.ArrayHeader();
        // The record is built in place, and members at positions from n on keep the values it was
        // built with.
        readElement(element.emplace(), n);
    }
}

// ReadList has already read the array header, so only the count arrives here. Exactly n elements
// must be consumed, or the next list entry would be read from the wrong byte.
void ReadSkillFact(Cursor& in, G::DropSkillFactData& fact, std::uint32_t n) {
    if (n > 0)
        fact.SNativeID = ReadNativeId(in);
    if (n > 1)
        fact.CasterCrow = in.Integer<std::uint16_t>();
    if (n > 2)
        fact.CasterID = in.Integer<std::uint32_t>();
    if (n > 3)
        fact.Slot = in.Integer<std::uint16_t>();
    if (n > 4)
        fact.Level = in.Integer<std::uint16_t>();
    if (n > 5)
        fact.Age = in.Single();
    in.SkipRest(n, 6);
}

void ReadStateBlow(Cursor& in, G::DropStateBlowData& blow, std::uint32_t n) {
    // StateVar2 comes before StateVar1 on the wire. Both are floats, so swapping the two reads
    // would raise no error and only exchange the values.
    if (n > 0)
        blow.StateVar2 = in.Single();
    if (n > 1)
        blow.StateVar1 = in.Single();
    if (n > 2)
        blow.Age = in.Single();
    if (n > 3)
        blow.Blow = in.Enum<ZOR::Mobile::Enumerators::StateBlowEnum>();
    in.SkipRest(n, 4);
}

}  // namespace

G::DropMobData DecodeDropMobData(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    const std::uint32_t count = in.ArrayHeader();
    G::DropMobData mob = G::DropMobData::Blank();
    if (count > 0)
        mob.ClientId = in.Integer<std::uint16_t>();
    if (count > 1)
        mob.MobId = ReadNativeId(in);
    if (count > 2)
        mob.Position = ReadVector3(in);
    if (count > 3)
        mob.NowHP = in.Integer<std::uint16_t>();
    if (count > 4)
        mob.NowMP = in.Integer<std::uint16_t>();
    if (count > 5)
        mob.Action = in.Enum<ZOR::Mobile::Enumerators::ActionEnums>();
    if (count > 6)
        mob.ActState = in.Integer<std::int32_t>();
    if (count > 7)
        ReadTarget(in, mob.TargetID);
    if (count > 8)
        ReadList(in, mob.SkillFacts,
                 [&](G::DropSkillFactData& f, std::uint32_t n) { ReadSkillFact(in, f, n); });
    if (count > 9)
        ReadList(in, mob.StateBlows,
                 [&](G::DropStateBlowData& b, std::uint32_t n) { ReadStateBlow(in, b, n); });
    if (count > 10)
        mob.StartPosition = ReadVector3(in);
    if (count > 11)
        mob.Rotation = ReadVector3(in);
    if (count > 12)
        mob.NextWayPoint = ReadVector3(in);
    in.SkipRest(count, 13);
    // Runs after the members present have been read, and receives the count as sent, including any
    // surplus positions.
    G::DropMobData::CompleteRead(mob, count);
    // The input must hold exactly one record, so bytes left over after it are refused.
    if (!in.AtEnd())
        Fail();
    return mob;
}

}  // namespace bench
