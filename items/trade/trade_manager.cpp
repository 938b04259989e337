/*
 * Turns taps and item drops in a player-to-player trade into requests, after local checks, and
 * leaves the two offers as they are while doing so. StartTrade clears both sides, sets the two
 * players and raises bTrade, which gates locking, accepting, gold, item registration and the
 * per-frame refresh. ResetData lowers that flag and empties both boxes, so it has to run before a
 * new trade is marked as open. FrameMove advances both sides and then redraws the buttons and gold
 * from them. AcceptTrade also rehearses the exchange on a copied inventory before it sends the
 * agreement.
 */
#include "items/trade/trade_manager.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/ui/markup.h"
#include "engine/ui/number_format.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/request_sink.h"
#include "items/trade/gold_dialog.h"
#include "models/constants/game_define.h"
#include "models/definitions/item_scpt_table.h"
#include "protocol/messages/message_texts.h"
#include "protocol/messages/requests/trade_requests.h"
#include "ui/chat/system_line.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit_position.h"

namespace items {

using namespace ZOR::Mobile::Server::Shared::Models::Requests;
namespace Texts = ZOR::Mobile::Server::Shared::MessageTexts;
using ZOR::Mobile::Enumerators::ActionEnums;

namespace {

constexpr std::string_view BothLocksRequired = "Both trade lock required!";
constexpr std::string_view InventoryTooFull = "Unable to trade due to full inventory space.";
constexpr std::string_view AskTradeGold = "Please enter the amount of gold to be trade.";
constexpr std::size_t TradeSlots = ZOR::Mobile::Constants::GameDefine::MaxTradeItemSlots;

void Refuse(std::string_view line) {
    ui::SystemLine(std::string(line), Texts::ColourNames::DISABLE);
}

// Requests carry 16-bit indexes. Clamping before the cast keeps a value from wrapping: -1 becomes
// 0 instead of 65535, and 70000 becomes 65535 instead of 4464.
std::uint16_t Index16(std::int32_t index) {
    return static_cast<std::uint16_t>(std::clamp<std::int32_t>(index, 0, 0xFFFF));
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// The button's component switched on or off, and whether it takes taps.
void SetButton(const engine::Ref<engine::Button>& button, std::optional<bool> enabled,
               std::optional<bool> interactable) {
    engine::Button* b = button.get();
    if (!b)
        return;
    // An empty optional leaves that property as it was, so a caller can change one without
    // touching the other.
    if (enabled)
        b->SetEnabled(*enabled);
    if (interactable)
        b->SetInteractable(*interactable);
}

// Draws one side's two buttons from its state. While the side is not agreeable, lock is switched
// off and accept takes no taps, whatever the lock and agree flags say.
void UpdateSide(const Trade& side, const engine::Ref<engine::Button>& lock,
                const engine::Ref<engine::Button>& accept) {
    if (!side.IsAgreeAble()) {
        SetButton(accept, std::nullopt, false);
        SetButton(lock, false, std::nullopt);
        return;
    }
    // Lock stays live until it is used, and accept follows only after that: locked but not agreed
    // makes it tappable, agreed turns it off again. Before the lock, accept keeps the state it
    // last had.
    SetButton(lock, !side.GetLock(), !side.GetLock());
    if (side.GetLock())
        SetButton(accept, !side.GetAgree(), !side.GetAgree());
}

// The other player's unit with an avatar, or none.
world::Unit* PartnerUnit(std::uint16_t id) {
    const world::PlayerHandler* world = world::PlayerHandler::Instance.get();
    world::Unit* unit = world ? world->GetPlayer(id) : nullptr;
    return unit && unit->Avatar() ? unit : nullptr;
}

const ZOR::Mobile::GameEntitiesDTM::ItemObject* Definition(const InventorySlot::Item& item) {
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    return table ? table->GetItemObject(item.mainId, item.subId) : nullptr;
}

// Builds the tap handler for a member function. It captures a Ref instead of the bare pointer and
// resolves it at each tap, so a tap that finds no manager does nothing.
template <class Op>
auto Bind(TradeManager& manager, Op op) {
    return [self = engine::Ref<TradeManager>(&manager), op] {
        if (TradeManager* m = self.get())
            (m->*op)();
    };
}

}  // namespace

void TradeManager::Awake() {
    if (instance && instance.get() != this)
        return;
    instance = this;
    ITradeManager::Instance.Set(this);
    const std::pair<engine::Ref<engine::Button>*, void (TradeManager::*)()> buttons[] = {
        {&tradeButton, &TradeManager::SendTradeRequest},
        {&tradeRefuseButton, &TradeManager::CancelTrade},
        {&tradeAcceptButton, &TradeManager::AcceptTrade},
        {&tradeLockButton, &TradeManager::LockTrade},
        {&tradeMoneyButton, &TradeManager::TradeMoney},
    };
    for (const auto& [button, op] : buttons) {
        if (engine::Button* b = button->get())
            b->onClick.AddListener(Bind(*this, op));
    }
    // If the container holder is not there yet, both box references stay null at this point.
    // StartTrade resets again and picks them up then.
    ResetData();
}

// Stores whom an invitation would go to; SendTradeRequest reads masterId later. The names are kept
// raw and escaped only for the labels, so markup characters inside a name show as plain text.
void TradeManager::SetTradeInfo(const std::string& name, std::uint16_t id) {
    targetName = name;
    masterId = id;
    ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
    myName = own ? own->GetCharLogic().CharData->Name : std::string();
    SetText(myTextName, engine::EscapeMarkup(myName));
    SetText(targetTextName, engine::EscapeMarkup(targetName));
}

void TradeManager::SendTradeRequest() {
    world::Unit* partner = PartnerUnit(masterId);
    if (!partner || partner->Avatar()->GetAction() == ActionEnums::GLAT_DIE)
        return;
    const world::PlayerHandler* world = world::PlayerHandler::Instance.get();
    const world::Unit* own = world ? world->GetPlayer(world->clientId) : nullptr;
    // The comparison is strict, so at a distance of exactly 50 no request goes out. Being too far
    // away gives no message.
    if (own && engine::Vector3::Distance(world::PositionOf(*partner), world::PositionOf(*own)) <
                   TradeDistance) {
        PlayerTradeRequest request;
        request.TargetId = masterId;
        SendRequest(request);
    }
    // Reached whether or not the request was sent; only the early return above leaves the target
    // panel on.
    if (ui::UIHUDFunctions* hub = ui::UIHUDFunctions::Instance.get()) {
        if (hub->targetInfo)
            hub->targetInfo->SetEnabled(false);
    }
}

bool TradeManager::StartTrade(std::uint16_t id) {
    // The reset comes first, so a start that fails for lack of a partner still closes any earlier
    // trade. Run after the lines below, it would set bTrade back to false.
    ResetData();
    if (!PartnerUnit(id))
        return false;
    const world::PlayerHandler* world = world::PlayerHandler::Instance.get();
    targetTrade_.SetTarget(id);
    myTrade_.SetTarget(world ? world->clientId : 0);
    bTrade = true;
    return true;
}

void TradeManager::ResetData() {
    bTrade = false;
    myTrade_.Reset();
    targetTrade_.Reset();
    const InstanceContainer* holder = InstanceContainer::instance.get();
    myTrade_.tradeBoxObject = holder ? holder->inventoryTrade : nullptr;
    targetTrade_.tradeBoxObject = holder ? holder->inventoryTradeClient : nullptr;
    for (Trade* side : {&myTrade_, &targetTrade_}) {
        InventoryObject* box = side->tradeBox();
        if (!box)
            continue;
        for (std::size_t i = 0; i < TradeSlots; ++i) {
            // Dropping the reference matters as much as dropping the item: IsItemInTradeBox
            // compares referenceIndex without looking at the item, so a stale one would keep that
            // inventory slot from being offered again.
            if (InventorySlot* slot = box->SlotAt(i))
                slot->UpdateSlot(InventorySlot::Item(), 0, InventorySlot::NoReference);
        }
    }
}

void TradeManager::BlockAgree() {
    myTrade_.BlockAgree();
    targetTrade_.BlockAgree();
}

void TradeManager::FrameMove(float elapsed) {
    if (!bTrade)
        return;
    // Both sides advance before the redraw, so the buttons and gold amounts show this frame's
    // state.
    myTrade_.FrameMove(elapsed);
    targetTrade_.FrameMove(elapsed);
    UpdateUI();
    SetText(myTextMoney, engine::FormatThousands(myTrade_.GetMoney()));
    SetText(targetTextMoney, engine::FormatThousands(targetTrade_.GetMoney()));
}

void TradeManager::UpdateUI() {
    UpdateSide(myTrade_, tradeLockButton, tradeAcceptButton);
    UpdateSide(targetTrade_, targetTradeLockButton, targetAcceptButton);
}

void TradeManager::LockTrade() {
    if (bTrade)
        SendRequest(PlayerTradeLockRequest{});
}

void TradeManager::AcceptTrade() {
    if (!bTrade)
        return;
    // The checks stop at the first failure, so the player sees one reason at a time: the agree
    // block, then the own lock, then the space. The space check copies the whole inventory and
    // therefore runs last.
    if (!myTrade_.IsAgreeAble()) {
        Refuse(Texts::TradeAgreeTime.Text);
        return;
    }
    if (!myTrade_.GetLock()) {
        Refuse(BothLocksRequired);
        return;
    }
    if (!IsValidTradeInvenSpace()) {
        Refuse(InventoryTooFull);
        return;
    }
    SendRequest(PlayerTradeAgreeRequest{});
}

bool TradeManager::IsValidTradeInvenSpace() const {
    const InstanceContainer* holder = InstanceContainer::instance.get();
    // An inventory that cannot be read counts as having no room.
    if (!holder || !holder->inventory)
        return false;
    // A copy with its own item records: the test never touches the live inventory.
    InventoryObject copy;
    copy.Assign(*holder->inventory);
    if (const InventoryObject* mine = myTrade_.tradeBoxObject.get()) {
        for (const InventorySlot& offered : mine->GetSlots()) {
            if (!offered.item.IsValidItem())
                continue;
            // The own offer leaves first, because its slots are free once the trade is done.
            // referenceIndex leads from the trade box slot to the inventory slot it stands for. A
            // full inventory that offers the item in slot 7 thus has slot 7 open for an incoming
            // one.
            if (InventorySlot* source = copy.SlotAt(offered.referenceIndex)) {
                source->item = InventorySlot::Item();
                source->amount = 0;
            }
        }
    }
    const InventoryObject* theirs = targetTrade_.tradeBoxObject.get();
    if (!theirs)
        return true;
    for (const InventorySlot& incoming : theirs->GetSlots()) {
        if (!incoming.item.IsValidItem())
            continue;
        const auto* definition = Definition(incoming.item);
        // Without a definition the pile limit is unknown, so the item cannot be placed and the
        // trade is refused.
        if (!definition)
            return false;
        const std::optional<std::size_t> place = InventoryObjectExtension::InsertableSlot(
            copy, incoming.item, incoming.amount, definition->maxPile);
        if (!place)
            return false;
        // Each placed item is written into the copy so that the next one sees the space as used.
        // With one free slot and two incoming items that do not stack, the first takes the slot
        // and the second finds none. Without this step both would be given the same slot.
        InventorySlot& slot = copy.GetSlots()[*place];
        if (slot.item.IsValidItem()) {
            slot.amount += incoming.amount;
        } else {
            slot.item = OwnedCopy(incoming.item);
            slot.amount = incoming.amount;
        }
    }
    return true;
}

void TradeManager::CancelTrade() {
    // Sent without looking at bTrade, and the local sides stay as they are, since nothing here
    // calls ResetData.
    SendRequest(PlayerTradeCancelRequest{});
}

void TradeManager::TradeMoney() {
    const ui::UIHUDFunctions* hub = ui::UIHUDFunctions::Instance.get();
    if (!hub || !hub->IsTradeOpen() || !bTrade)
        return;
    // The callback runs when the dialog is answered, so it reads the player's money at that
    // moment. With 500 gold an entry of 500 is sent, while 501 is dropped without a message.
    AskGold(std::string(AskTradeGold), [](std::int64_t amount) {
        ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
        if (!own || amount > own->GetCharLogic().CharData->Money)
            return;
        PlayerTradeMoneyRequest request;
        request.Money = amount;
        SendRequest(request);
    });
}

bool TradeManager::MoveItemToTrade(InventorySlot& source, InventorySlot& target) {
    // One inventory slot may stand behind only one trade slot, hence the last test. A true result
    // means the request was sent, not that the item already lies in the box.
    if (!bTrade || source.containerType != InterfaceType::Inventory ||
        target.containerType != InterfaceType::Trade || IsItemInTradeBox(source))
        return false;
    const auto* definition = source.GetItemObject();
    if (!definition || !definition->flags.trade)
        return false;
    PlayerTradeItemRegisterRequest request;
    request.Index = Index16(target.index);
    request.InventoryIndex = Index16(source.index);
    SendRequest(request);
    return true;
}

bool TradeManager::RemoveItem(InventorySlot& slot) {
    if (slot.containerType != InterfaceType::Trade || !slot.GetItemObject())
        return false;
    // As with registering, this only asks: the slot keeps its item when the method returns.
    PlayerTradeItemRemoveRequest request;
    request.Index = Index16(slot.index);
    SendRequest(request);
    return true;
}

bool TradeManager::IsItemInTradeBox(const InventorySlot& slot) const {
    const InventoryObject* box = myTrade_.tradeBoxObject.get();
    if (!box)
        return false;
    // Bounded by the box's real size as well, so a box with fewer slots is not read past its end.
    const std::size_t count = std::min(TradeSlots, box->GetSlots().size());
    for (std::size_t i = 0; i < count; ++i) {
        // The match is on the index alone, so the caller must pass an inventory slot. A slot of
        // another container with the same number would match too.
        if (box->GetSlots()[i].referenceIndex == slot.index)
            return true;
    }
    return false;
}

}  // namespace items
