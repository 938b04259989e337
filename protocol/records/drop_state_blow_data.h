/*
 * Copies a StateBlow's two values, age and kind into a flat record and maps its fields to message
 * positions 0 to 3.
 */
#pragma once

#include <cstdint>

#include "models/enums/combat_enums.h"
#include "models/rules/state_blow.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::GameModels {

// One state blow held by an actor, as it travels.
struct DropStateBlowData {
    DropStateBlowData() = default;
    explicit DropStateBlowData(const StateBlow& stateBlow)
        : StateVar2(stateBlow.stateVar2),
          StateVar1(stateBlow.stateVar1),
          Age(stateBlow.age),
          Blow(stateBlow.blow) {}

    float StateVar2 = 0;
    float StateVar1 = 0;
    float Age = 0;  // seconds left
    Enumerators::StateBlowEnum Blow{};

    bool operator==(const DropStateBlowData&) const = default;
};

// StateVar2 travels before StateVar1: the key numbers fix each value's place, so swapping two of
// them would exchange the values for a peer that keeps this order.
constexpr auto MessagePackKeys(const DropStateBlowData*) {
    using R = DropStateBlowData;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::StateVar2), Key<1>(&R::StateVar1), Key<2>(&R::Age),
                                  Key<3>(&R::Blow));
}

}  // namespace ZOR::Mobile::GameModels
