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

// The formatter of each travelling record, named after it, in the formatters namespace followed
// by the type's own. Inside these namespaces the game's ZOR is spelled ::ZOR. Every enum is
// written by EnumFormatter at its own underlying width.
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
