/*
 * Fills a mob record's two effect arrays with blank entries, either at once in the default
 * constructor or, for a record whose read started from Blank(), only where an array did not
 * arrive.
 */
#include "protocol/records/drop_mob_data.h"

#include "models/constants/game_define.h"

namespace ZOR::Mobile::GameModels {

namespace {

std::vector<std::optional<DropSkillFactData>> BlankSkillFacts() {
    return std::vector<std::optional<DropSkillFactData>>(Constants::GameDefine::SkillFactSize,
                                                         DropSkillFactData());
}

std::vector<std::optional<DropStateBlowData>> BlankStateBlows() {
    return std::vector<std::optional<DropStateBlowData>>(Constants::GameDefine::BlowMultiSize,
                                                         DropStateBlowData());
}

}  // namespace

DropMobData::DropMobData() : SkillFacts(BlankSkillFacts()), StateBlows(BlankStateBlows()) {}

DropMobData DropMobData::Blank() {
    return DropMobData(BlankTag{});
}

// `count` is how many positions arrived: with 9, position 8 was read and stays, even as nil, and
// only StateBlows is built.
void DropMobData::CompleteRead(DropMobData& value, std::uint32_t count) {
    // Positions 8 and 9 keep the constructor's arrays when the record was shorter.
    if (count <= 8) {
        value.SkillFacts = BlankSkillFacts();
    }
    if (count <= 9) {
        value.StateBlows = BlankStateBlows();
    }
}

}  // namespace ZOR::Mobile::GameModels
