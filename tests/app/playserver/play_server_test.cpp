/*
 * Runs a whole play server inside the test process and talks to it as clients do. Accounts and
 * characters are made directly in the server's account store, while validation, world entry, chat,
 * gates and game-master commands travel as messages to the game port. A test usually gets a Player
 * from Account, turns it into a connected peer with InWorld, sends requests and waits with
 * Eventually until the effect shows. Effects are read from the messages a peer has received, from
 * the server's world or from the log lines the fixture gathers. The last test needs no server and
 * checks how command-line options are parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/playserver/play_server.h"
#include "app/playserver/play_server_options.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/playserver/wire_player.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Server::Shared::Enums::ChatType;
using Status = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;
using fixtures::Eventually;
using fixtures::WirePlayer;

// One password for the accounts made here, so that a single search through the log can tell
// whether it was written out.
constexpr const char* Password = "pw-Secret9";

// GoogleTest builds a new fixture for each test, so accounts, players in the world and log lines
// do not carry over from one test to the next.
class PlayServerTest : public ::testing::Test {
protected:
    static app::PlayServer::Options Options() {
        app::PlayServer::Options o;
        o.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
        // This is a user name, not a character name: the game-master test registers the user gm,
        // whose character is called Keeper.
        o.gameMasters = {"gm"};
        return o;
    }
    // The two ids a client must present to validate; both are given out by the account store, so
    // they are known only after Account has run.
    struct Player {
        std::string userId;
        std::string characterId;
    };
    // Register and CreateCharacter give back an error text, or nothing on success, which is why
    // success is an EXPECT_FALSE here.
    Player Account(const std::string& user, const std::string& name) {
        EXPECT_FALSE(server.accounts().Register({user, Password, "1234", user + "@example.org"}));
        auto tokens = server.accounts().Login(user, Password);
        auto account = server.accounts().AccountOfToken(tokens->accessToken);
        app::AccountStore::CharData character;
        character.Name = name;
        // The characters share one starting map, which the tests that expect players to see each
        // other depend on.
        character.SaveMap = 2;
        EXPECT_FALSE(server.accounts().CreateCharacter(account->userId, character));
        // Looked up again because the first lookup came before the character existed, and its id
        // is read from the account's list.
        account = server.accounts().AccountOfToken(tokens->accessToken);
        return {account->userId, account->characters.at(0)->Id};
    }
    std::unique_ptr<WirePlayer> Connect() {
        return std::make_unique<WirePlayer>(server.gamePort());
    }
    // Use a new peer for each call: the wait is met by any validation answer already received, so
    // a second call on the same peer could return the earlier status.
    static Status Validate(WirePlayer& peer, const std::string& userId, const std::string& password,
                           const std::string& characterId) {
        Req::ValidationRequest request;
        request.UserId = userId;
        request.Password = password;
        request.CharId = characterId;
        peer.Send(request);
        EXPECT_TRUE(Eventually([&] { return !peer.Received<Res::ValidationResponse>().empty(); }));
        auto answers = peer.Received<Res::ValidationResponse>();
        // Without an answer the expectation above has already failed; the fallback is a status
        // that no test here expects, so it cannot pass for a right result.
        return answers.empty() ? Status::UserStorageCannotLoad : answers.back()->Status;
    }
    // Validation has to succeed before the ready request is sent. The peer is returned without
    // waiting for the server to act on that request, so a test that depends on the player being in
    // the world must wait for a sign of it.
    std::unique_ptr<WirePlayer> InWorld(const Player& player) {
        auto peer = Connect();
        EXPECT_EQ(Validate(*peer, player.userId, Password, player.characterId), Status::Success);
        peer->Send(Req::RequiredReadyRequest{});
        return peer;
    }
    static Req::GeneralChatRequest Line(const std::string& text, ChatType type,
                                        const std::string& target = "") {
        Req::GeneralChatRequest r;
        r.Message = text;
        r.ChatType = type;
        r.TargetName = target;
        return r;
    }
    // Gives the lines as "sender: text" in the order received, with an empty string for a part the
    // message left out.
    static std::vector<std::string> Heard(WirePlayer& peer) {
        std::vector<std::string> lines;
        for (const auto* m : peer.Received<Res::GeneralChatResponse>())
            lines.push_back(m->SenderName.value_or("") + ": " + m->Message.value_or(""));
        return lines;
    }
    // Returns a copy made under the lock, so a test can walk through it while the server goes on
    // logging.
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return log;
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    // Declared after the mutex and the lines because members are built in order and destroyed in
    // reverse: the callback finds both from the server's first line to its last.
    app::PlayServer server{Options(), [this](const std::string& line) {
                               std::lock_guard lock(logMutex);
                               log.push_back(line);
                           }};
};

// Names are expected to match without regard to case: ROWAN collides with the user rowan, Rowan
// logs in to the same account, and the character rowan collides with Rowan.
TEST_F(PlayServerTest, AccountsKeepNoPasswordAndRefuseDuplicatesAndWrongPasswords) {
    auto rowan = Account("rowan", "Rowan");
    EXPECT_EQ(server.accounts().Register({"ROWAN", "other", "1", ""}), "Username is already taken");
    EXPECT_FALSE(server.accounts().Login("rowan", "wrong"));
    EXPECT_FALSE(server.accounts().Login("nobody", Password));
    EXPECT_TRUE(server.accounts().Login("Rowan", Password));
    EXPECT_FALSE(server.accounts().CheckPassword(rowan.userId, "wrong"));
    app::AccountStore::CharData twin;
    twin.Name = "rowan";
    EXPECT_EQ(server.accounts().CreateCharacter(rowan.userId, twin),
              "Character name is already taken");
}

// Each attempt has a connection of its own. The third peer must stay open while the fourth tries,
// since it is what makes the account already online.
TEST_F(PlayServerTest, ValidationRefusesWrongPasswordsForeignCharactersAndASecondLogin) {
    auto rowan = Account("rowan", "Rowan");
    auto bram = Account("bram", "Bram");
    auto first = Connect();
    EXPECT_EQ(Validate(*first, rowan.userId, "wrong", rowan.characterId), Status::InvalidUserCreds);
    auto second = Connect();
    EXPECT_EQ(Validate(*second, rowan.userId, Password, bram.characterId),
              Status::InvalidCharSelect);
    auto third = Connect();
    EXPECT_EQ(Validate(*third, rowan.userId, Password, rowan.characterId), Status::Success);
    auto fourth = Connect();
    EXPECT_EQ(Validate(*fourth, rowan.userId, Password, rowan.characterId), Status::AlreadyOnline);
    // Two refused peers came first, yet the first accepted one is expected to get id 1: a refusal
    // uses up no id.
    EXPECT_EQ(third->Received<Res::ValidationResponse>().at(0)->ClientId, 1);
    // By now the right password has gone over the wire three times, so a line that echoed it would
    // be found here.
    for (const auto& line : Log())
        EXPECT_EQ(line.find(Password), std::string::npos) << line;
}

TEST_F(PlayServerTest, WorldEntrySendsTheMapsCrowsAndTheOtherPlayers) {
    auto rowan = InWorld(Account("rowan", "Rowan"));
    ASSERT_TRUE(Eventually([&] { return !rowan->Received<Res::DropMobResponse>().empty(); }));
    const auto npc = rowan->Received<Res::DropMobResponse>().at(0)->Data;
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->MobId.MainId, 30);  // the trader of the first map

    // Bram enters only after Rowan has received the map's contents. This covers both directions:
    // the newcomer learns who is already there, and the one already there learns of the newcomer.
    auto bram = InWorld(Account("bram", "Bram"));
    ASSERT_TRUE(Eventually([&] { return !bram->Received<Res::DropPlayerDataResponse>().empty(); }));
    EXPECT_EQ(bram->Received<Res::DropPlayerDataResponse>().at(0)->Name, "Rowan");
    ASSERT_TRUE(
        Eventually([&] { return !rowan->Received<Res::DropPlayerDataResponse>().empty(); }));
    EXPECT_EQ(rowan->Received<Res::DropPlayerDataResponse>().at(0)->Name, "Bram");

    // Destroying the peer drops the connection without any request to leave; the server must
    // notice, tell Rowan and take Bram out of the world.
    bram.reset();
    ASSERT_TRUE(Eventually([&] { return !rowan->Received<Res::DropOutResponse>().empty(); }));
    EXPECT_EQ(server.world().Players().size(), 1u);
}

TEST_F(PlayServerTest, ChatReachesEveryoneAndAWhisperOnlyItsTarget) {
    auto rowan = InWorld(Account("rowan", "Rowan"));
    auto bram = InWorld(Account("bram", "Bram"));
    auto cora = InWorld(Account("cora", "Cora"));
    rowan->Send(Line("hello all", ChatType::General));
    bram->Send(Line("psst", ChatType::Whisper, "Cora"));
    // Rowan is not among the game masters, and none of the three lists below contains this line.
    // Bram's list does hold his own whisper, so a sender hears what he said.
    rowan->Send(Line("attention", ChatType::Announcement));
    ASSERT_TRUE(Eventually([&] { return Heard(*cora).size() == 2; }));
    EXPECT_EQ(Heard(*cora), (std::vector<std::string>{"Rowan: hello all", "Bram: psst"}));
    ASSERT_TRUE(Eventually([&] { return Heard(*bram).size() == 2; }));
    EXPECT_EQ(Heard(*bram), (std::vector<std::string>{"Rowan: hello all", "Bram: psst"}));
    EXPECT_EQ(Heard(*rowan), (std::vector<std::string>{"Rowan: hello all"}));
}

TEST_F(PlayServerTest, GameMasterCommandsAreRefusedToOtherAccounts) {
    auto rowan = InWorld(Account("rowan", "Rowan"));
    auto bram = InWorld(Account("bram", "Bram"));
    rowan->Send(Req::GameMasterRequests::GMKickAllUserRequest{});
    // A refusal leaves the number of players as it was, so there is no change to wait for; the log
    // line shows that the request was handled. It names the user, not the character.
    ASSERT_TRUE(Eventually([&] {
        auto log = Log();
        return std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l == "Game-master request from rowan refused.";
        });
    }));
    EXPECT_EQ(server.world().Players().size(), 2u);

    // Three players are in the world at this point; the command removes the other two and leaves
    // its sender.
    auto gm = InWorld(Account("gm", "Keeper"));
    gm->Send(Req::GameMasterRequests::GMKickAllUserRequest{});
    ASSERT_TRUE(Eventually([&] { return server.world().Players().size() == 1; }));
    EXPECT_EQ(server.world().Players().at(0).name, "Keeper");
}

TEST_F(PlayServerTest, AGateMovesThePlayerToTheMapItLeadsToAndAnUnknownGateIsRefused) {
    auto rowan = InWorld(Account("rowan", "Rowan"));
    Req::MoveToMapRequest unknown;
    unknown.GateId = 9;
    // Sent before the valid gate on the same connection, so an answer to it would make the count
    // below two instead of one.
    rowan->Send(unknown);
    Req::MoveToMapRequest gate;
    gate.GateId = 1;
    rowan->Send(gate);
    ASSERT_TRUE(Eventually([&] { return !rowan->Received<Res::MoveToMapResponse>().empty(); }));
    ASSERT_EQ(rowan->Received<Res::MoveToMapResponse>().size(), 1u);
    const auto* moved = rowan->Received<Res::MoveToMapResponse>().at(0);
    EXPECT_EQ(moved->MapId.MainId, 3);
    // Short of the far side's gate at (-90, 0, 0), so the arrival does not stand in it.
    EXPECT_FLOAT_EQ(moved->Position.x, -78.0f);
    EXPECT_EQ(server.world().Players().at(0).map, 3);
}

TEST(PlayServerOptionsTest, DefaultsMatchTheShippedAddressesAndBadValuesAreRefused) {
    auto o = app::PlayServerOptions::Parse({});
    EXPECT_EQ(o.server.apiPort, 8080);
    EXPECT_EQ(o.server.gamePort, 55334);
    // Port 0 must get through the range check; for a listening socket it means that the system
    // picks a free port.
    o = app::PlayServerOptions::Parse({"--api-port", "0", "--game-port", "0", "--game-master", "gm",
                                       "--client-data", "out", "--seconds", "2"});
    EXPECT_EQ(o.server.apiPort, 0);
    EXPECT_EQ(o.server.gameMasters, std::vector<std::string>{"gm"});
    EXPECT_EQ(o.clientData, "out");
    // In turn: a port above 65535, a port that is not a number, a negative duration and an option
    // that is not known.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--api-port", "70000"}, {"--game-port", "x"}, {"--seconds", "-1"}, {"--what"}})
        EXPECT_THROW(app::PlayServerOptions::Parse(args), std::invalid_argument);
}

}  // namespace
