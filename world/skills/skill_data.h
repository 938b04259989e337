#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/joystick.h"
#include "engine/math/vector.h"
#include "models/definitions/skill_object.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "world/player/player_attack_skill_action_enum.h"
#include "world/skills/i_skill_caster.h"
#include "world/skills/i_skill_hotkeys.h"

namespace world {

// One candidate of target selection.
struct TargetDistance {
    float Distance = 0;  // squared, from the variant's reference point
    ZOR::Mobile::GameModels::TargetInfo TargetID;
    engine::Vector3 MyPosition;
};

// The own player's casting: the checks of a hot-key press, the walk into range, the line of
// sight, the choice of targets and the cool-down sweep of the hot-key buttons. Sits on the
// player's object beside the component that implements ISkillCaster.
class SkillData : public engine::Component {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;
    using TargetInfo = ZOR::Mobile::GameModels::TargetInfo;

    static constexpr const char* AlreadyCastingText = "Already executing skill action.";
    static constexpr const char* NoTargetText = "No target, unable to use the skill.";
    static constexpr float SegmentHeight = 13.3725f;

    engine::Ref<engine::Animator> _animator;
    bool toMove = false;
    // Nothing in the client sets it; when set, the next attempt is swallowed.
    bool attackDisable = false;
    // Not owned: the hot-key container's slot, which lives for the whole run.
    ISkillSlot* selectedSkillSlot = nullptr;
    std::vector<TargetDistance> targetListTemp;
    engine::Ref<engine::Joystick> _joystick;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

    PlayerAttackSkillActionEnum DoCastSkill(ISkillSlot* slot);
    PlayerAttackSkillActionEnum DoSkillAction(bool isSelfBuff);
    bool SelectSkillTarget(TargetInfo& targetInfo, engine::Vector3 targetPosition);
    static engine::Vector3 UpdateSkillDirection(const SNativeID& skillId,
                                                const SkillTargetList& targets,
                                                engine::Vector3 position, engine::Vector3 forward,
                                                engine::Vector3 targetPosition);
    void InitSkill();

private:
    struct Cast;

    ISkillCaster* Caster() const;
    void Refuse(const std::string& text) const;
    void CoolDownSweep();
    void Enter(const TargetInfo& target);
    void EnterCaster();
    // The selection variants, named as the game names them.
    bool SKT_SELFZONEOUR(const Cast& c);
    bool SKT_SELFZONEENERMY(const Cast& c);
    bool SKT_SELFZONANYBODY(const Cast& c);
    bool SKT_TARSPECOUR_SELF(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECENERMY_SELF(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECANYBODY_SELF(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECOUR(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECENERMY(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECANYBODY(const Cast& c, TargetInfo& target);
    bool SKT_TARSPECFANWIZE(const Cast& c, TargetInfo& target);
    bool SKT_TARSELFTOSPEC(const Cast& c, TargetInfo& target);
    bool SKT_TARZONEOUR(const Cast& c, engine::Vector3 point);
    bool SKT_TARZONEENERMY(const Cast& c, engine::Vector3 point);
    bool SKT_TARZONEANYBODY(const Cast& c, engine::Vector3 point);
    // Gather and rank: candidates from a search, squared distances from the reference points,
    // a stable sort and the capped append.
    struct Ranking {
        Ranking(bool withMonsters, engine::Vector3 players, engine::Vector3 others,
                std::size_t limit)
            : monsters(withMonsters),
              playerReference(players),
              monsterReference(others),
              cap(limit) {}
        bool monsters = false;
        engine::Vector3 playerReference;
        engine::Vector3 monsterReference;
        std::size_t cap = 0;
        const TargetInfo* skip = nullptr;
        float fanHalfAngle = 0;  // radians; 0 keeps every direction
        engine::Vector3 fanDirection;
    };
    bool Rank(const Cast& c, const std::optional<std::vector<TargetInfo>>& found,
              const Ranking& ranking);

    ISkillCaster* caster_ = nullptr;
};

}  // namespace world
