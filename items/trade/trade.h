#pragma once

#include <cstdint>
#include <memory>

#include "items/containers/inventory_object.h"
#include "items/trade/i_trade_manager.h"

namespace items {

// One side of a trade: whose side it is, its lock and agreement, its agree block, its offered
// items and its gold.
class Trade final : public ITradeSide {
public:
    static constexpr std::uint16_t NoTarget = 0xFFFF;

    std::uint16_t targetId = NoTarget;
    bool isAgree = false;
    bool isLock = false;
    // Seconds until agreeing is possible.
    float blockTimer = 0;
    std::shared_ptr<InventoryObject> tradeBoxObject;
    std::int64_t money = 0;

    Trade() { Reset(); }

    void Reset();
    // Runs the agree block down; false while the side belongs to no trade.
    bool FrameMove(float elapsed);
    bool IsValid() const { return targetId != NoTarget; }
    void SetTarget(std::uint16_t id) { targetId = id; }
    std::uint16_t GetTarget() const override { return targetId; }
    bool SetAgree() override;
    void ReSetAgree() override { isAgree = false; }
    bool GetAgree() const { return isAgree; }
    void SetLock() override { isLock = true; }
    void ReSetLock() override { isLock = false; }
    bool GetLock() const { return isLock; }
    void SetBlockTime();
    void BlockAgree();
    bool IsAgreeAble() const { return blockTimer == 0; }
    void SetMoney(std::int64_t value) override { money = value; }
    std::int64_t GetMoney() const { return money; }
    InventoryObject* tradeBox() override { return tradeBoxObject.get(); }
};

}  // namespace items
