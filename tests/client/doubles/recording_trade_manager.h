#pragma once

#include "engine/core/component.h"
#include "items/trade/i_trade_manager.h"

namespace doubles {

class RecordingTradeManager : public engine::Component, public items::ITradeManager {
public:
    int cancels = 0;
    void CancelTrade() override { ++cancels; }
};

}  // namespace doubles
