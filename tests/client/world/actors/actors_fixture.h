/*
 * Builds the world in which monster and avatar tests run, with real controllers fed by fixture
 * data. The constructor registers text and object templates, fills the definition tables on the
 * services object and installs the singletons, so that a message passed to Feed can produce a
 * complete actor. Definitions, templates and animation parameters refer to each other by plain
 * strings and ids, so a renamed path or trigger has to be changed at both ends. Helpers drop a
 * wolf through the normal message route and collect the texts of the pop-ups on screen.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/resources.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/definitions/skill_scrpt_table.h"
#include "protocol/messages/messages.h"
#include "tests/client/doubles/recording_audio_manager.h"
#include "tests/client/doubles/recording_emoticons.h"
#include "tests/client/doubles/recording_player_statistics.h"
#include "tests/client/world/actors/health_bar_probe.h"
#include "tests/client/world/world_fixture.h"
#include "world/actors/actor_factory.h"
#include "world/actors/crow_effect.h"
#include "world/actors/enemy_ai_controller.h"
#include "world/actors/player_controller_client.h"
#include "world/actors/pop_up_damage.h"
#include "world/skills/skill_special.h"

namespace fixtures {

// The world with the real monster and avatar controllers, fixture definitions (a wolf with a
// bite and a long-range throw, two NPCs, a few skills), a flat walkable map, the pop-up
// singleton and stand-ins for the HUD, chat, emotes, audio and skill effects.
class Actors : public World {
protected:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using MobNpcObject = ZOR::Mobile::GameModels::MobNpcObject;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;

    // The ids are keys shared by the definition tables and the messages. A message naming an id
    // without an entry in those tables finds no definition.
    static constexpr SNativeID kWolf{1, 2};
    static constexpr SNativeID kPlainNpc{2, 1};
    static constexpr SNativeID kTalkingNpc{2, 2};
    // Move speed +0.5 for 1 s.
    static constexpr SNativeID kHaste{5, 1};
    // Attack speed only: players take it, monsters do not.
    static constexpr SNativeID kFrenzy{5, 2};

    // The triggers bite and throw must match the AnimationName values in Wolf(). Bite can be left
    // only for Dead, and Throw has no exit at all, so a wolf does not return to Idle through this
    // graph after an attack. Walk and Run are declared as parameters, but no transition depends on
    // them.
    static const char* MonsterController() {
        return R"({"parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Run", "type": "Bool"},
                   {"name": "Dead", "type": "Trigger"}, {"name": "bite", "type": "Trigger"},
                   {"name": "throw", "type": "Trigger"}],
          "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "transitions": [
              {"to": "Bite", "conditions": [{"parameter": "bite", "mode": "If"}]},
              {"to": "Throw", "conditions": [{"parameter": "throw", "mode": "If"}]},
              {"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}]},
            {"name": "Bite", "transitions": [
              {"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}]},
            {"name": "Throw"},
            {"name": "Dead"}]}]})";
    }

    // A body with the effect anchors: a hand to throw from and a place for arrows.
    static void CrowBody(engine::GameObject& o) {
        auto* effects = o.AddComponent<world::CrowEffect>();
        auto* hand = engine::GameObject::Create("rightHand", &o.transform());
        hand->transform().SetLocalPosition({2, 10, 0});
        auto* arrows = engine::GameObject::Create("arrow01", &o.transform());
        arrows->transform().SetLocalPosition({0, 9, 0});
        // CrowEffect holds references to the child transforms, which belong to the body and go
        // away with it.
        effects->rightHand = engine::Ref<engine::Transform>(&hand->transform());
        effects->arrow01 = engine::Ref<engine::Transform>(&arrows->transform());
    }

    Actors() {
        engine::Resources::RegisterText("Animator/Wolf", MonsterController());
        // The builder function runs when a wolf is created from the template. It loads the
        // controller by name at that point, so the text must be registered under exactly that
        // path.
        engine::Resources::RegisterTemplate(
            "Skins/Wolf", engine::ObjectTemplate("Wolf", [](engine::GameObject& o) {
                o.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
                    engine::RuntimeAnimatorController::Load("Animator/Wolf"));
                CrowBody(o);
            }));
        engine::Resources::RegisterTemplate("Skins/Npc", engine::ObjectTemplate("Npc", nullptr));
        engine::Resources::RegisterTemplate(
            "Prefabs/UI/NameDisplay",
            engine::ObjectTemplate("NameDisplay", [](engine::GameObject& o) {
                o.AddComponent<engine::Label>();
                AddHealthBar(o);
            }));
        // One minimal body stands for projectiles and effects alike. Since all of them carry a
        // Rigidbody, a test that counts rigidbodies counts every one of these that is alive.
        for (const char* path : {"RangeAttack/CrowDagger", "RangeAttack/CrowBodyDagger",
                                 "RangeAttack/Arrow01", "Effects/Blood", "Effects/LevelUp"}) {
            engine::Resources::RegisterTemplate(
                path, engine::ObjectTemplate(path, [](engine::GameObject& o) {
                    o.AddComponent<engine::Rigidbody>();
                }));
        }

        popupTemplate = engine::ObjectTemplate("Popup", [](engine::GameObject& o) {
            o.AddComponent<engine::CanvasGroup>();
            o.AddComponent<engine::Label>();
            o.AddComponent<world::PopupDamage>();
        });
        auto* popups = services->AddComponent<world::PopUpDamageEntity>();
        // This stores the address of a fixture member, so the template has to live as long as the
        // pop-up service may spawn from it. A local variable in the constructor would leave a
        // dangling pointer.
        popups->popupDamages = &popupTemplate;
        popups->popupDamageOffset = {0, 0, 3};

        auto* crows = services->AddComponent<ZOR::Mobile::GameModels::CrowScrptTable>();
        crows->database = std::make_shared<ZOR::Mobile::GameModels::MobNpcDatabaseObject>();
        // The two NPCs differ only in id and talk file: the empty one has nothing to say, the
        // other names a talk.
        crows->database->mobNpcObject = {Wolf(), Npc(kPlainNpc, ""), Npc(kTalkingNpc, "talk")};
        auto* skills = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
        skills->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
        // SpecA is declared further down in the class. That compiles because a constructor body
        // sees the complete class.
        skills->database->skillObjectList = {Skill(kHaste, SpecA::EMSPECA_MOVEVELO, 0.5f),
                                             Skill(kFrenzy, SpecA::EMSPECA_ATTACKVELO, 0.3f)};

        charset = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        charset->defaultCharset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        // Avatars report this radius, and the avatar tests compare against 4. The two effect paths
        // below name templates registered above.
        charset->defaultCharset->bodyRadius = 4;
        charset->defaultCharset->psMOB_DIE_BLOOD = "Effects/Blood";
        charset->defaultCharset->psLEVELUP_EFFECT = "Effects/LevelUp";
        ZOR::Mobile::GameModels::DefaultCharSet set;
        // This is the sole class entry. An avatar of any other class finds no constants, which one
        // avatar test uses on purpose. Walking at 10 units a second gives the distances expected
        // there.
        ZOR::Mobile::GameModels::CharacterSetDatum archer;
        archer.EmClass = ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale;
        archer.CharConstant.WalkVelocity = 10;
        archer.CharConstant.RunVelocity = 30;
        set.ClassInit0 = {archer};
        charset->defaultCharset2 = set;

        realFactory = services->AddComponent<world::ActorFactory>();
        // The factory asks this hook for the local player component, so the player's own unit gets
        // a recording double while monsters and other avatars keep their real controllers.
        realFactory->localPlayer = [](engine::GameObject& o) -> world::ILocalPlayer* {
            return o.AddComponent<doubles::RecordingLocalPlayer>();
        };
        world::IActorFactory::Instance.Set(realFactory);
        stats = services->AddComponent<doubles::RecordingPlayerStatistics>();
        ui::IPlayerStatistics::Instance.Set(stats);
        emotes = services->AddComponent<doubles::RecordingEmoticons>();
        ui::ICharacterEmoticon::Instance.Set(emotes);
        audio = services->AddComponent<doubles::RecordingAudioManager>();
        special = services->AddComponent<world::SkillSpecial>();

        engine::GameObject::Create("GameplayUI")->SetTag("GameplayUI");
        engine::GameObject::Create("EffectListPage")->SetTag("EffectListPage");
        // The active mesh is global state, so the destructor clears it again and the next test
        // does not inherit this map.
        engine::Navigation::SetActive(FlatMap());
    }

    ~Actors() override { engine::Navigation::SetActive(nullptr); }

    // Built once: the mesh never changes.
    static std::shared_ptr<engine::NavMesh> FlatMap() {
        // A function-local static runs its initialiser on the first call only, so all tests in the
        // process share one mesh. Code that altered it would affect the tests that follow.
        static const std::shared_ptr<engine::NavMesh> mesh = [] {
            const std::vector<engine::Vector3> v{
                {-150, 0, -150}, {150, 0, -150}, {150, 0, 150}, {-150, 0, 150}};
            // Both triangles wind so that their faces point up. For 0, 3, 2 the edges are
            // (0,0,300) and (300,0,300), and their cross product has a y of +90000. Reversed
            // indices would turn the floor upside down.
            const std::vector<int> t{0, 3, 2, 0, 2, 1};
            engine::NavMeshBuildSettings coarse;
            // The floor is 300 units wide, so a cell size of 1 already means 300 cells along each
            // side. Finer cells would multiply the build work without adding detail to a flat
            // square.
            coarse.cellSize = 1;
            coarse.cellHeight = 0.5f;
            return std::shared_ptr<engine::NavMesh>(engine::NavMesh::Build(v, t, coarse));
        }();
        return mesh;
    }

    static std::shared_ptr<MobNpcObject> Wolf() {
        auto wolf = std::make_shared<MobNpcObject>();
        wolf->data = {kWolf.MainId, kWolf.SubId};
        wolf->Name = "Wolf";
        wolf->crowType = ZOR::Mobile::Enumerators::CrowType::CROWMOB;
        wolf->hp = 100;
        wolf->mp = 20;
        wolf->sp = 10;
        wolf->level = 10;
        wolf->walkSpeed = 20;
        wolf->runSpeed = 40;
        wolf->bodyRadius = 5.7f;
        wolf->skinFile = "Skins/Wolf";
        ZOR::Mobile::GameModels::CrowAttack bite;
        bite.IsUse = true;
        bite.AnimationInfo.AnimationName = "bite";
        // The throw starts as a copy of the bite, so it inherits IsUse and needs only its range
        // and animation replaced. Set shared fields on the bite before this line.
        ZOR::Mobile::GameModels::CrowAttack toss = bite;
        toss.RangeType = ZOR::Mobile::Enumerators::RangeType::LongRange;
        toss.AnimationInfo.AnimationName = "throw";
        // The order matters to whoever selects an attack by index: 0 is the bite, 1 the throw.
        wolf->crowAttack = {bite, toss};
        return wolf;
    }

    static std::shared_ptr<MobNpcObject> Npc(SNativeID id, std::string talk) {
        auto npc = std::make_shared<MobNpcObject>();
        npc->data = {id.MainId, id.SubId};
        npc->Name = "Keeper";
        npc->crowType = ZOR::Mobile::Enumerators::CrowType::CROWNPC;
        npc->skinFile = "Skins/Npc";
        npc->talkFile = std::move(talk);
        return npc;
    }

    using SpecA = ZOR::Mobile::Enumerators::SkillSpecAddOnEnum;
    // Fills in one special effect with the same strength at each level, so the level a test casts
    // at makes no difference to the result.
    static std::shared_ptr<SkillObject> Skill(SNativeID id, SpecA spec, float value) {
        auto skill = std::make_shared<SkillObject>();
        skill->data = id;
        skill->animationKey = "cast";
        skill->skillApplySettings.basicType = ZOR::Mobile::Enumerators::SkillEMTypesEnum::EMFOR_HP;
        // A life of 1 at each level makes the effect run out after one second unless the caller
        // passes another age.
        for (auto& level : skill->skillApplySettings.dataLevel)
            level.life = 1;
        skill->skillApplySettings.specs[0].specAddOnEnum = spec;
        for (auto& s : skill->skillApplySettings.specs[0].spec)
            s.var1 = value;
        return skill;
    }

    // A monster dropped in by the server, built by the real drop-in.
    world::EnemyAiController* DropWolf(std::uint16_t id, engine::Vector3 position,
                                       std::uint16_t hp = 100) {
        // The current HP comes from the message and the other figures from the wolf definition.
        // Passing less than 100 therefore gives a wounded wolf whose definition still says 100.
        ZOR::Mobile::GameModels::DropMobData data;
        data.ClientId = id;
        data.MobId = kWolf;
        data.Position = position;
        data.NowHP = hp;
        data.NowMP = 20;
        data.Action = ActionEnums::GLAT_IDLE;
        Feed(DropMob(data));
        world::UnitCrow* crow = handler->GetCrow(id);
        // Null means that the handler built no unit for the id, so callers can assert on the
        // result.
        return crow ? crow->GetComponent<world::EnemyAiController>() : nullptr;
    }

    static ZOR::Mobile::Server::Shared::Models::Responses::DropMobResponse DropMob(
        const ZOR::Mobile::GameModels::DropMobData& data) {
        ZOR::Mobile::Server::Shared::Models::Responses::DropMobResponse m;
        m.Data = data;
        return m;
    }

    // The labels of the pop-ups now shown.
    static std::vector<std::string> Popups() {
        // Scans the live objects at the moment of the call, so a pop-up that has finished and been
        // destroyed is no longer listed. One without a label is skipped.
        std::vector<std::string> out;
        for (auto* p : engine::Object::FindObjectsOfType<world::PopupDamage>())
            if (p->text)
                out.push_back(p->text->text());
        return out;
    }

    engine::ObjectTemplate popupTemplate;
    // The pointers below refer to components owned by the services object. They are set in the
    // constructor and must not be deleted.
    ZOR::Mobile::GameModels::DefaultCharset* charset = nullptr;
    world::ActorFactory* realFactory = nullptr;
    doubles::RecordingPlayerStatistics* stats = nullptr;
    doubles::RecordingEmoticons* emotes = nullptr;
    doubles::RecordingAudioManager* audio = nullptr;
    world::SkillSpecial* special = nullptr;
};

}  // namespace fixtures
