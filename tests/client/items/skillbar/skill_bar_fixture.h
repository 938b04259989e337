/*
 * Sets up the client state shared by the tests of the skill window and the skill bar. The
 * constructor puts game data, a container holder and a skill table into the services, all agreeing
 * on one character and four skills, and registers the text of the class list. It neither loads
 * that list nor builds views: a test calls Load on the window container and then BuildPanels when
 * it needs them. The holder works on the same two containers as the tests, so a change made
 * through either side shows on the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "items/skillbar/skill_panels_layout.h"
#include "items/skillbar/skill_window_object.h"
#include "models/definitions/skill_database_object.h"
#include "models/definitions/skill_scrpt_table.h"
#include "tests/client/world/world_fixture.h"

namespace fixtures {

// The world with the chosen character "hero_1" (a brawler), a small skill table, the class
// list resource and the two skill containers in the container holder; the skill panels are
// built on demand.
template <class Base = World>
class SkillBar : public Base {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;
    using Skill = ZOR::Mobile::GameEntitiesDTM::Skill;
    using InterfaceType = items::InterfaceType;

    // The last part of the path is the list's name: Load("BrawlerCharset") on the window reads the
    // text registered here. Another list goes into the same folder under its own name.
    static constexpr const char* ListPath = "_ZORClient/Data/Glogic/BrawlerCharset";
    // Window slots: 0 Punch (learned), 1 Guard (passive, learned), 2 Kick (not learned),
    // 3 Mount (group 16, learned), 4 empty.
    static constexpr const char* List = R"({"Slots": [
        {"expSkills": 1, "skill": {"mainId": 0, "subId": 1}, "delayTime": 0},
        {"expSkills": 1, "skill": {"mainId": 1, "subId": 1}, "delayTime": 0},
        {"expSkills": 0, "skill": {"mainId": 4, "subId": 3}, "delayTime": 0},
        {"expSkills": 1, "skill": {"mainId": 16, "subId": 0}, "delayTime": 0},
        {"expSkills": 0, "skill": {"mainId": 65535, "subId": 65535}, "delayTime": 0}]})";

    SkillBar() {
        auto* services = this->services;
        data = services->template AddComponent<frontend::GameDataManager>();
        data->SelectData().m_id = "hero_1";
        data->SelectData().m_charClass = ZOR::Mobile::Enumerators::CharacterClassEnum::BrawlerMale;
        holder = services->template AddComponent<items::InstanceContainer>();
        window = std::make_shared<items::SkillWindowObject>(InterfaceType::Skill, "", 24);
        bar = std::make_shared<items::SkillWindowObject>(InterfaceType::SkillHotkey,
                                                         "/skillHotkey.save", 24);
        // Marks the bar's slots as learned, with the same value that Punch has in the list.
        // LoadHotkey takes only skills from the file, so the mark outlasts a load.
        for (const auto& slot : bar->GetSlots())
            slot->expSkills = 1;
        holder->skill = window;
        holder->skillHotkey = bar;
        table = services->template AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
        auto database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
        // The order matters: index 1 is Guard, made passive just below. The tag in Kick's name
        // gives the name label something to escape.
        database->skillObjectList = {Define(0, 1, "Punch"), Define(1, 1, "Guard"),
                                     Define(4, 3, "Kick <b>"), Define(16, 0, "Mount")};
        database->skillObjectList[1]->skillRole = ZOR::Mobile::Enumerators::SkillRoleEnum::PASSIVE;
        table->database = database;
        engine::Resources::RegisterText(ListPath, List);
        // One step with the data, the containers and the table in place, so the new components
        // start from complete state.
        this->stepper.Step();
    }

    static std::shared_ptr<SkillObject> Define(std::uint16_t mainId, std::uint16_t subId,
                                               const std::string& name) {
        auto skill = std::make_shared<SkillObject>();
        skill->data = SNativeID(mainId, subId);
        skill->Name = name;
        // Skill 0/1 gets "Icons/0_1", the sprite name that the panel tests compare with.
        skill->IconSource = "Icons/" + std::to_string(mainId) + "_" + std::to_string(subId);
        return skill;
    }

    // Gives a new object on each call. Slots share a skill only when a test hands the same pointer
    // to both; two calls with equal ids give equal but separate skills.
    static std::shared_ptr<Skill> MakeSkill(std::uint16_t mainId, std::uint16_t subId) {
        auto skill = std::make_shared<Skill>();
        skill->mainId = mainId;
        skill->subId = subId;
        return skill;
    }

    // The HUD part: a canvas with the skill panels, woken as the HUD wakes them.
    void BuildPanels() {
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().template AddComponent<engine::Canvas>();
        auto& hud = engine::RectTransform::Create("HUD", &canvas);
        // Anchors in opposite corners with no size delta stretch the HUD over the whole canvas.
        hud.SetAnchors({0, 0}, {1, 1});
        hud.SetSizeDelta({0, 0});
        // Kept inactive while the children are added, so the panels wake only once everything they
        // refer to exists.
        hud.gameObject().SetActive(false);
        items::BuildSkillPanels(hud, hotkeyButtons);
        hud.gameObject().SetActive(true);
        this->stepper.Step();
    }

    // Must agree with the character id and the bar's file name set in the constructor.
    std::string FilePath() const {
        return this->stepper.persistentDataPath() + "/hero_1/skillHotkey.save";
    }

    // The stepper belongs to the base class, which is built first, so it exists when this
    // initialiser runs.
    engine::testing::UiDriver driver{this->stepper};
    frontend::GameDataManager* data = nullptr;
    items::InstanceContainer* holder = nullptr;
    std::shared_ptr<items::SkillWindowObject> window;
    std::shared_ptr<items::SkillWindowObject> bar;
    ZOR::Mobile::GameEntitiesDTM::SkillScrptTable* table = nullptr;
    std::vector<engine::Ref<engine::GameObject>> hotkeyButtons;
};

}  // namespace fixtures
