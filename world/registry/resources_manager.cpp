/*
 * Loads templates, text and data assets by path on first request and hands back the stored result
 * afterwards. The template getters differ only in the slot and path they give to Cached, which
 * does the loading; small path builders prepend the shared folders. Player bodies take one more
 * step, since the character class first picks between a male and a female slot. Nothing here
 * empties a slot again, so a loaded template stays referenced while this object holds it.
 */
#include "world/registry/resources_manager.h"

#include <stdexcept>

#include "engine/core/resources.h"
#include "engine/core/singleton.h"

namespace world {

using ZOR::Mobile::Enumerators::CharacterClassEnum;

namespace {

std::string InTemplates(std::string_view name) {
    return std::string(ResourcesManager::TemplatesFolder) + "/" + std::string(name);
}

// Nests under the templates folder: "NameDisplay" becomes "UI/NameDisplay", then TemplatesFolder +
// "/UI/NameDisplay".
std::string InUi(std::string_view name) {
    return InTemplates("UI/" + std::string(name));
}

// Here the extra folder goes in front of the templates folder, not inside it as in InUi:
// "ItemDrop" gives "ItemObject/" + TemplatesFolder + "/ItemDrop".
std::string InItemObject(std::string_view name) {
    return "ItemObject/" + InTemplates(name);
}

}  // namespace

void ResourcesManager::Awake() {
    engine::PublishInstance(instance, *this);
}

// Lists the classes one by one, so a new enumerator must be added to one of the two groups; until
// then it throws, and so do both player body getters, before any slot is touched.
bool ResourcesManager::IsMale(CharacterClassEnum charClass) {
    switch (charClass) {
        case CharacterClassEnum::BrawlerMale:
        case CharacterClassEnum::SwordsmanMale:
        case CharacterClassEnum::ArcherMale:
        case CharacterClassEnum::ShamanMale:
            return true;
        case CharacterClassEnum::ArcherFemale:
        case CharacterClassEnum::ShamanFemale:
        case CharacterClassEnum::BrawlerFemale:
        case CharacterClassEnum::SwordsmanFemale:
            return false;
        default:
            throw std::invalid_argument("Invalid character class!");
    }
}

// The slot is taken by reference so that the load fills the member itself. The path matters only
// while the slot is empty; a load that yields an empty template leaves it so, and the next call
// tries again.
ResourcesManager::Template ResourcesManager::Cached(Template& slot, const std::string& path) {
    if (!slot)
        slot = engine::Resources::LoadTemplate(path);
    return slot;
}

// Only the chosen body is loaded: ArcherFemale makes IsMale false, so ownFemale_ is filled from
// "w_player" and ownMale_ stays as it was.
ResourcesManager::Template ResourcesManager::GetPlayerBody(CharacterClassEnum charClass) {
    return IsMale(charClass) ? Cached(ownMale_, InTemplates("m_player"))
                             : Cached(ownFemale_, InTemplates("w_player"));
}

ResourcesManager::Template ResourcesManager::GetPlayerBodyClient(CharacterClassEnum charClass) {
    return IsMale(charClass) ? Cached(clientMale_, InTemplates("m_playerClient"))
                             : Cached(clientFemale_, InTemplates("w_playerClient"));
}

ResourcesManager::Template ResourcesManager::GetNameDisplay() {
    return Cached(nameDisplay_, InUi("NameDisplay"));
}

ResourcesManager::Template ResourcesManager::GetTargetThis() {
    return Cached(targetThis_, InUi("TargetThis_Indicator"));
}

// This path goes to the loader as written, without the templates folder in front.
ResourcesManager::Template ResourcesManager::GetEnemyBodyEffect() {
    return Cached(enemyBodyEffect_, "EnemyMainBody_Gum");
}

ResourcesManager::Template ResourcesManager::GetEnemyGroundEffect() {
    return Cached(enemyGroundEffect_, "EnemyFloor_Gum");
}

// The space and "(1)" are part of the asset's name and must match it exactly.
ResourcesManager::Template ResourcesManager::GetChatBubble() {
    return Cached(chatBubble_, InUi("Chat (1)"));
}

ResourcesManager::Template ResourcesManager::GetArrowPlayerBody() {
    return Cached(arrowPlayerBody_, "RangeAttack/CrowBodyDagger");
}

ResourcesManager::Template ResourcesManager::GetArrowCrowBody() {
    return Cached(arrowCrowBody_, "RangeAttack/Arrow01");
}

// Differs from the path in GetArrowPlayerBody only by the missing "Body"; the two are separate
// templates with separate slots.
ResourcesManager::Template ResourcesManager::GetCrowArrowTrail() {
    return Cached(crowArrowTrail_, "RangeAttack/CrowDagger");
}

ResourcesManager::Template ResourcesManager::GetItemDrop() {
    return Cached(itemDrop_, InItemObject("ItemDrop"));
}

ResourcesManager::Template ResourcesManager::GetGoldDrop() {
    return Cached(goldDrop_, InItemObject("GoldDrop"));
}

ResourcesManager::Template ResourcesManager::GetDuelCylinders() {
    return Cached(duelCylinder_, "DuelCylinder");
}

std::optional<std::string> ResourcesManager::GetSkillData(std::string_view fileName) {
    if (!skillData_)
        skillData_ = engine::Resources::LoadText("_ZORClient/Data/Glogic/" + std::string(fileName));
    return skillData_;
}

std::shared_ptr<engine::DataAsset> ResourcesManager::UpgradeEffect(std::string_view path) {
    if (!upgradeEffect_)
        upgradeEffect_ = engine::Resources::LoadAsset(path);
    return upgradeEffect_;
}

std::shared_ptr<engine::DataAsset> ResourcesManager::GetUpgradeArmorEffect() {
    return UpgradeEffect("_ZORClient/Data/Effect/ArmorUpsLevel");
}

std::shared_ptr<engine::DataAsset> ResourcesManager::GetUpgradeWeaponEffect() {
    return UpgradeEffect("_ZORClient/Data/Effect/WeaponUpsEffect");
}

}  // namespace world
