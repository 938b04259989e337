#pragma once

#include "models/enums/enums.h"
#include "protocol/formatters/shared_records_wire.h"
#include "protocol/messages/enums/chat_type.h"
#include "protocol/messages/enums/response_statuses.h"
#include "protocol/msgpack/array_formatter.h"
#include "protocol/msgpack/enum_formatter.h"
#include "protocol/msgpack/record_formatter.h"
#include "protocol/records/drop_client_item.h"
#include "protocol/records/drop_client_money.h"
#include "protocol/records/drop_mob_data.h"
#include "protocol/records/drop_skill_fact_data.h"
#include "protocol/records/drop_state_blow_data.h"
#include "protocol/records/item_client.h"

// The formatter of each travelling record and enum, named after it, in the formatters namespace
// followed by the type's own. Inside these namespaces the game's ZOR is spelled ::ZOR.
namespace MessagePack::Formatters::ZOR::Mobile::Enumerators {
namespace E = ::ZOR::Mobile::Enumerators;
using ActionEnumsFormatter = EnumFormatter<E::ActionEnums>;
using CharacterClassEnumFormatter = EnumFormatter<E::CharacterClassEnum>;
using CrowTypeFormatter = EnumFormatter<E::CrowType>;
using DamageTypeEnumFormatter = EnumFormatter<E::DamageTypeEnum>;
using ItemGenerateEnumsFormatter = EnumFormatter<E::ItemGenerateEnums>;
using ItemQuestionTypeEnumFormatter = EnumFormatter<E::ItemQuestionTypeEnum>;
using ItemRandomOptionsEnumsFormatter = EnumFormatter<E::ItemRandomOptionsEnums>;
using ItemSlotTypeEnumFormatter = EnumFormatter<E::ItemSlotTypeEnum>;
using SchoolEnumFormatter = EnumFormatter<E::SchoolEnum>;
using SkillCheckEnumFormatter = EnumFormatter<E::SkillCheckEnum>;
using StateBlowEnumFormatter = EnumFormatter<E::StateBlowEnum>;
using TribeEnumFormatter = EnumFormatter<E::TribeEnum>;
using UserRoleEnumFormatter = EnumFormatter<E::UserRoleEnum>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Enumerators

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums {
using ChatTypeFormatter = EnumFormatter<::ZOR::Mobile::Server::Shared::Enums::ChatType>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses {
namespace S = ::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ItemGrindingEnumFormatter = EnumFormatter<S::ItemGrindingEnum>;
using ItemGrindingResultEnumFormatter = EnumFormatter<S::ItemGrindingResultEnum>;
using PlayerItemTakeEnumFormatter = EnumFormatter<S::PlayerItemTakeEnum>;
using SpawnPlayerResponseStatusFormatter = EnumFormatter<S::SpawnPlayerResponseStatus>;
using TradeAgreeFeedBackEnumFormatter = EnumFormatter<S::TradeAgreeFeedBackEnum>;
using TradeAnswerEnumFormatter = EnumFormatter<S::TradeAnswerEnum>;
using TradeCancelTargetEnumFormatter = EnumFormatter<S::TradeCancelTargetEnum>;
using TradeLockFeedBackEnumFormatter = EnumFormatter<S::TradeLockFeedBackEnum>;
using ValidationResponseStatusFormatter = EnumFormatter<S::ValidationResponseStatus>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums::ResponseStatuses

namespace MessagePack::Formatters::ZOR::Mobile::GameModels {
namespace G = ::ZOR::Mobile::GameModels;
using CharStatsFormatter = RecordFormatter<G::CharStats>;
using DamageSpecFormatter = RecordFormatter<G::DamageSpec>;
using DropClientItemFormatter = RecordFormatter<G::DropClientItem>;
using DropClientMoneyFormatter = RecordFormatter<G::DropClientMoney>;
using DropMobDataFormatter = RecordFormatter<G::DropMobData>;
using DropSkillFactDataFormatter = RecordFormatter<G::DropSkillFactData>;
using DropStateBlowDataFormatter = RecordFormatter<G::DropStateBlowData>;
using ItemClientFormatter = RecordFormatter<G::ItemClient>;
using PADataFormatter = RecordFormatter<G::PAData>;
using ResistanceFormatter = RecordFormatter<G::Resistance>;
using SNativeIDFormatter = RecordFormatter<G::SNativeID>;
using SPassiveSkillDataFormatter = RecordFormatter<G::SPassiveSkillData>;
using TargetInfoFormatter = RecordFormatter<G::TargetInfo>;
using TargetInfoIDFormatter = RecordFormatter<G::TargetInfoID>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::GameModels

namespace MessagePack::Formatters::ZOR::Mobile::GameModels::Item {
namespace I = ::ZOR::Mobile::GameModels::Item;
using ItemInfoFormatter = RecordFormatter<I::ItemInfo>;
using ItemQuestionFactFormatter = RecordFormatter<I::ItemQuestionFact>;
using ItemSlotFormatter = RecordFormatter<I::ItemSlot>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::GameModels::Item
