/*
 * Builds a table of types and factories and makes a formatter from it on request. RowOf picks the
 * formatter class at compile time, BuildRows lists the types and then lets AddMessageFormatterRows
 * append the messages' own, and lookup maps each type to its position in the finished table.
 * GetFormatter goes from type to position to factory, so a successful call gives a new object that
 * the caller owns. Table and map are built on first use and stay constant afterwards, which keeps
 * the stored positions valid.
 */
#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

#include <optional>
#include <type_traits>
#include <vector>

#include "models/enums/enums.h"
#include "protocol/formatters/generated_formatters.h"
#include "protocol/msgpack/array_formatter.h"
#include "protocol/msgpack/enum_formatter.h"
#include "protocol/msgpack/record_formatter.h"

namespace MessagePack::Resolvers {

namespace {

using Row = GeneratedResolverGetFormatterHelper::Row;

// The formatter a registered type gets, by one rule per sort of type: an enum at its own
// underlying width, an array element by element, a record by its description.
template <typename T>
struct RegisteredFormatter;
template <typename T>
requires std::is_enum_v<T>
struct RegisteredFormatter<T> {
    using type = Formatters::EnumFormatter<T>;
};
// The element type is passed on whole, std::optional included: the ItemClient array below gets
// ArrayFormatter<std::optional<ItemClient>>, not ArrayFormatter<ItemClient>.
template <typename E>
struct RegisteredFormatter<std::vector<E>> {
    using type = Formatters::ArrayFormatter<E>;
};
template <DescribedObject T>
struct RegisteredFormatter<T> {
    using type = Formatters::RecordFormatter<T>;
};

// The primary RegisteredFormatter has no definition, so a row for a type that is neither an enum,
// a vector nor a described object fails to compile instead of failing at run time.
template <typename T>
Row RowOf() {
    return GeneratedResolverGetFormatterHelper::MakeRow<T, typename RegisteredFormatter<T>::type>();
}

namespace Enumerators = ::ZOR::Mobile::Enumerators;
namespace GameModels = ::ZOR::Mobile::GameModels;
namespace SharedEnums = ::ZOR::Mobile::Server::Shared::Enums;
namespace Statuses = ::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;

std::vector<Row> BuildRows() {
    std::vector<Row> rows;
    // Room for the 44 rows listed here (4 arrays, 23 enums, 17 records) and the 111 the messages
    // add (the union, EventTypesEnum and 109 classes). The number is only a reservation: with more
    // rows the vector still grows.
    rows.reserve(155);
    // Arrays of records; an element of a reference record may be nil.
    rows.push_back(RowOf<std::vector<std::optional<GameModels::DropSkillFactData>>>());
    rows.push_back(RowOf<std::vector<std::optional<GameModels::DropStateBlowData>>>());
    rows.push_back(RowOf<std::vector<std::optional<GameModels::ItemClient>>>());
    // TargetInfoID is described with AsValue, so its elements stand in the vector directly,
    // without std::optional.
    rows.push_back(RowOf<std::vector<GameModels::TargetInfoID>>());
    // Enums, at their own widths.
    rows.push_back(RowOf<Enumerators::ActionEnums>());
    rows.push_back(RowOf<Enumerators::CharacterClassEnum>());
    rows.push_back(RowOf<Enumerators::CrowType>());
    rows.push_back(RowOf<Enumerators::DamageTypeEnum>());
    rows.push_back(RowOf<Enumerators::ItemGenerateEnums>());
    rows.push_back(RowOf<Enumerators::ItemQuestionTypeEnum>());
    rows.push_back(RowOf<Enumerators::ItemRandomOptionsEnums>());
    rows.push_back(RowOf<Enumerators::ItemSlotTypeEnum>());
    rows.push_back(RowOf<Enumerators::SchoolEnum>());
    rows.push_back(RowOf<Enumerators::SkillCheckEnum>());
    rows.push_back(RowOf<Enumerators::StateBlowEnum>());
    rows.push_back(RowOf<Enumerators::TribeEnum>());
    rows.push_back(RowOf<Enumerators::UserRoleEnum>());
    rows.push_back(RowOf<SharedEnums::ChatType>());
    rows.push_back(RowOf<Statuses::ItemGrindingEnum>());
    rows.push_back(RowOf<Statuses::ItemGrindingResultEnum>());
    rows.push_back(RowOf<Statuses::PlayerItemTakeEnum>());
    rows.push_back(RowOf<Statuses::SpawnPlayerResponseStatus>());
    rows.push_back(RowOf<Statuses::TradeAgreeFeedBackEnum>());
    rows.push_back(RowOf<Statuses::TradeAnswerEnum>());
    rows.push_back(RowOf<Statuses::TradeCancelTargetEnum>());
    rows.push_back(RowOf<Statuses::TradeLockFeedBackEnum>());
    rows.push_back(RowOf<Statuses::ValidationResponseStatus>());
    // Shared records.
    rows.push_back(RowOf<GameModels::CharStats>());
    rows.push_back(RowOf<GameModels::DamageSpec>());
    rows.push_back(RowOf<GameModels::DropClientItem>());
    rows.push_back(RowOf<GameModels::DropClientMoney>());
    rows.push_back(RowOf<GameModels::DropMobData>());
    rows.push_back(RowOf<GameModels::DropSkillFactData>());
    rows.push_back(RowOf<GameModels::DropStateBlowData>());
    rows.push_back(RowOf<GameModels::Item::ItemInfo>());
    rows.push_back(RowOf<GameModels::Item::ItemQuestionFact>());
    rows.push_back(RowOf<GameModels::Item::ItemSlot>());
    rows.push_back(RowOf<GameModels::ItemClient>());
    rows.push_back(RowOf<GameModels::PAData>());
    rows.push_back(RowOf<GameModels::Resistance>());
    rows.push_back(RowOf<GameModels::SNativeID>());
    rows.push_back(RowOf<GameModels::SPassiveSkillData>());
    rows.push_back(RowOf<GameModels::TargetInfo>());
    rows.push_back(RowOf<GameModels::TargetInfoID>());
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
    // Filling the map calls Rows(), which completes the table first. BuildRows must therefore not
    // call lookup() in turn, or the two initialisations would wait on each other.
    static const std::unordered_map<std::type_index, std::int32_t> map = [] {
        std::unordered_map<std::type_index, std::int32_t> filled;
        filled.reserve(155);
        const auto& rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // emplace keeps an existing entry, so if a type were listed twice the earlier row
            // would serve it.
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
    // An unregistered type is not an error at this level: the nullptr lets ApplicationResolver go
    // on to its next resolver.
    if (found == map.end()) {
        return nullptr;
    }
    return Rows()[static_cast<std::size_t>(found->second)].Make();
}

}  // namespace MessagePack::Resolvers
