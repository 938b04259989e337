#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/math/vector.h"
#include "models/definitions/item_object.h"
#include "protocol/records/drop_client_item.h"
#include "protocol/records/drop_client_money.h"
#include "world/drops/i_ground_drop.h"

namespace world {

// An item lying on the ground: shown when the server drops it, gone after its age, its
// drop-out or the reset of units.
class GroundItem : public engine::Component, public IGroundDrop {
public:
    static constexpr const char* FallSound = "ITEMDROP_COIN";

    ZOR::Mobile::GameModels::DropClientItem data;
    const ZOR::Mobile::GameEntitiesDTM::ItemObject* item = nullptr;
    std::string soundEffect;

    // Shows a newly registered drop: age timer, field look, name, fall sound.
    void DropItem();
    void DestroyObject() override;
    // A ground point near the centre, or the centre when the ground is not found.
    static engine::Vector3 GetRandomGroundPosition(engine::Vector3 centre, float range);

private:
    bool removed_ = false;
};

// Gold lying on the ground.
class GroundGold : public engine::Component, public IGroundDrop {
public:
    ZOR::Mobile::GameModels::DropClientMoney data;
    // The gold look, set on the template.
    const engine::ObjectTemplate* goldObject = nullptr;
    std::string soundEffect;

    void DropMoney();
    void DestroyObject() override;
    static engine::Vector3 GetRandomGroundPosition(engine::Vector3 centre, float range) {
        return GroundItem::GetRandomGroundPosition(centre, range);
    }

private:
    bool removed_ = false;
};

}  // namespace world
