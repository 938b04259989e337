#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "app/playserver/world_state.h"
#include "engine/math/vector.h"
#include "models/enums/crow_enums.h"
#include "models/items/item_info.h"
#include "protocol/messages/i_message_data.h"
#include "protocol/messages/requests/item_requests.h"

namespace app {

class GameWorld;

// The items and gold lying on the maps: what dead monsters drop by their definitions' drop
// tables, shown to the players of the map, and picked up into the character's inventory and
// purse. Runs on the world thread as part of the combat feature.
class GroundItems {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    using ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo;
    // What is not picked up goes after the constants' item age, or this long without one.
    static constexpr double LifeSeconds = 180.0;
    // The client keeps ground items and gold under ids 0 to 2999.
    static constexpr std::int16_t MaxId = 3000;
    static constexpr auto PickUpRequest = ZOR::Mobile::Server::Shared::Models::Requests::
        PlayerRequireFieldToInventoryRequest::MessageType;

    struct Drop {
        std::int16_t id = 0;
        ZOR::Mobile::Enumerators::CrowType crow = ZOR::Mobile::Enumerators::CrowType::CROWITEM;
        std::uint16_t map = 0;
        engine::Vector3 position;
        std::optional<ItemInfo> item;  // for an item
        std::int64_t money = 0;        // for gold
        double droppedAt = 0;
    };

    explicit GroundItems(GameWorld& world) : world_(world) {}

    // Rolls the monster's drop table and its gold and puts what comes out on the ground.
    void DropFrom(const PlayCrow& crow, std::mt19937& random, double now);
    // Puts one item or one heap of gold on the ground and shows it to the map.
    void Place(std::uint16_t map, engine::Vector3 position, std::optional<ItemInfo> item,
               std::int64_t money, double now);
    // Serves the pick-up request.
    bool Handle(PlaySession& session, const IMessageData& message, float bodyRadius);
    void Step(double now);
    // Shows what lies on the map to a player who just came into view.
    void EnteredView(PlaySession& session, double now);

    const std::vector<Drop>& drops() const { return drops_; }

private:
    std::optional<std::int16_t> FreeId();
    void PickUp(PlaySession& session, const Drop& drop);
    bool PickUpItem(PlaySession& session, const Drop& drop);
    void Show(const Drop& drop, const PlaySession* to, double now);
    void Remove(std::size_t index);

    GameWorld& world_;
    std::vector<Drop> drops_;
    std::int16_t nextId_ = 0;
};

}  // namespace app
