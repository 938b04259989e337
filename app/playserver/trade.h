#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/playserver/world_feature.h"
#include "models/constants/game_define.h"
#include "models/items/item_info.h"
#include "protocol/messages/enums/response_statuses.h"

namespace app {

class GameWorld;

// The trade between two players in one map: the invitation and its answer, each side's item
// and gold offers, lock and agreement with the agree block, and the exchange of both offers in
// the characters' records once both sides agreed. A trade ends when a side cancels, leaves the
// world or goes to another map.
class Trade final : public WorldFeature {
public:
    using CancelReason =
        ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::TradeCancelTargetEnum;
    using ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo;
    static constexpr std::size_t TradeSlots = ZOR::Mobile::Constants::GameDefine::MaxTradeItemSlots;
    static constexpr std::size_t InventorySlots =
        ZOR::Mobile::Constants::GameDefine::MaxInventorySlot;

    // One item on offer: the inventory slot it stays in until the exchange, and what it was
    // when it was offered.
    struct Offered {
        std::uint8_t inventoryIndex = 0;
        ItemInfo item;
    };
    struct Side {
        std::size_t connection = 0;
        std::array<std::optional<Offered>, TradeSlots> items;
        std::int64_t money = 0;
        bool locked = false;
        bool agreed = false;
    };
    struct Open {
        std::array<Side, 2> sides;  // the inviting side first
        std::uint16_t map = 0;
        double changedAt = 0;  // world seconds of the last change of an offer
    };

    explicit Trade(GameWorld& world) : world_(world) {}

    bool Handle(PlaySession& session, const IMessageData& message) override;
    void Step(double seconds) override;
    void Ended(PlaySession& session) override;

private:
    void Invite(PlaySession& session, std::uint16_t targetId);
    void Answer(PlaySession& session, std::uint16_t masterId, bool accepted);
    void OfferMoney(PlaySession& session, std::int64_t money);
    void OfferItem(PlaySession& session, std::uint16_t index, std::uint16_t inventoryIndex);
    void RemoveItem(PlaySession& session, std::uint16_t index);
    void Lock(PlaySession& session);
    void Agree(PlaySession& session);
    void Exchange(std::size_t trade);
    // Ends a trade without exchange: `reason` to the side of `connection` (nothing when none),
    // `others` to the partner.
    void Cancel(std::size_t trade, std::size_t connection, std::optional<CancelReason> reason,
                CancelReason others);
    // An offer changed: both agreements are off and the agree block starts again.
    void Changed(std::pair<std::size_t, std::size_t> found);
    // The open trade the connection is a side of, and which side it is.
    std::optional<std::pair<std::size_t, std::size_t>> TradeOf(std::size_t connection) const;
    // The side of an open trade whose offer may still change; none (logged) otherwise.
    Side* ChangeableSide(PlaySession& session, const char* what);
    PlaySession* SessionOf(std::size_t connection);
    bool Busy(std::size_t connection) const;
    // Tells both sides of a trade.
    void SendToBoth(const Open& open, const IMessageData& message);

    GameWorld& world_;
    std::vector<Open> trades_;
    // Who invited whom: the invited player's connection to the inviting player's.
    std::map<std::size_t, std::size_t> invitations_;
    double now_ = 0;
};

}  // namespace app
