/*
 * Carries a hot-key press of the own player through to a cast. DoCastSkill checks the input, the
 * slot, the caster's state and the target, then asks DoSkillAction whether the skill can go off
 * now, needs a walk first or is refused. A needed walk sets toMove, and FixedUpdate repeats the
 * attempt with the remembered slot while that flag stays set. The skill id passes between the two
 * methods through the caster's SkillToCast, so it has to be stored before DoSkillAction runs. The
 * same physics step repaints the cool-down images, while UpdateSkillDirection works out a cast's
 * direction without any instance state.
 */
#include "world/skills/skill_data.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/image.h"
#include "items/panels/gui_xml.h"
#include "models/assets/default_charset.h"
#include "models/enums/enum_names.h"
#include "models/enums/rule_check_enums.h"
#include "ui/hud/i_hud_hub.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit.h"
#include "world/skills/skill_lookup.h"

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillCheckEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using Result = PlayerAttackSkillActionEnum;

namespace {

// Self buffs need no selected target, so DoCastSkill and DoSkillAction pass over their enemy steps
// when this holds. All three fields must agree: a TAR_SELF skill with area ZONE whose side is not
// OUR still needs an enemy.
bool IsSelfBuff(const ZOR::Mobile::GameEntitiesDTM::SkillObject& skill) {
    return skill.skillTarget == SkillTargetEnum::TAR_SELF &&
           (skill.skillArea == SkillAreaEnum::SELF || skill.skillArea == SkillAreaEnum::ZONE) &&
           skill.skillSide == SkillSideEnum::OUR;
}

// The cool-down image of a hot-key button or slot display: its child 2.
engine::Image* CoolDownImage(const engine::GameObject* display) {
    // A null display, or one without that child, gives null, so callers test the image and not the
    // display.
    const engine::GameObject* child = display ? display->GetChild(2) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

// The text of a refused skill check; empty for the refusals without one.
std::string CheckText(SkillCheckEnum result, const ZOR::Mobile::GameEntitiesDTM::SkillObject& s) {
    const items::GuiXML* texts = items::GuiXML::instance.get();
    // Without the text resource a refused check is silent, because DoSkillAction shows nothing for
    // an empty string.
    if (!texts)
        return {};
    switch (result) {
        case SkillCheckEnum::EMSKILL_DELAYTIME:
            return texts->SKILL_DELAYTIME;
        case SkillCheckEnum::EMSKILL_NOTITEM:
            return items::GuiXML::PrintMsgText(texts->SKILL_NOITEM_1,
                                               ZOR::Mobile::Enumerators::EnumName(s.useRightItem));
        case SkillCheckEnum::EMSKILL_NOTARROW:
            return texts->SKILL_NOTITEM_ARROW;
        case SkillCheckEnum::EMSKILL_NOTCHARM:
            return texts->SKILL_NOTITEM_CHARM;
        case SkillCheckEnum::EMSKILL_NOTHP:
            return texts->SKILL_NOTHP;
        case SkillCheckEnum::EMSKILL_NOTMP:
            return texts->SKILL_NOTMP;
        case SkillCheckEnum::EMSKILL_NOTEXP:
            return texts->SKILL_NOTEXP;
        case SkillCheckEnum::EMSKILL_NOTCP:
            return texts->SKILL_NOTCP;
        case SkillCheckEnum::EMSKILL_NOTBULLET:
            return texts->SKILL_NOTITEM_BULLET;
        default:
            return {};
    }
}

}  // namespace

// Start fills caster_. A call that comes earlier looks the component up each time and does not
// store it. The result is null when nothing on the object implements ISkillCaster, so callers test
// it.
ISkillCaster* SkillData::Caster() const {
    if (!caster_)
        return GetComponent<ISkillCaster>();
    return caster_;
}

void SkillData::Refuse(const std::string& text) const {
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->MessageFeedback(text, "DISABLE");
}

// The class skill list goes in first, so the stored hot-keys are loaded with the list already in
// place. The joystick may not be found; DoCastSkill then leaves out its stick test.
void SkillData::Start() {
    caster_ = GetComponent<ISkillCaster>();
    _animator = GetComponent<engine::Animator>();
    InitSkill();
    if (ISkillHotkeys* hotkeys = ISkillHotkeys::Instance.get())
        hotkeys->LoadHotkey();
    _joystick = engine::Object::FindObjectOfType<engine::Joystick>();
}

// Registers on each enabling and not just once in Start, so the component enabled last is the one
// that receives the presses.
void SkillData::OnEnable() {
    if (ISkillHotkeys* hotkeys = ISkillHotkeys::Instance.get())
        hotkeys->SetSkillHotkeyData(this);
}

void SkillData::InitSkill() {
    const Unit* unit = GetComponent<Unit>();
    ISkillHotkeys* hotkeys = ISkillHotkeys::Instance.get();
    if (!unit || !hotkeys)
        return;
    // Just these four values have a skill list. For any other class nothing is loaded and no
    // message is given.
    switch (unit->charClass) {
        case CharacterClassEnum::BrawlerMale:
            hotkeys->LoadSkillList("BrawlerCharset");
            break;
        case CharacterClassEnum::SwordsmanMale:
            hotkeys->LoadSkillList("SwordsmanCharset");
            break;
        case CharacterClassEnum::ArcherFemale:
            hotkeys->LoadSkillList("ArcherCharset");
            break;
        case CharacterClassEnum::ShamanFemale:
            hotkeys->LoadSkillList("ShamanCharset");
            break;
        default:
            break;
    }
}

// While toMove is set, the whole attempt runs again on each physics step. The checks are therefore
// made afresh, and the walk is re-aimed at the enemy's present position until the distance test
// passes.
void SkillData::FixedUpdate() {
    CoolDownSweep();
    if (toMove)
        DoCastSkill(selectedSkillSlot);
}

void SkillData::CoolDownSweep() {
    ISkillCaster* caster = Caster();
    ISkillHotkeys* hotkeys = ISkillHotkeys::Instance.get();
    if (!caster || !hotkeys)
        return;
    const float step = engine::Time::fixedDeltaTime();
    for (const auto& delay : caster->Logic().MapSkillDelay) {
        // The sweep length comes from the slot this lookup returns, not from the slot being
        // painted, so two buttons with the same skill sweep in step.
        const ISkillSlot* held = hotkeys->GetSkillInSkillWinow(delay.Id);
        if (!held)
            continue;
        for (std::size_t i = 0; i < hotkeys->SlotCount(); ++i) {
            const ISkillSlot* slot = hotkeys->SlotAt(i);
            const SkillObject* skill = slot ? slot->GetSkillObject() : nullptr;
            if (!skill || skill->data != delay.Id || delay.Delay <= 0)
                continue;
            engine::Image* image = CoolDownImage(hotkeys->HotkeyButton(i));
            if (!image)
                continue;
            // The painted value is one step ahead of the stored delay, which is only read here.
            // With Delay 3, a step of 0.02 and a length of 6 the fill is 2.98 / 6, about 0.5. With
            // Delay 0.01 the result is negative and the image is cleared; that matters because
            // entries at or below zero are skipped above and would leave a sliver standing.
            const float left = delay.Delay - step;
            // A slot without a known length shows no sweep rather than a full one.
            const float length = held->delayTime();
            image->SetFillAmount(left <= 0 || length <= 0 ? 0.0f : left / length);
        }
    }
}

// Serves both a fresh press and the repeats from FixedUpdate. OK means the attempt is settled,
// which covers a swallowed press and a cast already running as well as a new one. MOVE means the
// enemy was out of range, and INVALID is a refusal.
Result SkillData::DoCastSkill(ISkillSlot* slot) {
    // Steering by hand wins over a pending walk: dropping toMove keeps the next physics step from
    // sending the player back towards the enemy.
    if (const engine::Joystick* stick = _joystick.get();
        stick && (stick->Horizontal() != 0 || stick->Vertical() != 0)) {
        toMove = false;
        attackDisable = false;
        return Result::INVALID;
    }
    if (attackDisable) {
        toMove = false;
        attackDisable = false;
        return Result::OK;
    }
    ISkillCaster* caster = Caster();
    if (!caster)
        return Result::INVALID;
    // A missing enemy passes here, since a self buff may be cast with nothing selected. A dead one
    // stops even a self buff.
    if (caster->enemy() && caster->IsEnemyDead())
        return Result::INVALID;
    const SkillObject* skill = slot && slot->displayObject() ? slot->GetSkillObject() : nullptr;
    if (!skill || !skill->data.IsValidNativeID())
        return Result::INVALID;
    // Stored before the remaining checks, because FixedUpdate hands this pointer back when the
    // attempt ends in a walk.
    selectedSkillSlot = slot;

    auto& logic = caster->Logic();
    if (!caster->HasStatistics() || !caster->IsValidBody() || logic.IsStateStun ||
        logic.IsPassenger || logic.IsVehicle) {
        return Result::INVALID;
    }
    logic.ActiveSkillID = SNativeID();
    // The learned check below and DoSkillAction both read this copy and not the slot, so it is
    // written before either.
    caster->SkillToCast() = SNativeID(skill->data.MainId, skill->data.SubId);
    if (!logic.ISLEARNED_SKILL(caster->SkillToCast(), 0) && !logic.IsDefenseSkill())
        return Result::INVALID;

    const bool selfBuff = IsSelfBuff(*skill);
    if (!selfBuff) {
        if (!caster->hasTarget()) {
            if (const items::GuiXML* texts = items::GuiXML::instance.get())
                Refuse(texts->CHARACTERSTAGE_NO_TARGET_MOB);
            return Result::INVALID;
        }
        // The hasTarget flag can outlast the object it stood for. Flag and target info are cleared
        // together, so the next press gets the no-target message above.
        if (!caster->enemy()) {
            caster->SetHasTarget(false);
            caster->GetTargetInfo().Reset();
            return Result::INVALID;
        }
    }
    // A press during a running cast must stop before DoSkillAction, which turns the caster to
    // GLAT_IDLE on success and would break off the current action.
    if (caster->GetAction() == ActionEnums::GLAT_SKILL) {
        Refuse(AlreadyCastingText);
        return Result::OK;
    }

    switch (DoSkillAction(selfBuff)) {
        case Result::INVALID:
            toMove = false;
            caster->TurnAction(ActionEnums::GLAT_IDLE);
            return Result::INVALID;
        // The flag stays set only if a path was found, so an enemy that cannot be reached leaves
        // the caster idle instead of being retried on each step. MOVE is returned either way.
        case Result::MOVE: {
            const engine::GameObject* enemy = caster->enemy();
            toMove = enemy && caster->OnManualMovement(enemy->transform().position());
            if (!toMove)
                caster->TurnAction(ActionEnums::GLAT_IDLE);
            return Result::MOVE;
        }
        case Result::OK:
            break;
    }
    toMove = false;
    caster->SetIsJoyStick(true);
    // Has to follow DoSkillAction, which leaves the caster in GLAT_IDLE; the other way round the
    // cast would be undone at once.
    caster->TurnAction(ActionEnums::GLAT_SKILL);
    // Fills the image of the slot's own display. CoolDownSweep works through the HUD buttons
    // instead.
    if (engine::Image* image = CoolDownImage(slot->displayObject()))
        image->SetFillAmount(1);
    return Result::OK;
}

Result SkillData::DoSkillAction(bool isSelfBuff) {
    ISkillCaster* caster = Caster();
    if (!caster)
        return Result::INVALID;
    const SkillObject* skill = FindSkillObject(caster->SkillToCast());
    if (!skill)
        return Result::INVALID;

    // A self buff keeps the caster's own position as its target point and goes straight to the
    // choice of targets below.
    engine::Vector3 targetPosition = caster->GetPosition();
    if (!isSelfBuff) {
        engine::GameObject* enemy = caster->enemy();
        if (!enemy) {
            caster->SetHasTarget(false);
            caster->GetTargetInfo().Reset();
            return Result::INVALID;
        }
        const PlayerHandler* handler = PlayerHandler::Instance.get();
        IActor* actor = handler ? handler->GetActor(caster->crowType(), enemy) : nullptr;
        if (!actor)
            return Result::INVALID;
        targetPosition = actor->GetPosition();

        auto& logic = caster->Logic();
        SkillCheckEnum check = SkillCheckEnum::EMSKILL_UNKNOWN;
        try {
            check = logic.CHECKSKILL(caster->SkillToCast(), 1, logic.IsDefenseSkill());
        } catch (const std::out_of_range&) {
            // A learned level beyond the definition's table: refuse instead of failing the step.
            engine::Log::Warning("Skill {} has no data for its learned level; cast refused.",
                                 caster->SkillToCast().ToString());
            return Result::INVALID;
        }
        // EMSKILL_NOTSP does not stop the cast and counts as a pass like EMSKILL_OK. Other results
        // refuse, with a message where CheckText has one.
        if (check != SkillCheckEnum::EMSKILL_OK && check != SkillCheckEnum::EMSKILL_NOTSP) {
            if (std::string text = CheckText(check, *skill); !text.empty())
                Refuse(text);
            return Result::INVALID;
        }

        // Skills with other target kinds keep 0, so they are neither walked into range nor tested
        // for line of sight.
        float reach = 0;
        if (skill->skillTarget == SkillTargetEnum::TAR_SPEC ||
            skill->skillTarget == SkillTargetEnum::TAR_SELF_TOSPEC) {
            caster->SetTargetInfo(actor->GetCrow(), static_cast<std::uint16_t>(actor->GetId()),
                                  actor->GetPosition());
            const auto* constants = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
            const float body = constants && constants->defaultCharset
                                   ? constants->defaultCharset->bodyRadius
                                   : 0.0f;
            // Both body radii add to the skill's range, and the sum is cut down to a whole number.
            // With radii 0.5 and 1 and a range of 6, 7.5 becomes 7, and the margin of 2 below
            // means a walk is asked for only beyond 9.
            reach = std::trunc(body + static_cast<float>(actor->GetBodyRadius()) +
                               static_cast<float>(logic.GETSKILLRANGE_TARGET(*skill)));
            const float distance =
                engine::Vector3::Distance(caster->GetPosition(), enemy->transform().position());
            if (distance > reach + 2)
                return Result::MOVE;
        }
        if (skill->skillTarget != SkillTargetEnum::TAR_SELF &&
            caster->GetTargetInfo().Id != PlayerHandler::NoId && reach > 0) {
            const engine::Vector3 from = caster->GetPosition();
            const engine::Vector3 direction = (actor->GetPosition() - from).normalized();
            engine::RaycastHit hit;
            // A caster standing exactly on the target has no direction to test and is let through.
            // A hit tagged Enemy or EnvPlayer does not block, even if it is not the selected
            // target; a hit with neither tag refuses the cast.
            if (direction != engine::Vector3::zero() &&
                engine::Physics::Raycast(from, direction, hit, reach) && hit.collider &&
                !hit.collider->CompareTag("Enemy") && !hit.collider->CompareTag("EnvPlayer")) {
                return Result::INVALID;
            }
        }
    }

    if (!SelectSkillTarget(caster->GetTargetInfo(), targetPosition)) {
        Refuse(NoTargetText);
        return Result::INVALID;
    }
    caster->TurnAction(ActionEnums::GLAT_IDLE);
    return Result::OK;
}

// Starts from the facing and replaces it when the skill has something to point at: the first
// chosen target for aimed skills and TAR_SELF zone skills, the ground point for TAR_ZONE. An
// unknown skill, an empty first entry or a target without an actor keeps the facing. The result is
// scaled to unit length, so from (0,0,0) to (3,0,4) it is (0.6,0,0.8).
engine::Vector3 SkillData::UpdateSkillDirection(const SNativeID& skillId,
                                                const SkillTargetList& targets,
                                                engine::Vector3 position, engine::Vector3 forward,
                                                engine::Vector3 targetPosition) {
    const SkillObject* skill = FindSkillObject(skillId);
    engine::Vector3 direction = forward;
    if (skill) {
        const bool toward = skill->skillTarget == SkillTargetEnum::TAR_SPEC ||
                            skill->skillTarget == SkillTargetEnum::TAR_SELF_TOSPEC ||
                            (skill->skillTarget == SkillTargetEnum::TAR_SELF &&
                             skill->skillArea == SkillAreaEnum::ZONE);
        if (toward) {
            const auto& first = targets.TargetInfoIDs[0];
            const TargetInfo info(first.Crow, first.Id);
            const PlayerHandler* handler = PlayerHandler::Instance.get();
            if (const IActor* actor =
                    first.Id != PlayerHandler::NoId && handler ? handler->GetActor(&info) : nullptr)
                direction = actor->GetPosition() - position;
        } else if (skill->skillTarget == SkillTargetEnum::TAR_ZONE) {
            direction = targetPosition - position;
        }
    }
    return direction.normalized();
}

}  // namespace world
