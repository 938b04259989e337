/*
 * Spawns the visual effects of skills on casters and targets, follows the own player's cast and
 * shows buff icons. SpawnCastEffects calls SkillSpecialEffect per target, which looks up the
 * definition and hands over to the caster and target parts. A spawned copy is recorded in
 * previousEffects under its skill's key and gets a timed task that destroys it, while
 * CancelSkillEffect ends a skill's copies early. FixedUpdate measures the cast against the clip
 * length stored by ReadAnimationClip and clears isCastingSkill, which delayed effects check before
 * appearing. Casts and buff icons share skillObject, so waiting tasks carry their own copies of
 * what they need.
 */
#include "world/skills/skill_special.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "models/assets/effect_client_spawner.h"
#include "ui/hud/i_hud_hub.h"
#include "world/actors/i_crow_actor.h"
#include "world/actors/i_local_player.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit.h"
#include "world/skills/i_player_effect_containers.h"
#include "world/skills/skill_data.h"
#include "world/skills/skill_lookup.h"

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using Point = IPlayerEffectContainers::Point;

namespace {

// Offers an avatar's containers under the same points as IPlayerEffectContainers, so CasterEffects
// can treat both kinds of caster alike. The return after the switch serves values outside the
// enumeration.
engine::Transform* AvatarPoint(const ZOR::Mobile::GameModels::EffectClientSpawner& s, Point p) {
    switch (p) {
        case Point::head:
            return s.headEffectContainer.get();
        case Point::mainBodyParent:
            return s.mainBodyParentEffectContainer.get();
        case Point::rightHand:
            return s.rightHandEffectContainer.get();
        case Point::leftHand:
            return s.leftHandEffectContainer.get();
        case Point::rightFoot:
            return s.rightFootEffectContainer.get();
        case Point::leftFoot:
            return s.leftFootEffectContainer.get();
        case Point::mainBody:
            return s.mainBodyEffectContainer.get();
        case Point::floor:
            return s.floorEffectContainer.get();
        case Point::sword:
            return s.swordEffectContainer.get();
    }
    return nullptr;
}

engine::Transform* ChildPoint(engine::GameObject& target, std::string_view name) {
    engine::GameObject* child = target.FindChild(name);
    return child ? &child->transform() : nullptr;
}

}  // namespace

// The first instance to wake takes both links. A later one destroys itself and returns before
// touching them or setting isFirst_, and OnDestroy tests that flag and the instance so that a
// duplicate's end does not clear the survivor's links.
void SkillSpecial::Awake() {
    if (SkillSpecial* current = instance.get(); current && current != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance = engine::Ref<SkillSpecial>(this);
    IPlayerSkillLink::Instance.Set(this);
    isFirst_ = true;
}

void SkillSpecial::OnDestroy() {
    if (!isFirst_ || instance.get() != this)
        return;
    instance = nullptr;
    // Reset only while it still points here, so a link that has since been set to another object
    // is kept.
    if (IPlayerSkillLink::Instance.get() == this)
        IPlayerSkillLink::Instance.Reset();
}

// Forwards to SkillData, so both classes follow one rule for the direction.
engine::Vector3 SkillSpecial::UpdateSkillDirection(const SNativeID& skillId,
                                                   const SkillTargetList& targets,
                                                   engine::Vector3 position,
                                                   engine::Vector3 forward,
                                                   engine::Vector3 targetPosition) {
    return SkillData::UpdateSkillDirection(skillId, targets, position, forward, targetPosition);
}

// ---- effects ----

void SkillSpecial::SpawnCastEffects(const SNativeID& id, engine::GameObject& caster,
                                    const SkillTargetList& targets, bool hideSkillEffects) {
    if (hideSkillEffects)
        return;
    const PlayerHandler* handler = PlayerHandler::Instance.get();
    // The caster's effects go with the first entry alone; otherwise a skill with three targets
    // would spawn them three times. An entry without an actor still counts as the first, so the
    // caster's effects play even when no target object is found.
    bool first = true;
    for (const auto& entry : targets.TargetInfoIDs) {
        engine::GameObject* target = handler ? handler->GetActor(entry) : nullptr;
        SkillSpecialEffect(id, &caster, target, first);
        first = false;
    }
}

void SkillSpecial::SkillSpecialEffect(const SNativeID& id, engine::GameObject* caster,
                                      engine::GameObject* target, bool applyToCaster) {
    // Set before the two effect parts run, since CasterEffects and TargetEffects read this field
    // and do not test it. The return on null below is what protects them.
    skillObject = FindSkillObject(id);
    const Key key = KeyOf(id);
    // Remembered so that FixedUpdate can rebuild the key and cancel these effects when the player
    // moves.
    vector2ID = {key.first, key.second};
    StartTask(ReadAnimationClip(getAnimDelay));
    isCastingSkill = true;
    if (!skillObject)
        return;
    if (applyToCaster && caster)
        CasterEffects(key, *caster);
    if (target)
        TargetEffects(key, *target);
}

void SkillSpecial::CasterEffects(Key key, engine::GameObject& caster) {
    // The own player is told apart by this component, and the spawner is looked for only when it
    // is missing. A caster with neither gets no effects of its own.
    const auto* own = caster.GetComponent<IPlayerEffectContainers>();
    const auto* avatar =
        own ? nullptr : caster.GetComponent<ZOR::Mobile::GameModels::EffectClientSpawner>();
    if (!own && !avatar)
        return;
    auto point = [&](Point p) { return own ? own->EffectContainer(p) : AvatarPoint(*avatar, p); };
    // The free copy goes in front of the caster: the HUD's player object for the own player.
    engine::Transform* origin = &caster.transform();
    if (own) {
        const ui::IHudHub* hub = ui::IHudHub::Instance.get();
        if (engine::Transform* player = hub ? hub->playerCoordinate().get() : nullptr)
            origin = player;
    }
    const Unit* unit = caster.GetComponent<Unit>();
    const bool swordsman = unit && unit->charClass == CharacterClassEnum::SwordsmanMale;

    for (const auto& e : skillObject->OnPlayerSkillEffect) {
        // Only the own player's copies replace the skill's earlier effects.
        auto spawn = [&](Point p) {
            if (own && e.canBeDestroy)
                SpawnNonDoublingEffect(key, e.effect, point(p), e.effectLifetime);
            else
                SpawnEffect(key, e.effect, point(p), e.effectLifetime);
        };
        // One effect entry may flag several points and is then spawned once for each. The sword is
        // not in the table because it also depends on the caster's class.
        const std::pair<bool, Point> points[] = {
            {e.head, Point::head},           {e.mainBodyParent, Point::mainBodyParent},
            {e.rightHand, Point::rightHand}, {e.leftHand, Point::leftHand},
            {e.rightFoot, Point::rightFoot}, {e.leftFoot, Point::leftFoot},
            {e.mainBody, Point::mainBody},   {e.floor, Point::floor}};
        for (const auto& [flagged, p] : points) {
            if (flagged)
                spawn(p);
        }
        if (e.nonParent) {
            const engine::Vector3 forward = origin->forward();
            // The distance follows the facing, but the offset is added along the world axes and
            // does not turn with the caster. From (5,0,5) facing +x, with distance 2 and offset
            // (0,1,0), the copy appears at (7,1,5).
            const engine::Vector3 position = origin->position() + forward * e.distance +
                                             engine::Vector3{e.npOffsetX, e.npOffsetY, e.npOffsetZ};
            SpawnNPEffect(e.effect, key, position, engine::Quaternion::LookRotation(forward),
                          e.effectLifetime);
        }
        if (swordsman && e.swordEffect)
            spawn(Point::sword);
    }
}

void SkillSpecial::TargetEffects(Key key, engine::GameObject& target) {
    // The attachment children have different names on the two kinds of target, and this component
    // decides which pair is looked for. A name that is not found gives a null parent.
    const bool monster = target.GetComponent<ICrowActor>() != nullptr;
    engine::Transform* body =
        ChildPoint(target, monster ? "EnemyMainBody_Gum(Clone)" : "MainBodyGum");
    engine::Transform* floor = ChildPoint(target, monster ? "EnemyFloor_Gum(Clone)" : "FloorGum");
    for (const auto& e : skillObject->OnEnemySkillEffect) {
        if (e.enemyMainBody)
            SpawnEffect(key, e.effect, body, e.effectLifetime);
        if (e.enemyFloor)
            SpawnEffect(key, e.effect, floor, e.effectLifetime);
        if (e.enemyNonParent) {
            StartTask(DelayedTargetEffect(key, e.effect, engine::Ref<engine::GameObject>(&target),
                                          e.skillSpawnDelay, e.effectLifetime));
        }
    }
}

// The parameters are taken by value because the task resumes after its caller has returned, when
// skillObject may already describe another skill.
engine::Task SkillSpecial::DelayedTargetEffect(Key key, std::string effect,
                                               engine::Ref<engine::GameObject> target, float delay,
                                               float lifetime) {
    co_await engine::WaitForSeconds(delay);
    // The effect is dropped if the cast ended or was broken off during the delay, or if the target
    // is gone. The position is read only now, so the effect appears where the target stands after
    // the wait.
    if (!isCastingSkill || !target)
        co_return;
    SpawnNPEffect(effect, key, target->transform().position(), engine::Quaternion::identity(),
                  lifetime);
}

// Stores the clip that layer 0 plays after the wait, not the one at the time of the call.
// FixedUpdate uses its length as the duration of the cast, and switches getAnimDelay to
// LaterAnimDelay once a cast has run its full length, which changes the wait for later calls.
engine::Task SkillSpecial::ReadAnimationClip(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!_animator)
        co_return;
    m_CurrentClipInfo = _animator->GetCurrentAnimatorClipInfo(0);
    if (m_CurrentClipInfo.empty() || !m_CurrentClipInfo.front().clip) {
        engine::Log::Warning("No animation clip information found.");
        co_return;
    }
    animClipLength = m_CurrentClipInfo.front().clip->length;
    animClipName = m_CurrentClipInfo.front().clip->name;
}

// Adds to the copies the skill already has, so repeated casts can overlap. A copy needs both steps
// at the end: the list lets CancelSkillEffect reach it, and Track makes it end by itself.
void SkillSpecial::SpawnEffect(Key key, const std::string& effect, engine::Transform* parent,
                               float lifetime) {
    auto& list = previousEffects[key];
    const engine::ObjectTemplate* t = engine::Resources::LoadTemplate(effect);
    if (!t)
        return;
    engine::GameObject* copy = engine::Object::Instantiate(*t, parent);
    list.emplace_back(copy);
    Track(key, copy, lifetime);
}

// Cancels before loading, so the skill's earlier copies go even when the template is not found.
// The list is then assigned and not appended to, which leaves the new copy as the only one
// recorded.
void SkillSpecial::SpawnNonDoublingEffect(Key key, const std::string& effect,
                                          engine::Transform* parent, float lifetime) {
    CancelSkillEffect(key);
    const engine::ObjectTemplate* t = engine::Resources::LoadTemplate(effect);
    if (!t)
        return;
    engine::GameObject* copy = engine::Object::Instantiate(*t, parent);
    previousEffects[key] = {engine::Ref<engine::GameObject>(copy)};
    Track(key, copy, lifetime);
}

// The copy gets no parent, so it stays where it was placed when the caster or target moves on. It
// is still recorded under the key, and cancelling the skill removes it too.
void SkillSpecial::SpawnNPEffect(const std::string& effect, Key key, engine::Vector3 position,
                                 engine::Quaternion rotation, float lifetime) {
    auto& list = previousEffects[key];
    const engine::ObjectTemplate* t = engine::Resources::LoadTemplate(effect);
    if (!t)
        return;
    engine::GameObject* copy = engine::Object::Instantiate(*t, position, rotation);
    list.emplace_back(copy);
    Track(key, copy, lifetime);
}

void SkillSpecial::Track(Key key, engine::GameObject* effect, float lifetime) {
    StartTask(DestroyOnCastID(key, engine::Ref<engine::GameObject>(effect), lifetime));
}

engine::Task SkillSpecial::DestroyOnCastID(Key key, engine::Ref<engine::GameObject> effect,
                                           float lifetime) {
    co_await engine::WaitForSeconds(lifetime);
    // Only this copy leaves the book: the others stay cancellable until their own end.
    if (auto found = previousEffects.find(key); found != previousEffects.end()) {
        auto& list = found->second;
        // References whose object is already gone are swept out along with this copy, and an
        // emptied list is taken out of the map. The key may be missing altogether if the skill was
        // cancelled during the wait.
        std::erase_if(list,
                      [&](const engine::Ref<engine::GameObject>& e) { return !e || e == effect; });
        if (list.empty())
            previousEffects.erase(found);
    }
    engine::Object::Destroy(effect);
}

void SkillSpecial::CancelSkillEffect(const SNativeID& id) {
    CancelSkillEffect(KeyOf(id));
}

// Running timers are not stopped. They later find no entry for the key, or one filled by a newer
// cast, from which they remove just their own copy and dead references.
void SkillSpecial::CancelSkillEffect(Key key) {
    const auto found = previousEffects.find(key);
    if (found == previousEffects.end())
        return;
    for (const auto& effect : found->second)
        engine::Object::Destroy(effect);
    previousEffects.erase(found);
}

// ---- cast tracking ----

void SkillSpecial::FixedUpdate() {
    const ui::IHudHub* hub = ui::IHudHub::Instance.get();
    if (!hub)
        return;
    engine::Transform* player = hub->playerCoordinate().get();
    // Looked up here on each step until found, because the HUD may have no player object yet.
    if (!_animator && player)
        _animator = player->gameObject().GetComponent<engine::Animator>();
    if (!_animator)
        return;
    // Searched for again on each step while missing; InitiateBuffIcon hangs its icons under this
    // row.
    if (!buffIndicatorParent) {
        if (engine::GameObject* row = engine::GameObject::FindWithTag(BuffsTag))
            buffIndicatorParent = &row->transform();
    }
    const ILocalPlayer* own = player ? player->gameObject().GetComponent<ILocalPlayer>() : nullptr;
    if (!own)
        return;
    const ActionEnums action = own->GetAction();
    if (action == ActionEnums::GLAT_SKILL) {
        // Counting waits until a clip has been read, since there is no length to compare with
        // before that.
        if (!isCastingSkill || m_CurrentClipInfo.empty())
            return;
        // Holds the time elapsed, not a moment of start. With a step of 0.02 and a clip of 1
        // second the cast ends after about 50 steps.
        animationStartTime += engine::Time::fixedDeltaTime();
        if (animationStartTime >= animClipLength) {
            getAnimDelay = LaterAnimDelay;
            animationStartTime = 0;
            isCastingSkill = false;
        }
    } else if (action == ActionEnums::GLAT_MOVE && isCastingSkill) {
        // The tracked id is the last cast whose effects were spawned, whoever cast it.
        CancelSkillEffect(Key{vector2ID.x, vector2ID.y});
        // Without this the next cast would start counting part way through its clip.
        animationStartTime = 0;
        isCastingSkill = false;
    }
}

// ---- buff icons ----

void SkillSpecial::InitiateBuffIcon(const SNativeID& id, float duration) {
    skillObject = FindSkillObject(id);
    const Key key = KeyOf(id);
    if (auto found = buffIcon.find(key); found != buffIcon.end())
        engine::Object::Destroy(found->second);
    const engine::ObjectTemplate* t = engine::Resources::LoadTemplate(buffIndicatorTemplate);
    if (!t) {
        engine::Log::Warning("Buff icon template \"{}\" is missing.", buffIndicatorTemplate);
        return;
    }
    engine::GameObject* icon = engine::Object::Instantiate(*t, buffIndicatorParent.get());
    buffIcon[key] = engine::Ref<engine::GameObject>(icon);
    // The template's images are used by position: the second takes the skill's picture and the
    // third is the countdown. A template with fewer images goes without that part.
    const std::vector<engine::Image*> images = icon->GetComponentsInChildren<engine::Image>(true);
    if (images.size() > 1 && skillObject)
        images[1]->sprite = skillObject->IconSource;
    engine::Image* countdown = images.size() > 2 ? images[2] : nullptr;
    if (countdown)
        countdown->SetFillAmount(1);
    StartTask(BuffCountdown(engine::Ref<engine::GameObject>(icon),
                            engine::Ref<engine::Image>(countdown), duration));
}

// Fill and colour both follow the share of time used. For a duration of 10, 3 seconds give a fill
// of 0.7 in green, 5 seconds 0.5 in yellow and 8 seconds 0.2 in red. A duration of 0 or less never
// enters the loop, so nothing is divided by it and the icon is removed at once.
engine::Task SkillSpecial::BuffCountdown(engine::Ref<engine::GameObject> icon,
                                         engine::Ref<engine::Image> countdown, float duration) {
    static constexpr engine::Color green{0, 1, 0, 1};
    static constexpr engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color red{1, 0, 0, 1};
    float elapsed = 0;
    while (elapsed < duration) {
        if (!icon)
            co_return;
        elapsed += engine::Time::deltaTime();
        const float r = elapsed / duration;
        if (engine::Image* image = countdown.get()) {
            image->SetFillAmount(1 - r);
            image->color = r < 0.35f ? green : r < 0.7f ? yellow : red;
        }
        co_await engine::NextFrame();
    }
    engine::Object::Destroy(icon);
}

}  // namespace world
