/*
 * Notes the upgrade results shown, as "success" or "fail", in the order they were asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "items/upgrade/i_upgrade_item_effect.h"

namespace doubles {

class RecordingUpgradeEffect : public engine::Component, public items::IUpgradeItemEffect {
public:
    std::vector<std::string> shown;
    void UpgradeSucess() override { shown.push_back("success"); }
    void UpgradeFail() override { shown.push_back("fail"); }
};

}  // namespace doubles
