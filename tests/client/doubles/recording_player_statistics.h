/*
 * Keeps each damage amount as reported, in order and unsummed, so equal hits stay separate
 * entries.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "ui/hud/i_player_statistics.h"

namespace doubles {

class RecordingPlayerStatistics : public engine::Component, public ui::IPlayerStatistics {
public:
    std::vector<std::int32_t> damage;
    void ReceiveDamage(std::int32_t amount) override { damage.push_back(amount); }
};

}  // namespace doubles
