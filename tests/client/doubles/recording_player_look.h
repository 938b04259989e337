/*
 * Logs the initialization and each equipped position in one list, so a test can check their order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/looks/i_player_equipment_client.h"

namespace doubles {

class RecordingPlayerLook : public engine::Component, public ui::IPlayerEquipmentClient {
public:
    bool weapon = false;
    std::vector<std::string> dressed;
    void Initialize() override { dressed.push_back("init"); }
    void OnEquipItem(ZOR::Mobile::Enumerators::WearPositionEnum position,
                     const ZOR::Mobile::GameModels::ItemClient&) override {
        // Writes the position's enum number; the item is ignored, and weapon stays as the test set
        // it.
        dressed.push_back(std::to_string(static_cast<int>(position)));
    }
    bool HasWeapon() const override { return weapon; }
};

}  // namespace doubles
