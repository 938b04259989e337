/*
 * Builds the blank members of DropPlayerDataResponse and fills in those a read did not deliver.
 * Both ways of making the message end in CompleteRead: the default constructor passes 0 to get
 * every blank, while a read starts from Blank and passes the number of elements that arrived. The
 * position constants must equal the Key numbers in the header, or the wrong members would be
 * judged missing.
 */
#include "protocol/messages/responses/world_responses.h"

#include "models/constants/game_define.h"

namespace ZOR::Mobile::Server::Shared::Models::Responses {

namespace {

// Entries of EquippedItems: one per simple equipment slot.
constexpr std::size_t EquippedItemsSize = 7;

// Wire positions of the members that start blank.
constexpr std::uint32_t HPPosition = 12;
constexpr std::uint32_t SkillFactsPosition = 17;
constexpr std::uint32_t StateBlowsPosition = 18;
constexpr std::uint32_t EquippedItemsPosition = 19;
constexpr std::uint32_t ItemQuestionFactPosition = 23;
constexpr std::uint32_t SumPassivePosition = 24;

}  // namespace

DropPlayerDataResponse::DropPlayerDataResponse() : DropPlayerDataResponse(BlankTag{}) {
    // A count of 0 is at or below every position, so all six blanks are built here.
    CompleteRead(*this, 0);
}

DropPlayerDataResponse DropPlayerDataResponse::Blank() {
    return DropPlayerDataResponse(BlankTag{});
}

// Positions count from 0, so a member at position p arrived only when count is above p. With count
// 18, HP and SkillFacts (17) are kept, while StateBlows (18) and the three later members get
// blanks.
void DropPlayerDataResponse::CompleteRead(DropPlayerDataResponse& value, std::uint32_t count) {
    using Constants::GameDefine;
    if (count <= HPPosition) {
        value.HP.emplace();
    }
    if (count <= SkillFactsPosition) {
        // The second argument fills each of the SkillFactSize entries with a default record.
        value.SkillFacts.emplace(GameDefine::SkillFactSize, GameModels::DropSkillFactData());
    }
    if (count <= StateBlowsPosition) {
        value.StateBlows.emplace(GameDefine::BlowMultiSize, GameModels::DropStateBlowData());
    }
    if (count <= EquippedItemsPosition) {
        value.EquippedItems.emplace(EquippedItemsSize, GameModels::ItemClient());
    }
    if (count <= ItemQuestionFactPosition) {
        value.ItemQuestionFact.emplace();
    }
    if (count <= SumPassivePosition) {
        value.SumPassive.emplace();
    }
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
