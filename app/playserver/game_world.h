#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/playserver/account_store.h"
#include "app/playserver/world_data.h"
#include "app/playserver/world_feature.h"
#include "app/playserver/world_state.h"
#include "engine/math/vector.h"
#include "models/constants/game_define.h"
#include "net/frame_cutter.h"
#include "net/union_message_codec.h"
#include "protocol/messages/responses/drop_responses.h"
#include "tests/standins/game_server_standin.h"

namespace app {

// The play server's game server: validates logins against the accounts, sends world entry,
// keeps the sample data's monsters and NPCs, moves the monsters, relays players to one another
// and carries chat. One thread runs the world; the socket thread only cuts and decodes frames.
class GameWorld {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    using Log = std::function<void(const std::string&)>;
    static constexpr std::int32_t MaxClient = 100;

    struct Options {
        std::uint16_t port = 0;  // 0: the system chooses
        double stepSeconds = 0.05;
        double monsterWalkSeconds = 4.0;
        // How long after a change of a trade offer agreeing is refused.
        double tradeAgreeBlockSeconds = ZOR::Mobile::Constants::GameDefine::TradeBlockTime;
        bool monsterStrikes = true;    // off: monsters never strike back
        std::uint32_t combatSeed = 0;  // 0: a fresh seed for each world
    };
    using PlayerRecord = app::PlayerRecord;
    using CrowRecord = app::CrowRecord;
    using Session = app::PlaySession;
    using Crow = app::PlayCrow;

    GameWorld(AccountStore& accounts, const WorldData& data, Options options, Log log);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    std::uint16_t port() const { return server_->port(); }
    std::vector<PlayerRecord> Players() const;
    std::vector<CrowRecord> Crows() const;
    // Every chat line the server carried, as "<sender>: <message>".
    std::vector<std::string> ChatLines() const;

    // Runs `use` on the world's feature of type F under the world's lock (tests and tools);
    // false when there is none.
    template <class F, class Use>
    bool WithFeature(Use use) {
        std::lock_guard lock(mutex_);
        for (auto& feature : features_) {
            if (auto* typed = dynamic_cast<F*>(feature.get())) {
                use(*typed);
                return true;
            }
        }
        return false;
    }

    // For the features, on the world thread (they run under the world's lock).
    void Send(const Session& to, const IMessageData& message);
    void SendToMap(std::uint16_t map, const IMessageData& message, const Session* except);
    std::map<std::size_t, Session>& sessions() { return sessions_; }
    std::vector<Crow>& crows() { return crows_; }
    Session* FindSession(std::uint16_t clientId);
    const WorldData& data() const { return data_; }
    const Options& options() const { return options_; }
    // Monsters strike back unless switched off (tests switch them off while the world runs).
    bool monsterStrikes() const { return monsterStrikes_; }
    void SetMonsterStrikes(bool on) { monsterStrikes_ = on; }
    AccountStore& accounts() { return accounts_; }
    void Note(const std::string& line) const { log_(line); }
    // A monster coming into view as it stands now.
    static ZOR::Mobile::Server::Shared::Models::Responses::DropMobResponse CrowDrop(
        const Crow& crow);

private:
    struct Event {
        std::size_t connection = 0;
        std::shared_ptr<IMessageData> message;  // none: the connection ended
    };

    // Socket thread.
    void OnReceived(std::size_t connection, std::span<const std::uint8_t> bytes);
    void Push(Event event);

    // World thread.
    void Run();
    void Handle(Session& session, const IMessageData& message);
    void Validate(Session& session, const IMessageData& message);
    void EnterView(Session& session);
    void LeaveView(Session& session);
    void MoveToMap(Session& session, std::uint16_t gateId);
    void Chat(Session& session, const IMessageData& message);
    void WalkMonsters();
    void AddFeatures();
    void End(std::size_t connection);
    std::uint16_t FreeClientId() const;

    AccountStore& accounts_;
    const WorldData& data_;
    Options options_;
    std::atomic<bool> monsterStrikes_;
    Log log_;
    net::UnionMessageCodec codec_;

    // The inbox has a lock of its own: the world thread holds mutex_ while it waits for the
    // socket thread's writes, and the socket thread must still be able to queue.
    std::mutex inboxMutex_;
    std::condition_variable wake_;
    std::vector<Event> inbox_;
    bool stopping_ = false;

    mutable std::mutex mutex_;  // the world: sessions, crows, chat lines
    std::map<std::size_t, Session> sessions_;
    std::vector<Crow> crows_;
    std::vector<std::string> chatLines_;
    std::vector<std::unique_ptr<WorldFeature>> features_;

    std::map<std::size_t, std::unique_ptr<net::FrameCutter>> cutters_;  // socket thread only
    std::thread thread_;
    // Last: it goes first, so no socket callback outlives what it touches.
    std::unique_ptr<standins::GameServerStandin> server_;
};

}  // namespace app
