#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

#include <optional>

#include "models/enums/enums.h"
#include "protocol/formatters/generated_formatters.h"

namespace MessagePack::Resolvers {

namespace {

using Row = GeneratedResolverGetFormatterHelper::Row;
template <typename T, typename Formatter>
Row MakeRow() {
    return GeneratedResolverGetFormatterHelper::MakeRow<T, Formatter>();
}

namespace Enumerators = ::ZOR::Mobile::Enumerators;
namespace GameModels = ::ZOR::Mobile::GameModels;
namespace SharedEnums = ::ZOR::Mobile::Server::Shared::Enums;
namespace Statuses = ::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
namespace F = Formatters;
namespace FE = Formatters::ZOR::Mobile::Enumerators;
namespace FG = Formatters::ZOR::Mobile::GameModels;
namespace FS = Formatters::ZOR::Mobile::Server::Shared::Enums;
namespace FR = Formatters::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;

std::vector<Row> BuildRows() {
    std::vector<Row> rows;
    rows.reserve(155);
    // Arrays of records; an element of a reference record may be nil.
    rows.push_back(MakeRow<std::vector<std::optional<GameModels::DropSkillFactData>>,
                           F::ArrayFormatter<std::optional<GameModels::DropSkillFactData>>>());
    rows.push_back(MakeRow<std::vector<std::optional<GameModels::DropStateBlowData>>,
                           F::ArrayFormatter<std::optional<GameModels::DropStateBlowData>>>());
    rows.push_back(MakeRow<std::vector<std::optional<GameModels::ItemClient>>,
                           F::ArrayFormatter<std::optional<GameModels::ItemClient>>>());
    rows.push_back(MakeRow<std::vector<GameModels::TargetInfoID>,
                           F::ArrayFormatter<GameModels::TargetInfoID>>());
    // Enums, at their own widths.
    rows.push_back(MakeRow<Enumerators::ActionEnums, FE::ActionEnumsFormatter>());
    rows.push_back(MakeRow<Enumerators::CharacterClassEnum, FE::CharacterClassEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::CrowType, FE::CrowTypeFormatter>());
    rows.push_back(MakeRow<Enumerators::DamageTypeEnum, FE::DamageTypeEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::ItemGenerateEnums, FE::ItemGenerateEnumsFormatter>());
    rows.push_back(MakeRow<Enumerators::ItemQuestionTypeEnum, FE::ItemQuestionTypeEnumFormatter>());
    rows.push_back(
        MakeRow<Enumerators::ItemRandomOptionsEnums, FE::ItemRandomOptionsEnumsFormatter>());
    rows.push_back(MakeRow<Enumerators::ItemSlotTypeEnum, FE::ItemSlotTypeEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::SchoolEnum, FE::SchoolEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::SkillCheckEnum, FE::SkillCheckEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::StateBlowEnum, FE::StateBlowEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::TribeEnum, FE::TribeEnumFormatter>());
    rows.push_back(MakeRow<Enumerators::UserRoleEnum, FE::UserRoleEnumFormatter>());
    rows.push_back(MakeRow<SharedEnums::ChatType, FS::ChatTypeFormatter>());
    rows.push_back(MakeRow<Statuses::ItemGrindingEnum, FR::ItemGrindingEnumFormatter>());
    rows.push_back(
        MakeRow<Statuses::ItemGrindingResultEnum, FR::ItemGrindingResultEnumFormatter>());
    rows.push_back(MakeRow<Statuses::PlayerItemTakeEnum, FR::PlayerItemTakeEnumFormatter>());
    rows.push_back(
        MakeRow<Statuses::SpawnPlayerResponseStatus, FR::SpawnPlayerResponseStatusFormatter>());
    rows.push_back(
        MakeRow<Statuses::TradeAgreeFeedBackEnum, FR::TradeAgreeFeedBackEnumFormatter>());
    rows.push_back(MakeRow<Statuses::TradeAnswerEnum, FR::TradeAnswerEnumFormatter>());
    rows.push_back(MakeRow<Statuses::TradeCancelTargetEnum, FR::TradeCancelTargetEnumFormatter>());
    rows.push_back(MakeRow<Statuses::TradeLockFeedBackEnum, FR::TradeLockFeedBackEnumFormatter>());
    rows.push_back(
        MakeRow<Statuses::ValidationResponseStatus, FR::ValidationResponseStatusFormatter>());
    // Shared records.
    rows.push_back(MakeRow<GameModels::CharStats, FG::CharStatsFormatter>());
    rows.push_back(MakeRow<GameModels::DamageSpec, FG::DamageSpecFormatter>());
    rows.push_back(MakeRow<GameModels::DropClientItem, FG::DropClientItemFormatter>());
    rows.push_back(MakeRow<GameModels::DropClientMoney, FG::DropClientMoneyFormatter>());
    rows.push_back(MakeRow<GameModels::DropMobData, FG::DropMobDataFormatter>());
    rows.push_back(MakeRow<GameModels::DropSkillFactData, FG::DropSkillFactDataFormatter>());
    rows.push_back(MakeRow<GameModels::DropStateBlowData, FG::DropStateBlowDataFormatter>());
    rows.push_back(MakeRow<GameModels::Item::ItemInfo, FG::Item::ItemInfoFormatter>());
    rows.push_back(
        MakeRow<GameModels::Item::ItemQuestionFact, FG::Item::ItemQuestionFactFormatter>());
    rows.push_back(MakeRow<GameModels::Item::ItemSlot, FG::Item::ItemSlotFormatter>());
    rows.push_back(MakeRow<GameModels::ItemClient, FG::ItemClientFormatter>());
    rows.push_back(MakeRow<GameModels::PAData, FG::PADataFormatter>());
    rows.push_back(MakeRow<GameModels::Resistance, FG::ResistanceFormatter>());
    rows.push_back(MakeRow<GameModels::SNativeID, FG::SNativeIDFormatter>());
    rows.push_back(MakeRow<GameModels::SPassiveSkillData, FG::SPassiveSkillDataFormatter>());
    rows.push_back(MakeRow<GameModels::TargetInfo, FG::TargetInfoFormatter>());
    rows.push_back(MakeRow<GameModels::TargetInfoID, FG::TargetInfoIDFormatter>());
    AddMessageFormatterRows(rows);
    return rows;
}

}  // namespace

const std::vector<Row>& GeneratedResolverGetFormatterHelper::Rows() {
    static const std::vector<Row> rows = BuildRows();
    return rows;
}

const std::unordered_map<std::type_index, std::int32_t>&
GeneratedResolverGetFormatterHelper::lookup() {
    static const std::unordered_map<std::type_index, std::int32_t> map = [] {
        std::unordered_map<std::type_index, std::int32_t> filled;
        filled.reserve(155);
        const auto& rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            filled.emplace(rows[i].Type, static_cast<std::int32_t>(i));
        }
        return filled;
    }();
    return map;
}

std::unique_ptr<IMessagePackFormatterBase> GeneratedResolverGetFormatterHelper::GetFormatter(
    std::type_index type) {
    const auto& map = lookup();
    const auto found = map.find(type);
    if (found == map.end()) {
        return nullptr;
    }
    return Rows()[static_cast<std::size_t>(found->second)].Make();
}

}  // namespace MessagePack::Resolvers
