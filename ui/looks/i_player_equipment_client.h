#pragma once

#include "models/enums/item_enums.h"
#include "protocol/records/item_client.h"

namespace ui {

// How another player's body is dressed, as the player drop-in and the slot messages see it
// (`PlayerEquipmentClient`, found on the avatar's object).
class IPlayerEquipmentClient {
public:
    virtual ~IPlayerEquipmentClient() = default;
    virtual void Initialize() = 0;
    virtual void OnEquipItem(ZOR::Mobile::Enumerators::WearPositionEnum position,
                             const ZOR::Mobile::GameModels::ItemClient& item) = 0;
    // Whether the body holds a weapon, which picks the weapon animations; the looks say.
    virtual bool HasWeapon() const { return false; }
};

}  // namespace ui
