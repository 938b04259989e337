/*
 * Guards one side's agreement with a countdown: Reset and BlockAgree restart it, FrameMove runs it
 * down, and SetAgree succeeds once it has ended and the side is locked.
 */
#include "items/trade/trade.h"

#include <algorithm>

#include "models/constants/game_define.h"

namespace items {

namespace {

constexpr float BlockSeconds =
    static_cast<float>(ZOR::Mobile::Constants::GameDefine::TradeBlockTime);

}  // namespace

void Trade::Reset() {
    targetId = NoTarget;
    isAgree = false;
    isLock = false;
    money = 0;
    SetBlockTime();
}

bool Trade::FrameMove(float elapsed) {
    if (!IsValid())
        return false;
    // The clamp ends on exactly 0, which IsAgreeAble tests for: 0.01 left and a step of 0.02 give
    // 0, not -0.01.
    blockTimer = std::max(0.0f, blockTimer - elapsed);
    return true;
}

bool Trade::SetAgree() {
    if (!IsAgreeAble() || !isLock)
        return false;
    isAgree = true;
    return true;
}

void Trade::SetBlockTime() {
    blockTimer = BlockSeconds;
}

void Trade::BlockAgree() {
    isAgree = false;
    SetBlockTime();
}

}  // namespace items
