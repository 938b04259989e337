#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "models/enums/item_enums.h"
#include "net/component_slot.h"

namespace items {

// One equipment slot as the HUD reads it.
struct EquipmentSlotView {
    std::uint16_t mainId = 0xFFFF;
    std::uint16_t subId = 0xFFFF;
    std::int32_t amount = 0;
    // The first item type the slot accepts; none when it accepts every type.
    std::optional<ZOR::Mobile::Enumerators::ItemTypeEnum> firstAllowedType;
};

// What the HUD reads of the own player's items: the gold of the player's item component and the
// equipment container. The item component publishes itself in Instance.
class IPlayerItems {
public:
    virtual ~IPlayerItems() = default;
    virtual std::int64_t GetMoney() const = 0;
    virtual std::size_t EquipmentSlotCount() const = 0;
    // index below EquipmentSlotCount().
    virtual EquipmentSlotView EquipmentSlot(std::size_t index) const = 0;

    static inline net::ComponentSlot<IPlayerItems> Instance;
};

}  // namespace items
