#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/data_asset.h"

namespace frontend {

// Team scores by team name; nothing in the client writes or reads them.
class TeamBattleDataSO : public engine::DataAsset {
public:
    std::map<std::string, std::int32_t> TeamScoreData;

    std::int32_t GetTeamScore(const std::string& teamName) const {
        auto it = TeamScoreData.find(teamName);
        return it == TeamScoreData.end() ? 0 : it->second;
    }
    void ClearTeamData() { TeamScoreData.clear(); }
    void OnEnable() { ClearTeamData(); }
    void OnDisable() { ClearTeamData(); }
};

}  // namespace frontend
