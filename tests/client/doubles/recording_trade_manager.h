/*
 * Plays both sides of a trade for code that uses the trade interfaces. The manager owns the two
 * sides and lends them its call list, so calls on any of the three form one sequence, with the
 * sides marked "myTrade" and "targetTrade". Answers come from public fields, and no item is really
 * moved. Cancels and frames are kept outside the list, so they do not disturb a comparison of it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "items/trade/i_trade_manager.h"

namespace doubles {

class RecordingTradeSide : public items::ITradeSide {
public:
    explicit RecordingTradeSide(std::vector<std::string>& calls, std::string name)
        : calls_(calls), name_(std::move(name)) {}
    // Each side starts with an inventory of its own; tradeBox() lends a plain pointer that lasts
    // only as long as the object held here.
    std::shared_ptr<items::InventoryObject> box = std::make_shared<items::InventoryObject>();
    void SetMoney(std::int64_t money) override {
        calls_.push_back(name_ + ".money " + std::to_string(money));
    }
    items::InventoryObject* tradeBox() override { return box.get(); }
    void SetLock() override { calls_.push_back(name_ + ".SetLock"); }
    void ReSetLock() override { calls_.push_back(name_ + ".ReSetLock"); }
    bool SetAgree() override {
        calls_.push_back(name_ + ".SetAgree");
        return true;
    }
    void ReSetAgree() override { calls_.push_back(name_ + ".ReSetAgree"); }
    std::uint16_t target = 0xFFFF;
    std::uint16_t GetTarget() const override { return target; }

private:
    // Held by reference, so the list must outlive the side.
    std::vector<std::string>& calls_;
    std::string name_;
};

class RecordingTradeManager : public engine::Component, public items::ITradeManager {
public:
    // Declared ahead of the two sides, which bind to it while being built, so it is created before
    // them and destroyed after them.
    std::vector<std::string> calls;
    bool canStart = true;
    RecordingTradeSide mine{calls, "myTrade"};
    RecordingTradeSide theirs{calls, "targetTrade"};

    void SetTradeInfo(const std::string& name, std::uint16_t id) override {
        calls.push_back("SetTradeInfo " + name + " " + std::to_string(id));
    }
    bool StartTrade(std::uint16_t id) override {
        calls.push_back("StartTrade " + std::to_string(id));
        return canStart;
    }
    void ResetData() override { calls.push_back("ResetData"); }
    void BlockAgree() override { calls.push_back("BlockAgree"); }
    items::ITradeSide& myTrade() override { return mine; }
    items::ITradeSide& targetTrade() override { return theirs; }
    int cancels = 0;
    void CancelTrade() override { ++cancels; }
    std::vector<float> frames;
    void FrameMove(float elapsed) override { frames.push_back(elapsed); }
    // One flag answers both MoveItemToTrade and RemoveItem; a refused call is still logged.
    bool accept = true;
    bool MoveItemToTrade(items::InventorySlot& source, items::InventorySlot& target) override {
        calls.push_back("MoveItemToTrade " + std::to_string(source.index) + " " +
                        std::to_string(target.index));
        return accept;
    }
    bool RemoveItem(items::InventorySlot& slot) override {
        calls.push_back("RemoveItem " + std::to_string(slot.index));
        return accept;
    }
    // Slots are matched by index alone, so with 3 in this list any slot whose index is 3 counts as
    // offered.
    std::vector<std::int32_t> offered;
    bool IsItemInTradeBox(const items::InventorySlot& slot) const override {
        for (std::int32_t index : offered)
            if (index == slot.index)
                return true;
        return false;
    }
};

}  // namespace doubles
