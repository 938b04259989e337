/*
 * Runs the locker window. Opening it empties the view and the player's channel copies and asks the
 * server for the five tabs; a later tab change redraws the view from those copies and sends
 * nothing. Gold moves in two steps: a dialog asks for the amount, and its callback checks that
 * amount and sends the request. Neither gold request alters the figure kept here, which is set
 * through SetStorageMoney. Requests carry the id of the NPC the own player follows.
 */
#include "items/locker/locker_storage_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/number_format.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/request_sink.h"
#include "items/trade/gold_dialog.h"
#include "models/definitions/item_scpt_table.h"
#include "protocol/messages/requests/storage_requests.h"
#include "world/player/player_follow_to_attack.h"
#include "world/registry/player_handler.h"

namespace items {

using namespace ZOR::Mobile::Server::Shared::Models::Requests;

namespace {

constexpr std::string_view AskDeposit = "Please enter the amount of gold to be deposit.";
constexpr std::string_view AskWithdrawal = "Please enter the amount of gold to be withdrawn.";

// The own player's follow component, which names the NPC talked to.
const world::PlayerFollowToAttack* OwnFollow() {
    // The registry, the own unit and the component can each be absent; all three cases end as
    // null, so callers need one test.
    const world::PlayerHandler* world = world::PlayerHandler::Instance.get();
    const world::Unit* own = world ? world->GetPlayer(world->clientId) : nullptr;
    return own ? own->GetComponent<world::PlayerFollowToAttack>() : nullptr;
}

// The NPC id for a gold request, or none without a follow component.
std::optional<std::uint16_t> GoldRequestNpc() {
    const world::PlayerFollowToAttack* follow = OwnFollow();
    if (!follow)
        return std::nullopt;
    return follow->GetNpcId();
}

// Wraps an action for a button listener. The manager is looked up again through the Ref at each
// click, and the click is dropped when that yields null.
template <class Op>
auto Bind(LockerStorageManager& manager, Op op) {
    return [self = engine::Ref<LockerStorageManager>(&manager), op] {
        if (LockerStorageManager* m = self.get())
            op(*m);
    };
}

}  // namespace

void LockerStorageManager::Awake() {
    if (Instance && Instance.get() != this)
        return;
    Instance = this;
    ILockerStorageManager::Instance.Set(this);
    if (engine::Button* b = inventoryMoneyButton.get())
        b->onClick.AddListener(Bind(*this, [](LockerStorageManager& m) { m.DepositMoney(); }));
    if (engine::Button* b = moneyButton.get())
        b->onClick.AddListener(Bind(*this, [](LockerStorageManager& m) { m.WithdrawMoney(); }));
    // The order here is the channel numbering: tab1 shows channel 0 and tab5 channel 4. The list
    // must hold ChannelCount entries, since the loop below indexes it up to that count.
    const engine::Ref<engine::Button>* tabs[] = {&tab1, &tab2, &tab3, &tab4, &tab5};
    for (std::uint8_t channel = 0; channel < ChannelCount; ++channel) {
        if (engine::Button* b = tabs[channel]->get())
            b->onClick.AddListener(
                Bind(*this, [channel](LockerStorageManager& m) { m.ShowLockerStorage(channel); }));
    }
}

bool LockerStorageManager::IsLockerOpen() const {
    return locker && locker->enabled();
}

void LockerStorageManager::SetStorageMoney(std::int64_t amount) {
    // Kept even when there is no label, because WithdrawMoney checks the requested amount against
    // it.
    money = amount;
    if (engine::Label* label = moneyTxt.get())
        label->SetText(engine::FormatThousands(amount));
}

void LockerStorageManager::InitializeLockerStorage() {
    const world::PlayerFollowToAttack* follow = OwnFollow();
    // A missing follow component is mapped to the same id that stands for no NPC, so one test
    // covers both.
    const std::uint16_t npcId = follow ? follow->GetNpcId() : 0xFFFF;
    if (npcId == 0xFFFF) {
        engine::Log::Info("Locker: no locker NPC is followed; nothing is asked.");
        return;
    }
    // The old contents go before the requests are sent, so an earlier visit's items are not on
    // view while the answers are awaited. The channel copies are cleared too, because
    // ShowLockerStorage would otherwise bring their items back.
    ResetLockerStorageSlots();
    if (ILocalPlayerItems* own = ILocalPlayerItems::Instance.get()) {
        for (const std::shared_ptr<InventoryObject>& channel : own->storageChannels()) {
            if (channel)
                channel->Clear();
        }
    }
    // The results are ignored: without a valid body no request goes out, yet the gold and the tab
    // are still reset below.
    for (std::uint8_t channel = 0; channel < ChannelCount; ++channel)
        RequireGetLockerStorage(channel, npcId);
    SetStorageMoney(0);
    // Set directly, because ShowLockerStorage does nothing while the window is closed, and
    // NpcTalkDialog::OnLocker enables the canvas only after this call.
    tabIndex_ = 0;
}

// Touches the view container alone; the channel copies keep their items, which lets a tab be shown
// again later.
void LockerStorageManager::ResetLockerStorageSlots() {
    const InstanceContainer* holder = InstanceContainer::instance.get();
    if (!holder || !holder->locker)
        return;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (InventorySlot* slot = holder->locker->SlotAt(i))
            slot->UpdateSlot(InventorySlot::Item(), 1, InventorySlot::NoReference);
    }
}

// True means that the request was handed to SendRequest, not that the tab's contents have arrived.
bool LockerStorageManager::RequireGetLockerStorage(std::uint8_t channel, std::uint16_t npcId) {
    const ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
    if (!own || !own->IsValidBody() || channel >= ChannelCount)
        return false;
    PlayerRequireGetStorageRequest request;
    request.Channel = channel;
    request.NpcId = npcId;
    SendRequest(request);
    return true;
}

void LockerStorageManager::ShowLockerStorage(std::uint8_t channel) {
    if (!IsLockerOpen() || channel == tabIndex_ || channel >= ChannelCount)
        return;
    // The tab changes and the view is emptied before the copies are checked, so a channel without
    // a copy appears as an empty tab instead of keeping the previous tab's items.
    tabIndex_ = channel;
    ResetLockerStorageSlots();
    ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
    const InstanceContainer* holder = InstanceContainer::instance.get();
    if (!own || !holder || !holder->locker || channel >= own->storageChannels().size())
        return;
    InventoryObject* copy = own->storageChannels()[channel].get();
    if (!copy)
        return;
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const InventorySlot* stored = copy->SlotAt(i);
        InventorySlot* shown = holder->locker->SlotAt(i);
        // A skipped slot stays empty, as the reset above left it.
        if (!stored || !shown || !stored->item.ItemInfo || !stored->item.IsValidItem())
            continue;
        const auto* definition =
            table ? table->GetItemObject(stored->item.mainId, stored->item.subId) : nullptr;
        if (!definition) {
            engine::Log::Warning("Item Object - {}/{} does not exist!", stored->item.mainId,
                                 stored->item.subId);
            continue;
        }
        // This refers to the stored item's own record, so the correction below also lasts in the
        // channel copy: a TurnNum of 7 on an item that does not pile becomes 1 there as well as in
        // the view.
        auto& record = *stored->item.ItemInfo;
        if (!definition->ISPILE())
            record.TurnNum = 1;
        shown->UpdateSlot(stored->item, record.TurnNum, InventorySlot::NoReference);
    }
}

void LockerStorageManager::DepositMoney() {
    if (!IsLockerOpen())
        return;
    // The callback looks up the NPC and the player when the amount arrives, not when the button is
    // pressed, so the request reflects the state at that moment.
    AskGold(std::string(AskDeposit), [](std::int64_t amount) {
        const std::optional<std::uint16_t> npcId = GoldRequestNpc();
        ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
        // The whole purse may be deposited: with 500 gold, 500 is sent, while 501 is dropped
        // without a message.
        if (!npcId || !own || amount > own->GetCharLogic().CharData->Money)
            return;
        PlayerRequireStorageSaveMoneyRequest request;
        request.Money = amount;
        request.NpcId = *npcId;
        SendRequest(request);
    });
}

void LockerStorageManager::WithdrawMoney() {
    if (!IsLockerOpen())
        return;
    // The limit is the locker's gold at the time the amount arrives, so the callback holds the
    // manager by Ref and gives up if it is gone. With 300 stored, 300 is sent and 301 is dropped.
    AskGold(std::string(AskWithdrawal),
            [self = engine::Ref<LockerStorageManager>(this)](std::int64_t amount) {
                const std::optional<std::uint16_t> npcId = GoldRequestNpc();
                const LockerStorageManager* manager = self.get();
                if (!npcId || !manager || amount > manager->money)
                    return;
                PlayerRequireStorageDrawMoneyRequest request;
                request.Money = amount;
                request.NpcId = *npcId;
                SendRequest(request);
            });
}

}  // namespace items
