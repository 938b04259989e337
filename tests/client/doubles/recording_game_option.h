/*
 * Answers whether trades are refused from a flag that a test sets; by default they are not.
 */
#pragma once

#include "engine/core/component.h"
#include "ui/options/i_game_option.h"

namespace doubles {

class RecordingGameOption : public engine::Component, public ui::IGameOption {
public:
    bool refuse = false;
    bool refuseTrade() const override { return refuse; }
};

}  // namespace doubles
