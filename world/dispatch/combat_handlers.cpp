/*
 * Turns fight, skill, progress and gesture messages into calls on the actors in the scene, the HUD
 * and the chat. InstallCombatRoutes fills the route table with one lambda per message type, and
 * these lambdas share a small helper that finds units by id and asks them for the component they
 * need. Units are looked up anew for each message, so a message about a unit that is not there
 * changes nothing. Damage from monsters and from players meets in DamagePlayer, where 0 stands for
 * an avoided hit. The handler must outlive the routes, since the helper refers to it.
 */
#include "world/dispatch/combat_handlers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "models/assets/default_charset.h"
#include "models/constants/game_define.h"
#include "protocol/messages/messages.h"
#include "ui/chat/i_character_emoticon.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/hud/i_player_statistics.h"
#include "ui/hud/player_statistics.h"
#include "world/actors/pop_up_damage.h"
#include "world/registry/player_handler.h"

namespace world {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;

namespace {

constexpr std::uint16_t NoBubble = 0xFFFF;
// One bit of the act state, so it is tested with & and not with ==. A state of 6 (binary 110) has
// it set, a state of 3 (binary 011) does not.
constexpr std::int32_t EM_ACT_PEACEMODE = 4;

void ChatLine(const std::string& line, std::string_view colour) {
    if (ui::IHeadChatDisplay* chat = ui::IHeadChatDisplay::Instance.get())
        chat->ChatDisplay(NoBubble, "", line, colour);
}

// The cast crosses from the actor interface to the engine component of the same object. A null
// actor, or one that is no component, gives null, so callers must be ready for a null transform.
engine::Transform* TransformOf(IActor* actor) {
    auto* component = dynamic_cast<engine::Component*>(actor);
    return component ? &component->transform() : nullptr;
}

// The stored experience from the wire's float; NaN counts as none, the ends are clamped.
std::int64_t ExperienceOf(float value) {
    // This test has to come before the clamp: comparisons with NaN are false, so std::clamp would
    // hand it back, and converting NaN to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // Floats of this size lie 2^39 apart, so 2^63 - 1 would round up to 2^63, one past the largest
    // int64, and the cast would be undefined. With this bound an incoming 1e20 becomes
    // 9223371487098961920.
    constexpr float kHigh = 9.2233715e18f;  // the largest float below 2^63
    const float clamped = std::clamp(value, -kHigh, kHigh);
    return static_cast<std::int64_t>(clamped);
}

// Holds only a reference to the handler, so a copy in each route lambda is cheap and the copies
// all see the same registry. The methods are const because captures are const inside a lambda that
// is not mutable.
class Combat {
public:
    explicit Combat(PlayerHandler& handler) : h_(handler) {}

    // Null means either that the id is unknown or that the unit lacks the component; callers treat
    // both alike and ignore the message.
    ICrowActor* Crow(std::uint16_t id) const {
        UnitCrow* crow = h_.GetCrow(id);
        return crow ? crow->GetComponent<ICrowActor>() : nullptr;
    }
    IAvatar* Avatar(std::uint16_t id) const {
        Unit* unit = h_.GetPlayer(id);
        return unit ? unit->GetComponent<IAvatar>() : nullptr;
    }
    // Reads clientId at each call instead of keeping the unit, so a changed id or a respawned
    // player object is picked up by the next message.
    ILocalPlayer* Own() const {
        Unit* unit = h_.GetPlayer(h_.clientId);
        return unit ? unit->GetComponent<ILocalPlayer>() : nullptr;
    }

    // A hit on a player: the avatar's, else the own player's statistics.
    void DamagePlayer(std::uint16_t id, std::int32_t damage) const {
        Unit* unit = h_.GetPlayer(id);
        if (!unit)
            return;
        if (IAvatar* avatar = unit->GetComponent<IAvatar>()) {
            avatar->ReceiveDamage(damage);
            return;
        }
        // A unit without an avatar component takes damage here only if it is the own player; for
        // another id there are no statistics to charge.
        if (id != h_.clientId)
            return;
        if (ui::IPlayerStatistics* stats = ui::IPlayerStatistics::Instance.get()) {
            stats->ReceiveDamage(damage);
            return;
        }
        // The HUD's statistics sit on the HUD's player object.
        ui::IHudHub* hub = ui::IHudHub::Instance.get();
        // Reached only when no statistics instance is registered. A missing hub, player object or
        // component ends the chain quietly, and the damage is not shown.
        engine::Ref<engine::Transform> player = hub ? hub->playerCoordinate() : nullptr;
        if (auto* stats = player ? player->GetComponent<ui::PlayerStatistics>() : nullptr)
            stats->ReceiveDamage(damage);
    }

    // Monsters and players have separate id spaces, so the crow type decides which registry the id
    // is looked up in. Types other than these two are ignored.
    void DamageTarget(CrowType crow, std::uint16_t id, std::int32_t damage) const {
        if (crow == CrowType::CROWMOB) {
            if (ICrowActor* actor = Crow(id))
                actor->ReceiveDamage(damage);
        } else if (crow == CrowType::CROWPC) {
            DamagePlayer(id, damage);
        }
    }

    PlayerHandler& h_;
};

}  // namespace

void InstallCombatRoutes(PlayerHandler& handler, MessageRoutes& routes) {
    // The helper is a local, so the lambdas must capture it by value; a captured reference would
    // dangle as soon as this function returns.
    Combat c(handler);

    // ---- monster against player ----
    routes.Set<MobAttackResponse>([c](const MobAttackResponse& m) {
        // In the monster messages ClientId is the attacking monster and TargetId the player it
        // strikes.
        ICrowActor* crow = c.Crow(m.ClientId);
        if (!crow)
            return;
        Unit* target = c.h_.GetPlayer(m.TargetId);
        if (!target) {
            engine::Log::Info("MobAttackResponseMessage: target == NULL");
            return;
        }
        // The attack index and target are set before the action turns, so that the attack starts
        // with this message's data and not with that of the last one.
        crow->SetAttack(m.AttackIndex, engine::Ref<engine::Transform>(&target->transform()));
        crow->TurnAction(ActionEnums::GLAT_ATTACK);
    });
    routes.Set<MobDamageResponse>([c](const MobDamageResponse& m) {
        // The monster takes no part in the damage, but it must be known here, or the hit is
        // dropped.
        if (c.Crow(m.ClientId))
            c.DamagePlayer(m.TargetId, m.Damage);
    });
    routes.Set<MobAvoidResponse>([c](const MobAvoidResponse& m) {
        if (c.Crow(m.ClientId))
            c.DamagePlayer(m.TargetId, 0);
    });

    // ---- player attacks ----
    routes.Set<PlayerAttackBroadcastResponse>([c](const PlayerAttackBroadcastResponse& m) {
        IAvatar* avatar = c.Avatar(m.ClientId);
        if (!avatar)
            return;
        // Going through idle first means the turn to GLAT_ATTACK never follows directly on an
        // attack still running, and the target is exchanged in between.
        avatar->TurnAction(ActionEnums::GLAT_IDLE);
        avatar->SetAttackTarget(m.CrowType, m.TargetID, m.AnimSelect);
        avatar->TurnAction(ActionEnums::GLAT_ATTACK);
    });
    routes.Set<PlayerAttackCancelBroadcastResponse>(
        [c](const PlayerAttackCancelBroadcastResponse& m) {
            if (IAvatar* avatar = c.Avatar(m.ClientId))
                avatar->TurnAction(ActionEnums::GLAT_IDLE);
        });
    routes.Set<PlayerAttackDamageResponse>([c](const PlayerAttackDamageResponse& m) {
        c.DamageTarget(m.CrowType, m.TargetID, m.Damage);
    });
    routes.Set<PlayerAttackDamageBroadcastResponse>(
        [c](const PlayerAttackDamageBroadcastResponse& m) {
            c.DamageTarget(m.CrowType, m.TargetID, m.Damage);
        });
    routes.Set<PlayerAttackAvoidResponse>([c](const PlayerAttackAvoidResponse& m) {
        if (m.CrowType == CrowType::CROWMOB) {
            if (ICrowActor* crow = c.Crow(m.TargetID))
                crow->ReceiveDamage(0);
        } else if (m.CrowType == CrowType::CROWPC) {
            if (IAvatar* avatar = c.Avatar(m.TargetID))
                avatar->ReceiveDamage(0);
        }
    });
    routes.Set<PlayerAttackAvoidBroadcastResponse>(
        [c](const PlayerAttackAvoidBroadcastResponse& m) {
            c.DamageTarget(m.CrowType, m.TargetID, 0);
        });

    // ---- skills ----
    routes.Set<PlayerSkillFactBroadcastResponse>([c](const PlayerSkillFactBroadcastResponse& m) {
        engine::Transform* at = nullptr;
        if (m.CrowType == CrowType::CROWMOB) {
            ICrowActor* crow = c.Crow(m.ClientId);
            // A false result from VariationGauges ends the handling, so no damage number pops up
            // for it.
            if (!crow || !crow->VariationGauges(m.VarHP, m.VarMP, m.VarSP))
                return;
            at = TransformOf(crow);
        } else if (m.CrowType == CrowType::CROWPC) {
            Unit* unit = c.h_.GetPlayer(m.ClientId);
            if (!unit)
                return;
            if (m.ClientId == c.h_.clientId) {
                // The own character keeps HP, MP and SP in its character data and all three
                // change; another player's avatar is given the HP change only.
                ILocalPlayer* own = unit->GetComponent<ILocalPlayer>();
                auto data = own ? own->GetCharData() : nullptr;
                if (!data)
                    return;
                data->SHP.Variation(m.VarHP);
                data->SMP.Variation(m.VarMP);
                data->SSP.Variation(m.VarSP);
            } else if (IAvatar* avatar = unit->GetComponent<IAvatar>()) {
                avatar->VariationHP(m.VarHP);
            } else {
                return;
            }
            at = &unit->transform();
        } else {
            return;
        }
        // Only a loss pops up, as a positive number: a VarHP of -25 shows 25, and healing shows
        // nothing. The smallest int32 has no positive counterpart, so negating it would overflow;
        // the largest int32 is shown in its place.
        if (m.VarHP < 0 && at)
            PopUpDamageEntity::Show(m.VarHP == std::numeric_limits<std::int32_t>::min()
                                        ? std::numeric_limits<std::int32_t>::max()
                                        : -m.VarHP,
                                    *at);
    });
    routes.Set<PlayerActionSkillBroadcastResponse>(
        [c](const PlayerActionSkillBroadcastResponse& m) {
            if (m.CrowType != CrowType::CROWPC) {
                if (ICrowActor* crow = c.Crow(m.ClientId))
                    crow->TurnAction(ActionEnums::GLAT_SKILL);
                return;
            }
            IAvatar* avatar = c.Avatar(m.ClientId);
            if (!avatar)
                return;
            avatar->TurnAction(ActionEnums::GLAT_IDLE);
            avatar->SetSkill(m.SkillID, m.Level, m.TargetPosition, m.TargetNum);
            constexpr std::size_t kMax = ZOR::Mobile::Constants::GameDefine::MaxSkillTarget;
            // A count above the limit stops here, with the avatar idle and the skill set, but
            // without targets and without the turn to GLAT_SKILL.
            if (m.TargetNum > kMax)
                return;
            // The count and the array come apart on the wire: read no further than both.
            std::vector<ZOR::Mobile::GameModels::TargetInfoID> targets;
            if (m.TargetIDS) {
                // Three ids with a TargetNum of 5 give three targets, and five ids with a
                // TargetNum of 2 give the first two. Without an array the list stays empty and is
                // still handed over below.
                const std::size_t n =
                    std::min({m.TargetIDS->size(), static_cast<std::size_t>(m.TargetNum), kMax});
                targets.assign(m.TargetIDS->begin(), m.TargetIDS->begin() + static_cast<long>(n));
            }
            avatar->SetSkillTargets(std::move(targets));
            avatar->TurnAction(ActionEnums::GLAT_SKILL);
        });
    routes.Set<PlayerSkillHoldBroadcastResponse>([c](const PlayerSkillHoldBroadcastResponse& m) {
        if (m.CrowType != CrowType::CROWPC) {
            if (ICrowActor* crow = c.Crow(m.ClientId))
                crow->ProcessPlayerSkillHoldBroadcastResponseMessage(m);
            return;
        }
        if (m.ClientId == c.h_.clientId) {
            if (ILocalPlayer* own = c.Own())
                own->ProcessPlayerSkillHoldBroadcastResponseMessage(m);
        } else if (IAvatar* avatar = c.Avatar(m.ClientId)) {
            avatar->ProcessPlayerSkillHoldBroadcastResponseMessage(m);
        }
    });
    routes.Set<PlayerSkillCancelBroadcastResponse>(
        [c](const PlayerSkillCancelBroadcastResponse& m) {
            IAvatar* avatar = c.Avatar(m.ClientId);
            // Only a running skill is cut short; an avatar that has already moved on to another
            // action keeps it.
            if (avatar && avatar->GetAction() == ActionEnums::GLAT_SKILL)
                avatar->TurnAction(ActionEnums::GLAT_IDLE);
        });

    // ---- progress of the own character ----
    routes.Set<PlayerUpdateExperienceResponse>([c](const PlayerUpdateExperienceResponse& m) {
        ILocalPlayer* own = c.Own();
        auto data = own ? own->GetCharData() : nullptr;
        if (!data)
            return;
        // The stored integer is turned into a float so that both sides of the comparison are
        // rounded alike. From 100 to 130 the line reports a gain of 30; equal values, or a NaN
        // from the wire, print no line.
        const float old = static_cast<float>(data->SExperience.Min);
        const float now = m.CurrentExperience;
        if (now < old)
            ChatLine(fmt::format("Cost '{0}' Experience.", now - old), "DISABLE");
        else if (now > old)
            ChatLine(fmt::format("Gained '{0}' Experience.", now - old), "PALEGREEN");
        // Replaces the stored value, as the message carries the new total and not the difference.
        data->SExperience.Min = ExperienceOf(now);
    });
    routes.Set<PlayerRequireLevelUpResponse>([c](const PlayerRequireLevelUpResponse& m) {
        ILocalPlayer* own = c.Own();
        auto data = own ? own->GetCharData() : nullptr;
        if (!data)
            return;
        // The effect is optional: without a charset the level and the points are still updated.
        if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get())
            charset->OnPlayerLevelUp(TransformOf(own));
        own->LEVELUP(m.IsInitNowLevel);
        data->Level = m.Level;
        data->StatsPoints = m.StatsPoint;
        data->SkillPoints = m.SkillPoint;
        ChatLine(fmt::format("Congratulation you reach level '{0}' ! You may distribute the new "
                             "stat points.",
                             m.Level),
                 "PALEGREEN");
    });
    routes.Set<PlayerRequireLevelUpBroadcastResponse>(
        [c](const PlayerRequireLevelUpBroadcastResponse& m) {
            IAvatar* avatar = c.Avatar(m.ClientId);
            auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
            if (avatar && charset)
                charset->OnPlayerLevelUp(TransformOf(avatar));
        });
    routes.Set<PlayerRequireStatsUpResponse>([c](const PlayerRequireStatsUpResponse& m) {
        if (ILocalPlayer* own = c.Own())
            own->STATSUP(m.Stats);
    });

    // ---- gestures ----
    routes.Set<PlayerRequireGestureBroadcastResponse>(
        [c](const PlayerRequireGestureBroadcastResponse& m) {
            IAvatar* avatar = c.Avatar(m.ClientId);
            if (!avatar)
                return;
            // Gestures need peace from either source: a map that is a peace zone as a whole, or
            // the avatar's own peace bit.
            const bool peace = (c.h_.currentMap && c.h_.currentMap->peaceZone) ||
                               (avatar->GetActState() & EM_ACT_PEACEMODE) != 0;
            ui::ICharacterEmoticon* emotes = ui::ICharacterEmoticon::Instance.get();
            if (!peace || !emotes || !emotes->IsValid(m.Id))
                return;
            // Relies on the order of the action enumerators: GLAT_FALLING and whatever is numbered
            // above it block a gesture, so a new action's place in the enum matters here.
            if (avatar->GetAction() >= ActionEnums::GLAT_FALLING)
                return;
            avatar->SetGesture(m.Id);
            avatar->TurnAction(ActionEnums::GLAT_TALK);
        });
}

}  // namespace world
