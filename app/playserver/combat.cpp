/*
 * Turns client fight messages and the server's clock into hits, deaths, experience and respawns.
 * Handle sorts a message to Attack or Skill, both of which end in Strike; a strike that takes the
 * last hit point goes on to Die, then Gain and Store. Step drives what happens without a message:
 * skill delays, respawns, monster strikes and the ground items. Two tables carry the state:
 * fighters_, one rule engine per connection, and lives_, which matches the world's crows by index.
 * Times are those of the latest Step, so whatever happens between two Steps is dated with the
 * earlier one.
 */
#include "app/playserver/combat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/playserver/game_world.h"
#include "models/assets/data_asset_converter.h"
#include "models/constants/game_define.h"
#include "models/rules/game_logic_helper.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/combat_responses.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/world_responses.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
namespace GM = ZOR::Mobile::GameModels;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::AttackCheckEnum;
using ZOR::Mobile::Enumerators::BrightEnum;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::DamageTypeEnum;
using ZOR::Mobile::Enumerators::SimpleSlotEnum;
using ZOR::Mobile::Enumerators::SkillCheckEnum;
using ZOR::Mobile::Helper::GameLogicHelper;

// Serves both kinds of death: Die passes CROWMOB with the monster's client id, MonsterStrikes
// passes CROWPC with the player's.
Res::ActionResponse Falls(std::uint16_t clientId, CrowType crow) {
    Res::ActionResponse fall;
    fall.Action = ActionEnums::GLAT_FALLING;
    fall.ClientId = clientId;
    fall.CrowType = crow;
    return fall;
}

// A copy the engine may change: its item records are its own.
std::shared_ptr<AccountStore::CharData> EngineCopy(const AccountStore::CharData& stored) {
    // Copying CharData copies the pointers in its item lists, not the items. Without the loop
    // below, a change made by the engine would reach the stored character's records, past the
    // store's lock.
    auto copy = std::make_shared<AccountStore::CharData>(stored);
    for (auto* list : {&copy->EquippedItemsData, &copy->InventoryItemsData}) {
        for (auto& entry : *list) {
            if (entry)
                entry = std::make_shared<GM::Item::ItemInfo>(*entry);
        }
    }
    // The engine reads every wear slot.
    const auto slots = static_cast<std::size_t>(SimpleSlotEnum::Size);
    // Fills up at the end only, so existing entries keep their slot numbers. If Size were 8, a
    // list of 5 would get three blank items; a null entry inside the list stays null.
    while (copy->EquippedItemsData.size() < slots)
        copy->EquippedItemsData.push_back(std::make_shared<GM::Item::ItemInfo>());
    return copy;
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b);
}

}  // namespace

// ---- the character engine ----

const GM::DefaultCharSet& PlayCharacter::GameLogicConst() const {
    // The world's own constants win when they are loaded; otherwise the rule engine's built-in set
    // applies.
    return data_.constants ? *data_.constants : CharLogic::GameLogicConst();
}

// Goes from slot to worn item to table entry through the overload below. An empty slot gives null.
const PlayCharacter::IItem* PlayCharacter::GetItemData(SimpleSlotEnum slot) const {
    const auto entry = CharData->GetEquippedItem(static_cast<std::size_t>(slot));
    return entry ? GetItemData(entry->Id) : nullptr;
}

const PlayCharacter::IItem* PlayCharacter::GetItemData(const GM::SNativeID& id) const {
    return data_.FindItem(id);
}

const GM::SkillBase* PlayCharacter::GetSkillData(const GM::SNativeID& id) const {
    return data_.FindSkill(id);
}

// ---- the feature ----

Combat::Combat(GameWorld& world)
    : world_(world),
      ground_(world),
      random_(world.options().combatSeed ? world.options().combatSeed : std::random_device{}()) {
    // Each crow gets a Life, even one without a definition, since LifeOf, Respawns and
    // MonsterStrikes pair the two lists by index. Skipping a crow here would shift all later
    // pairs.
    for (const PlayCrow& crow : world_.crows()) {
        Life& life = lives_.emplace_back();
        life.home = crow.record.position;
        if (!crow.definition)
            continue;
        // Setting CrowData is also what marks a crow as able to fight: LifeOf returns null without
        // it. It has to be set before the engine calls that follow.
        life.logic.CrowData =
            std::make_shared<GM::Crow>(GM::DataAssetConverter::ConvertToCrow(*crow.definition));
        life.logic.InstantiateData();
        life.logic.InitializeData();
        life.logic.UpdateData(0.0f, false);
    }
}

Combat::~Combat() = default;

// Gets the session's engine, building it on first use. The map entry is made before the set-up can
// fail, so after a failure later calls find it and go by IsInitialized, without another attempt,
// until EnteredView or Ended erases it. Callers must handle null, and must not keep the pointer
// past either of those two.
PlayCharacter* Combat::Fighter(PlaySession& session) {
    auto& fighter = fighters_[session.connection];
    if (fighter)
        return fighter->IsInitialized ? fighter.get() : nullptr;
    fighter = std::make_unique<PlayCharacter>(world_.data());
    if (!session.character)
        return nullptr;
    try {
        fighter->ResetData();
        // The engine works on its own copy, so damage and spent costs do not touch the stored
        // character. Store is what carries progress back.
        fighter->Initialize(EngineCopy(*session.character));
    } catch (const std::exception& e) {
        world_.Note(session.record.name + " cannot fight: " + e.what());
        return nullptr;
    }
    return fighter.get();
}

// The client id alone is not enough: the map must match too, so a player can't reach a monster on
// another map by naming its id.
PlayCrow* Combat::CrowOf(std::uint16_t clientId, std::uint16_t map) {
    for (PlayCrow& crow : world_.crows()) {
        if (crow.record.clientId == clientId && crow.record.map == map)
            return &crow;
    }
    return nullptr;
}

// The index comes from the crow's address, so the argument must be a reference into world_.crows()
// itself; a local copy would give a meaningless index. The order of that list must also stay as it
// was when the constructor ran.
Combat::Life* Combat::LifeOf(const PlayCrow& crow) {
    const auto index = static_cast<std::size_t>(&crow - world_.crows().data());
    return index < lives_.size() && lives_[index].logic.CrowData ? &lives_[index] : nullptr;
}

// Returns true when the message was consumed here, even if the attack or skill was then refused.
// The case labels are also what makes the static_casts in Attack and Skill valid: each gets only
// its own message type.
bool Combat::Handle(PlaySession& session, const IMessageData& message) {
    switch (message.Type()) {
        case Req::PlayerAttackRequest::MessageType:
            Attack(session, message);
            return true;
        case Req::PlayerActionSkillRequest::MessageType:
            Skill(session, message);
            return true;
        case Req::PlayerAttackCancelRequest::MessageType: {
            Res::PlayerAttackCancelBroadcastResponse cancel;
            cancel.ClientId = session.record.clientId;
            world_.SendToMap(session.record.map, cancel, &session);
            return true;
        }
        case Req::PlayerSkillCancelRequest::MessageType: {
            Res::PlayerSkillCancelBroadcastResponse cancel;
            cancel.ClientId = session.record.clientId;
            world_.SendToMap(session.record.map, cancel, &session);
            return true;
        }
        case GroundItems::PickUpRequest: {
            // Without a usable engine the pick-up still goes ahead, with a body radius of 0.
            PlayCharacter* fighter = Fighter(session);
            return ground_.Handle(session, message, fighter ? fighter->GETBODYRADIUS() : 0.0f);
        }
        default:
            return false;
    }
}

// Both ends are included. An empty or reversed range returns low, since uniform_int_distribution
// requires low <= high: Roll(5, 3) is 5.
std::int32_t Combat::Roll(std::int32_t low, std::int32_t high) {
    if (high <= low)
        return low;
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
}

// The rate works as a percentage: with a rate of 30, the rolls 0 to 29 out of 0 to 99 hit. A rate
// of 0 or less never hits and one of 100 or more always does. The actor is the one striking, so
// MonsterStrikes passes the monster first.
bool Combat::Hits(std::int32_t hit, std::int32_t avoid, BrightEnum actor, BrightEnum target) {
    const std::int32_t rate = GameLogicHelper::GLHITRATE(
        hit, avoid, GameLogicHelper::GLSPACEGAP(actor, target, BrightEnum::LightGood));
    return Roll(0, 99) < rate;
}

void Combat::Attack(PlaySession& session, const IMessageData& message) {
    const auto& request = static_cast<const Req::PlayerAttackRequest&>(message);
    PlayCharacter* fighter = Fighter(session);
    if (!fighter || fighter->GETHP() == 0)
        return;
    if (request.CrowType != CrowType::CROWMOB) {
        world_.Note(session.record.name + " attacked a player; fights between players are off.");
        return;
    }
    PlayCrow* crow = CrowOf(request.TargetID, session.record.map);
    Life* life = crow ? LifeOf(*crow) : nullptr;
    if (!crow || !life || crow->record.npc || life->dead)
        return;
    // Attacked, it stops to fight, even when this blow falls short.
    crow->fighting = true;
    life->lastHit = now_;
    // The sum is cut to a whole number before the allowances are added. Radii of 3 and 4.5 with a
    // range of 2 make 9.5, cut to 9; with the 2 and RangeSlack below, a blow passes up to a
    // distance of 19.
    float reach = std::trunc(fighter->GETBODYRADIUS() + life->logic.GETBODYRADIUS() +
                             static_cast<float>(fighter->GETATTACKRANGE()));
    if (fighter->ISLONGRANGE_ARMS())
        reach += std::trunc(fighter->GETSUM_TARGETRANGE());
    // This comes before BEGIN_ATTACK so that a blow refused for distance spends no arrows.
    if (Distance(session.record.position, crow->record.position) > reach + 2.0f + RangeSlack) {
        world_.Note(session.record.name + " attacked from out of reach; refused.");
        return;
    }
    // A bow needs arrows; the check spends them as the client's does.
    if (fighter->BEGIN_ATTACK(1) == AttackCheckEnum::EMBEGINA_ARROW) {
        world_.Note(session.record.name + " attacked without arrows; refused.");
        return;
    }
    // The swing is announced before Strike sends its outcome, so the map hears of the attack
    // before the damage or the miss.
    Req::PlayerAttackBroadcastResponse seen;
    seen.CrowType = request.CrowType;
    seen.TargetID = request.TargetID;
    seen.AnimSelect = request.AnimSelect;
    seen.ClientId = session.record.clientId;
    world_.SendToMap(session.record.map, seen, &session);
    Strike(session, *fighter, *crow, false);
}

// Shared by Attack and Skill, which differ only in the messages sent. The crow must have a Life
// and be alive: LifeOf's result is used unchecked, and both callers test it first.
bool Combat::Strike(PlaySession& session, PlayCharacter& fighter, PlayCrow& crow, bool skill) {
    Life& life = *LifeOf(crow);
    crow.fighting = true;
    life.lastHit = now_;
    const bool hit =
        Hits(fighter.GETHIT(), life.logic.GETAVOID(), fighter.GETBRIGHT(), life.logic.GETBRIGHT());
    std::int32_t damage = 0;
    if (hit) {
        // A hit costs at least 1, however high the defense: a roll of 50 against 12 gives 38,
        // while 10 against 40 gives -30, raised to 1. The upper bound makes the casts to 16 bits
        // lossless.
        damage = Roll(fighter.GETFORCE_LOW(), fighter.GETFORCE_HIGH()) - life.logic.GETDEFENSE();
        damage = std::clamp<std::int32_t>(damage, 1, 0xFFFF);
        life.logic.RECEIVE_DAMAGE(static_cast<std::uint16_t>(damage));
        // The world's crow keeps its own copy of the hit points, which must follow the engine's;
        // the death test at the end reads this copy.
        crow.hp = life.logic.GETHP();
    }
    const std::uint16_t id = crow.record.clientId;
    if (skill) {
        Res::PlayerSkillFactBroadcastResponse fact;
        fact.Actor = GM::TargetInfo(CrowType::CROWPC, session.record.clientId);
        // Sent as a change of hit points, hence the minus sign. A skill that misses is reported
        // too, with a change of 0.
        fact.VarHP = -damage;
        fact.ClientId = id;
        fact.CrowType = CrowType::CROWMOB;
        world_.SendToMap(crow.record.map, fact, nullptr);
    } else if (hit) {
        Res::PlayerAttackDamageResponse answer;
        answer.CrowType = CrowType::CROWMOB;
        answer.TargetID = id;
        answer.Damage = static_cast<std::uint16_t>(damage);
        answer.DamageType = DamageTypeEnum::DAMAGE_TYPE_NONE;
        world_.Send(session, answer);
        Res::PlayerAttackDamageBroadcastResponse seen;
        seen.CrowType = CrowType::CROWMOB;
        seen.TargetID = id;
        seen.Damage = answer.Damage;
        seen.DamageType = answer.DamageType;
        seen.ClientId = session.record.clientId;
        world_.SendToMap(crow.record.map, seen, &session);
    } else {
        Res::PlayerAttackAvoidResponse answer;
        answer.CrowType = CrowType::CROWMOB;
        answer.TargetID = id;
        world_.Send(session, answer);
        Res::PlayerAttackAvoidBroadcastResponse seen;
        seen.CrowType = CrowType::CROWMOB;
        seen.TargetID = id;
        seen.ClientId = session.record.clientId;
        world_.SendToMap(crow.record.map, seen, &session);
    }
    // Only a landed hit can kill. The outcome has been sent by now, so clients get the damage
    // before the fall.
    if (hit && crow.hp == 0)
        Die(crow, life, session);
    return hit;
}

void Combat::Skill(PlaySession& session, const IMessageData& message) {
    const auto& request = static_cast<const Req::PlayerActionSkillRequest&>(message);
    PlayCharacter* fighter = Fighter(session);
    if (!fighter || fighter->GETHP() == 0)
        return;
    // CHECKSKILL decides and ACCOUNTSKILL below charges, so a refused skill costs nothing and the
    // player is told the reason.
    const auto check = fighter->CHECKSKILL(request.SkillID, 1, false);
    if (check != SkillCheckEnum::EMSKILL_OK) {
        Res::PlayerRequireSkillResponse refused;
        refused.SkillCheckFlag = check;
        world_.Send(session, refused);
        return;
    }
    // The cost is charged before the targets are looked at: a skill with no valid target, or one
    // that misses them all, is still paid for. The message after it must come later, as it reports
    // what is left.
    fighter->ACCOUNTSKILL(request.SkillID, 1, true);
    Res::PlayerSkillConsumeResponse consumed;
    const auto left =
        fighter->CharData->GetEquippedItem(static_cast<std::size_t>(SimpleSlotEnum::LeftHand));
    consumed.TurnNum = left && left->Id.IsValidNativeID() ? left->TurnNum : 0;
    consumed.NowHP = fighter->GETHP();
    consumed.NowMP = fighter->GETMP();
    consumed.NowSP = fighter->GETSP();
    world_.Send(session, consumed);

    const auto* learned = fighter->GETLEARNED_SKILL(request.SkillID);
    Res::PlayerActionSkillBroadcastResponse seen;
    seen.SkillID = request.SkillID;
    seen.TargetPosition = request.TargetPosition;
    seen.CrowType = CrowType::CROWPC;
    seen.ClientId = session.record.clientId;
    seen.Level = learned ? learned->Level : 0;
    // The count and the list may disagree: no more than both, and no more than a skill takes.
    std::size_t count = std::min<std::size_t>(request.TargetNum,
                                              ZOR::Mobile::Constants::GameDefine::MaxSkillTarget);
    // A missing list counts as no targets. If the request claims 5 but lists 3, at most 3 are
    // used, which keeps the copy and the loop below inside the list.
    count = request.TargetIDS ? std::min(count, request.TargetIDS->size()) : 0;
    seen.TargetNum = static_cast<std::uint16_t>(count);
    if (count > 0)
        seen.TargetIDS = std::vector<GM::TargetInfoID>(
            request.TargetIDS->begin(), request.TargetIDS->begin() + static_cast<long>(count));
    world_.SendToMap(session.record.map, seen, &session);
    for (std::size_t i = 0; i < count; ++i) {
        const GM::TargetInfoID& target = (*request.TargetIDS)[i];
        if (target.Crow != CrowType::CROWMOB)
            continue;
        // Looked up afresh for each entry, so a monster listed twice and killed by the first
        // strike is skipped the second time because it is dead.
        PlayCrow* crow = CrowOf(target.Id, session.record.map);
        Life* life = crow ? LifeOf(*crow) : nullptr;
        if (crow && life && !crow->record.npc && !life->dead && fighter->GETHP() > 0)
            Strike(session, *fighter, *crow, true);
    }
}

// The whole BonusExp goes to the player who struck last; earlier attackers get no share. The
// monster keeps its place in both lists, and Respawns takes over from diedAt.
void Combat::Die(PlayCrow& crow, Life& life, PlaySession& killer) {
    life.dead = true;
    life.gone = false;
    life.diedAt = now_;
    crow.fighting = false;
    world_.SendToMap(crow.record.map, Falls(crow.record.clientId, CrowType::CROWMOB), nullptr);
    if (PlayCharacter* fighter = Fighter(killer))
        Gain(killer, *fighter, static_cast<std::int64_t>(life.logic.CrowData->BonusExp));
    ground_.DropFrom(crow, random_, now_);
}

void Combat::Gain(PlaySession& session, PlayCharacter& fighter, std::int64_t experience) {
    if (experience <= 0)
        return;
    auto& gauge = fighter.CharData->SExperience;
    // Min holds the current experience here, as Store also shows. The message value is read before
    // the loop, so it is the sum before any level-up.
    gauge.Min += experience;
    Res::PlayerUpdateExperienceResponse gained;
    gained.CurrentExperience = static_cast<float>(gauge.Min);
    std::vector<Res::PlayerRequireLevelUpResponse> levels;
    // One large gain can pass several levels. Each turn records the level and points as they stand
    // then, so two levels make two messages with their own numbers.
    while (fighter.VALID_LEVEL_UP()) {
        fighter.LEVELUP(false);
        Res::PlayerRequireLevelUpResponse& level = levels.emplace_back();
        level.Level = fighter.GETLEVEL();
        level.StatsPoint = fighter.CharData->StatsPoints;
        level.SkillPoint = fighter.CharData->SkillPoints;
        level.IsInitNowLevel = false;
        level.MapId = GM::SNativeID(session.record.map, 0);
    }
    // The record first: what the player is told is already kept.
    Store(session, fighter);
    world_.Send(session, gained);
    for (const auto& level : levels) {
        world_.Send(session, level);
        Res::PlayerRequireLevelUpBroadcastResponse seen;
        seen.ClientId = session.record.clientId;
        world_.SendToMap(session.record.map, seen, &session);
    }
}

// Writes back just these four values, under the store's lock. The lambda must not call the store
// itself, because std::mutex is not recursive; the session's pointer is therefore renewed after
// the update.
void Combat::Store(PlaySession& session, const PlayCharacter& fighter) {
    const AccountStore::CharData& now = *fighter.CharData;
    world_.accounts().UpdateCharacter(session.record.characterId, [&](AccountStore::CharData& c) {
        c.Experience = now.SExperience.Min;
        c.Level = now.Level;
        c.StatsPoints = now.StatsPoints;
        c.SkillPoints = now.SkillPoints;
    });
    session.character = world_.accounts().Character(session.record.characterId);
}

void Combat::Step(double seconds) {
    // A clock that steps back counts as no time passed, so skill delays never get a negative step.
    const float passed = static_cast<float>(std::max(0.0, seconds - now_));
    now_ = seconds;
    for (auto& [connection, fighter] : fighters_) {
        if (fighter && fighter->IsInitialized)
            fighter->UpdateSkillDelay(passed);
    }
    // Respawns run before the strikes, so a monster that comes back can strike within the same
    // Step.
    Respawns(seconds);
    if (world_.monsterStrikes())
        MonsterStrikes(seconds);
    ground_.Step(seconds);
}

void Combat::Respawns(double now) {
    auto& crows = world_.crows();
    for (std::size_t i = 0; i < crows.size() && i < lives_.size(); ++i) {
        PlayCrow& crow = crows[i];
        Life& life = lives_[i];
        if (!life.dead) {
            if (crow.fighting && now - life.lastHit >= CalmSeconds)
                crow.fighting = false;
            continue;
        }
        // The definition is there for any dead crow: without one a crow has no CrowData, LifeOf
        // gives null and it can't be struck.
        const double back = crow.definition->genTime;
        // The body leaves the view after BodySeconds, or sooner if the monster is due back
        // earlier. With a genTime of 10 it leaves at 3 seconds and returns at 10; with 2, both
        // happen in one pass, the removal first.
        if (!life.gone && now - life.diedAt >= std::min(BodySeconds, back)) {
            life.gone = true;
            Res::DropOutResponse out;
            GM::TargetInfoID entry;
            entry.Crow = CrowType::CROWMOB;
            entry.Id = crow.record.clientId;
            out.ADD_CROW(entry);
            world_.SendToMap(crow.record.map, out, nullptr);
        }
        if (life.gone && now - life.diedAt >= back) {
            life.dead = false;
            life.gone = false;
            // The engine starts over with fresh hit points, which are then copied to the crow.
            // Position goes back to home, and CrowDrop is built last so that it shows the renewed
            // state.
            life.logic.ResetData();
            life.logic.InitializeData();
            life.logic.UpdateData(0.0f, false);
            life.nextStrike = now;
            crow.hp = life.logic.GETHP();
            crow.record.position = life.home;
            crow.nextWalk = 0;
            world_.SendToMap(crow.record.map, GameWorld::CrowDrop(crow), nullptr);
        }
    }
}

// Monsters strike any player in reach, whether attacked first or not. Only the first entry of
// CrowAttack is used, and a monster whose first entry is not in use never strikes.
void Combat::MonsterStrikes(double now) {
    auto& crows = world_.crows();
    for (std::size_t i = 0; i < crows.size() && i < lives_.size(); ++i) {
        PlayCrow& crow = crows[i];
        Life& life = lives_[i];
        if (crow.record.npc || life.dead || !life.logic.CrowData || now < life.nextStrike)
            continue;
        const auto& attacks = life.logic.CrowData->CrowAttack;
        if (attacks.empty() || !attacks[0].IsUse)
            continue;
        // The nearest living player in reach.
        PlaySession* target = nullptr;
        PlayCharacter* victim = nullptr;
        float nearest = 0;
        for (auto& [connection, session] : world_.sessions()) {
            // Players who are not validated, not in view or on another map are passed over before
            // Fighter is called, so no engine is built for them here.
            if (!session.validated || !session.record.inView ||
                session.record.map != crow.record.map)
                continue;
            PlayCharacter* fighter = Fighter(session);
            if (!fighter || fighter->GETHP() == 0)
                continue;
            const float reach = life.logic.GETBODYRADIUS() + fighter->GETBODYRADIUS() +
                                static_cast<float>(life.logic.GETATTACKRANGE());
            const float distance = Distance(session.record.position, crow.record.position);
            // On equal distances the first session found stays the target. Unlike Attack, no slack
            // is added, since both positions are the server's.
            if (distance <= reach && (!target || distance < nearest)) {
                target = &session;
                victim = fighter;
                nearest = distance;
            }
        }
        if (!target)
            continue;
        // Set only once a target is found, so a waiting monster can strike as soon as someone
        // comes into reach. A miss uses up the delay as well, and a delay of 0.2 is raised to 0.5
        // seconds.
        life.nextStrike = now + std::max(0.5, static_cast<double>(attacks[0].Delay));
        Res::MobAttackResponse strike;
        strike.TargetId = target->record.clientId;
        strike.AttackIndex = 0;
        strike.ClientId = crow.record.clientId;
        world_.SendToMap(crow.record.map, strike, nullptr);
        if (!Hits(life.logic.GETHIT(), victim->GETAVOID(), life.logic.GETBRIGHT(),
                  victim->GETBRIGHT())) {
            Res::MobAvoidResponse avoided;
            avoided.TargetId = target->record.clientId;
            avoided.ClientId = crow.record.clientId;
            world_.SendToMap(crow.record.map, avoided, nullptr);
            continue;
        }
        std::int32_t damage =
            Roll(life.logic.GETFORCE_LOW(), life.logic.GETFORCE_HIGH()) - victim->GETDEFENSE();
        // Same bounds as in Strike: a hit takes at least 1 and fits in 16 bits.
        damage = std::clamp<std::int32_t>(damage, 1, 0xFFFF);
        victim->RECEIVE_DAMAGE(static_cast<std::uint16_t>(damage));
        Res::MobDamageResponse hurt;
        hurt.TargetId = target->record.clientId;
        hurt.Damage = static_cast<std::uint16_t>(damage);
        hurt.ClientId = crow.record.clientId;
        hurt.NewHP = victim->GETHP();
        hurt.DamageFlag = DamageTypeEnum::DAMAGE_TYPE_NONE;
        world_.SendToMap(crow.record.map, hurt, nullptr);
        // A fallen player keeps an engine with 0 hit points, which Attack, Skill and the target
        // search above all turn away.
        if (victim->GETHP() == 0)
            world_.SendToMap(crow.record.map, Falls(target->record.clientId, CrowType::CROWPC),
                             nullptr);
    }
}

void Combat::EnteredView(PlaySession& session) {
    // The engine is set up again from the stored character on every entry.
    fighters_.erase(session.connection);
    // Called for its effect: the engine is built now, so a set-up failure is noted on entry and
    // not at the first blow.
    Fighter(session);
    ground_.EnteredView(session, now_);
}

// Drops the engine, so a later session with the same connection number can't inherit it.
void Combat::Ended(PlaySession& session) {
    fighters_.erase(session.connection);
}

}  // namespace app
