/*
 * Checks chat and trade between a player driven through the client's widgets and a second one on
 * the wire. Both characters are written into the server's account store first, with known items
 * and gold, so the results can be worked out exactly. Rowan must be in the world before Bram
 * joins, and the trade then moves through invitation, offers, locks and agreements. Nearly every
 * step waits for its effect on the other side before the next begins, and the end state is
 * compared in the client, in Bram's messages and in the server's records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "items/containers/instance_container.h"
#include "items/trade/trade_manager.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/trade_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/e2e/play_fixture.h"
#include "tests/app/playserver/wire_player.h"
#include "ui/chat/head_chat_display.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit_position.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::Server::Shared::Enums::ChatType;

// The cap starts with Rowan alone, while both players carry draughts, so the exchange is visible
// in each inventory.
const SNativeID Cap{2, 0};
const SNativeID Draught{3, 0};
constexpr const char* Hud = "UIGameplay(Clone)/HUD/";
constexpr const char* Dialog = "UIGameplay(Clone)/Dialog/";

class TradeChatTest : public fixtures::PlayThrough {
protected:
    // The validation request needs both ids, and the character id also finds the server's record
    // after the trade.
    struct Made {
        std::string userId;
        std::string characterId;
    };
    // The slot is an index into the 24 inventory entries that MakeCharacter creates, so it must be
    // below 24. The count ends up in the item's TurnNum.
    struct Carried {
        std::size_t slot;
        SNativeID id;
        std::uint16_t count;
    };
    // An account with one character standing at `x` in the first map, carrying `items`.
    Made MakeCharacter(const std::string& user, const std::string& name, float x,
                       const std::vector<Carried>& items, std::int64_t money) {
        EXPECT_FALSE(server.accounts().Register({user, Password, "1234", user + "@example.org"}));
        // Logging in yields a token, and the token leads to the account with the user id that the
        // server chose.
        auto account =
            server.accounts().AccountOfToken(server.accounts().Login(user, Password)->accessToken);
        app::AccountStore::CharData c;
        c.Name = name;
        c.Class = ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale;
        c.Level = 1;
        c.HP = 120;
        c.Money = money;
        c.SaveMap = 2;
        c.SavePosX = x;
        // Each place gets an empty item of its own. With one object shared by all places, filling
        // one slot would change every other slot too.
        for (int k = 0; k < 7; ++k)
            c.EquippedItemsData.push_back(std::make_shared<ItemInfo>());
        for (int k = 0; k < 24; ++k)
            c.InventoryItemsData.push_back(std::make_shared<ItemInfo>());
        // For example, {1, Draught, 5} turns the second inventory entry into five draughts and
        // leaves the others empty.
        for (const auto& carried : items) {
            c.InventoryItemsData[carried.slot]->Id = carried.id;
            c.InventoryItemsData[carried.slot]->TurnNum = carried.count;
        }
        EXPECT_FALSE(server.accounts().CreateCharacter(account->userId, c));
        // The account is fetched again to include the new character, whose id is read from the
        // last entry.
        account =
            server.accounts().AccountOfToken(server.accounts().Login(user, Password)->accessToken);
        return {account->userId, account->characters.back()->Id};
    }
    // The UI client's player, entered through the login and character screens.
    void EnterAsRowan() {
        // The account has to exist before the login, and its single character is the one in slot
        // 0. Rowan starts with a cap in slot 0, five draughts in slot 1 and 1000 gold.
        rowan = MakeCharacter("rowan", "Rowan", 0, {{0, Cap, 1}, {1, Draught, 5}}, 1000);
        OpenLogin();
        LogIn("rowan");
        EnterWorld(0, "Greenvale");
        ASSERT_TRUE(Within([&] {
            auto players = server.world().Players();
            return players.size() == 1 && players[0].inView;
        }));
    }
    // The second player, on the wire, a few steps away.
    void EnterBram() {
        // Bram stands 6 units along x from Rowan, with three draughts in slot 0 and 50 gold.
        bram = MakeCharacter("bram", "Bram", 6, {{0, Draught, 3}}, 50);
        peer = std::make_unique<fixtures::WirePlayer>(server.gamePort());
        Req::ValidationRequest validation;
        validation.UserId = bram.userId;
        validation.Password = std::string(Password);
        validation.CharId = bram.characterId;
        peer->Send(validation);
        ASSERT_TRUE(Within([&] { return !peer->Received<Res::ValidationResponse>().empty(); }));
        // This is the id under which the client's player handler lists Bram, so it is kept for the
        // wait below and for TapOnBram.
        bramId = peer->Received<Res::ValidationResponse>()[0]->ClientId;
        peer->Send(Req::RequiredReadyRequest{});
        ASSERT_TRUE(Within([&] {
            auto* handler = world::PlayerHandler::Instance.get();
            world::Unit* unit = handler ? handler->GetPlayer(bramId) : nullptr;
            // The unit alone is not enough: TapOnBram needs a body on the screen, so the avatar is
            // awaited as well.
            return unit && unit->Avatar();
        }));
    }
    // Reads the lines of the first chat tab as the player sees them. Each line is an object whose
    // first child holds the label, so a change to that layout must be followed here. Without a
    // chat container the result is empty, which lets Logged be polled early.
    static std::vector<std::string> ChatLog() {
        std::vector<std::string> lines;
        engine::GameObject* tabs =
            engine::GameObject::FindWithTag(ui::HeadChatDisplay::ChatContainerTag);
        engine::GameObject* general = tabs ? tabs->GetChild(0) : nullptr;
        for (std::size_t i = 0; general && i < general->childCount(); ++i) {
            auto* label = general->GetChild(i)->GetChild(0)->GetComponent<engine::Label>();
            // Without the markup, the expected lines need not name the colours or styles around
            // them.
            lines.push_back(engine::StripMarkup(label->text()));
        }
        return lines;
    }
    // The whole line has to match, channel and sender included, as in "[Whisper]Bram: just you".
    static bool Logged(const std::string& line) {
        auto lines = ChatLog();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // An empty slot, a missing slot and a missing inventory all give the same pair of a default id
    // and 0, so a test compares values and needs no null checks.
    static std::pair<SNativeID, std::int32_t> ClientSlot(std::size_t index) {
        auto* holder = items::InstanceContainer::instance.get();
        const items::InventorySlot* slot =
            holder && holder->inventory ? holder->inventory->SlotAt(index) : nullptr;
        if (!slot || !slot->item.IsValidItem())
            return {SNativeID{}, 0};
        // The client's ids are narrowed to 16 bits to match the type that the tests compare with.
        return {SNativeID{static_cast<std::uint16_t>(slot->item.mainId),
                          static_cast<std::uint16_t>(slot->item.subId)},
                slot->amount};
    }
    // The server's counterpart of ClientSlot, read from the stored character, which must exist.
    // The count of an empty entry is reported as 0 whatever TurnNum holds, and an index past the
    // end throws.
    std::pair<SNativeID, std::uint16_t> ServerSlot(const Made& who, std::size_t index) {
        const auto c = server.accounts().Character(who.characterId);
        const auto& entry = c->InventoryItemsData.at(index);
        return {entry->Id, entry->Id.IsValidNativeID() ? entry->TurnNum : std::uint16_t{0}};
    }
    // Being shown is not enough for a tap to count: the button must also be enabled and
    // interactable. The widget must already exist when this is called.
    bool Usable(const std::string& path) {
        auto* button = ui.Get(path).GetComponent<engine::Button>();
        return button && button->enabled() && button->IsInteractable();
    }
    // Taps the other player's body where the camera sees it, as a player picks a target.
    void TapOnBram() {
        // EnterBram must have finished, since the unit is used without a null check.
        auto* handler = world::PlayerHandler::Instance.get();
        world::Unit* unit = handler->GetPlayer(bramId);
        engine::Vector3 body = world::PositionOf(*unit);
        // Aims one unit above Bram's position, at the body and not at the ground by his feet.
        body.y += 1.0f;
        // An eye looking at Bram: the map's own camera follows Rowan and need not see him.
        engine::Camera* camera = engine::Camera::main();
        // The eye is made on the first call and found again by its name on later ones, so this can
        // be called in a polling loop. The map's camera is switched off so that the eye becomes
        // the main camera.
        if (!camera || camera->gameObject().name() != "Eye") {
            if (camera)
                camera->SetEnabled(false);
            auto* rig = engine::GameObject::Create("Eye");
            rig->SetTag("MainCamera");
            // The eye stands 8 units above the aimed point and 12 behind it, about 14.4 units
            // away, and is turned to face it.
            rig->transform().SetPosition({body.x, body.y + 8.0f, body.z - 12.0f});
            rig->transform().LookAt(body);
            camera = rig->AddComponent<engine::Camera>();
        }
        // Worked out anew on each call, so the tap follows the body if it has moved.
        const engine::Vector3 seen = camera->WorldToScreenPoint(body);
        ui.TapAt({seen.x, seen.y});
    }

    // Empty until EnterAsRowan and EnterBram fill them.
    Made rowan, bram;
    std::uint16_t bramId = 0;
    // Members of a derived class are destroyed before those of its base, so this connection ends
    // while the server still exists.
    std::unique_ptr<fixtures::WirePlayer> peer;
};

TEST_F(TradeChatTest, TwoPlayersChatBothWays) {
    EnterAsRowan();
    EnterBram();
    ui.Tap(std::string(Hud) + "OpenChat");
    TypeInto(std::string(Hud) + "ChatSection/ChatInput", "hello Bram");
    ui.Tap(std::string(Hud) + "ChatSection/Send");
    ASSERT_TRUE(Within([&] { return !peer->Received<Res::GeneralChatResponse>().empty(); }));
    const auto* heard = peer->Received<Res::GeneralChatResponse>()[0];
    EXPECT_EQ(heard->SenderName, "Rowan");
    EXPECT_EQ(heard->Message, "hello Bram");
    EXPECT_EQ(heard->ChatType, ChatType::General);
    // The server's own chat record joins the sender and the message into one line.
    const auto said = server.world().ChatLines();
    EXPECT_NE(std::find(said.begin(), said.end(), "Rowan: hello Bram"), said.end());
    // The own line shows once, from the client's own echo.
    const auto shown = ChatLog();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "[General]Rowan: hello Bram"), 1);

    Req::GeneralChatRequest answer;
    // The tags must reach the screen as plain letters. ChatLog strips real markup, so finding them
    // in its line shows that the client did not treat them as formatting.
    answer.Message = std::string("hi <b>Rowan</b>");
    answer.ChatType = ChatType::General;
    answer.TargetName = std::string();
    peer->Send(answer);
    ASSERT_TRUE(Within([&] { return Logged("[General]Bram: hi <b>Rowan</b>"); }));

    Req::GeneralChatRequest whisper = answer;
    whisper.Message = std::string("just you");
    whisper.ChatType = ChatType::Whisper;
    // A whisper names its receiver, and Rowan is the name of the client's character.
    whisper.TargetName = std::string("Rowan");
    peer->Send(whisper);
    ASSERT_TRUE(Within([&] { return Logged("[Whisper]Bram: just you"); }));
    // Two more messages have made the round trip by now, so a late copy of Rowan's line from the
    // server would have raised the count to 2.
    auto lines = ChatLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[General]Rowan: hello Bram"), 1);
}

TEST_F(TradeChatTest, TheUiClientTradesAnItemAndGoldWithASecondPlayer) {
    EnterAsRowan();
    EnterBram();

    // The HUD fills in once the character's data has arrived, so this wait also comes before the
    // look at the inventory. The label groups thousands with a comma.
    ASSERT_TRUE(Within([&] { return ui.LabelText(std::string(Hud) + "Gold") == "1,000"; }));
    EXPECT_EQ(ClientSlot(0), std::pair(Cap, std::int32_t{1}));

    // Picking Bram as the target shows the target panel; its trade button invites him.
    ASSERT_TRUE(Within([&] {
        // The tap is repeated on every pass until the target panel appears, since a single one may
        // miss the body.
        TapOnBram();
        return Shown(std::string(Hud) + "TargetInfo/Trade");
    }));
    ui.Tap(std::string(Hud) + "TargetInfo/Trade");
    ASSERT_TRUE(Within([&] { return !peer->Received<Res::PlayerTradeTargetResponse>().empty(); }));
    Req::PlayerTradeTargetAnswerRequest yes;
    // The answer returns the inviter's id from the invitation, which ties it to Rowan's request.
    yes.MasterId = peer->Received<Res::PlayerTradeTargetResponse>()[0]->MasterId;
    yes.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
    peer->Send(yes);
    ASSERT_TRUE(Within([&] { return Shown(std::string(Hud) + "Trade"); }));
    EXPECT_EQ(ui.LabelText(std::string(Hud) + "Trade/TargetName"), "Bram");

    // The cap from the inventory into the first trade slot, then 300 gold through the dialog.
    ui.Drag(std::string(Hud) + "Inventory/InventoryPanel/Slot0",
            std::string(Hud) + "Trade/TradeBox/Slots/Offer0");
    // Bram's notice shows that the server has taken the offer, so the money step cannot overtake
    // it.
    ASSERT_TRUE(Within(
        [&] { return !peer->Received<Res::PlayerTradeItemRegistrationTargetResponse>().empty(); }));
    ui.Tap(std::string(Hud) + "Trade/Money");
    ASSERT_TRUE(Within([&] { return Shown(std::string(Dialog) + "TextField"); }));
    TypeInto(std::string(Dialog) + "TextField", "300");
    ui.Tap(std::string(Dialog) + "Continue");
    ASSERT_TRUE(
        Within([&] { return !peer->Received<Res::PlayerTradeMoneyTargetResponse>().empty(); }));
    EXPECT_EQ(peer->Received<Res::PlayerTradeMoneyTargetResponse>()[0]->Money, 300);
    // Rowan's own window must show the sum too, not just the message to Bram.
    ASSERT_TRUE(Within([&] { return ui.LabelText(std::string(Hud) + "Trade/MyMoney") == "300"; }));

    // Bram offers his draughts; both lock; each agrees once the agree block has run out.
    Req::PlayerTradeItemRegisterRequest draughts;
    // Bram's inventory slot 0, holding the three draughts, goes into trade slot 0. The request
    // carries no count, and the whole stack is expected to change hands.
    draughts.Index = 0;
    draughts.InventoryIndex = 0;
    peer->Send(draughts);
    // Waits until Rowan's client holds Bram's offer, so that the locks come after the last change.
    ASSERT_TRUE(Within([&] {
        auto* holder = items::InstanceContainer::instance.get();
        const items::InventorySlot* offered = holder->inventoryTradeClient->SlotAt(0);
        return offered && offered->item.IsValidItem();
    }));
    peer->Send(Req::PlayerTradeLockRequest{});
    // The lock and accept buttons take taps once the agree block after the last offer is over.
    const std::string lock = std::string(Hud) + "Trade/Lock";
    const std::string accept = std::string(Hud) + "Trade/Accept";
    ASSERT_TRUE(Within([&] { return Usable(lock); }));
    ui.Tap(lock);
    ASSERT_TRUE(Within([&] {
        // Bram is told of both locks, his own and Rowan's, hence two messages. Accept must also
        // have become usable before it is tapped.
        return peer->Received<Res::PlayerTradeLockTargetResponse>().size() == 2 && Usable(accept);
    }));
    ui.Tap(accept);
    // Bram agrees only after hearing that Rowan has, and his agreement completes the trade.
    ASSERT_TRUE(
        Within([&] { return !peer->Received<Res::PlayerTradeAgreeTargetResponse>().empty(); }));
    peer->Send(Req::PlayerTradeAgreeRequest{});

    // Both sides: the client's inventory, gold and chat line; the wire player's updates; the
    // server's records.
    ASSERT_TRUE(Within([&] { return Logged("Trade successfully! with 'Bram'"); }));
    // The cap has left slot 0 and the three draughts take its place. They are not added to the
    // five in slot 1, which the next check confirms.
    ASSERT_TRUE(Within([&] { return ClientSlot(0) == std::pair(Draught, std::int32_t{3}); }));
    EXPECT_EQ(ClientSlot(1), std::pair(Draught, std::int32_t{5}));
    // The result of this wait is ignored on purpose. The assertion that follows decides, and on
    // failure it prints the text that was really shown. The sum is 1000 - 300 = 700.
    Within([&] { return ui.LabelText(std::string(Hud) + "Gold") == "700"; });
    ASSERT_EQ(ui.LabelText(std::string(Hud) + "Gold"), "700");
    EXPECT_FALSE(Shown(std::string(Hud) + "Trade"));

    ASSERT_TRUE(
        Within([&] { return !peer->Received<Res::PlayerTradeCompleteTargetResponse>().empty(); }));
    EXPECT_EQ(peer->Received<Res::PlayerTradeCompleteTargetResponse>()[0]->Name, "Rowan");
    const auto* got = peer->Received<Res::PlayerInventoryInsertResponse>().at(0);
    ASSERT_TRUE(got->ItemSlot && got->ItemSlot->ItemInfo);
    EXPECT_EQ(got->ItemSlot->ItemInfo->Id, Cap);
    // Bram had 50 and receives 300, which makes 350.
    EXPECT_EQ(peer->Received<Res::PlayerUpdateMoneyResponse>().at(0)->Money, 350);

    // The stored characters must agree with what both players were told, so the trade is more than
    // a change on the screen.
    EXPECT_EQ(ServerSlot(rowan, 0), std::pair(Draught, std::uint16_t{3}));
    EXPECT_EQ(ServerSlot(bram, 0), std::pair(Cap, std::uint16_t{1}));
    EXPECT_EQ(server.accounts().Character(rowan.characterId)->Money, 700);
    EXPECT_EQ(server.accounts().Character(bram.characterId)->Money, 350);
}

}  // namespace
