/*
 * Test doubles for the world's actors, their factory and the screens around them. Most calls
 * become a line of text in a vector, so a test can compare both the calls and their order, while
 * public fields set what the getters answer. The actor doubles share a base that holds id, action
 * and journal, and the factory attaches them to game objects in place of real ones. Little game
 * behaviour is simulated: a damage or gauge call leaves a line and changes no health.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/i_hud_hub.h"
#include "world/actors/actor_factory.h"
#include "world/dispatch/world_screens.h"

namespace doubles {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;

// Shared by the three stand-in actors: the IActor part and a journal of calls.
template <class Interface>
class RecordingActor : public engine::Component, public Interface {
public:
    // One line per journaled call, oldest first. Plain getters and some setters leave no line, so
    // a missing line does not prove that a method was not called.
    std::vector<std::string> calls;
    std::int32_t id = 0;
    ActionEnums action = ActionEnums::GLAT_IDLE;
    int frameMoves = 0;
    // Optional hook that lets a test act in the middle of a frame. It runs after frameMoves has
    // been raised, so on the first frame it sees 1.
    std::function<void()> onFrameMove;

    // Reads the field that the derived classes fill from SetId or Initialize, or that a test
    // assigns directly.
    std::int32_t GetId() const override { return id; }
    std::uint16_t GetBodyRadius() const override { return 1; }
    engine::Vector3 GetPosition() const override { return transform().position(); }
    // Accepts whatever it is given and writes no line, so a caller always takes its success path.
    bool ReceiveSkillFact(const ZOR::Mobile::GameModels::SNativeID&, std::uint16_t, std::uint16_t,
                          CrowType, std::uint32_t, float) override {
        return true;
    }
    // Counted instead of journaled, which keeps calls free of a line per frame. The elapsed time
    // is ignored.
    void FrameMove(float) override {
        ++frameMoves;
        if (onFrameMove)
            onFrameMove();
    }
    // Stores the action as well as recording it, so GetAction in the derived classes, and the
    // local player's IsValidBody and IsDie, follow the latest turn. The line holds the enum's
    // number, not its name.
    void TurnAction(ActionEnums a) override {
        action = a;
        calls.push_back("TurnAction " + std::to_string(static_cast<int>(a)));
    }
};

class RecordingLocalPlayer : public RecordingActor<world::ILocalPlayer> {
public:
    int actWaits = 0;
    // Shared with whoever called InitializeData, so the changes LEVELUP makes are visible through
    // the caller's pointer too. Stays null until then unless a test assigns it.
    std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> data;
    CrowType GetCrow() const override { return CrowType::CROWPC; }
    // Moves the transform without a journal line; check it through GetPosition.
    // SendMessagePosition is the reverse: it leaves a line with x and z and moves nothing.
    void SetPosition(engine::Vector3 p) override { transform().SetPosition(p); }
    void SendMessagePosition(engine::Vector3 p) override {
        calls.push_back("SendMessagePosition " + std::to_string(p.x) + " " + std::to_string(p.z));
    }
    void InitializeData(std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> d) override {
        data = std::move(d);
        calls.push_back("InitializeData");
    }
    void SetId(std::int32_t v) override { id = v; }
    // Both counted and journaled: the counter gives the total, the line gives its place among the
    // other calls.
    void DoActWait() override {
        ++actWaits;
        calls.push_back("DoActWait");
    }
    ActionEnums GetAction() const override { return action; }
    // Only the hp Min reaches the line; the other two gauges are dropped.
    void UpdateGauges(const PAData& hp, const PAData&, const PAData&) override {
        calls.push_back("UpdateGauges " + std::to_string(hp.Min));
    }
    // Records the map id alone. The position is neither stored nor applied, so GetPosition is
    // unchanged afterwards.
    void MoveToMap(std::int32_t mapId, engine::Vector3) override {
        calls.push_back("MoveToMap " + std::to_string(mapId));
    }
    void RebirthResponseMessage(std::uint16_t hp, std::uint16_t, std::uint16_t, engine::Vector3,
                                const ZOR::Mobile::GameModels::SNativeID&) override {
        calls.push_back("Rebirth " + std::to_string(hp));
    }
    std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> GetCharData() const override {
        return data;
    }
    // The flag changes only the word in the journal. With data present, the level rises by 1 and
    // the free points by 5 either way: level 9 with 10 points becomes level 10 with 15. Without
    // data only the line is written.
    void LEVELUP(bool init) override {
        calls.push_back(std::string("LEVELUP ") + (init ? "init" : "keep"));
        if (data) {
            ++data->Level;
            // Adding 5 promotes the sum to int, so the cast brings it back to 16 bits explicitly.
            data->StatsPoints = static_cast<std::uint16_t>(data->StatsPoints + 5);
        }
    }
    void STATSUP(const ZOR::Mobile::GameModels::CharStats& stats) override {
        calls.push_back("STATSUP " + std::to_string(stats.Pow));
    }
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse& m)
        override {
        calls.push_back("SkillHold " + std::to_string(m.SelectSlot));
    }
    engine::GameObject* AttackEnemy() const override { return enemy.get(); }
    ZOR::Mobile::GameModels::SNativeID GetActiveSkill() const override { return activeSkill; }

    // Set by the test and handed out by AttackEnemy as a plain pointer, which gives the caller no
    // ownership.
    engine::Ref<engine::GameObject> enemy;
    ZOR::Mobile::GameModels::SNativeID activeSkill;

    // The HUD's side: a rule engine over a fixture character and the body's state.
    ZOR::Mobile::GameModels::CharLogic logic;
    // Bit flags that start empty. SetState only adds bits; to clear one, a test assigns the field
    // itself.
    ZOR::Mobile::Enumerators::ActStateEnums state{};
    ZOR::Mobile::GameModels::CharLogic& GetCharLogic() override { return logic; }
    bool IsValidBody() const override {
        using S = ZOR::Mobile::Enumerators::ActStateEnums;
        // Any one of these three bits is enough to make the body invalid, whatever the action is.
        const auto blocked = static_cast<std::int32_t>(S::EM_ACT_WAITING) |
                             static_cast<std::int32_t>(S::EM_ACT_DIE) |
                             static_cast<std::int32_t>(S::EM_REQ_GATEOUT);
        // The second half relies on the enum's order: GLAT_FALLING and every action numbered after
        // it count as invalid, so reordering the actions would change this answer.
        return (static_cast<std::int32_t>(state) & blocked) == 0 &&
               action < ActionEnums::GLAT_FALLING;
    }
    bool IsDie() const override {
        using S = ZOR::Mobile::Enumerators::ActStateEnums;
        // Needs the die action while the EM_ACT_DIE bit is still clear. After TurnAction(GLAT_DIE)
        // this is true; a following SetState(EM_ACT_DIE) turns it false.
        return action == ActionEnums::GLAT_DIE &&
               (static_cast<std::int32_t>(state) & static_cast<std::int32_t>(S::EM_ACT_DIE)) == 0;
    }
    void SetState(ZOR::Mobile::Enumerators::ActStateEnums bits) override {
        // Merges the new bits into the old ones, while the line shows just the bits passed in:
        // state 1 followed by a call with 4 leaves state 5 and the line "SetState 4".
        state = static_cast<ZOR::Mobile::Enumerators::ActStateEnums>(
            static_cast<std::int32_t>(state) | static_cast<std::int32_t>(bits));
        calls.push_back("SetState " + std::to_string(static_cast<std::int32_t>(bits)));
    }
    void ToggleRun() override { calls.push_back("ToggleRun"); }
    void TogglePeaceMode() override { calls.push_back("TogglePeaceMode"); }
    // The answer OnManualMovement gives. The attempt is journaled in both cases, so a test can
    // refuse a move and still see that it was asked for.
    bool walks = true;
    bool OnManualMovement(engine::Vector3 p) override {
        calls.push_back("OnManualMovement " + std::to_string(p.x) + " " + std::to_string(p.z));
        return walks;
    }
};

class RecordingAvatar : public RecordingActor<world::IAvatar> {
public:
    Movement movement;
    // Half the extent of the box on each axis, centred on the position. At (5, 0, 5) with the
    // default, GetMin gives (4, -1, 4) and GetMax gives (6, 1, 6).
    engine::Vector3 halfSize{1, 1, 1};
    CrowType GetCrow() const override { return CrowType::CROWPC; }
    Movement GetMovement() const override { return movement; }
    ActionEnums GetAction() const override { return action; }
    engine::Vector3 GetMin() const override { return GetPosition() - halfSize; }
    engine::Vector3 GetMax() const override { return GetPosition() + halfSize; }
    // Narrows the 32-bit id to 16 bits, so an id above 65535 wraps: 65537 reads back as 1.
    std::uint16_t GetClientId() const override { return static_cast<std::uint16_t>(id); }
    void SetHP(const ZOR::Mobile::GameModels::PAData& hp) override {
        calls.push_back("SetHP " + std::to_string(hp.Min));
    }
    // Takes the client id from the message and nothing else; position, movement and action keep
    // their earlier values.
    void Initialize(
        const ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse& m) override {
        id = m.ClientId;
        calls.push_back("Initialize");
    }
    void MsgGoToPositionResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::GoToPositionResponse&) override {
        calls.push_back("GoToPosition");
    }
    void MsgPlayerMoveStateResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerMoveStateBroadcastResponse& m)
        override {
        calls.push_back("MoveState " + std::to_string(m.ActState));
    }
    void ReceiveDamage(std::int32_t damage) override {
        calls.push_back("ReceiveDamage " + std::to_string(damage));
    }
    // Leaves a line with the change but keeps no running total.
    void VariationHP(std::int32_t value) override {
        calls.push_back("VariationHP " + std::to_string(value));
    }
    std::int32_t GetActState() const override { return actState; }
    // The line gives crow, target and animation in that order, all as numbers.
    void SetAttackTarget(CrowType crow, std::uint16_t target, std::uint16_t anim) override {
        calls.push_back("SetAttackTarget " + std::to_string(static_cast<int>(crow)) + " " +
                        std::to_string(target) + " " + std::to_string(anim));
    }
    void SetSkill(const ZOR::Mobile::GameModels::SNativeID& skill, std::uint16_t level,
                  engine::Vector3, std::uint16_t targetNum) override {
        calls.push_back("SetSkill " + skill.ToString() + " " + std::to_string(level) + " " +
                        std::to_string(targetNum));
    }
    // Only the number of targets is kept, so a test cannot tell from the journal which ones were
    // chosen.
    void SetSkillTargets(std::vector<ZOR::Mobile::GameModels::TargetInfoID> targets) override {
        calls.push_back("SetSkillTargets " + std::to_string(targets.size()));
    }
    void SetGesture(std::uint16_t gesture) override {
        calls.push_back("SetGesture " + std::to_string(gesture));
    }
    // Never null. It points into this avatar, so what a caller writes shows up in itemQuestion,
    // and the pointer must not outlive the component.
    ZOR::Mobile::GameModels::Item::ItemQuestionFact* GetItemQuestionFact() override {
        return &itemQuestion;
    }
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse& m)
        override {
        calls.push_back("SkillHold " + std::to_string(m.SelectSlot));
    }

    std::int32_t actState = 0;
    ZOR::Mobile::GameModels::Item::ItemQuestionFact itemQuestion;
};

class RecordingCrow : public RecordingActor<world::ICrowActor> {
public:
    // One switch behind three answers: GetCrow gives CROWMOB when it is true and CROWNPC when
    // false, and HasCrowData and VariationGauges return it unchanged.
    bool hasCrowData = true;
    bool run = false;
    engine::Vector3 halfSize{1, 1, 1};
    CrowType GetCrow() const override {
        return hasCrowData ? CrowType::CROWMOB : CrowType::CROWNPC;
    }
    bool IsValidBody() const override { return true; }
    bool HasCrowData() const override { return hasCrowData; }
    engine::Vector3 GetMin() const override { return GetPosition() - halfSize; }
    engine::Vector3 GetMax() const override { return GetPosition() + halfSize; }
    // Kept in run without a line, so a test checks the field and not the journal.
    void SetRun(bool r) override { run = r; }
    // Records the request only; neither the destination nor a move of the transform follows.
    void MoveToPosition(engine::Vector3) override { calls.push_back("MoveToPosition"); }
    // Applies the id and position from the drop data, so GetId, GetPosition and the bounds are
    // right as soon as it returns.
    void Initialize(const ZOR::Mobile::GameModels::DropMobData& d) override {
        id = d.ClientId;
        transform().SetPosition(d.Position);
        calls.push_back("Initialize");
    }
    ActionEnums GetAction() const override { return action; }
    void ReceiveDamage(std::int32_t damage) override {
        calls.push_back("ReceiveDamage " + std::to_string(damage));
    }
    // The line carries the index only, so the target is kept in attackTarget for a test to
    // inspect.
    void SetAttack(std::int32_t index, engine::Ref<engine::Transform> target) override {
        attackTarget = target;
        calls.push_back("SetAttack " + std::to_string(index));
    }
    bool VariationGauges(std::int32_t hp, std::int32_t mp, std::int32_t sp) override {
        calls.push_back("VariationGauges " + std::to_string(hp) + " " + std::to_string(mp) + " " +
                        std::to_string(sp));
        return hasCrowData;
    }
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse& m)
        override {
        calls.push_back("SkillHold " + std::to_string(m.SelectSlot));
    }

    engine::Ref<engine::Transform> attackTarget;
};

// Attaches a recorder to the object it is given and returns it as the interface. A test reads the
// journal by casting that pointer back to the recording type.
class RecordingActorFactory : public engine::Component, public world::IActorFactory {
public:
    world::ILocalPlayer* AddPlayerController(engine::GameObject& o) override {
        return o.AddComponent<RecordingLocalPlayer>();
    }
    world::IAvatar* AddPlayerControllerClient(engine::GameObject& o) override {
        return o.AddComponent<RecordingAvatar>();
    }
    world::ICrowActor* AddEnemyAiController(engine::GameObject& o) override {
        return o.AddComponent<RecordingCrow>();
    }
};

class RecordingHudHub : public engine::Component, public ui::IHudHub {
public:
    engine::Ref<engine::Transform> coordinate;
    // Each entry is the text, a bar and the colour, as in "Saved|red".
    std::vector<std::string> feedback;
    std::int32_t currentLevel = 1;
    engine::Ref<engine::Transform> playerCoordinate() const override { return coordinate; }
    void SetPlayerCoordinate(engine::Ref<engine::Transform> c) override { coordinate = c; }
    void MessageFeedback(const std::string& text, std::string_view colour) override {
        feedback.push_back(text + "|" + std::string(colour));
    }
    std::int32_t level() const override { return currentLevel; }
};

class RecordingChat : public engine::Component, public ui::IHeadChatDisplay {
public:
    // Holds bubbles and log lines together, so their relative order can be checked. The leading
    // word tells them apart: "bubble 7 [hi] Bob: hi|red" against "log Bob: hi|red".
    std::vector<std::string> lines;
    void ChatDisplay(std::uint16_t id, const std::string& bubble, const std::string& line,
                     std::string_view colour) override {
        lines.push_back("bubble " + std::to_string(id) + " [" + bubble + "] " + line + "|" +
                        std::string(colour));
    }
    void DisplayChatMessage(const std::string& line, std::string_view colour) override {
        lines.push_back("log " + line + "|" + std::string(colour));
    }
};

class RecordingWorldScreens : public engine::Component, public world::IWorldScreens {
public:
    // Status texts are stored as they come, mixed in call order with fixed lines for the other two
    // calls.
    std::vector<std::string> shown;
    void FetchResponseStatus(const std::string& text) override { shown.push_back(text); }
    void HideBusyIndicator() override { shown.push_back("busy hidden"); }
    void ShowDisconnectDialog() override { shown.push_back("disconnect dialog"); }
};

}  // namespace doubles
