#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "models/rules/skill_fact.h"

namespace ZOR::Mobile::GameModels {

// The effect slots of a rule engine. Reads like the vector it replaces; beside the slots it
// keeps a mask of those that may hold an effect, so the per-step walk touches live slots only
// instead of all 14 (176 bytes each) of every engine. Any write access (a non-const index,
// iteration or assignment) marks what it reaches as possibly live; the walk clears the mark of
// a slot it finds empty. Keep no reference into a slot across a step.
class SkillFactSlots {
public:
    using value_type = SkillFact;
    using size_type = std::size_t;
    using iterator = SkillFact*;
    using const_iterator = const SkillFact*;

    SkillFactSlots() = default;

    size_type size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }

    void assign(size_type count, const SkillFact& value) {
        slots_.assign(count, value);
        MarkAll();
    }
    void clear() {
        slots_.clear();
        live_ = 0;
    }

    SkillFact& operator[](size_type index) {
        Mark(index);
        return slots_[index];
    }
    const SkillFact& operator[](size_type index) const { return slots_[index]; }
    SkillFact& at(size_type index) {
        SkillFact& slot = slots_.at(index);
        Mark(index);
        return slot;
    }
    const SkillFact& at(size_type index) const { return slots_.at(index); }

    iterator begin() {
        MarkAll();
        return slots_.data();
    }
    iterator end() { return slots_.data() + slots_.size(); }
    const_iterator begin() const { return slots_.data(); }
    const_iterator end() const { return slots_.data() + slots_.size(); }

    // Calls `visit` with every slot holding a valid effect, in slot order.
    template <typename Visit>
    void ForEachLive(Visit&& visit) {
        const size_type n = slots_.size();
        // A moved-from or shrunk container keeps no marks beyond its slots.
        live_ &= MaskOf(n);
        // Every live slot's lines are asked for at once, so their loads overlap.
        for (Mask pending = live_; pending != 0; pending &= pending - 1) {
            const char* at = reinterpret_cast<const char*>(
                slots_.data() + static_cast<size_type>(__builtin_ctzll(pending)));
            for (size_type line = 0; line < sizeof(SkillFact); line += 64)
                __builtin_prefetch(at + line);
        }
        for (Mask pending = live_; pending != 0; pending &= pending - 1) {
            const auto index = static_cast<size_type>(__builtin_ctzll(pending));
            SkillFact& fact = slots_[index];
            if (fact.SNativeID.IsValidNativeID())
                visit(fact);
            else
                live_ &= ~(Mask{1} << index);
        }
        // Slots past the mask's width are always looked at.
        for (size_type index = kMaskBits; index < n; ++index) {
            if (slots_[index].SNativeID.IsValidNativeID())
                visit(slots_[index]);
        }
    }

private:
    using Mask = std::uint64_t;
    static constexpr size_type kMaskBits = 64;

    void Mark(size_type index) {
        if (index < kMaskBits)
            live_ |= Mask{1} << index;
    }
    static Mask MaskOf(size_type n) { return n >= kMaskBits ? ~Mask{0} : (Mask{1} << n) - 1; }
    void MarkAll() { live_ = MaskOf(slots_.size()); }

    std::vector<SkillFact> slots_;
    Mask live_ = 0;
};

}  // namespace ZOR::Mobile::GameModels
