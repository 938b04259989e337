/*
 * Pairs a slot kind with the identifier of its content; both must be set before the slot counts as
 * filled.
 */
#pragma once

#include "models/enums/item_enums.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// A potion quick slot.
struct SActionSlot {
    Enumerators::ActionSlotEnum actionEnum = Enumerators::ActionSlotEnum::EMACT_SLOT_NONE;
    GameModels::SNativeID nativeId;

    // A kind without a valid identifier, or the reverse, still reads as empty.
    bool Valid() const {
        return actionEnum != Enumerators::ActionSlotEnum::EMACT_SLOT_NONE &&
               nativeId.IsValidNativeID();
    }
    void Reset() {
        actionEnum = Enumerators::ActionSlotEnum::EMACT_SLOT_NONE;
        nativeId = GameModels::SNativeID();
    }
};

}  // namespace ZOR::Mobile::GameModels
