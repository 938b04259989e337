/*
 * Plays the client through its own screens and checks that what it shows agrees with what the
 * server stores. Each test begins with PlayWith, which creates the character on the server, logs
 * in and records the ids and screen paths that the other helpers build on. Steps then tap and drag
 * by path, wait until the client shows the result, and read the server's character record or
 * locker. Waiting on the client comes first because a tap or drag takes effect only as the
 * play-through is stepped on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/playserver/locker.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "items/containers/instance_container.h"
#include "items/locker/locker_storage_manager.h"
#include "items/npc/npc_talk_dialog.h"
#include "tests/app/e2e/play_fixture.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/registry/unit_crow.h"

namespace {

using CharData = app::AccountStore::CharData;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;

const SNativeID Sword{1, 0}, Cap{2, 0};
constexpr std::uint16_t Trader = 30;  // Mira's definition

// Walks from the object up to the topmost parent, putting each name in front: an object C under B
// under A gives "C", then "B/C", then "A/B/C".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// Makes a new object on each call, so a placed item is never shared with another slot.
std::shared_ptr<ItemInfo> Item(SNativeID id) {
    return std::make_shared<ItemInfo>(id);
}

// A swordsman set up on the server with items and gold, then logged in and walked into the
// world through the client's screens; the steps use the HUD as a player would.
class InventoryPlayThrough : public fixtures::PlayThrough {
protected:
    // `fill` changes the character before it is stored, and so before the client logs in and reads
    // it. The function must run first in a test: until it has, the ids and paths below are empty.
    void PlayWith(const std::function<void(CharData&)>& fill) {
        ASSERT_FALSE(server.accounts().Register({"rowan", Password, "9911", "rowan@example.org"}));
        auto tokens = server.accounts().Login("rowan", Password);
        auto account = server.accounts().AccountOfToken(tokens->accessToken);
        CharData c;
        c.Name = "Rowan";
        c.Class = ZOR::Mobile::Enumerators::CharacterClassEnum::SwordsmanMale;
        c.Gender = ZOR::Mobile::Enumerators::GenderEnum::Male;
        c.Level = 1;
        c.HP = 120;
        c.MP = 60;
        c.SP = 60;
        c.Money = 1000;
        c.SaveMap = 2;
        c.StartMap = 2;
        c.StarGate = 1;
        // All 24 slots point to one and the same empty item, and the 7 worn slots to another.
        // `fill` has to replace a slot's pointer, as in `InventoryItemsData[0] = Item(Sword)`;
        // writing through the pointer would change every slot that shares it.
        c.InventoryItemsData.assign(24, std::make_shared<ItemInfo>());
        c.EquippedItemsData.assign(7, std::make_shared<ItemInfo>());
        fill(c);
        ASSERT_FALSE(server.accounts().CreateCharacter(account->userId, c));
        // Fetched again because the earlier account was read before the character existed, and the
        // new character's id is needed.
        account = server.accounts().AccountOfToken(tokens->accessToken);
        userId = account->userId;
        characterId = account->characters.at(0)->Id;

        OpenLogin();
        LogIn("rowan");
        EnterWorld(0, "Greenvale");
        // Hud() is part of the condition because the lines after it dereference the HUD; the
        // player being in view on the server does not show that the client has built it.
        ASSERT_TRUE(Within([&] {
            auto players = server.world().Players();
            return players.size() == 1 && players[0].inView && Hud();
        }));
        hud = PathOf(Hud()->gameObject());
        // Dialogs shared by several panels hang beside the HUD, under its parent, so they are
        // reached through `root` and not `hud`.
        root = PathOf(*Hud()->gameObject().parent());
        stepper.StepSeconds(1);
    }

    static ui::UIHUDFunctions* Hud() { return ui::UIHUDFunctions::Instance.get(); }
    std::shared_ptr<const CharData> Record() { return server.accounts().Character(characterId); }
    // An index past the end and a null entry both read as an empty id, so a check for an empty
    // slot also passes when the slot is not there at all.
    static SNativeID IdIn(const std::vector<std::shared_ptr<ItemInfo>>& list, std::size_t k) {
        return k < list.size() && list[k] ? list[k]->Id : SNativeID{};
    }
    // Takes a pointer to a member, so one helper reads the bag, the worn items or the locker. A
    // missing container, a missing slot and an invalid item all give the empty id, which lets
    // Within call it before the client has filled anything.
    static SNativeID ClientSlot(
        std::shared_ptr<items::InventoryObject> items::InstanceContainer::*container,
        std::size_t k) {
        auto* holder = items::InstanceContainer::instance.get();
        const auto* slot = holder && holder->*container ? (holder->*container)->SlotAt(k) : nullptr;
        if (!slot || !slot->item.IsValidItem())
            return SNativeID{};
        return SNativeID(static_cast<std::uint16_t>(slot->item.mainId),
                         static_cast<std::uint16_t>(slot->item.subId));
    }
    std::string Gold() { return ui.LabelText(hud + "/Gold"); }
    std::string InventoryView(int k) {
        return hud + "/Inventory/InventoryPanel/Slot" + std::to_string(k);
    }

    // Taps the trader in the world until her talk window opens.
    void TalkToTheTrader() {
        // Each pass first looks for the open window, then taps and returns false, so a tap's
        // success is seen on a later pass. The screen point is worked out anew each time, since
        // the camera or the trader may have moved; it lies one unit above her position to land on
        // the body.
        ASSERT_TRUE(Within([&] {
            if (auto* talk = items::NpcTalkDialog::instance.get(); talk && talk->NpcTalkOpen())
                return true;
            engine::Camera* camera = engine::Camera::main();
            for (auto* crow : engine::Object::FindObjectsOfType<world::UnitCrow>()) {
                if (crow->crowDataId.MainId != Trader || !camera)
                    continue;
                const engine::Vector3 at = camera->WorldToScreenPoint(crow->transform().position() +
                                                                      engine::Vector3{0, 1, 0});
                ui.TapAt({at.x, at.y});
            }
            return false;
        }));
    }
    // Taps the talk window's answer with that caption.
    void Answer(const std::string& caption) {
        // The tap waits until the search is over; if several labels carry the caption, the last
        // one found is used. There is no waiting here, so the answer must already be on show.
        engine::GameObject* found = nullptr;
        for (auto* button : engine::Object::FindObjectsOfType<engine::Button>()) {
            for (auto* label : button->gameObject().GetComponentsInChildren<engine::Label>()) {
                if (label->text() == caption)
                    found = &button->gameObject();
            }
        }
        ASSERT_NE(found, nullptr) << caption;
        ui.TapAt(ui.CenterOf(*found));
        stepper.StepFrames(2);
    }
    // The shared dialog's field filled and its yes pressed.
    void ConfirmAmount(const std::string& amount) {
        // Only the dialog is waited for; the caller has to wait for the effect of the confirmed
        // amount.
        ASSERT_TRUE(Within([&] { return Shown(root + "/Dialog/TextField"); }));
        TypeInto(root + "/Dialog/TextField", amount);
        ui.Tap(root + "/Dialog/Continue");
    }

    std::string userId;
    std::string characterId;
    std::string hud;
    std::string root;
};

TEST_F(InventoryPlayThrough, TheInventoryPanelPutsASwordIntoTheWeaponSlot) {
    PlayWith([](CharData& c) { c.InventoryItemsData[0] = Item(Sword); });
    // The drag needs an item to pick up, so the client must have received the bag first.
    ASSERT_TRUE(
        Within([&] { return ClientSlot(&items::InstanceContainer::inventory, 0) == Sword; }));

    ui.Tap(hud + "/Bag");
    ASSERT_TRUE(Within([&] { return Shown(InventoryView(0)); }));
    ui.Drag(InventoryView(0), hud + "/Equipment/EquipmentPanel/Slots/Equip1");

    ASSERT_TRUE(
        Within([&] { return ClientSlot(&items::InstanceContainer::equipment, 1) == Sword; }));
    EXPECT_FALSE(ClientSlot(&items::InstanceContainer::inventory, 0).IsValidNativeID());
    // Read once, without waiting: the server must already hold the move when the client shows it.
    const auto record = Record();
    EXPECT_EQ(IdIn(record->EquippedItemsData, 1), Sword);
    EXPECT_FALSE(IdIn(record->InventoryItemsData, 0).IsValidNativeID());
}

TEST_F(InventoryPlayThrough, BuyAndSellAtTheTraderThenKeepItemsAndGoldInHerLocker) {
    PlayWith([](CharData& c) { c.InventoryItemsData[0] = Item(Cap); });
    ASSERT_TRUE(Within([&] { return Gold() == "1,000"; })) << Gold();

    // Buying: the sword of her arms list, 120 gold.
    TalkToTheTrader();
    Answer("Show me your wares.");
    ASSERT_TRUE(Within([&] { return Shown(hud + "/NPC/ShopPanel/Slots/Shop0"); }));
    ui.Tap(hud + "/NPC/ShopPanel/Slots/Shop0");
    ASSERT_TRUE(Within([&] { return Shown(root + "/NpcModal/Proceed"); }));
    ui.Tap(root + "/NpcModal/Proceed");
    // The cap still fills slot 0, so the sword lands in slot 1; the price leaves 1000 - 120 = 880.
    ASSERT_TRUE(
        Within([&] { return ClientSlot(&items::InstanceContainer::inventory, 1) == Sword; }));
    ASSERT_TRUE(Within([&] { return Gold() == "880"; }));
    EXPECT_EQ(IdIn(Record()->InventoryItemsData, 1), Sword);
    EXPECT_EQ(Record()->Money, 880);

    // Selling: the cap dragged onto the shop, 10 gold.
    ui.Drag(InventoryView(0), hud + "/NPC/ShopPanel/Slots/Shop5");
    ASSERT_TRUE(Within([&] { return Shown(root + "/Dialog/Continue"); }));
    ui.Tap(root + "/Dialog/Continue");
    ASSERT_TRUE(Within([&] { return Gold() == "890"; }));
    EXPECT_FALSE(ClientSlot(&items::InstanceContainer::inventory, 0).IsValidNativeID());
    EXPECT_FALSE(IdIn(Record()->InventoryItemsData, 0).IsValidNativeID());
    EXPECT_EQ(Record()->Money, 890);

    // The locker: the sword and 200 gold in, then out again.
    ui.Tap(hud + "/Bag");
    TalkToTheTrader();
    Answer("Open my storage.");
    const std::string locker = hud + "/Locker";
    ASSERT_TRUE(Within([&] { return Shown(locker + "/LockerPanel/Slot0"); }));
    ui.Drag(InventoryView(1), locker + "/LockerPanel/Slot0");
    ASSERT_TRUE(Within([&] { return ClientSlot(&items::InstanceContainer::locker, 0) == Sword; }));
    ui.Tap(hud + "/Inventory/Deposit");
    ConfirmAmount("200");
    ASSERT_TRUE(Within([&] { return ui.LabelText(locker + "/Money") == "200"; }));
    EXPECT_EQ(Gold(), "690");
    app::Locker::Storage stored;
    // The storage is copied out inside the callback and checked after it has returned.
    server.world().WithFeature<app::Locker>([&](app::Locker& l) { stored = l.Stored(userId); });
    EXPECT_EQ(stored.money, 200);
    EXPECT_EQ(IdIn(stored.channels[0], 0), Sword);
    EXPECT_FALSE(IdIn(Record()->InventoryItemsData, 1).IsValidNativeID());

    // Slot 3 differs from slot 1, where the sword lay before, so the check shows that the slot it
    // is dropped on decides where it goes.
    ui.Drag(locker + "/LockerPanel/Slot0", InventoryView(3));
    ASSERT_TRUE(
        Within([&] { return ClientSlot(&items::InstanceContainer::inventory, 3) == Sword; }));
    ui.Tap(locker + "/Withdraw");
    ConfirmAmount("200");
    // The gold is back where it stood before the deposit: 890 - 200 = 690, then 690 + 200 = 890.
    ASSERT_TRUE(Within([&] { return Gold() == "890"; }));
    EXPECT_EQ(ui.LabelText(locker + "/Money"), "0");
    server.world().WithFeature<app::Locker>([&](app::Locker& l) { stored = l.Stored(userId); });
    EXPECT_EQ(stored.money, 0);
    EXPECT_FALSE(IdIn(stored.channels[0], 0).IsValidNativeID());
    const auto record = Record();
    EXPECT_EQ(record->Money, 890);
    EXPECT_EQ(IdIn(record->InventoryItemsData, 3), Sword);
}

}  // namespace
