/*
 * Gathers the special effects left by one step into a value that tests can compare whole and print
 * on a mismatch.
 */
#pragma once

#include <cstdint>
#include <ostream>

namespace rules_test {

// The special effects one client step leaves.
struct SpecSeen {
    // attackVelocity, stateDelay and stateMove start at 1, the other numbers at 0.
    std::int32_t pierce = 0;
    float targetRange = 0.0f, skillMove = 0.0f, attackVelocity = 1.0f, stateDelay = 1.0f,
          stateMove = 1.0f, curseDamage = 0.0f, attackRange = 0.0f, applyRange = 0.0f;
    bool invisible = false, recVisible = false, stun = false, curse = false, potion = false,
         skill = false, ignore = false;
    bool operator==(const SpecSeen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpecSeen. The flags print as seven digits, 0 or 1, in the order of their declaration.
inline void PrintTo(const SpecSeen& s, std::ostream* os) {
    *os << "pierce " << s.pierce << " targetRange " << s.targetRange << " skillMove " << s.skillMove
        << " attackVelocity " << s.attackVelocity << " stateDelay " << s.stateDelay << " stateMove "
        << s.stateMove << " curseDamage " << s.curseDamage << " ranges " << s.attackRange << "/"
        << s.applyRange << " flags " << s.invisible << s.recVisible << s.stun << s.curse << s.potion
        << s.skill << s.ignore;
}

}  // namespace rules_test
