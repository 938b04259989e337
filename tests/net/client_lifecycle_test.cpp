#include <stdexcept>

#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "tests/net/client_fixture.h"

namespace net::test {
namespace {

const Bytes kDisconnectFrame = {0x08, 0x00, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x02, 0x91, 0x02};

// Writes like the fake codec, except that one type cannot be encoded.
class FailingCodec final : public MessageCodec {
public:
    std::vector<std::uint8_t> Serialize(const IMessageData& message) const override {
        // The throw comes before the fake codec is asked, so no bytes exist for this type.
        if (message.Type() == EventTypesEnum::GeneralChatRequest)
            throw std::runtime_error("cannot encode");
        return fake_.Serialize(message);
    }
    std::shared_ptr<IMessageData> Deserialize(
        std::span<const std::uint8_t> payload) const override {
        return fake_.Deserialize(payload);
    }

private:
    FakeCodec fake_;
};

class ClientLifecycleTest : public ClientFixture {
protected:
    // SetUp makes this virtual call once the fixture is fully built, so the failing codec is in
    // place before a test connects.
    std::shared_ptr<const MessageCodec> Codec() override {
        return std::make_shared<FailingCodec>();
    }
};

TEST_F(ClientLifecycleTest, QuittingLogsAndLeavesTheServer) {
    ASSERT_TRUE(Connected());
    // Clearing first makes sure the line found below comes from quitting.
    log.Clear();
    engine::Application::Quit();
    stepper.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Disconnected"));
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    EXPECT_FALSE(client->socketReady);
    // After the close no more bytes can arrive, so the comparison sees the complete stream.
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    EXPECT_EQ(server.Received(0), kDisconnectFrame);
}

TEST_F(ClientLifecycleTest, DisablingLeavesTheServer) {
    ASSERT_TRUE(Connected());
    root->SetActive(false);
    // No frame is stepped in between: disabling the object must disconnect within the call itself.
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    EXPECT_EQ(server.Received(0), kDisconnectFrame);
    // Leaving on purpose must not show the player the disconnection dialog.
    EXPECT_EQ(modal->disconnectionModals, 0);
}

TEST_F(ClientLifecycleTest, TheClientSurvivesSceneLoads) {
    engine::SceneManager::Register("Elsewhere", [](engine::Scene) {});
    ASSERT_TRUE(Connected());
    engine::SceneManager::LoadScene("Elsewhere");
    stepper.Step();
    stepper.Step();
    // Stops here if the load destroyed the client, before the pointer is read below.
    ASSERT_TRUE(Client::Instance);
    EXPECT_EQ(Client::Instance.get(), client);
    EXPECT_EQ(client->Status, StatusEnum::Connected);
}

TEST_F(ClientLifecycleTest, AnEncodingFailureReachesTheCallerAndQueuesNothing) {
    ASSERT_TRUE(Connected());
    EXPECT_THROW(client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest)),
                 std::runtime_error);
    client->SendMessage(RawMessage(EventTypesEnum::PlayerTradeRequest,
                                   PayloadOf(EventTypesEnum::PlayerTradeRequest, 3)));
    // The stream must match exactly, so even one byte queued by the failed message would break
    // this. It also shows that the connection still works after the exception.
    EXPECT_TRUE(ServerReceives(0, Frame(PayloadOf(EventTypesEnum::PlayerTradeRequest, 3))));
}

}  // namespace
}  // namespace net::test
