#pragma once

namespace ZOR::Mobile::GameModels {

// Which classes may use an item.
struct ClassRequirementFlag {
    bool brawlerMale = false;
    bool swordsmanMale = false;
    bool archerMale = false;
    bool shamanMale = false;
    bool brawlerFemale = false;
    bool swordsmanFemale = false;
    bool archerFemale = false;
    bool shamanFemale = false;
};

}  // namespace ZOR::Mobile::GameModels
