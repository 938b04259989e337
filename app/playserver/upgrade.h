#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include "app/playserver/game_world.h"
#include "app/playserver/world_feature.h"
#include "models/shared/s_native_id.h"

namespace app {

// Item upgrade (grinding): an inventory item and a refine registered in the upgrade window,
// ground by the grade rules the client checks too, with success, reset and destruction drawn
// from the constants' grade tables.
class ItemUpgrade : public WorldFeature {
public:
    explicit ItemUpgrade(GameWorld& world);

    bool Handle(PlaySession& session, const IMessageData& message) override;
    void Ended(PlaySession& session) override { windows_.erase(session.connection); }

    // The draws start again from this seed (tests).
    void Seed(std::uint32_t seed) { random_.seed(seed); }

private:
    // One inventory slot registered into an upgrade slot.
    struct Registered {
        std::size_t inventoryIndex = 0;
        ZOR::Mobile::GameModels::SNativeID id;
    };
    struct Window {
        std::optional<Registered> item;    // upgrade slot 0
        std::optional<Registered> refine;  // upgrade slot 1
    };

    void Register(PlaySession& session, const IMessageData& message);
    void Grind(PlaySession& session);
    void Cancel(PlaySession& session);
    void Result(PlaySession& session, bool succeeded, bool reset, bool terminated);
    bool Draw(float rate);
    void Refuse(const PlaySession& session, const char* why) const;

    GameWorld& world_;
    std::map<std::size_t, Window> windows_;  // by connection
    std::mt19937 random_;
};

}  // namespace app
