/*
 * Chooses who a skill hits and writes the result into the caster's SkillTargetList.
 * SelectSkillTarget empties the list, finds the skill and its level data, then picks one SKT_
 * variant from the skill's target, area and side. Simple variants enter one target or store a
 * ground point; the others search through PlayerHandler and hand the finds to Rank, which filters
 * them, sorts them by distance and appends the nearest. The variants share caster_ and the list,
 * so they depend on SelectSkillTarget having set the one and reset the other.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "models/geometry/geometry_game_helper.h"
#include "world/registry/player_handler.h"
#include "world/skills/skill_data.h"
#include "world/skills/skill_lookup.h"

namespace world {

using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::CrowTypeEx;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using ZOR::Mobile::GameModels::SkillApplyDataLevel;
using ZOR::Mobile::GameModels::Helpers::GameHelper;

namespace {

constexpr CrowTypeEx PlayersOnly = CrowTypeEx::CROW_EX_PC;
// The enumerators are cast to integers to be combined, since a scoped enum has no built-in bitwise
// or.
constexpr auto PlayersAndMonsters =
    static_cast<CrowTypeEx>(static_cast<std::uint16_t>(CrowTypeEx::CROW_EX_PC) |
                            static_cast<std::uint16_t>(CrowTypeEx::CROW_EX_MOB) |
                            static_cast<std::uint16_t>(CrowTypeEx::CROW_EX_SUMMON));
// Pi / 180.
constexpr float DegreeToRadian = 0.017453292f;

}  // namespace

// What every selection variant reads of the cast.
struct SkillData::Cast {
    // The references point at objects owned elsewhere, so a Cast must not outlive the selection
    // call that builds it. SelectSkillTarget fills the fields by position, so their order here
    // matters.
    ISkillCaster& caster;
    PlayerHandler& handler;
    const SkillObject& skill;
    std::uint16_t level = 0;
    const SkillApplyDataLevel& data;
    float bodyRadius = 0;
    engine::Vector3 position;

    // Caster body radius + applyRange + 2: the radius of most searches.
    float ZoneRadius() const { return bodyRadius + static_cast<float>(data.applyRange) + 2.0f; }
};

// TargetNum is both the count and the next free index. Once all 24 entries are used, further
// targets are dropped silently.
void SkillData::Enter(const TargetInfo& target) {
    SkillTargetList& list = caster_->SkillTargets();
    if (list.TargetNum >= SkillTargetList::MaxSkillTarget)
        return;
    list.TargetInfoIDs[list.TargetNum++].Set(target);
}

void SkillData::EnterCaster() {
    SkillTargetList& list = caster_->SkillTargets();
    if (list.TargetNum >= SkillTargetList::MaxSkillTarget)
        return;
    // Only Crow and Id are written; Range keeps the 0 that SelectSkillTarget's reset gave it.
    auto& entry = list.TargetInfoIDs[list.TargetNum++];
    entry.Crow = caster_->Logic().GETCROW();
    entry.Id = static_cast<std::uint16_t>(caster_->GetId());
}

// False means no selection was made. Without a caster or handler the list keeps its former
// content; after any later failure it has already been reset.
bool SkillData::SelectSkillTarget(TargetInfo& targetInfo, engine::Vector3 targetPosition) {
    caster_ = Caster();
    PlayerHandler* handler = PlayerHandler::Instance.get();
    if (!caster_ || !handler)
        return false;
    SkillTargetList& list = caster_->SkillTargets();
    // The reset comes before the lookups, so a cast that fails below cannot leave the previous
    // cast's targets counted in the list.
    list.TargetNum = 0;
    for (auto& entry : list.TargetInfoIDs) {
        entry.Crow = CrowType::CROWPC;
        entry.Id = PlayerHandler::NoId;
        entry.Range = 0;
    }

    const auto& logic = caster_->Logic();
    const SNativeID active = caster_->SkillToCast();
    std::uint16_t level = 0;
    // The level has two sources: a defense skill carries its own, and must be the very skill being
    // cast, while any other skill must be among the learned ones.
    if (logic.IsDefenseSkill()) {
        if (active != logic.SDefenseSkill.skillID)
            return false;
        level = logic.SDefenseSkill.level;
    } else {
        const auto& learned = logic.CharData->ExpSkills;
        const auto found = std::find_if(learned.begin(), learned.end(),
                                        [&](const auto& s) { return s.SNativeID == active; });
        if (found == learned.end())
            return false;
        level = found->Level;
    }
    const SkillObject* skill = FindSkillObject(active);
    if (!skill)
        return false;
    const auto& levels = skill->skillApplySettings.dataLevel;
    // The level is used directly as an index: with 10 entries, levels 0 to 9 pass and level 10 is
    // refused with a warning.
    if (level >= levels.size()) {
        engine::Log::Warning("Skill {} has no data for level {}; no targets chosen.",
                             active.ToString(), level);
        return false;
    }
    const SkillApplyDataLevel& data = levels[level];
    // The slot gets its delay before targets are chosen, so it is updated even when the selection
    // then returns false. A missing hotkey component or slot does not stop the cast.
    if (ISkillHotkeys* hotkeys = ISkillHotkeys::Instance.get()) {
        if (ISkillSlot* slot = hotkeys->GetSkillInSkillWinow(active))
            slot->SetDelayTime(data.delayTime);
    }

    const Cast c{
        *caster_, *handler, *skill, level, data, logic.GETBODYRADIUS(), caster_->GetPosition()};
    const SkillAreaEnum area = skill->skillArea;
    const SkillSideEnum side = skill->skillSide;
    switch (skill->skillTarget) {
        case SkillTargetEnum::TAR_SELF:
            if (area == SkillAreaEnum::SELF) {
                EnterCaster();
                return true;
            }
            if (area != SkillAreaEnum::ZONE)
                return false;
            if (side == SkillSideEnum::OUR)
                return SKT_SELFZONEOUR(c);
            if (side == SkillSideEnum::ENEMY)
                return SKT_SELFZONEENERMY(c);
            // The side test short-circuits: for a side not handled here the variant never runs and
            // the result is false.
            return side == SkillSideEnum::ANYBODY && SKT_SELFZONANYBODY(c);
        case SkillTargetEnum::TAR_SPEC:
            if (targetInfo.Id == PlayerHandler::NoId)
                return false;
            if (area == SkillAreaEnum::SELF) {
                if (side == SkillSideEnum::OUR)
                    return SKT_TARSPECOUR_SELF(c, targetInfo);
                if (side == SkillSideEnum::ENEMY)
                    return SKT_TARSPECENERMY_SELF(c, targetInfo);
                return side == SkillSideEnum::ANYBODY && SKT_TARSPECANYBODY_SELF(c, targetInfo);
            }
            if (area == SkillAreaEnum::ZONE) {
                if (side == SkillSideEnum::OUR)
                    return SKT_TARSPECOUR(c, targetInfo);
                if (side == SkillSideEnum::ENEMY)
                    return SKT_TARSPECENERMY(c, targetInfo);
                return side == SkillSideEnum::ANYBODY && SKT_TARSPECANYBODY(c, targetInfo);
            }
            return area == SkillAreaEnum::FANWIZE && side == SkillSideEnum::ENEMY &&
                   SKT_TARSPECFANWIZE(c, targetInfo);
        // There is no NoId test in this case; SKT_TARSELFTOSPEC itself gives up when the handler
        // finds no actor for the target.
        case SkillTargetEnum::TAR_SELF_TOSPEC:
            return side == SkillSideEnum::ENEMY && SKT_TARSELFTOSPEC(c, targetInfo);
        case SkillTargetEnum::TAR_ZONE:
            // The zero vector stands for "no point given", so it cannot be chosen as a zone's
            // centre.
            if (targetPosition == engine::Vector3::zero())
                return false;
            if (side == SkillSideEnum::OUR)
                return SKT_TARZONEOUR(c, targetPosition);
            if (side == SkillSideEnum::ENEMY)
                return SKT_TARZONEENERMY(c, targetPosition);
            return side == SkillSideEnum::ANYBODY && SKT_TARZONEANYBODY(c, targetPosition);
        default:
            return false;
    }
}

// ---- single targets ----

bool SkillData::SKT_SELFZONEOUR(const Cast&) {
    EnterCaster();
    return true;
}

bool SkillData::SKT_TARSPECENERMY_SELF(const Cast&, TargetInfo& target) {
    Enter(target);
    return true;
}

bool SkillData::SKT_TARSPECANYBODY_SELF(const Cast& c, TargetInfo& target) {
    // A monster cannot take a friendly skill: it goes to the caster instead.
    if (target.CrowType == CrowType::CROWMOB) {
        // The target is the caller's own object, so the caller sees this redirect too. Only Id and
        // CrowType change; the other fields stay the monster's.
        target.Id = static_cast<std::uint16_t>(c.caster.GetId());
        target.CrowType = c.caster.Logic().GETCROW();
    }
    Enter(target);
    return true;
}

bool SkillData::SKT_TARSPECOUR_SELF(const Cast& c, TargetInfo& target) {
    return SKT_TARSPECANYBODY_SELF(c, target);
}

// The target is entered first and stays in the list even if the result is false. After the reset
// the count is then 1, so a tarNum of 1 returns true at once, while with 5 the handler's check
// decides.
bool SkillData::SKT_TARSPECOUR(const Cast& c, TargetInfo& target) {
    Enter(target);
    if (caster_->SkillTargets().TargetNum >= c.data.tarNum)
        return true;
    return c.handler.ValidCheckTarget(&target);
}

// Succeeds with TargetNum still 0: only the ground point is stored, so true does not imply a
// filled list.
bool SkillData::SKT_TARZONEOUR(const Cast&, engine::Vector3 point) {
    caster_->SkillTargets().vTargetPosition = point;
    return true;
}

// ---- gather and rank ----

bool SkillData::Rank(const Cast& c, const std::optional<std::vector<TargetInfo>>& found,
                     const Ranking& ranking) {
    // The buffer is a member reused between casts; leftovers would be ranked again as candidates.
    targetListTemp.clear();
    SkillTargetList& list = caster_->SkillTargets();
    // A search without a result can still succeed if the variant entered a target beforehand, as
    // the fan does.
    if (!found)
        return list.TargetNum > 0;
    for (const TargetInfo& candidate : *found) {
        const bool player = candidate.CrowType == CrowType::CROWPC;
        if (!player && !(ranking.monsters && candidate.CrowType == CrowType::CROWMOB))
            continue;
        // The skipped target is already in the list and would otherwise take a second slot.
        if (ranking.skip && candidate.IsEqual(*ranking.skip))
            continue;
        // A half angle of 0 turns the fan test off, leaving the full circle. The absolute value
        // lets the fan open equally to both sides.
        if (ranking.fanHalfAngle != 0) {
            const float theta = GameHelper::DXGetThetaYFromDirection(
                candidate.Position - c.position, ranking.fanDirection);
            if (std::fabs(theta) > ranking.fanHalfAngle)
                continue;
        }
        const engine::Vector3 reference =
            player ? ranking.playerReference : ranking.monsterReference;
        // Squared distances sort in the same order without a square root: a player 3 units from
        // its reference (9) comes before a monster 4 units from its own (16).
        targetListTemp.push_back(
            {(candidate.Position - reference).sqrMagnitude(), candidate, c.position});
    }
    // The stable sort keeps candidates at equal distance in the order the search returned them.
    std::stable_sort(
        targetListTemp.begin(), targetListTemp.end(),
        [](const TargetDistance& a, const TargetDistance& b) { return a.Distance < b.Distance; });
    for (const TargetDistance& entry : targetListTemp) {
        // The cap counts entries made before Rank: a fan with a cap of 3 adds at most 2
        // neighbours. The second test guards the array, so a cap of 30 still stops at 24.
        if (list.TargetNum >= ranking.cap || list.TargetNum >= SkillTargetList::MaxSkillTarget)
            break;
        auto& slot = list.TargetInfoIDs[list.TargetNum++];
        slot.Set(entry.TargetID);
        // Written after Set, so nothing Set copies can replace the caster's position.
        slot.MyPosition = entry.MyPosition;
    }
    return list.TargetNum > 0;
}

bool SkillData::SKT_SELFZONEENERMY(const Cast& c) {
    // With a body radius of 1 and an applyRange of 5 the search reaches 8 units.
    const auto found = c.handler.DetectCrow(PlayersAndMonsters, c.position, c.ZoneRadius());
    return Rank(c, found, {true, c.position, c.position, c.data.tarNum});
}

bool SkillData::SKT_SELFZONANYBODY(const Cast& c) {
    const auto found = c.handler.DetectCrow(PlayersOnly, c.position, c.ZoneRadius());
    return Rank(c, found, {false, c.position, c.position, c.data.tarNum});
}

bool SkillData::SKT_TARSPECENERMY(const Cast& c, TargetInfo& target) {
    if (!c.handler.ValidCheckTarget(&target))
        return false;
    const engine::Vector3 centre = c.handler.GetTargetPosition(&target);
    // The target is not entered separately; it gets in only if this search around it returns it.
    // Players and monsters are then ranked from different points, one being the caster and the
    // other the target.
    const auto found = c.handler.DetectCrow(PlayersAndMonsters, centre, c.ZoneRadius());
    return Rank(c, found, {true, c.position, centre, c.data.tarNum});
}

bool SkillData::SKT_TARSPECANYBODY(const Cast& c, TargetInfo& target) {
    if (!c.handler.ValidCheckTarget(&target))
        return false;
    const engine::Vector3 centre = c.handler.GetTargetPosition(&target);
    const auto found = c.handler.DetectCrow(PlayersOnly, centre, c.ZoneRadius());
    return Rank(c, found, {false, centre, centre, c.data.tarNum});
}

bool SkillData::SKT_TARSPECFANWIZE(const Cast& c, TargetInfo& target) {
    const IActor* actor =
        c.handler.ValidCheckTarget(&target) ? c.handler.GetActor(&target) : nullptr;
    if (!actor)
        return false;
    // Entered before ranking, so the chosen target holds the first slot however near the others
    // are.
    Enter(target);
    Ranking ranking{true, c.position, c.position, c.data.tarNum};
    ranking.skip = &target;
    ranking.fanDirection = c.handler.GetTargetPosition(&target) - c.position;
    // The fan is centred on the line to the target, so half the angle lies on each side: 120
    // degrees gives about 1.047 radians, or 60 degrees either way.
    ranking.fanHalfAngle = static_cast<float>(c.data.applyAngle) * DegreeToRadian * 0.5f;
    const float radius =
        c.bodyRadius + static_cast<float>(actor->GetBodyRadius()) +
        static_cast<float>(c.caster.Logic().GETSKILLRANGE_APPLY(c.skill, c.level)) + 2.0f;
    const auto found = c.handler.DetectCrow(PlayersAndMonsters, c.position, radius);
    return Rank(c, found, ranking);
}

bool SkillData::SKT_TARSELFTOSPEC(const Cast& c, TargetInfo& target) {
    const IActor* actor = c.handler.GetActor(&target);
    if (!actor)
        return false;
    const engine::Vector3 raise = engine::Vector3::up() * SegmentHeight;
    const engine::Vector3 start = c.position + raise;
    const engine::Vector3 aim = target.Position + raise;
    // Normalized so that the segment's length comes from the skill's range and not from the
    // target's distance; it may run past the target. Raising both ends equally keeps the slope.
    const engine::Vector3 direction = (aim - start).normalized();
    const float length =
        c.bodyRadius + static_cast<float>(actor->GetBodyRadius()) +
        static_cast<float>(c.caster.Logic().GETSKILLRANGE_APPLY(c.skill, c.level)) + 2.0f;
    const auto found = c.handler.DetectCrow(PlayersAndMonsters, start, start + direction * length);
    // The cap here is pierceNum, so it limits how many candidates along the segment are hit,
    // nearest first.
    return Rank(c, found, {true, c.position, start, c.data.pierceNum});
}

bool SkillData::SKT_TARZONEENERMY(const Cast& c, engine::Vector3 point) {
    // Stored before the search, so the point remains set even when nobody is found.
    caster_->SkillTargets().vTargetPosition = point;
    // The radius is applyRange alone, without the body radius and margin of ZoneRadius: 5 stays 5.
    const auto found =
        c.handler.DetectCrow(PlayersAndMonsters, point, static_cast<float>(c.data.applyRange));
    return Rank(c, found, {true, c.position, point, c.data.tarNum});
}

bool SkillData::SKT_TARZONEANYBODY(const Cast& c, engine::Vector3 point) {
    caster_->SkillTargets().vTargetPosition = point;
    const auto found = c.handler.DetectCrow(PlayersOnly, point, c.ZoneRadius());
    return Rank(c, found, {false, point, point, c.data.tarNum});
}

}  // namespace world
