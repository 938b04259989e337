/*
 * Builds the rich-text strings that describe the item in a slot: a heading, a block of attributes
 * and requirements, and the description. GetItemTexts gathers the three and takes the block from
 * GetItemInformation, which in turn asks the class and stat helpers. Requirements are compared
 * with the local player at the moment of the call, so a text is a snapshot and must be built again
 * after the player's level or stats change.
 */
#include <fmt/format.h>

#include <array>
#include <string>

#include "items/containers/i_local_player_items.h"
#include "items/panels/user_interface.h"
#include "models/rules/char_logic.h"

namespace items {

namespace {

using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::GrindingTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::Enumerators::ToString;
using ZOR::Mobile::GameModels::CharLogic;
using ZOR::Mobile::GameModels::CharStats;

constexpr const char* Green = "#98fb98";
constexpr const char* Header = "#87cefa";
constexpr const char* Orange = "#ffa500";
constexpr const char* Grey = "#d3d3d3";

// Null while there is no local player. The callers then compare with level 0 and stats of 0 and
// match no class, so requirements show as unmet.
CharLogic* Player() {
    ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
    return own ? &own->GetCharLogic() : nullptr;
}

bool IsWearable(const UserInterface::ItemObject& definition) {
    return definition.type == ItemTypeEnum::WearableItem;
}

// Strips spaces only, not tabs or newlines. For " ab " the first kept index is 1 and the last is
// 2, so 2 characters remain; text of spaces alone gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Ties a stat's label to its CharStats member, so one table serves both the player's sums and an
// item's requirements. The table's order is the order of the requirement lines.
struct StatRow {
    const char* name;
    std::uint16_t CharStats::*member;
};

constexpr std::array<StatRow, 6> StatRows{{{"Pow", &CharStats::Pow},
                                           {"Str", &CharStats::Str},
                                           {"Spi", &CharStats::Spi},
                                           {"Dex", &CharStats::Dex},
                                           {"Int", &CharStats::Int},
                                           {"Sta", &CharStats::Sta}}};

// The newline stays outside the color tag, so the grey of a false flag covers its own line only.
std::string FlagLine(const char* name, bool flag) {
    const std::string line = fmt::format("{0}:{1}", name, flag ? "True" : "False");
    return (flag ? line : UserInterface::TextColor(Grey, line)) + "\n";
}

}  // namespace

std::string UserInterface::TextColor(std::string_view color, std::string_view text) {
    return fmt::format("<color={0}>{1}</color>", color, text);
}

// The name must match a table label exactly, including case; an unknown name gives 0, the same as
// a stat that is zero.
std::int32_t UserInterface::GetPlayerStat(const CharLogic& player, std::string_view stat) {
    for (const StatRow& row : StatRows) {
        if (stat == row.name)
            return player.SumStats.*row.member;
    }
    return 0;
}

std::string UserInterface::GetItemLevelRequirements(const ItemObject& definition) {
    const std::uint16_t required = definition.requiredLevel.Min;
    if (!IsWearable(definition) || required == 0)
        return {};
    const std::string line = fmt::format("Level: {0}", required);
    const CharLogic* player = Player();
    const std::uint16_t level = player ? player->GETLEVEL() : 0;
    // Reaching the level is enough: with 30 required, level 29 gives the red line and level 30 the
    // plain one.
    return level < required ? "<color=red>" + line + "</color>" : line;
}

std::string UserInterface::GetItemClassRequirements(const ItemObject& definition) {
    if (!IsWearable(definition))
        return "All";
    const auto& flags = definition.characterClassRequirements;
    const std::array<std::pair<bool, CharacterClassEnum>, 4> classes{{
        {flags.brawlerMale, CharacterClassEnum::BrawlerMale},
        {flags.swordsmanMale, CharacterClassEnum::SwordsmanMale},
        {flags.archerFemale, CharacterClassEnum::ArcherFemale},
        {flags.shamanFemale, CharacterClassEnum::ShamanFemale},
    }};
    // Parallel to the classes array: index k must mean the same class in both. The trailing space
    // separates the names in the joined list.
    constexpr std::array<const char*, 4> names{"Brawler Male ", "Swordsman Male ", "Archer Female ",
                                               "Shaman Female "};
    std::string list;
    bool allowed = false;
    const CharLogic* player = Player();
    for (std::size_t k = 0; k < classes.size(); ++k) {
        if (!classes[k].first)
            continue;
        list += names[k];
        // One matching class is enough to leave the whole list uncolored.
        if (player && player->GETCLASS() == classes[k].second)
            allowed = true;
    }
    return allowed ? Trim(list) : Trim("<color=red>" + list + "</color>");
}

std::string UserInterface::GetItemStatsRequirements(const ItemObject& definition) {
    if (!IsWearable(definition))
        return "Unavailable";
    const CharLogic* player = Player();
    std::string lines;
    for (const StatRow& row : StatRows) {
        const std::uint16_t required = definition.requiredStats.*row.member;
        if (required == 0)
            continue;
        const std::int32_t own = player ? GetPlayerStat(*player, row.name) : 0;
        // With Str 40 required and 35 owned, the line is "<color=red>Str: 40</color>"; with 40
        // owned it turns white.
        lines += fmt::format("{0}{1}: {2}</color>\n",
                             own < required ? "<color=red>" : "<color=white>", row.name, required);
    }
    return lines.empty() ? "Unavailable" : lines;
}

std::string UserInterface::GetItemInformation(const InventorySlot& slot) {
    const ItemObject* definition = slot.GetItemObject();
    if (!definition)
        return {};
    const ItemObject& d = *definition;
    std::string text = TextColor(Header, "Attribute") + "\n";
    // Only the upper bound decides, so a range of 0~5 is still shown. The numeric attributes below
    // are likewise left out when zero.
    if (d.damage.Max != 0)
        text += fmt::format("Attack:{0}~{1}\n", d.damage.Min, d.damage.Max);
    if (d.defense != 0)
        text += fmt::format("Defense:{0}\n", d.defense);
    if (d.attackRange != 0)
        text += fmt::format("Attack Distance:{0}\n", d.attackRange);
    if (d.hitRate != 0)
        text += fmt::format("Accuracy:{0}\n", d.hitRate);
    if (d.avoidRate != 0)
        text += fmt::format("Evasion:{0}\n", d.avoidRate);
    text += fmt::format("Set Type:{0}\n", ToString(d.wearPosition));
    text += fmt::format("Type:{0}\n", ToString(d.attackType));
    text += TextColor(Orange, fmt::format("SP Usage:{0}", d.requiredSP)) + "\n";
    text += TextColor(Header, "Requirement") + "\n" + GetItemClassRequirements(d) +
            "\nBoth(Neutral)\n" + GetItemStatsRequirements(d) + "\n";
    text += TextColor(Header, "Status") + "\n[Usable]\n\n";
    const auto& flags = d.flags;
    text += FlagLine("Costume", flags.costume);
    text += FlagLine("Shop Trade", flags.trade);
    text += FlagLine("Ground Discard", flags.drop);
    text += FlagLine("Store in Storage", flags.trade);
    text += FlagLine("User Trade", flags.trade);
    text += FlagLine("Garbage", flags.garbage);
    return text;
}

ItemTexts UserInterface::GetItemTexts(const InventorySlot& slot) {
    ItemTexts texts;
    const ItemObject* definition = slot.GetItemObject();
    if (!definition)
        return texts;
    std::string grade;
    if (const auto& info = slot.item.ItemInfo) {
        // Grade 0 and a slot without item info both leave the name bare; grade 7 turns "Sword"
        // into "Sword[+7]".
        if (const std::uint8_t g = info->GetGrade(GrindingTypeEnum::EMGRINDING_NONE); g != 0)
            grade = fmt::format("[+{0}]", g);
    }
    texts.upper =
        TextColor(Green, definition->Name + grade) + "\n" + GetItemLevelRequirements(*definition);
    texts.lower = GetItemInformation(slot);
    texts.description = definition->description;
    return texts;
}

}  // namespace items
