/*
 * Applies item messages to the client: drops on the ground, slot contents, money, upgrade results
 * and trades between players. InstallItemRoutes registers three groups of lambdas, which validate
 * ids and indices and then pass the change to the containers, the registry or the trade manager.
 * Slot changes run through PlayerEquipment::UpdateItemSlot, except for trade boxes, whose slots
 * are written directly. The managers and windows are singletons that may be absent, so they are
 * fetched at each use and tested for null. Messages that name a slot or player that does not fit
 * are mostly logged and ignored.
 */
#include "world/dispatch/item_handlers.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/markup.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "items/containers/player_equipment.h"
#include "items/containers/request_sink.h"
#include "items/locker/i_locker_storage_manager.h"
#include "items/panels/gui_xml.h"
#include "items/trade/i_trade_manager.h"
#include "items/upgrade/i_upgrade_item_effect.h"
#include "models/assets/default_charset.h"
#include "models/definitions/item_scpt_table.h"
#include "models/helpers/item_helper.h"
#include "protocol/messages/message_texts.h"
#include "protocol/messages/messages.h"
#include "ui/chat/system_line.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/i_hud_item_panels.h"
#include "ui/looks/i_player_equipment_client.h"
#include "ui/options/game_option.h"
#include "ui/options/i_audio_manager.h"
#include "world/drops/ground_drop.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit_position.h"

namespace world {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using items::InventorySlot;
using items::PlayerEquipment;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::Enumerators::SimpleSlotEnum;
namespace Texts = ZOR::Mobile::Server::Shared::MessageTexts;

namespace {

// The limit is inclusive and is checked when the partner accepts: players 50.0 apart may trade,
// players 50.5 apart get the trade cancelled.
constexpr float TradeDistance = 50.0f;

void ChatLine(const std::string& line, std::string_view colour) {
    ui::SystemLine(line, colour);
}

void ChatLine(const Texts::ColouredLine& line) {
    ChatLine(std::string(line.Text), line.Colour);
}

// The upgrade window's lines go to the chat log and the feedback line.
void UpgradeLine(const Texts::ColouredLine& line) {
    ui::SystemLineAndFeedback(std::string(line.Text), line.Colour);
}

// Takes a pointer to member, so callers name a clip without having the charset at hand. The clip
// is read only after the audio manager, the charset and its default entry are all known to exist;
// otherwise there is just no sound.
void PlaySound(std::string ZOR::Mobile::GameModels::DefaultCharsetObject::*clip) {
    const auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    ui::IAudioManager* audio = ui::IAudioManager::instance.get();
    if (audio && charset && charset->defaultCharset)
        audio->PlaySfx((*charset->defaultCharset).*clip);
}

// Null covers a table that is not loaded as well as an id it has no entry for. Callers use it to
// tell whether an item is known to this client.
const ZOR::Mobile::GameEntitiesDTM::ItemObject* Definition(
    const ZOR::Mobile::GameModels::SNativeID& id) {
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    return table ? table->GetItemObject(id.MainId, id.SubId) : nullptr;
}

// A drop id the registry has an element for (0 to 2999); anything else is logged.
bool ValidDropId(std::int16_t id, std::string_view message) {
    // Callers narrow the id to an unsigned 16-bit value for the registry, where -1 would turn into
    // 65535, so they must pass this check first.
    if (id >= 0 && static_cast<std::size_t>(id) < PlayerHandler::CrowCount)
        return true;
    engine::Log::Warning("{}: drop id {} is out of range; ignored.", message, id);
    return false;
}

// A new drop object from a template, under the drop container, at the position.
template <class Drop>
Drop* PlaceDrop(const engine::ObjectTemplate* look, engine::Vector3 position) {
    // A missing template is the caller's sign to drop the message; nothing has been created at
    // this point.
    if (!look)
        return nullptr;
    // Without a container in the scene the object is created with no parent.
    engine::GameObject* container = engine::GameObject::FindWithTag("DropContainer");
    engine::GameObject* object =
        engine::Object::Instantiate(*look, container ? &container->transform() : nullptr);
    object->transform().SetPosition(position);
    Drop* drop = object->GetComponent<Drop>();
    // Uses the component the template brings along and adds one only if it has none, so a drop
    // does not end up with two.
    return drop ? drop : object->AddComponent<Drop>();
}

// An absent slot leaves the container as it is; it does not clear anything. The slot's item and
// amount are split by SlotItem, and the item is moved on, so it must not be used after the call.
void ApplySlot(ItemSlotTypeEnum type,
               const std::optional<ZOR::Mobile::GameModels::Item::ItemSlot>& slot,
               std::uint8_t channel) {
    if (!slot)
        return;
    auto [item, amount] = PlayerEquipment::SlotItem(*slot, 0);
    PlayerEquipment::UpdateItemSlot(type, slot->Index, std::move(item), amount, channel);
}

// The container a slot message names, for the types that have one on this client; a locker
// message reads the channel it names.
items::InventoryObject* ContainerOf(ItemSlotTypeEnum type, std::uint8_t channel) {
    items::InstanceContainer* holder = items::InstanceContainer::instance.get();
    if (!holder)
        return nullptr;
    switch (type) {
        case ItemSlotTypeEnum::Inventory:
            return holder->inventory.get();
        case ItemSlotTypeEnum::Equipment:
            return holder->equipment.get();
        case ItemSlotTypeEnum::Trade:
            return holder->inventoryTrade.get();
        case ItemSlotTypeEnum::TradeClient:
            return holder->inventoryTradeClient.get();
        case ItemSlotTypeEnum::ItemUpgrade:
            return holder->itemUpgrade.get();
        case ItemSlotTypeEnum::Locker: {
            items::ILocalPlayerItems* player = items::ILocalPlayerItems::Instance.get();
            // The channel comes from the message and is used as an index, so it is checked against
            // the number of storage channels first. With 4 channels, 0 to 3 are accepted and 4
            // gives null.
            if (!player || channel >= player->storageChannels().size())
                return nullptr;
            return player->storageChannels()[channel].get();
        }
        default:
            // Callers get the same null for a type without a container as for a container that
            // does not exist, and report both as a missing slot.
            return nullptr;
    }
}

// Applies the item now in a slot again with a new amount.
void ReapplyAmount(ItemSlotTypeEnum type, std::size_t index, std::uint16_t turnNum,
                   std::uint8_t channel, std::string_view message) {
    // The message carries an index and an amount but no item, so the item has to be read from the
    // slot before the update. This goes through UpdateItemSlot and not straight to the slot, the
    // same way as a full update.
    items::InventoryObject* container = ContainerOf(type, channel);
    InventorySlot* slot = container ? container->SlotAt(index) : nullptr;
    if (!slot) {
        engine::Log::Warning("{}: slot {} of container {} (channel {}) does not exist; ignored.",
                             message, index, static_cast<int>(type), channel);
        return;
    }
    PlayerEquipment::UpdateItemSlot(type, static_cast<std::uint8_t>(index), slot->item, turnNum,
                                    channel);
}

// The own money is kept in two places, the character data and the inventory component of the own
// unit. Both are written here, each if it is present, so a change made elsewhere to only one of
// them would leave them apart. The amount is a new total, not a difference.
void SetOwnMoney(PlayerHandler& h, std::int64_t money) {
    if (items::ILocalPlayerItems* player = items::ILocalPlayerItems::Instance.get())
        player->GetCharLogic().CharData->Money = money;
    if (Unit* own = h.GetPlayer(h.clientId)) {
        if (auto* data = own->GetComponent<items::InventoryData>())
            data->money = money;
    }
}

void SetStorageMoney(std::int64_t money) {
    if (items::ILockerStorageManager* locker = items::ILockerStorageManager::Instance.get())
        locker->SetStorageMoney(money);
}

// The own side, or the partner's side when the id is the partner's; any other id is logged.
items::ITradeSide* SideOf(PlayerHandler& h, std::uint16_t clientId, std::string_view message) {
    // The result points into the trade manager and is not owned by the caller, who uses it within
    // the same message and does not keep it.
    items::ITradeManager* trade = items::ITradeManager::Instance.get();
    if (!trade)
        return nullptr;
    // The own id is compared first, so it gives the own side whatever the partner's id is.
    if (clientId == h.clientId)
        return &trade->myTrade();
    if (clientId == trade->targetTrade().GetTarget())
        return &trade->targetTrade();
    engine::Log::Warning("{}: player {} is not the trade partner; ignored.", message, clientId);
    return nullptr;
}

// Called after a change of money or items on either side of the trade.
void BlockAgree() {
    if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
        trade->BlockAgree();
}

void AnswerTrade(std::uint16_t masterId, TradeAnswerEnum answer) {
    PlayerTradeTargetAnswerRequest request;
    request.MasterId = masterId;
    request.AnswerEnum = answer;
    items::SendRequest(request);
}

// Handles an invitation from another player, in one of two ways: an automatic refusal if the
// option is on, else a question whose buttons send the answer. An inviter who is not in the
// registry is ignored, as there is no name to show.
void Invited(PlayerHandler& h, const PlayerTradeTargetResponse& m) {
    Unit* unit = h.GetPlayer(m.MasterId);
    if (!unit)
        return;
    // Player names are free text, so they are escaped before they go into lines that may read
    // markup. SetTradeInfo below gets the plain name.
    const std::string name = engine::EscapeMarkup(unit->charName);
    // Copied out as a number because the dialog's callbacks run later, when the unit may no longer
    // exist.
    const std::uint16_t masterId = static_cast<std::uint16_t>(unit->unitID);
    const ui::GameOption* options = ui::GameOption::instance.get();
    if (options && options->refuseTrade && options->refuseTrade->isOn()) {
        // The refusal is sent at once, and the return below keeps the trade manager and the dialog
        // untouched.
        AnswerTrade(m.MasterId, TradeAnswerEnum::EMTRADE_CANCEL);
        ChatLine(std::string(Texts::TradeAutoDeclinedPrefix) + name +
                     std::string(Texts::TradeAutoDeclinedSuffix.Text),
                 Texts::TradeAutoDeclinedSuffix.Colour);
        return;
    }
    if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
        trade->SetTradeInfo(unit->charName, masterId);
    ui::GenericDialogBox* dialog = ui::GenericDialogBox::Instance.get();
    const items::GuiXML* texts = items::GuiXML::instance.get();
    if (!dialog || !texts)
        return;
    // Labels and callbacks go in the same order: the first button accepts, the second declines.
    // Both capture the id by value and nothing else.
    dialog->ShowDialog(
        std::string(Texts::TradeQuestionPrefix) + name + std::string(Texts::TradeQuestionSuffix),
        texts->MODAL_BUTTON[0], texts->MODAL_BUTTON[1], false,
        [masterId] { AnswerTrade(masterId, TradeAnswerEnum::EMTRADE_OK); },
        [masterId] { AnswerTrade(masterId, TradeAnswerEnum::EMTRADE_CANCEL); });
}

// Handles the partner's answer to an invitation sent by the own player. A refusal gives a chat
// line, and an acceptance either opens the trade or sends a cancel request; other answers are
// ignored.
void Answered(PlayerHandler& h, const PlayerTradeFeedBackResponse& m) {
    Unit* unit = h.GetPlayer(m.TargetId);
    if (!unit)
        return;
    if (m.AnswerEnum == TradeAnswerEnum::EMTRADE_CANCEL) {
        ChatLine(std::string(Texts::TradeDeclinedPrefix) + engine::EscapeMarkup(unit->charName) +
                     std::string(Texts::TradeDeclinedSuffix.Text),
                 Texts::TradeDeclinedSuffix.Colour);
        return;
    }
    if (m.AnswerEnum != TradeAnswerEnum::EMTRADE_OK)
        return;
    Unit* own = h.GetPlayer(h.clientId);
    items::ITradeManager* trade = items::ITradeManager::Instance.get();
    // A missing own unit counts as too far away, which leads to the cancel request below.
    const bool near =
        own && engine::Vector3::Distance(PositionOf(*unit), PositionOf(*own)) <= TradeDistance;
    // The order of the conditions matters: StartTrade has effects, so it is called only when the
    // players are near and a manager exists. The partner's name and the window follow only if it
    // reports success.
    if (near && trade && trade->StartTrade(m.TargetId)) {
        trade->SetTradeInfo(unit->charName, static_cast<std::uint16_t>(unit->unitID));
        if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
            hub->OpenTradeWindow();
        return;
    }
    // The partner has already accepted, so a trade that cannot start here is called off with a
    // request instead of being dropped silently.
    items::SendRequest(PlayerTradeCancelRequest{});
}

// Puts an item into a trade box or clears the slot, on the side the client id belongs to. The box
// slot is written directly, with the reference index that ties it to the slot the item came from.
void TradeItem(PlayerHandler& h, const PlayerTradeItemRegistrationTargetResponse& m) {
    items::ITradeSide* side = SideOf(h, m.ClientId, "PlayerTradeItemRegistrationTargetResponse");
    if (!side || !m.ItemSlot)
        return;
    items::InventoryObject* box = side->tradeBox();
    InventorySlot* slot = box ? box->SlotAt(m.ItemSlot->Index) : nullptr;
    if (!slot) {
        engine::Log::Warning("PlayerTradeItemRegistrationTargetResponse: slot {} does not exist.",
                             m.ItemSlot->Index);
        return;
    }
    const auto& info = m.ItemSlot->ItemInfo;
    // An item this client has no definition for is treated like an empty one, so the slot is
    // cleared and does not keep its former item.
    if (info && Definition(info->Id)) {
        // The message is only borrowed for the call, so the slot gets its own copy of the item.
        auto instance = std::make_shared<ZOR::Mobile::GameModels::Item::ItemInfo>(*info);
        // Read before the call because the order in which arguments are evaluated is not fixed:
        // instance could already be moved from, and null, when its TurnNum was read.
        const std::int32_t amount = instance->TurnNum;
        slot->UpdateSlot(items::InventorySlot::Item(std::move(instance)), amount,
                         m.ItemSlot->ReferenceIndex);
    } else {
        slot->UpdateSlot(items::InventorySlot::Item(), 0, InventorySlot::NoReference);
    }
    // Reached after placing an item and after clearing a slot alike, since both change what is
    // being traded.
    BlockAgree();
}

// Reports an upgrade result as text, window effect and sound. The effect is optional, and text and
// sound do not depend on it. Results other than success and failure do nothing.
void Grinding(const PlayerGrindingResponse& m) {
    using Clip = std::string ZOR::Mobile::GameModels::DefaultCharsetObject::*;
    using ZOR::Mobile::GameModels::DefaultCharsetObject;
    items::IUpgradeItemEffect* effect = items::IUpgradeItemEffect::Instance.get();
    if (m.GrindingResultEnum == ItemGrindingResultEnum::EMGRINDING_SUCCEED) {
        UpgradeLine(Texts::GrindingSucceeded);
        if (effect)
            effect->UpgradeSucess();
        PlaySound(&DefaultCharsetObject::GRINDING_SUCCEED);
        return;
    }
    if (m.GrindingResultEnum != ItemGrindingResultEnum::EMGRINDING_FAIL)
        return;
    UpgradeLine(Texts::GrindingFailed);
    Clip clip = &DefaultCharsetObject::GRINDING_FAIL;
    // Termination goes before reset, and a single clip is played at the end. A failure with both
    // flags set prints GrindingFailed and GrindingTerminated and plays GRINDING_BROKEN.
    if (m.IsTerminate) {
        UpgradeLine(Texts::GrindingTerminated);
        clip = &DefaultCharsetObject::GRINDING_BROKEN;
    } else if (m.IsReset) {
        UpgradeLine(Texts::GrindingReset);
        clip = &DefaultCharsetObject::GRINDING_RESET;
    }
    if (effect)
        effect->UpgradeFail();
    PlaySound(clip);
}

// Updates how another player looks after an equipment change; their containers are not kept here,
// only the visible piece is passed on.
void OthersEquipment(PlayerHandler& h, const ItemSlotUpdateResponse& m) {
    Unit* unit = h.GetPlayer(m.ClientId);
    if (!unit)
        return;
    // The message holds two slots, as for a move between containers. The second is used if its
    // type is Equipment, otherwise the first.
    const auto& slot =
        m.ItemSlotTypeEnum2 == ItemSlotTypeEnum::Equipment ? m.ItemSlot2 : m.ItemSlot1;
    auto* look = unit->GetComponent<ui::IPlayerEquipmentClient>();
    if (!look || !slot)
        return;
    // Checked before the index is cast to the enum, so that the wear position is looked up only
    // for slots below Size.
    if (slot->Index >= static_cast<std::uint8_t>(SimpleSlotEnum::Size)) {
        engine::Log::Warning("ItemSlotUpdateResponse: equipment slot {} does not exist; ignored.",
                             slot->Index);
        return;
    }
    // If the slot has no item, the piece goes out with its slot number and an otherwise default
    // state, so an emptied slot reaches the look as well.
    ZOR::Mobile::GameModels::ItemClient piece;
    piece.Slot = slot->Index;
    if (slot->ItemInfo) {
        piece.ItemId = slot->ItemInfo->Id;
        // The look has room for one upgrade value, so the higher grade counts: damage 3 and
        // defense 5 give 5.
        piece.Upgrade = std::max(slot->ItemInfo->GradeDamage(), slot->ItemInfo->GradeDefense());
    }
    look->OnEquipItem(ZOR::Mobile::Helper::ItemHelper::GetWearPositionBySimpleSlot(
                          static_cast<SimpleSlotEnum>(slot->Index)),
                      piece);
}

void InstallDropRoutes(PlayerHandler& h) {
    MessageRoutes& routes = h.routes();
    // The lambdas that need the handler hold it by reference, so it has to live as long as its
    // routes can be called.
    routes.Set<DropItemResponse>([&h](const DropItemResponse& m) {
        if (!m.Data || !ValidDropId(m.Data->id, "DropItemResponse"))
            return;
        const auto* definition = m.Data->itemInfo ? Definition(m.Data->itemInfo->Id) : nullptr;
        // The definition is checked before anything is instantiated, so an unknown item leaves no
        // object behind in the scene.
        if (!definition) {
            engine::Log::Error(std::string(Texts::DropItemDefinitionMissing));
            return;
        }
        ResourcesManager* resources = ResourcesManager::instance.get();
        auto* drop =
            PlaceDrop<GroundItem>(resources ? resources->GetItemDrop() : nullptr, m.Data->position);
        if (!drop)
            return;
        // Definition and data are filled in before DropItem starts the drop, and the registry gets
        // the object last, when it is complete.
        drop->item = definition;
        drop->data = *m.Data;
        drop->DropItem();
        // The cast loses nothing, because ValidDropId has ruled out negative ids.
        h.AddItem(static_cast<std::uint16_t>(m.Data->id), *drop);
    });
    routes.Set<DropMoneyResponse>([&h](const DropMoneyResponse& m) {
        if (!m.Data || !ValidDropId(m.Data->id, "DropMoneyResponse"))
            return;
        ResourcesManager* resources = ResourcesManager::instance.get();
        // Same order as for items, but gold needs no definition, only its template.
        auto* drop =
            PlaceDrop<GroundGold>(resources ? resources->GetGoldDrop() : nullptr, m.Data->position);
        if (!drop)
            return;
        drop->data = *m.Data;
        drop->DropMoney();
        h.AddMoney(static_cast<std::uint16_t>(m.Data->id), *drop);
    });
    routes.Set<PlayerItemTakeResponse>([](const PlayerItemTakeResponse& m) {
        // Some results have no line of their own; the empty optional then keeps the chat quiet.
        if (const auto line = Texts::ItemTakeLine(m.PlayerItemTakeEnum))
            ChatLine(*line);
    });
    routes.Set<PlayerPickupMoneyResponse>([&h](const PlayerPickupMoneyResponse& m) {
        // The message has both the new total and the amount picked up. The total is stored, and
        // the amount is used only for the chat line, so the client does no adding itself.
        SetOwnMoney(h, m.Money);
        // fmt::runtime moves the check of the format text to run time, so a placeholder in it
        // without a matching argument would throw instead of failing to compile.
        ChatLine(fmt::format(fmt::runtime(Texts::GoldGained.Text), m.PickUpAmount),
                 Texts::GoldGained.Colour);
    });
    routes.Set<PlayerPickupItemResponse>([](const PlayerPickupItemResponse& m) {
        // This only announces the item; the inventory is not touched here. An item without a
        // definition has no name to show and gets no line.
        if (const auto* definition = Definition(m.ItemId))
            ChatLine(std::string(Texts::PickUpItemPrefix) + definition->Name +
                         std::string(Texts::PickUpItemSuffix),
                     Texts::PickUpItemColour);
    });
}

void InstallSlotRoutes(PlayerHandler& h) {
    MessageRoutes& routes = h.routes();
    routes.Set<PlayerInventoryInsertResponse>([](const PlayerInventoryInsertResponse& m) {
        ApplySlot(ItemSlotTypeEnum::Inventory, m.ItemSlot, 0);
    });
    routes.Set<PlayerInventorySlotUpdateResponse>([](const PlayerInventorySlotUpdateResponse& m) {
        // Channel 0 is a filler here, as ContainerOf looks at the channel for lockers only.
        ReapplyAmount(ItemSlotTypeEnum::Inventory, m.Index, m.TurnNum, 0,
                      "PlayerInventorySlotUpdateResponse");
    });
    routes.Set<PlayerEquipmentSlotUpdateResponse>([](const PlayerEquipmentSlotUpdateResponse& m) {
        ReapplyAmount(ItemSlotTypeEnum::Equipment, m.Index, m.TurnNum, 0,
                      "PlayerEquipmentSlotUpdateResponse");
    });
    routes.Set<PlayerItemSlotReleaseResponse>([](const PlayerItemSlotReleaseResponse& m) {
        const ItemSlotTypeEnum type = m.ItemSlotTypeEnum;
        // Only these four types can be released by this message; the trade boxes are among those
        // left out.
        if (type != ItemSlotTypeEnum::Inventory && type != ItemSlotTypeEnum::Equipment &&
            type != ItemSlotTypeEnum::ItemUpgrade && type != ItemSlotTypeEnum::Locker)
            return;
        // The index is wider than the 8 bits UpdateItemSlot takes. Without this check 256 would be
        // narrowed to 0 and empty the first slot instead.
        if (m.Index > 0xFF) {
            engine::Log::Warning("PlayerItemSlotReleaseResponse: slot {} does not exist; ignored.",
                                 m.Index);
            return;
        }
        // The channel has a meaning for lockers only, so it is set to 0 for the other types
        // whatever the message says.
        const std::uint8_t channel = type == ItemSlotTypeEnum::Locker ? m.Channel : 0;
        // An empty item with amount 0 is how a slot is cleared.
        PlayerEquipment::UpdateItemSlot(type, static_cast<std::uint8_t>(m.Index),
                                        items::InventorySlot::Item(), 0, channel);
    });
    routes.Set<PlayerItemSlotUpdateResponse>([](const PlayerItemSlotUpdateResponse& m) {
        const std::uint8_t channel = m.ItemSlotTypeEnum == ItemSlotTypeEnum::Locker ? m.Channel : 0;
        ReapplyAmount(m.ItemSlotTypeEnum, m.Index, m.TurnNum, channel,
                      "PlayerItemSlotUpdateResponse");
    });
    routes.Set<PlayerItemSlotFullUpdateResponse>([](const PlayerItemSlotFullUpdateResponse& m) {
        ApplySlot(m.ItemSlotTypeEnum, m.ItemSlot, m.Channel);
    });
    routes.Set<PlayerRequireStorageItemResponse>([](const PlayerRequireStorageItemResponse& m) {
        ApplySlot(ItemSlotTypeEnum::Locker, m.ItemSlot, m.Channel);
    });
    routes.Set<PlayerUpdateMoneyResponse>(
        [&h](const PlayerUpdateMoneyResponse& m) { SetOwnMoney(h, m.Money); });
    routes.Set<PlayerRequireGetStorageResponse>(
        [](const PlayerRequireGetStorageResponse& m) { SetStorageMoney(m.Money); });
    routes.Set<PlayerRequireStorageUpdateMoneyResponse>(
        [](const PlayerRequireStorageUpdateMoneyResponse& m) { SetStorageMoney(m.Money); });
    routes.Set<ItemSlotUpdateResponse>([&h](const ItemSlotUpdateResponse& m) {
        // The own player's containers are updated in full, while for others only the look changes.
        // Mixing the two up would write another player's items into the own inventory.
        if (m.ClientId == h.clientId)
            PlayerEquipment::OnItemSlotUpdate(m);
        else
            OthersEquipment(h, m);
    });
    routes.Set<PlayerGrindingResponse>(Grinding);
}

void InstallTradeRoutes(PlayerHandler& h) {
    MessageRoutes& routes = h.routes();
    routes.Set<PlayerTradeTargetResponse>(
        [&h](const PlayerTradeTargetResponse& m) { Invited(h, m); });
    routes.Set<PlayerTradeFeedBackResponse>(
        [&h](const PlayerTradeFeedBackResponse& m) { Answered(h, m); });
    routes.Set<PlayerTradeCancelTargetResponse>([](const PlayerTradeCancelTargetResponse& m) {
        // The reason is printed first, then the trade data is reset and the windows are hidden;
        // each of the last two is skipped if its manager is absent.
        ChatLine(Texts::TradeCancelLine(m.CancelEnum));
        if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
            trade->ResetData();
        if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
            hub->HideTradeAndInventory();
    });
    routes.Set<PlayerTradeMoneyTargetResponse>([&h](const PlayerTradeMoneyTargetResponse& m) {
        // BlockAgree runs only if the id belongs to one of the two sides, so a message about a
        // stranger does not disturb the trade.
        if (items::ITradeSide* side = SideOf(h, m.ClientId, "PlayerTradeMoneyTargetResponse")) {
            side->SetMoney(m.Money);
            BlockAgree();
        }
    });
    routes.Set<PlayerTradeItemRegistrationTargetResponse>(
        [&h](const PlayerTradeItemRegistrationTargetResponse& m) { TradeItem(h, m); });
    routes.Set<PlayerTradeLockTargetResponse>([&h](const PlayerTradeLockTargetResponse& m) {
        items::ITradeSide* side = SideOf(h, m.ClientId, "PlayerTradeLockTargetResponse");
        if (!side)
            return;
        // Values other than these two leave the lock as it is.
        if (m.LockEnum == TradeLockFeedBackEnum::EMTRADE_LOCK_OK)
            side->SetLock();
        else if (m.LockEnum == TradeLockFeedBackEnum::EMTRADE_LOCK_CANCEL)
            side->ReSetLock();
    });
    routes.Set<PlayerTradeAgreeTargetResponse>([&h](const PlayerTradeAgreeTargetResponse& m) {
        // Handled before the side is looked up, since this notice concerns neither side and its
        // client id should not cause a warning.
        if (m.AgreeEnum == TradeAgreeFeedBackEnum::EMTRADE_AGREE_TIME) {
            ChatLine(Texts::TradeAgreeTime);
            return;
        }
        items::ITradeSide* side = SideOf(h, m.ClientId, "PlayerTradeAgreeTargetResponse");
        if (!side)
            return;
        if (m.AgreeEnum == TradeAgreeFeedBackEnum::EMTRADE_AGREE_CANCEL)
            side->ReSetAgree();
        else if (m.AgreeEnum == TradeAgreeFeedBackEnum::EMTRADE_AGREE_OK)
            side->SetAgree();
    });
    routes.Set<PlayerTradeCompleteTargetResponse>([](const PlayerTradeCompleteTargetResponse& m) {
        // The name is optional; if it is missing, prefix and suffix are joined with nothing
        // between them.
        ChatLine(std::string(Texts::TradeCompletePrefix) +
                     engine::EscapeMarkup(m.Name.value_or("")) +
                     std::string(Texts::TradeCompleteSuffix.Text),
                 Texts::TradeCompleteSuffix.Colour);
        // Only the trade data is reset and the trade window closed; no item or money is moved by
        // this handler. Unlike a cancel, it does not ask for the inventory to be hidden.
        if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
            trade->ResetData();
        if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
            hub->CloseTradeWindow();
    });
}

}  // namespace

// The three groups register different message types, so their order does not matter.
void InstallItemRoutes(PlayerHandler& handler) {
    InstallDropRoutes(handler);
    InstallSlotRoutes(handler);
    InstallTradeRoutes(handler);
}

}  // namespace world
