#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "models/shared/target_info.h"
#include "protocol/records/drop_client_item.h"

namespace world {

// The own player's pick-up: the loot icon while a drop is within reach, and the pick-up
// button taking the nearest one.
class PlayerItemReaction : public engine::Component {
public:
    using TargetInfo = ZOR::Mobile::GameModels::TargetInfo;

    ZOR::Mobile::GameModels::DropClientItem lootData;
    bool nearItemDrop = false;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // The reach r for a body radius: int(b + 6) + 12; within reach when the squared distance
    // is at most r * r as an unsigned 16-bit number.
    static std::int32_t Reach(float bodyRadius);
    static bool WithinReach(float squaredDistance, std::int32_t reach);

    bool AnyDropWithinReach() const;
    // Items before gold, then list order, on equal distance.
    std::optional<TargetInfo> FindNearestDrop() const;
    void OnPickUpItem();

private:
    std::int32_t OwnReach() const;

    std::optional<std::uint64_t> subscription_;
};

}  // namespace world
