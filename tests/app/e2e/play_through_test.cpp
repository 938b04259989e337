/*
 * Follows a new player from registration into the world, and checks that two players learn of each
 * other's coming and going. The first player is driven through the client's widgets, while the
 * second speaks the protocol straight to the same server. Results are compared across the server's
 * world, the client's player handler and the messages that the second player received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/e2e/play_fixture.h"
#include "tests/app/playserver/wire_player.h"
#include "ui/hud/player_statistics.h"
#include "world/registry/player_handler.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using Status = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;

class PlayThroughTest : public fixtures::PlayThrough {
protected:
    // A new player in the world, from registration on.
    void Play(const std::string& user, const std::string& name) {
        OpenLogin();
        RegisterAccount(user);
        LogIn(user);
        CreateCharacter(name);
        EnterWorld(0, "Greenvale");
        // A loaded map on the client does not yet mean that the server shows the player there.
        // Waiting for inView settles this before a second player joins and the count is no longer
        // 1.
        ASSERT_TRUE(Within([&] {
            auto players = server.world().Players();
            return players.size() == 1 && players[0].inView;
        }));
    }
    // A second player, set up on the server directly, standing in the same map.
    std::unique_ptr<fixtures::WirePlayer> SecondPlayer(const std::string& name) {
        // A true result stands for an error here, so false means that the account was made. The
        // same holds for CreateCharacter below.
        EXPECT_FALSE(server.accounts().Register({"bram", Password, "1234", "bram@example.org"}));
        auto tokens = server.accounts().Login("bram", Password);
        auto account = server.accounts().AccountOfToken(tokens->accessToken);
        app::AccountStore::CharData character;
        character.Name = name;
        character.Class = ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale;
        character.Level = 1;
        // Map 2 is where the server places Rowan after entering Greenvale, so both players share a
        // map.
        character.SaveMap = 2;
        EXPECT_FALSE(server.accounts().CreateCharacter(account->userId, character));
        // Read again because the first result was taken before the character existed, and its id
        // is needed for the validation.
        account = server.accounts().AccountOfToken(tokens->accessToken);
        auto peer = std::make_unique<fixtures::WirePlayer>(server.gamePort());
        Req::ValidationRequest validation;
        validation.UserId = account->userId;
        validation.Password = std::string(Password);
        validation.CharId = account->characters.at(0)->Id;
        peer->Send(validation);
        EXPECT_TRUE(Within([&] { return !peer->Received<Res::ValidationResponse>().empty(); }));
        EXPECT_EQ(peer->Received<Res::ValidationResponse>().at(0)->Status, Status::Success);
        // The order is fixed: the server first has to accept the account and character, and then
        // the player reports ready to enter.
        peer->Send(Req::RequiredReadyRequest{});
        return peer;
    }
};

TEST_F(PlayThroughTest, RegisterLogInCreateACharacterAndEnterTheWorld) {
    Play("rowan", "Rowan");

    const auto players = server.world().Players();
    EXPECT_EQ(players[0].name, "Rowan");
    EXPECT_EQ(players[0].map, 2);
    // The map's NPC is in the client's view, and the HUD shows the new character.
    ui::CharacterInformatics* gauges = nullptr;
    ASSERT_NO_FATAL_FAILURE(WaitForViewAndHud(gauges));

    // The password has been typed for registration and for login by now, so both logs have had
    // occasion to show it.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(Password), std::string::npos) << line.text;
    for (const auto& line : ServerLog())
        EXPECT_EQ(line.find(Password), std::string::npos) << line;
}

TEST_F(PlayThroughTest, TwoPlayersSeeEachOtherEnterAndLeave) {
    Play("rowan", "Rowan");
    auto peer = SecondPlayer("Bram");

    ASSERT_TRUE(Within([&] { return !peer->Received<Res::DropPlayerDataResponse>().empty(); }));
    EXPECT_EQ(peer->Received<Res::DropPlayerDataResponse>().at(0)->Name, "Rowan");
    // Bram is the second to join, and the client knows him by the id 2.
    ASSERT_TRUE(Within([] {
        auto* handler = world::PlayerHandler::Instance.get();
        return handler && handler->GetPlayer(2);
    }));
    EXPECT_EQ(world::PlayerHandler::Instance->GetPlayer(2)->charName, "Bram");

    // Destroying the wire player is how Bram leaves. The client must then forget him, and the
    // server must keep Rowan alone.
    peer.reset();
    ASSERT_TRUE(Within([] { return !world::PlayerHandler::Instance->GetPlayer(2); }));
    EXPECT_EQ(server.world().Players().size(), 1u);
}

}  // namespace
