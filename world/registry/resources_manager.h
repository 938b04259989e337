#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "models/enums/character_enums.h"

namespace world {

// Templates, texts and shaders the world instantiates at run time, each loaded by resource path
// on first use and kept. A load that finds nothing is tried again on the next call.
class ResourcesManager : public engine::Component {
public:
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
    using Template = const engine::ObjectTemplate*;

    // The folder of the body, UI and ground-drop templates.
    static constexpr std::string_view TemplatesFolder = "Prefabs";

    static inline engine::Ref<ResourcesManager> instance;

    void Awake() override;

    // Throw std::invalid_argument "Invalid character class!" for a class outside the eight.
    Template GetPlayerBody(CharacterClassEnum charClass);
    Template GetPlayerBodyClient(CharacterClassEnum charClass);
    Template GetNameDisplay();
    Template GetTargetThis();
    Template GetEnemyBodyEffect();
    Template GetEnemyGroundEffect();
    Template GetChatBubble();
    Template GetArrowPlayerBody();
    Template GetArrowCrowBody();
    Template GetCrowArrowTrail();
    Template GetItemDrop();
    Template GetGoldDrop();
    Template GetDuelCylinders();
    // Keeps the first file it loaded and answers it for every later name.
    std::optional<std::string> GetSkillData(std::string_view fileName);
    // The two share one slot.
    std::shared_ptr<engine::DataAsset> GetUpgradeArmorEffect();
    std::shared_ptr<engine::DataAsset> GetUpgradeWeaponEffect();

private:
    static bool IsMale(CharacterClassEnum charClass);
    static Template Cached(Template& slot, const std::string& path);
    std::shared_ptr<engine::DataAsset> UpgradeEffect(std::string_view path);

    Template ownMale_ = nullptr;
    Template ownFemale_ = nullptr;
    Template clientMale_ = nullptr;
    Template clientFemale_ = nullptr;
    Template nameDisplay_ = nullptr;
    Template targetThis_ = nullptr;
    Template enemyBodyEffect_ = nullptr;
    Template enemyGroundEffect_ = nullptr;
    Template chatBubble_ = nullptr;
    Template arrowPlayerBody_ = nullptr;
    Template arrowCrowBody_ = nullptr;
    Template crowArrowTrail_ = nullptr;
    Template itemDrop_ = nullptr;
    Template goldDrop_ = nullptr;
    Template duelCylinder_ = nullptr;
    std::optional<std::string> skillData_;
    std::shared_ptr<engine::DataAsset> upgradeEffect_;
};

}  // namespace world
