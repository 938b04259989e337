/*
 * Implements the arithmetic and lookups of the whole-number and fractional stat sets. The
 * operators run through Combine, which walks tables of member pointers, so a rule is written once
 * as a small function and applied to six stats. Whole-number results are computed wide and then
 * cut to 16 bits, so they wrap, while float conversions clamp to 32 bits first.
 */
#include "models/shared/char_stats.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace ZOR::Mobile::GameModels {

namespace {

// The six stat members in CharStatsEnum order.
template <typename Stats>
constexpr auto StatMembers() {
    // The order is a contract: GET uses the enum value as an index here, so value 2 selects Spi.
    // Swapping entries would silently return another stat.
    return std::array{&Stats::Pow, &Stats::Str, &Stats::Spi, &Stats::Dex, &Stats::Int, &Stats::Sta};
}

// The selected stat's member, or null outside the six.
template <typename Stats>
auto StatMember(Enumerators::CharStatsEnum stat) -> decltype(&Stats::Pow) {
    constexpr auto members = StatMembers<Stats>();
    // A negative enum value turns into a huge unsigned index, so the one upper-bound test below
    // rejects both sides.
    const auto index = static_cast<std::size_t>(stat);
    return index < members.size() ? members[index] : nullptr;
}

// Low 16 bits of a whole-number result.
constexpr std::uint16_t Low16(std::int64_t v) {
    // Wraps in both directions: 65536 becomes 0 and -1 becomes 65535.
    return static_cast<std::uint16_t>(v & 0xFFFF);
}

// Float cut toward zero to a 32-bit whole number; out-of-range values clamp.
std::int32_t Truncate(float v) {
    return engine::SaturatingCast<std::int32_t>(v);
}

// Each stat of a, combined with the same stat of b, into a Result field by field.
template <typename Result, typename A, typename B, typename Op>
Result Combine(const A& a, const B& b, Op op) {
    constexpr auto ra = StatMembers<A>();
    constexpr auto rb = StatMembers<B>();
    constexpr auto rr = StatMembers<Result>();
    Result result;
    for (std::size_t i = 0; i < rr.size(); ++i)
        result.*rr[i] = op(a.*ra[i], b.*rb[i]);
    return result;
}

template <typename Op>
CharStats MapStats(const CharStats& a, Op op) {
    // Reuses Combine for a single operand by passing it twice; the second value is ignored.
    return Combine<CharStats>(a, a, [op](std::uint16_t s, std::uint16_t) { return Low16(op(s)); });
}

template <typename Op>
CharFloatStats MapFloatStats(const CharFloatStats& a, Op op) {
    return Combine<CharFloatStats>(a, a, [op](float s, float) { return op(s); });
}

}  // namespace

bool CharStats::CHECK_REQ(const CharStats& sREQ, std::int32_t waccept) const {
    for (auto member : StatMembers<CharStats>()) {
        // Widened to 64 bits so a large waccept cannot wrap. A stat of 10 with waccept -5 counts
        // as 5 and fails a requirement of 6.
        if (static_cast<std::int64_t>(this->*member) + waccept < sREQ.*member)
            return false;
    }
    return true;
}

void CharStats::RESET() {
    *this = CharStats();
}

std::int32_t CharStats::GET(Enumerators::CharStatsEnum stat) const {
    if (auto member = StatMember<CharStats>(stat))
        return this->*member;
    throw std::invalid_argument("Invalid CharStatsEnum value");
}

std::int32_t CharStats::GetTotal() const {
    // Six stats of 65535 add up to 393210, so the 32-bit total cannot overflow.
    return static_cast<std::int32_t>(Pow) + Str + Spi + Dex + Int + Sta;
}

bool CharStats::IsZERO() const {
    return *this == CharStats();
}

CharStats operator+(const CharStats& a, const CharStats& b) {
    return Combine<CharStats>(a, b, [](std::uint16_t x, std::uint16_t y) { return Low16(x + y); });
}

CharStats operator+(const CharStats& a, std::int32_t n) {
    return MapStats(a, [n](std::uint16_t s) { return static_cast<std::int64_t>(s) + n; });
}

CharStats operator*(const CharStats& a, std::int32_t n) {
    return MapStats(a, [n](std::uint16_t s) { return static_cast<std::int64_t>(s) * n; });
}

CharStats operator*(const CharStats& a, float f) {
    // Truncated first, wrapped second: 5 * 1.5 gives 7, while 5 * -0.5 gives -2 and is stored as
    // 65534.
    return MapStats(a, [f](std::uint16_t s) { return Truncate(static_cast<float>(s) * f); });
}

CharStats operator+(const CharStats& a, const CharFloatStats& b) {
    return Combine<CharStats>(a, b, [](std::uint16_t x, float y) {
        // The fraction is dropped before the sum, so adding 0.5 three times changes nothing. Scale
        // the growth first: 0.5 * 3 is 1.5 and adds 1.
        return Low16(static_cast<std::int64_t>(x) + Truncate(y));
    });
}

float CharFloatStats::GET(Enumerators::CharStatsEnum stat) const {
    auto member = StatMember<CharFloatStats>(stat);
    // An unknown stat yields 0 here, whereas CharStats::GET throws.
    return member ? this->*member : 0.0f;
}

CharFloatStats operator*(const CharFloatStats& a, float f) {
    return MapFloatStats(a, [f](float s) { return s * f; });
}

CharFloatStats operator*(const CharFloatStats& a, std::int32_t n) {
    return MapFloatStats(a, [n](float s) { return s * static_cast<float>(n); });
}

CharFloatStats operator+(const CharFloatStats& a, std::int32_t n) {
    // Even n = 0 drops the fraction: 1.7 + 0 gives 1, and 1.7 + 2 gives 3.
    return MapFloatStats(
        a, [n](float s) { return static_cast<float>(Truncate(s + static_cast<float>(n))); });
}

}  // namespace ZOR::Mobile::GameModels
