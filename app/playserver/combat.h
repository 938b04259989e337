#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "app/playserver/ground_items.h"
#include "app/playserver/world_feature.h"
#include "models/rules/char_logic.h"
#include "models/rules/mob_logic.h"

namespace app {

class GameWorld;
struct WorldData;

// A player's character engine on the server, over the play server's tables.
class PlayCharacter : public ZOR::Mobile::GameModels::CharLogic {
public:
    explicit PlayCharacter(const WorldData& data) : data_(data) {}

    const ZOR::Mobile::GameModels::DefaultCharSet& GameLogicConst() const override;
    const IItem* GetItemData(SimpleSlotEnum slot) const override;
    const IItem* GetItemData(const ZOR::Mobile::GameModels::SNativeID& id) const override;
    const ZOR::Mobile::GameModels::SkillBase* GetSkillData(
        const ZOR::Mobile::GameModels::SNativeID& id) const override;

private:
    const WorldData& data_;
};

// Fights: players' attacks and skills on monsters with the rule engines' numbers, monsters
// striking back, dying, dropping their loot and coming back after their time; experience and
// level-ups; the ground items and their pick-up.
class Combat : public WorldFeature {
public:
    // A dead monster lies this long before it leaves the view.
    static constexpr double BodySeconds = 3.0;
    // A monster nobody hits for this long walks on again.
    static constexpr double CalmSeconds = 10.0;
    // How far the server's positions may lag what the attacker saw.
    static constexpr float RangeSlack = 8.0f;

    explicit Combat(GameWorld& world);
    ~Combat() override;

    bool Handle(PlaySession& session, const IMessageData& message) override;
    void Step(double seconds) override;
    void EnteredView(PlaySession& session) override;
    void Ended(PlaySession& session) override;

private:
    struct Life {
        ZOR::Mobile::GameModels::MobLogic logic;
        engine::Vector3 home;
        bool dead = false;
        bool gone = false;
        double diedAt = 0;
        double nextStrike = 0;
        double lastHit = 0;
    };

    PlayCharacter* Fighter(PlaySession& session);
    PlayCrow* CrowOf(std::uint16_t clientId, std::uint16_t map);
    Life* LifeOf(const PlayCrow& crow);
    void Attack(PlaySession& session, const IMessageData& message);
    void Skill(PlaySession& session, const IMessageData& message);
    // Deals a hit of the player's force to the monster; true when it hit.
    bool Strike(PlaySession& session, PlayCharacter& fighter, PlayCrow& crow, bool skill);
    void Die(PlayCrow& crow, Life& life, PlaySession& killer);
    void Gain(PlaySession& session, PlayCharacter& fighter, std::int64_t experience);
    void Store(PlaySession& session, const PlayCharacter& fighter);
    void MonsterStrikes(double now);
    void Respawns(double now);
    std::int32_t Roll(std::int32_t low, std::int32_t high);
    bool Hits(std::int32_t hit, std::int32_t avoid, ZOR::Mobile::Enumerators::BrightEnum actor,
              ZOR::Mobile::Enumerators::BrightEnum target);

    GameWorld& world_;
    GroundItems ground_;
    std::mt19937 random_;
    double now_ = 0;
    std::map<std::size_t, std::unique_ptr<PlayCharacter>> fighters_;  // by connection
    std::vector<Life> lives_;                                         // by crow, in world order
};

}  // namespace app
