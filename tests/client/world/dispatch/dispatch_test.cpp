/*
 * Checks how a message finds its handler by type, and what the world's core handlers do with it:
 * sign-in answers, players and mobs coming and going, chat, actions, moves and map changes. Two
 * tests work on the routing table itself, one by asking which rows are set and one by replacing
 * the rows with counters. The others feed real messages and then look at the handler's tables and
 * at the screen, chat, hud and log doubles. Ids out of range and unknown definitions are expected
 * to leave a log line and no entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "protocol/messages/messages.h"
#include "tests/client/world/world_fixture.h"
#include "ui/looks/i_player_equipment_client.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::GameModels::TargetInfoID;
using ZOR::Mobile::Server::Shared::Enums::ChatType;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;

// A message of any type, for the routing table alone.
struct AnyMessage final : ZOR::Mobile::Server::Shared::Interface::IMessageData {
    // The number is cast without a check, so a test can also send a type that is not in the
    // accepted list, such as 49.
    explicit AnyMessage(int t) : type(static_cast<EventTypesEnum>(t)) {}
    EventTypesEnum Type() const override { return type; }
    EventTypesEnum type;
};

// Each number may stand here only once. The counting test compares the length of this list with
// the number of different types reached, so a number listed twice would fail it.
constexpr int kAccepted[] = {3,  4,  6,  7,  9,  11, 13, 15, 17, 19,  20,  21,  22, 24, 26, 28,
                             29, 31, 34, 35, 36, 37, 38, 39, 40, 42,  45,  46,  47, 48, 50, 52,
                             53, 54, 55, 57, 58, 60, 61, 62, 63, 64,  66,  70,  78, 79, 80, 81,
                             82, 84, 85, 86, 87, 91, 92, 96, 97, 100, 104, 105, 106};
// The rows handled by the world core; the combat and item rows are set by their owners.
const std::set<int> kCoreRows = {3, 4, 7, 9, 11, 13, 15, 17, 24, 26, 28, 29, 31, 55};

// The rows set by the item handlers.
const std::set<int> kItemRows = [] {
    using namespace ZOR::Mobile::Server::Shared::Models::Responses;
    // Built from the messages' own MessageType constants, so a renumbered event moves its row
    // along. The accepted list above holds bare numbers, and the first test checks that the two
    // still agree.
    std::set<int> rows;
    for (EventTypesEnum t : {DropItemResponse::MessageType,
                             DropMoneyResponse::MessageType,
                             PlayerItemTakeResponse::MessageType,
                             PlayerPickupMoneyResponse::MessageType,
                             PlayerPickupItemResponse::MessageType,
                             PlayerInventoryInsertResponse::MessageType,
                             PlayerInventorySlotUpdateResponse::MessageType,
                             PlayerEquipmentSlotUpdateResponse::MessageType,
                             PlayerItemSlotReleaseResponse::MessageType,
                             PlayerItemSlotUpdateResponse::MessageType,
                             PlayerItemSlotFullUpdateResponse::MessageType,
                             PlayerRequireStorageItemResponse::MessageType,
                             PlayerUpdateMoneyResponse::MessageType,
                             PlayerRequireGetStorageResponse::MessageType,
                             PlayerRequireStorageUpdateMoneyResponse::MessageType,
                             ItemSlotUpdateResponse::MessageType,
                             PlayerGrindingResponse::MessageType,
                             PlayerTradeTargetResponse::MessageType,
                             PlayerTradeFeedBackResponse::MessageType,
                             PlayerTradeCancelTargetResponse::MessageType,
                             PlayerTradeMoneyTargetResponse::MessageType,
                             PlayerTradeItemRegistrationTargetResponse::MessageType,
                             PlayerTradeLockTargetResponse::MessageType,
                             PlayerTradeAgreeTargetResponse::MessageType,
                             PlayerTradeCompleteTargetResponse::MessageType})
        rows.insert(static_cast<int>(t));
    return rows;
}();

class Dispatch : public fixtures::World {};

TEST_F(Dispatch, CoreRowsHaveTheirHandlersAndSpawnFallsToTheDefault) {
    // The combat rows are checked by their own tests.
    for (const auto* rows : {&kCoreRows, &kItemRows}) {
        // Asks the table only whether a row exists; no handler runs here, so the messages need no
        // content.
        for (int type : *rows) {
            SCOPED_TRACE(type);
            EXPECT_TRUE(handler->routes().Has(static_cast<EventTypesEnum>(type)));
        }
    }
    // This type has no row of its own. Feeding it must therefore end in the default, which writes
    // the type's name to the log.
    EXPECT_FALSE(handler->routes().Has(EventTypesEnum::SpawnPlayerResponse));
    Feed(SpawnPlayerResponse{});
    EXPECT_TRUE(log.Contains("RESPONSE MESSAGE TYPE NOT REGISTERED! SpawnPlayerResponse"));
    // Every item row is a type the client accepts.
    for (int type : kItemRows)
        EXPECT_NE(std::find(std::begin(kAccepted), std::end(kAccepted), type), std::end(kAccepted))
            << type;
}

TEST_F(Dispatch, EveryAcceptedTypeReachesTheHandlerOfItsType) {
    // Counts messages by the type they carry. The counters hold a reference to this local map, so
    // the messages have to be run by the Step below, before the test body ends.
    std::map<int, int> reached;
    // Each accepted row gets a counter in place of its real handler, which would expect a message
    // with fields that AnyMessage does not have.
    for (int type : kAccepted)
        handler->routes().SetRaw(static_cast<EventTypesEnum>(type), [&reached](const auto& m) {
            ++reached[static_cast<int>(m->Type())];
        });
    for (int type : kAccepted) {
        net::ThreadManager::ExecuteOnMainThread(
            [type] { net::Client::OnMessageReceived(std::make_shared<AnyMessage>(type)); });
    }
    // 49 is not in the accepted list and got no counter. It is sent along with the others to show
    // that it is not counted under any key.
    net::ThreadManager::ExecuteOnMainThread(
        [] { net::Client::OnMessageReceived(std::make_shared<AnyMessage>(49)); });
    stepper.Step();
    // Equal sizes mean that no accepted type was lost on the way; the counts of 1 below mean that
    // none was delivered twice.
    EXPECT_EQ(reached.size(), std::size(kAccepted));
    for (auto [type, count] : reached)
        EXPECT_EQ(count, 1) << type;
    EXPECT_EQ(reached.count(49), 0u);
}

TEST_F(Dispatch, ValidationRefusalsShowTheirTexts) {
    struct Row {
        ValidationResponseStatus status;
        const char* shown;
    };
    // The texts are what the screens double records. The last row's words are the double's note
    // that the indicator was taken down, not a text for the player.
    const Row rows[] = {
        {ValidationResponseStatus::InvalidUserCreds, "Invalid User Credentials"},
        {ValidationResponseStatus::AlreadyOnline, "Account already logged in!"},
        {ValidationResponseStatus::InvalidCharSelect, "Invalid Character Select"},
        {ValidationResponseStatus::AlreadyDeleted, "Character Already Deleted"},
        {ValidationResponseStatus::AccountBlocked, "Account Blocked"},
        {ValidationResponseStatus::CharCannotLoad, "Character Cannot Load"},
        {ValidationResponseStatus::AccountNotVerified, "Account not Verified"},
        // Shows nothing but must not leave the busy indicator up.
        {ValidationResponseStatus::UserStorageCannotLoad, "busy hidden"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        // Emptied for each row, because the check below wants exactly one entry.
        screens->shown.clear();
        ValidationResponse m;
        m.Status = row.status;
        Feed(m);
        // Stops the test when nothing was shown, since the next line reads the first entry.
        ASSERT_EQ(screens->shown.size(), 1u);
        EXPECT_EQ(screens->shown[0], row.shown);
        // A refusal must leave the client id as the fixture set it. The message carries no id of
        // its own here, so an overwritten value would show.
        EXPECT_EQ(handler->clientId, 1);
    }
    // The status without a text for the player still leaves a trace in the log.
    EXPECT_TRUE(log.Contains("ValidationResponse => UserStorageCannotLoad"));
}

TEST_F(Dispatch, ValidationSuccessKeepsTheAnswerInTheRecord) {
    ValidationResponse m;
    m.Status = ValidationResponseStatus::Success;
    // Differs from the fixture's own id of 1, so the checks below cannot pass on the old value.
    m.ClientId = 7;
    m.MaxClient = 50;
    m.Position = {1, 2, 3};
    Feed(m);
    EXPECT_EQ(handler->clientId, 7);
    EXPECT_EQ(handler->maxPlayerClient, 50);
    // The answer lands in two places: the handler keeps the id and the limit of players, the
    // record keeps the unit id and the position.
    EXPECT_EQ(record->m_unitId, 7);
    EXPECT_EQ(record->m_position, (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(log.Contains("Client ID: 7"));
}

TEST_F(Dispatch, PlayersDropInAndOut) {
    DropPlayerDataResponse in;
    in.ClientId = 2;
    // The markup in the name tests two rules at once: the unit and its game object keep the name
    // as sent, while the feedback line on the hud must not contain a raw tag.
    in.Name = "<b>Bob</b>";
    in.Class = CharacterClassEnum::ArcherFemale;
    in.Position = {3, 0, 4};
    Feed(in);
    world::Unit* unit = handler->GetPlayer(2);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->charName, "<b>Bob</b>");
    // The message sets no character id here, and the unit then reads "0".
    EXPECT_EQ(unit->charId, "0");
    EXPECT_EQ(unit->gameObject().name(), "<b>Bob</b> - Client ID: 2");
    EXPECT_EQ(unit->transform().position(), (engine::Vector3{3, 0, 4}));
    auto* avatar = unit->GetComponent<doubles::RecordingAvatar>();
    ASSERT_NE(avatar, nullptr);
    // Only the first call is checked: the avatar has to be initialized before anything else is
    // done with it.
    EXPECT_EQ(avatar->calls.front(), "Initialize");
    ASSERT_EQ(hud->feedback.size(), 1u);
    // A find result of 0 means that the line starts with this text. The rest of the line is left
    // open apart from the check for raw tags.
    EXPECT_EQ(hud->feedback[0].find("[2] New Char: "), 0u);
    EXPECT_EQ(hud->feedback[0].find("<b>"), std::string::npos);

    // For an id other than the own one a disconnect takes the unit away. The own id is handled
    // differently, as a later test shows.
    DisconnectResponse out(2);
    Feed(out);
    EXPECT_EQ(handler->GetPlayer(2), nullptr);
}

// Stands in for the part that dresses a player. It is a component as well as the interface, so it
// can sit on the player's object and be found there as either.
class RecordingLook : public engine::Component, public ui::IPlayerEquipmentClient {
public:
    std::vector<std::string> dressed;
    void Initialize() override { dressed.push_back("init"); }
    void OnEquipItem(ZOR::Mobile::Enumerators::WearPositionEnum position,
                     const ZOR::Mobile::GameModels::ItemClient& item) override {
        // Written as position, colon and main id, so position 2 with item 102 would read "2:102".
        dressed.push_back(std::to_string(static_cast<int>(position)) + ":" +
                          std::to_string(item.ItemId.MainId));
    }
    bool HasWeapon() const override { return false; }
};

TEST_F(Dispatch, OnlyTheSevenEquipmentPositionsAreDressed) {
    // Registered before the message is fed, because the look must already be on the object when
    // the player is built from the template.
    engine::Resources::RegisterTemplate(
        "Prefabs/m_playerClient",
        engine::ObjectTemplate("m_playerClient",
                               [](engine::GameObject& o) { o.AddComponent<RecordingLook>(); }));
    DropPlayerDataResponse in;
    in.ClientId = 2;
    in.Class = CharacterClassEnum::BrawlerMale;
    in.EquippedItems.emplace();
    // Piece k has the main id 100 + k, so a recorded id tells which entry it came from. Entry 3 is
    // left empty, and entries 7 and 8 lie beyond the seven positions.
    for (std::uint16_t k = 0; k < 9; ++k) {
        ZOR::Mobile::GameModels::ItemClient piece;
        piece.ItemId = {static_cast<std::uint16_t>(100 + k), 0};
        in.EquippedItems->push_back(k == 3 ? std::nullopt : std::optional(piece));
    }
    Feed(in);
    // The templates are shared beyond this test, so a plain one is put back. It is done before the
    // first ASSERT, which could leave the test early and keep the recording one in place.
    engine::Resources::RegisterTemplate("Prefabs/m_playerClient",
                                        engine::ObjectTemplate("m_playerClient", nullptr));
    world::Unit* unit = handler->GetPlayer(2);
    ASSERT_NE(unit, nullptr);
    const auto& dressed = unit->GetComponent<RecordingLook>()->dressed;
    ASSERT_EQ(dressed.size(), 7u);  // init and positions 0 to 6 but the empty one
    EXPECT_EQ(dressed[0], "init");
    // The calls are "init" and then pieces 0, 1, 2, 4, 5 and 6, so index 6 holds the piece with id
    // 106. Only the part after the colon is compared.
    EXPECT_EQ(dressed[6].substr(dressed[6].find(':')), ":106");
    EXPECT_TRUE(log.Contains("9 equipped items for 7 positions"));
}

TEST_F(Dispatch, ADropInBeyondTheArrayIsIgnored) {
    // Sets the limit just below the id used next: 11 does not fit when the maximum is 10.
    handler->SetMaxPlayerClient(10);
    DropPlayerDataResponse in;
    in.ClientId = 11;
    in.Class = CharacterClassEnum::ArcherFemale;
    Feed(in);
    EXPECT_EQ(handler->PlayerCount(), 0u);
    EXPECT_TRUE(log.Contains("client id 11 is out of range"));

    DropMobResponse mob;
    // Data is optional and has to be created before its fields can be set.
    mob.Data.emplace();
    mob.Data->ClientId = 3000;
    Feed(mob);
    // Mobs have a range of their own; an id of 3000 is past it and must not make an entry.
    EXPECT_EQ(handler->CrowListCount(), 0u);
    EXPECT_TRUE(log.Contains("crow id 3000 is out of range"));
}

TEST_F(Dispatch, AnUnknownMobIdIsLoggedAndIgnored) {
    DropMobResponse mob;
    mob.Data.emplace();
    // This id is in range, so the missing definition for 99/1 is the one reason left to refuse the
    // mob.
    mob.Data->ClientId = 5;
    mob.Data->MobId = {99, 1};
    Feed(mob);
    EXPECT_EQ(handler->CrowListCount(), 0u);
    EXPECT_TRUE(log.Contains("no definition for"));
}

TEST_F(Dispatch, OwnDisconnectShowsTheDialogAndKeepsTheUnit) {
    AddOwn();
    // Carries the own id. The player is shown the dialog, and the unit has to stay in the
    // handler's table.
    Feed(DisconnectResponse(1));
    EXPECT_EQ(screens->shown, std::vector<std::string>{"disconnect dialog"});
    EXPECT_NE(handler->GetPlayer(1), nullptr);
}

TEST_F(Dispatch, DropOutStopsWhenTheCountExceedsTheEntries) {
    AddAvatar(2);
    AddCrow(9);
    AddCrow(10);
    DropOutResponse out;
    TargetInfoID player, mob;
    player.Crow = CrowType::CROWPC;
    player.Id = 2;
    mob.Crow = CrowType::CROWMOB;
    mob.Id = 9;
    out.ADD_CROW(player);
    out.ADD_CROW(mob);
    // Fixes the list at two entries while the count claims five. The handler has to stop at the
    // end of the list and still carry out the two entries that are there.
    out.sOUTID->resize(2);
    out.cNUM = 5;
    Feed(out);
    stepper.Step();
    EXPECT_EQ(handler->GetPlayer(2), nullptr);
    EXPECT_EQ(handler->GetCrow(9), nullptr);
    // Crow 10 is named by no entry, so it must survive; this tells a drop of the listed ids from a
    // sweep over the whole view.
    EXPECT_NE(handler->GetCrow(10), nullptr);
}

TEST_F(Dispatch, ChatLinesEscapeOutsideTextOnce) {
    struct Row {
        ChatType type;
        bool shout;
        const char* line;
    };
    // In the chat line "<" becomes "&lt;" and ">" stays, while the bubble text in brackets is
    // passed on raw. A shout and a whisper go to the log without a bubble. The announcement uses
    // 65535 in place of the sender's 4 and leaves the sender's name out.
    const Row rows[] = {
        {ChatType::General, true, "log [Shout]a&lt;i>: x &lt;b>|ORANGE"},
        {ChatType::General, false, "bubble 4 [x <b>] [General]a&lt;i>: x &lt;b>|DEFAULT"},
        {ChatType::Whisper, false, "log [Whisper]a&lt;i>: x &lt;b>|PRIVATE"},
        {ChatType::Party, false, "bubble 4 [x <b>] [Party]a&lt;i>: x &lt;b>|AQUAMARINE"},
        {ChatType::Guild, false, "bubble 4 [x <b>] [Guild]a&lt;i>: x &lt;b>|VIOLET"},
        {ChatType::Alliance, false, "bubble 4 [x <b>] [Alliance]a&lt;i>: x &lt;b>|HOTPINK"},
        {ChatType::School, false, "bubble 4 [x <b>] [Region]a&lt;i>: x &lt;b>|DARKTURQUOISE"},
        {ChatType::Announcement, false,
         "bubble 65535 [x <b>] [Announcement]:x &lt;b>|LIGHTSKYBLUE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        chat->lines.clear();
        GeneralChatResponse m;
        m.Message = "x <b>";
        m.SenderName = "a<i>";
        m.ClientId = 4;
        m.ChatType = row.type;
        m.IsShout = row.shout;
        Feed(m);
        ASSERT_EQ(chat->lines.size(), 1u);
        EXPECT_EQ(chat->lines[0], row.line);
    }
    chat->lines.clear();
    GeneralChatResponse unknown;
    // No row above has this type. The handler must skip it and not fall back to one of the known
    // channels.
    unknown.ChatType = static_cast<ChatType>(9);
    Feed(unknown);
    EXPECT_TRUE(chat->lines.empty());
}

TEST_F(Dispatch, ActionsReachTheirActors) {
    auto* own = AddOwn();
    auto* other = AddAvatar(2);
    auto* crow = AddCrow(3);
    // The own player is already dead, so the fall fed below must not replace that action.
    own->action = ActionEnums::GLAT_DIE;
    ActionResponse fall;
    fall.Action = ActionEnums::GLAT_FALLING;
    fall.ClientId = 1;
    fall.CrowType = CrowType::CROWPC;
    ActionResponse attack;
    attack.Action = ActionEnums::GLAT_ATTACK;
    attack.ClientId = 2;
    attack.CrowType = CrowType::CROWPC;
    ActionResponse mob;
    mob.Action = ActionEnums::GLAT_MOVE;
    mob.ClientId = 3;
    mob.CrowType = CrowType::CROWMOB;
    // Same id and action as the mob's message, only the kind differs. If it were taken for the
    // mob, the crow would record a second TurnAction.
    ActionResponse npc = mob;
    npc.CrowType = CrowType::CROWNPC;
    Feed(fall, attack, mob, npc);
    EXPECT_EQ(own->action, ActionEnums::GLAT_DIE);
    EXPECT_EQ(other->action, ActionEnums::GLAT_ATTACK);
    EXPECT_EQ(crow->calls, std::vector<std::string>{"TurnAction 1"});
}

TEST_F(Dispatch, MovesAndGaugesReachTheirActors) {
    auto* own = AddOwn();
    auto* other = AddAvatar(2);
    auto* crow = AddCrow(3);
    GoToPositionResponse go;
    go.ClientId = 2;
    PlayerMoveStateBroadcastResponse state;
    state.ClientId = 2;
    state.ActState = 1;
    MobGoToPositionResponse walk;
    walk.ClientId = 3;
    walk.ActState = 1;
    // This message carries no ClientId; it is about the own player. The broadcast further down
    // names the player it belongs to.
    UpdateStateResponse gauges;
    gauges.SHP = ZOR::Mobile::GameModels::PAData{40, 50};
    gauges.SMP.emplace();
    gauges.SSP.emplace();
    UpdateStateBroadcastResponse hp;
    hp.ClientId = 2;
    hp.SHP = ZOR::Mobile::GameModels::PAData{9, 10};
    Feed(go, state, walk, gauges, hp);
    // Three of the five messages are for player 2, and they arrive in the order in which they were
    // fed.
    EXPECT_EQ(other->calls, (std::vector<std::string>{"GoToPosition", "MoveState 1", "SetHP 9"}));
    // The ActState of 1 reaches the crow as its run flag and leaves no call in the list.
    EXPECT_TRUE(crow->run);
    EXPECT_EQ(crow->calls, std::vector<std::string>{"MoveToPosition"});
    EXPECT_EQ(own->calls, std::vector<std::string>{"UpdateGauges 40"});
}

TEST_F(Dispatch, MapMoveAndRebirthRunTheirOwnResetFirst) {
    auto* own = AddOwn();
    AddAvatar(2);
    MoveToMapResponse first;
    first.MapId = {3, 0};
    MoveToMapResponse second;
    second.MapId = {4, 0};
    // Both moves are handed over before the reset of the first can finish, so the second has to
    // wait its turn.
    Feed(first, second);
    EXPECT_EQ(handler->GetPlayer(2), nullptr);  // the reset's first step
    stepper.StepFrames(2);
    // After two more frames the reset is still under way, and the own player must not have been
    // moved yet.
    EXPECT_TRUE(own->calls.empty());
    stepper.StepFrames(3);
    // Five frames after the feed both moves have run, in the order received. The second neither
    // replaced the first nor overtook it.
    EXPECT_EQ(own->calls, (std::vector<std::string>{"MoveToMap 3", "MoveToMap 4"}));

    own->calls.clear();
    RebirthResponse rebirth;
    rebirth.HP = 12;
    Feed(rebirth);
    stepper.StepFrames(5);
    // A rebirth goes through the reset too, so it is looked for after the same five frames. The 12
    // is the HP from the message.
    EXPECT_EQ(own->calls, std::vector<std::string>{"Rebirth 12"});
}

}  // namespace
