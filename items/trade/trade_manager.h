#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "items/trade/i_trade_manager.h"
#include "items/trade/trade.h"

namespace items {

// The trade window: the invitation, both sides' offers, lock and agreement with the agree
// block, and the checks made before each request. The server runs the trade; its messages
// reach the two sides through the handlers. The first copy that wakes publishes itself and
// wires the buttons; a later copy does neither.
class TradeManager : public engine::Component, public ITradeManager {
public:
    static constexpr float TradeDistance = 50.0f;
    static constexpr std::uint16_t NoPartner = 0xFFFF;

    static inline engine::Ref<TradeManager> instance;

    engine::Ref<engine::Label> myTextName, targetTextName, myTextMoney, targetTextMoney;
    // The target panel's invite button, then the own side's controls and the partner's state.
    engine::Ref<engine::Button> tradeButton, tradeMoneyButton, tradeAcceptButton, tradeRefuseButton,
        tradeLockButton, targetAcceptButton, targetTradeLockButton;
    bool bTrade = false;
    std::uint16_t masterId = NoPartner;
    std::string targetName, myName;

    void Awake() override;

    // ITradeManager.
    void SetTradeInfo(const std::string& name, std::uint16_t id) override;
    bool StartTrade(std::uint16_t id) override;
    void ResetData() override;
    void BlockAgree() override;
    ITradeSide& myTrade() override { return myTrade_; }
    ITradeSide& targetTrade() override { return targetTrade_; }
    void CancelTrade() override;
    void FrameMove(float elapsed) override;
    bool MoveItemToTrade(InventorySlot& source, InventorySlot& target) override;
    bool RemoveItem(InventorySlot& slot) override;
    bool IsItemInTradeBox(const InventorySlot& slot) const override;

    // The buttons.
    void SendTradeRequest();
    void LockTrade();
    void AcceptTrade();
    void TradeMoney();

    void UpdateUI();
    // Whether the partner's offer fits into the inventory once the own offer has left it.
    bool IsValidTradeInvenSpace() const;
    bool IsAgreeAble() const { return myTrade_.IsAgreeAble(); }
    bool Valid() const { return bTrade; }
    const std::string& GetTargetName() const { return targetName; }
    const std::string& GetMyName() const { return myName; }
    const Trade& mySide() const { return myTrade_; }
    const Trade& targetSide() const { return targetTrade_; }

private:
    Trade myTrade_;
    Trade targetTrade_;
};

}  // namespace items
