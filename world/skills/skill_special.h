#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "models/definitions/skill_object.h"
#include "models/shared/s_native_id.h"
#include "world/player/player_links.h"
#include "world/skills/skill_target_list.h"

namespace world {

// Shows casts: the definition's effects on the caster's attachment points, in front of the
// caster and on each target, removed when their lifetimes end or when the own player walks
// away from a cast; and one buff icon with a countdown per lasting effect on the own player.
// The first copy that wakes is the scene's; later copies remove themselves.
class SkillSpecial : public engine::Component, public IPlayerSkillLink {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;
    // Skill ids as (mainId, subId) in floats.
    using Key = std::pair<float, float>;

    static constexpr const char* BuffsTag = "Buffs UI";
    static constexpr float FirstAnimDelay = 0.5f;
    static constexpr float LaterAnimDelay = 0.3f;

    static inline engine::Ref<SkillSpecial> instance;

    const SkillObject* skillObject = nullptr;
    engine::Vector2 vector2ID;
    // Resource path of one buff icon.
    std::string buffIndicatorTemplate;
    engine::Ref<engine::Transform> buffIndicatorParent;
    float getAnimDelay = FirstAnimDelay;
    float animationStartTime = 0;
    float animClipLength = 0;
    std::string animClipName;
    bool isCastingSkill = false;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::AnimatorClipInfo> m_CurrentClipInfo;
    std::map<Key, std::vector<engine::Ref<engine::GameObject>>> previousEffects;
    std::map<Key, engine::Ref<engine::GameObject>> buffIcon;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Once per entry of the caster's target list, the flag set for the first entry only.
    void SkillSpecialEffect(const SNativeID& id, engine::GameObject* caster,
                            engine::GameObject* target, bool applyToCaster);
    void SkillSpecialEffect(const SNativeID& id, engine::GameObject& caster,
                            engine::GameObject* target, bool applyToCaster) override {
        SkillSpecialEffect(id, &caster, target, applyToCaster);
    }
    // The own player's facing for a cast, as the casting component gives it.
    engine::Vector3 UpdateSkillDirection(const SNativeID& skillId, const SkillTargetList& targets,
                                         engine::Vector3 position, engine::Vector3 forward,
                                         engine::Vector3 targetPosition) override;
    // The callers' loop over a cast's 24 entries; nothing while skill effects are hidden.
    void SpawnCastEffects(const SNativeID& id, engine::GameObject& caster,
                          const SkillTargetList& targets, bool hideSkillEffects);
    void InitiateBuffIcon(const SNativeID& id, float duration) override;
    void CancelSkillEffect(const SNativeID& id);
    void CancelSkillEffect(Key key);

    static Key KeyOf(const SNativeID& id) {
        return {static_cast<float>(id.MainId), static_cast<float>(id.SubId)};
    }

private:
    void SpawnEffect(Key key, const std::string& effect, engine::Transform* parent, float lifetime);
    void SpawnNonDoublingEffect(Key key, const std::string& effect, engine::Transform* parent,
                                float lifetime);
    void SpawnNPEffect(const std::string& effect, Key key, engine::Vector3 position,
                       engine::Quaternion rotation, float lifetime);
    void Track(Key key, engine::GameObject* effect, float lifetime);
    void CasterEffects(Key key, engine::GameObject& caster);
    void TargetEffects(Key key, engine::GameObject& target);
    engine::Task ReadAnimationClip(float delay);
    engine::Task DestroyOnCastID(Key key, engine::Ref<engine::GameObject> effect, float lifetime);
    engine::Task DelayedTargetEffect(Key key, std::string effect,
                                     engine::Ref<engine::GameObject> target, float delay,
                                     float lifetime);
    engine::Task BuffCountdown(engine::Ref<engine::GameObject> icon,
                               engine::Ref<engine::Image> countdown, float duration);

    bool isFirst_ = false;
};

}  // namespace world
