/*
 * Lets casting code run against a player whose state a test sets through public fields. Logic()
 * hands out the rule engine held inside, so gauges and skills changed on that engine are the ones
 * casting works with. Position and facing are read from the component's own transform, so it has
 * to sit on a game object first. Turning to an action and walking add a line to the call log in
 * the order they happen, while the setters for target and joystick only change state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "models/character/default_char_set.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/rules/char_logic.h"
#include "world/skills/i_skill_caster.h"

namespace doubles {

// A character rule engine over the skill table, with live gauges and seven empty slots.
class SkillCasterLogic : public ZOR::Mobile::GameModels::CharLogic {
public:
    ZOR::Mobile::GameModels::DefaultCharSet constants;

    SkillCasterLogic() {
        // Seven default entries exist from the start, so indexes 0 to 6 are valid before anything
        // is equipped.
        CharData->EquippedItemsData.resize(7);
        CharData->SHP = {100, 100};
        CharData->SMP = {100, 100};
        CharData->SSP = {100, 100};
    }
    const ZOR::Mobile::GameModels::DefaultCharSet& GameLogicConst() const override {
        return constants;
    }
    const ZOR::Mobile::GameModels::SkillBase* GetSkillData(
        const ZOR::Mobile::GameModels::SNativeID& id) const override {
        // The table is looked up on each call, so a test may load it after building this object.
        // With no table the result is null.
        const auto* table = ZOR::Mobile::GameEntitiesDTM::SkillScrptTable::instance.get();
        return table ? table->GetSkillObject(id.MainId, id.SubId) : nullptr;
    }
    // Appends without searching for an earlier entry, so learning one id twice leaves two entries
    // in ExpSkills.
    void Learn(const ZOR::Mobile::GameModels::SNativeID& id, std::uint16_t level) {
        ZOR::Mobile::GameModels::CharSkill skill;
        skill.SNativeID = id;
        skill.Level = level;
        CharData->ExpSkills.push_back(skill);
    }
};

// The own player as casting sees it; records the controller calls it receives.
class RecordingSkillCaster : public engine::Component, public world::ISkillCaster {
public:
    SkillCasterLogic logic;
    std::vector<std::string> calls;
    std::int32_t id = 1;
    ActionEnums action = ActionEnums::GLAT_IDLE;
    bool validBody = true;
    bool statistics = true;
    bool pathExists = true;
    bool isJoyStick = false;
    SNativeID activeSkill;
    TargetInfo targetInfo;
    world::SkillTargetList targets;
    engine::Ref<engine::GameObject> selected;
    CrowType selectedCrow = CrowType::CROWMOB;
    bool selectedDead = false;
    bool clickerHasTarget = false;

    // Selects an object as tapping it would.
    void Select(engine::GameObject* object, CrowType crow) {
        // A null object clears the target flag, but the crow type is still stored. selectedDead
        // keeps its earlier value.
        selected = object;
        selectedCrow = crow;
        clickerHasTarget = object != nullptr;
    }

    ZOR::Mobile::GameModels::CharLogic& Logic() override { return logic; }
    const ZOR::Mobile::GameModels::CharLogic& Logic() const override { return logic; }
    std::int32_t GetId() const override { return id; }
    engine::Vector3 GetPosition() const override { return transform().position(); }
    engine::Vector3 GetForward() const override { return transform().forward(); }
    ActionEnums GetAction() const override { return action; }
    // The action really changes as well as being logged, so GetAction() gives the new value right
    // after.
    void TurnAction(ActionEnums a) override {
        action = a;
        calls.push_back("TurnAction " + std::string(ZOR::Mobile::Enumerators::EnumName(a)));
    }
    bool IsValidBody() const override { return validBody; }
    bool HasStatistics() const override { return statistics; }
    // The call is logged even when refused: with pathExists false the entry is "Walk without path"
    // and the result is false. The destination is not kept and the transform does not move.
    bool OnManualMovement(engine::Vector3) override {
        calls.push_back(pathExists ? "Walk" : "Walk without path");
        return pathExists;
    }
    void SetIsJoyStick(bool value) override { isJoyStick = value; }
    // Gives out the field itself, so what casting writes through the reference is what the test
    // reads in activeSkill.
    SNativeID& SkillToCast() override { return activeSkill; }
    TargetInfo& GetTargetInfo() override { return targetInfo; }
    void SetTargetInfo(CrowType crow, std::uint16_t targetId, engine::Vector3 position) override {
        targetInfo.CrowType = crow;
        targetInfo.Id = targetId;
        targetInfo.Position = position;
    }
    world::SkillTargetList& SkillTargets() override { return targets; }
    engine::GameObject* enemy() const override { return selected.get(); }
    CrowType crowType() const override { return selectedCrow; }
    bool IsEnemyDead() const override { return selectedDead; }
    bool hasTarget() const override { return clickerHasTarget; }
    // This flag is separate from the selected object: clearing it leaves enemy() as it was.
    void SetHasTarget(bool value) override { clickerHasTarget = value; }
};

}  // namespace doubles
