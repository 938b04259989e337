#pragma once

#include <string_view>

namespace ZOR::Mobile::Constants {

// Names of the game-data files.
struct FileDefine {
    static constexpr std::string_view LogicDefaultFilename = "defaultcharset.json";
    static constexpr std::string_view CharacterClassSetFilename = "class.charset";
    static constexpr std::string_view ItemsFilename = "item.json";
    static constexpr std::string_view CrowFilename = "crow.json";
    static constexpr std::string_view SkillFilename = "skill.json";
    static constexpr std::string_view MapListFilename = "maplist.json";
    static constexpr std::string_view ExpTableFilename = "exptable.json";
    static constexpr std::string_view ExpRateTableFilename = "exprate_table.json";
};

}  // namespace ZOR::Mobile::Constants
