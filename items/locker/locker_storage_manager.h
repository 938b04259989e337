#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "items/locker/i_locker_storage_manager.h"

namespace items {

// The storage locker window: asks the server for the five tabs when a locker NPC's talk opens
// it, shows one tab of the player's channel copies at a time, and sends the gold deposits and
// withdrawals. The window counts as open while `locker` is enabled. The first copy that wakes
// publishes itself and wires the buttons; a later copy does neither.
class LockerStorageManager : public engine::Component, public ILockerStorageManager {
public:
    static constexpr std::uint8_t ChannelCount = 5;
    static constexpr std::size_t SlotCount = 24;

    static inline engine::Ref<LockerStorageManager> Instance;

    // The locker's gold as last reported.
    std::int64_t money = 0;
    engine::Ref<engine::Canvas> locker;
    engine::Ref<engine::Label> moneyTxt;
    engine::Ref<engine::Button> tab1, tab2, tab3, tab4, tab5;
    // The deposit button (on the inventory panel) and the withdraw button.
    engine::Ref<engine::Button> inventoryMoneyButton, moneyButton;

    void Awake() override;

    // ILockerStorageManager.
    bool IsLockerOpen() const override;
    std::uint8_t tabIndex() const override { return tabIndex_; }
    void SetStorageMoney(std::int64_t amount) override;
    void InitializeLockerStorage() override;

    // Every view slot empty (amount 1, no reference), through the slot update.
    void ResetLockerStorageSlots();
    bool RequireGetLockerStorage(std::uint8_t channel, std::uint16_t npcId);
    void ShowLockerStorage(std::uint8_t channel);
    void DepositMoney();
    void WithdrawMoney();

private:
    // The channel shown, 0 to 4.
    std::uint8_t tabIndex_ = 0;
};

}  // namespace items
