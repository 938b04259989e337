/*
 * Runs the shared world of the play server on one thread fed by a queue. Bytes from a socket are
 * cut into frames and decoded in OnReceived, and Push queues the resulting messages in inbox_
 * under a small lock of its own. Run takes the queue in batches, holds mutex_ for the whole pass,
 * and lets Handle act on the sender's session, relay to the map or pass the message to the
 * features. A connection must validate before its other requests count, and a player is shown to
 * others from EnterView until LeaveView. A null message in the queue means that the connection
 * ended.
 */
#include "app/playserver/game_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "net/frame_writer.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/world_responses.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Server::Shared::Enums::ChatType;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
using Status = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;

template <class M>
const M* As(const GameWorld::IMessageData& message) {
    // The type tag decides the cast, so a mismatch gives null and the chain of tests in Handle
    // moves on to the next request type.
    return message.Type() == M::MessageType ? static_cast<const M*>(&message) : nullptr;
}

bool IsGameMasterRequest(EventTypesEnum type) {
    return type == EventTypesEnum::GMGenerateItemRequest ||
           type == EventTypesEnum::GMKickAllUserRequest;
}

// Where a player arrives through a gate: short of the gate, towards the map's middle, so the
// arrival does not stand in the gate's trigger.
engine::Vector3 ArrivalNear(const world::EditGate& gate) {
    // The step back follows the line from the gate to the map's origin and leaves the height
    // alone. A gate at (30, 0, 40) is 50 away, so with a step of 10 the arrival is (24, 0, 32).
    engine::Vector3 p = gate.gatePoint;
    const float distance = std::sqrt(p.x * p.x + p.z * p.z);
    float back = gate.genInterval ? static_cast<float>(gate.genInterval->min) : 10.0f;
    // A gate on the origin has no direction to step in, and the division below would be by zero.
    if (distance <= 0.0f)
        return p;
    // Capped so that a gate nearer than the step puts the arrival on the origin instead of past it
    // on the far side.
    back = std::min(back, distance);
    return {p.x - p.x / distance * back, p.y, p.z - p.z / distance * back};
}

}  // namespace

// The order of the body matters. Monsters and features are set up without a lock because no other
// thread exists yet. The server comes next, and its callbacks may queue events at once. The world
// thread starts last, since its answers go out through server_.
GameWorld::GameWorld(AccountStore& accounts, const WorldData& data, Options options, Log log)
    : accounts_(accounts),
      data_(data),
      options_(options),
      monsterStrikes_(options.monsterStrikes),
      log_(std::move(log)) {
    // Monsters and NPCs are numbered apart from players, so a crow and a player can share a
    // number; messages that name a target carry its CrowType as well. A spawn without a definition
    // uses up no number.
    std::uint16_t nextCrow = 1;
    for (const auto& [mainId, map] : data_.maps) {
        for (const auto& spawn : map.crows) {
            Crow crow;
            crow.definition = data_.FindCrow(spawn.crow);
            if (!crow.definition) {
                log_("No definition for the spawn '" + spawn.name + "'; left out.");
                continue;
            }
            crow.record.clientId = nextCrow++;
            crow.record.mobId = spawn.crow;
            crow.record.map = mainId;
            crow.record.position = spawn.genPos;
            crow.record.npc = crow.definition->crowType == CrowType::CROWNPC;
            crow.hp = crow.definition->hp;
            for (const auto& point : spawn.walkPoints)
                crow.walk.push_back(point.walkPoints);
            crows_.push_back(std::move(crow));
        }
    }
    standins::GameServerStandin::Listener listener;
    listener.received = [this](std::size_t connection, std::span<const std::uint8_t> bytes) {
        OnReceived(connection, bytes);
    };
    // The end of a connection goes through the same queue as its messages, so requests that
    // arrived before it are handled first.
    listener.closed = [this](std::size_t connection) { Push({connection, nullptr}); };
    AddFeatures();
    server_ = std::make_unique<standins::GameServerStandin>(options_.port, std::move(listener));
    thread_ = std::thread([this] { Run(); });
}

// The flag is set under the inbox lock because Run tests it under that lock; otherwise the wake-up
// could fall between the test and the wait. Joining here keeps server_ and the other members alive
// until the world thread has finished its pass. Events still queued are dropped.
GameWorld::~GameWorld() {
    {
        std::lock_guard lock(inboxMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// ---- socket thread ----

void GameWorld::OnReceived(std::size_t connection, std::span<const std::uint8_t> bytes) {
    // The cutter is kept for each connection, because a frame may begin in one read and end in a
    // later one.
    auto& cutter = cutters_[connection];
    if (!cutter)
        cutter = std::make_unique<net::FrameCutter>();
    try {
        // A read may be larger than the cutter's free space, so it goes in by pieces, and the free
        // space is asked for again after each piece is processed.
        while (!bytes.empty()) {
            auto space = cutter->FreeSpace();
            const std::size_t n = std::min(space.size(), bytes.size());
            std::copy_n(bytes.begin(), n, space.begin());
            bytes = bytes.subspan(n);
            cutter->ProcessReceivedData(
                static_cast<std::int32_t>(n), [&](std::span<const std::uint8_t> payload) {
                    std::shared_ptr<IMessageData> message;
                    // Caught inside the callback, so one bad frame is logged and skipped while the
                    // frames behind it in the same read are still cut.
                    try {
                        message = codec_.Deserialize(payload);
                    } catch (const std::exception& e) {
                        log_(std::string("A frame that does not decode: ") + e.what());
                    }
                    // A null message must not be queued: Run would take it for the end of the
                    // connection.
                    if (message)
                        Push({connection, std::move(message)});
                });
        }
    } catch (const net::FrameTooLongError&) {
        log_("Connection " + std::to_string(connection) + " sent a frame too long; ended.");
        // The exception has left the loop, so the rest of this read is dropped. The session ends
        // once the world thread reaches this event.
        Push({connection, nullptr});
    }
}

// The lock is released before the notification, so the woken world thread does not run straight
// into it.
void GameWorld::Push(Event event) {
    {
        std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(event));
    }
    wake_.notify_all();
}

// ---- world thread ----

void GameWorld::Run() {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto step = std::chrono::duration<double>(options_.stepSeconds);
    auto nextWalk = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(options_.monsterWalkSeconds));
    for (;;) {
        std::vector<Event> events;
        {
            std::unique_lock lock(inboxMutex_);
            // Wakes for a message or after one step, whichever is first. At 0.05 seconds an idle
            // world makes about 20 passes a second and a busy one more, so features must go by the
            // time they are given and not count passes.
            wake_.wait_for(lock, step, [this] { return stopping_ || !inbox_.empty(); });
            if (stopping_)
                return;
            // Swapping empties the inbox in one move, so the socket thread can go on queuing while
            // this batch is handled.
            events.swap(inbox_);
        }
        // Held to the end of the pass, so readers such as Players() see the world between passes
        // and not halfway through a request.
        std::lock_guard world(mutex_);
        for (auto& event : events) {
            if (!event.message) {
                End(event.connection);
                continue;
            }
            // A session begins with a connection's first message, not yet validated. Erasing
            // another session leaves this map entry where it is, which the game-master kick relies
            // on.
            auto [it, added] = sessions_.try_emplace(event.connection);
            it->second.connection = event.connection;
            try {
                // Nothing after this call may use `it`, because a disconnect request erases the
                // session. The catch below keeps one failing request from ending the world thread.
                Handle(it->second, *event.message);
            } catch (const std::exception& e) {
                log_(std::string("A request failed: ") + e.what());
            }
        }
        if (Clock::now() >= nextWalk) {
            // Counted from now and not from the missed time, so a long pass is followed by one
            // walk and not by a burst of them.
            nextWalk =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(options_.monsterWalkSeconds));
            WalkMonsters();
        }
        // Features receive the seconds since the world started, not the time since their last
        // step.
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        for (auto& feature : features_) {
            try {
                feature->Step(seconds);
            } catch (const std::exception& e) {
                log_(std::string("A world step failed: ") + e.what());
            }
        }
    }
}

// The tests run from the outside in: validation itself, then the validated flag, then the
// game-master right, then the requests served here. What is left goes to the features.
void GameWorld::Handle(Session& session, const IMessageData& message) {
    const EventTypesEnum type = message.Type();
    if (type == EventTypesEnum::ValidationRequest) {
        Validate(session, message);
        return;
    }
    // Validate fills in the account, character and record, so the code below may use them without
    // testing for null.
    if (!session.validated) {
        log_("A request before validation on connection " + std::to_string(session.connection) +
             "; ignored.");
        return;
    }
    if (IsGameMasterRequest(type)) {
        if (!session.account.gameMaster) {
            log_("Game-master request from " + session.account.username + " refused.");
            return;
        }
        if (type == EventTypesEnum::GMKickAllUserRequest) {
            // Collected first, because End erases from sessions_ and would invalidate the iterator
            // of a loop running over it.
            std::vector<std::size_t> others;
            for (const auto& [connection, other] : sessions_) {
                if (connection != session.connection)
                    others.push_back(connection);
            }
            for (std::size_t connection : others) {
                server_->Close(connection);
                End(connection);
            }
        } else {
            log_("Game-master request from " + session.account.username + " not served here.");
        }
        return;
    }
    if (auto* request = As<Req::GoToPositionRequest>(message)) {
        // The record takes where the player stands now, not where the walk leads. Newcomers are
        // shown this position, and the reach for ground items is measured from it.
        session.record.position = request->CurrentPosition;
        Res::GoToPositionResponse answer;
        answer.ClientId = session.record.clientId;
        answer.TargetPosition = request->TargetPosition;
        answer.CurrentPosition = request->CurrentPosition;
        answer.ActState = request->ActState;
        SendToMap(session.record.map, answer, &session);
    } else if (auto* action = As<Req::ActionRequest>(message)) {
        Res::ActionResponse answer;
        answer.Action = action->Action;
        answer.ClientId = session.record.clientId;
        answer.CrowType = CrowType::CROWPC;
        SendToMap(session.record.map, answer, &session);
    } else if (auto* state = As<Req::PlayerMoveStateRequest>(message)) {
        Res::PlayerMoveStateBroadcastResponse answer;
        answer.ActState = state->ActState;
        answer.ClientId = session.record.clientId;
        SendToMap(session.record.map, answer, &session);
    } else if (type == EventTypesEnum::RequiredReadyRequest) {
        EnterView(session);
    } else if (auto* move = As<Req::MoveToMapRequest>(message)) {
        MoveToMap(session, move->GateId);
    } else if (type == EventTypesEnum::GeneralChatRequest) {
        Chat(session, message);
    } else if (type == EventTypesEnum::DisconnectRequest) {
        const std::size_t connection = session.connection;
        server_->Close(connection);
        End(connection);  // `session` is gone from here on
    } else {
        // Features are asked in the order they are stored, and the first that returns true ends
        // the search. A message nobody takes is dropped without an answer.
        for (auto& feature : features_) {
            if (feature->Handle(session, message))
                return;
        }
    }
}

// The cast relies on Handle having checked the type. The refusals are ordered: credentials, then
// the character and its owner, then a second login, then the saved map. A character of another
// account gets the same answer as one that does not exist.
void GameWorld::Validate(Session& session, const IMessageData& message) {
    const auto& request = static_cast<const Req::ValidationRequest&>(message);
    Res::ValidationResponse answer;
    if (session.validated) {
        log_("A second validation on connection " + std::to_string(session.connection) +
             "; ignored.");
        return;
    }
    auto account =
        accounts_.CheckPassword(request.UserId.value_or(""), request.Password.value_or(""));
    const std::string charId = request.CharId.value_or("");
    auto character = account ? accounts_.Character(charId) : nullptr;
    // Compares accounts and not characters, so an account can have one character in the world at a
    // time. This session is not validated yet and does not count itself.
    const bool online =
        account && std::any_of(sessions_.begin(), sessions_.end(), [&](const auto& entry) {
            return entry.second.validated && entry.second.account.userId == account->userId;
        });
    if (!account) {
        answer.Status = Status::InvalidUserCreds;
    } else if (!character || character->UserId != account->userId) {
        answer.Status = Status::InvalidCharSelect;
    } else if (online) {
        answer.Status = Status::AlreadyOnline;
    } else if (!data_.FindMap(character->SaveMap)) {
        answer.Status = Status::CharCannotLoad;
    } else {
        session.validated = true;
        session.account = *account;
        session.character = character;
        session.record.clientId = FreeClientId();
        // Zero means that no id is free. The flag is taken back, so the connection counts as a
        // stranger again and may validate later.
        if (session.record.clientId == 0) {
            session.validated = false;
            answer.Status = Status::CharCannotLoad;
            log_("The world is full.");
            Send(session, answer);
            return;
        }
        session.record.name = character->Name;
        session.record.characterId = character->Id;
        session.record.map = character->SaveMap;
        session.record.position = {character->SavePosX, character->SavePosY, character->SavePosZ};
        answer.Status = Status::Success;
        answer.ClientId = session.record.clientId;
        answer.MaxClient = MaxClient;
        answer.Position = session.record.position;
        log_(account->username + " entered the world as " + character->Name + " (client " +
             std::to_string(session.record.clientId) + ").");
    }
    if (answer.Status != Status::Success)
        log_("Validation refused on connection " + std::to_string(session.connection) + ".");
    Send(session, answer);
}

// The target equals the position and the action is idle, so a newcomer sees the player standing,
// even one who was walking at that moment.
static Res::DropPlayerDataResponse PlayerData(const GameWorld::PlayerRecord& record,
                                              const AccountStore::CharData& character) {
    Res::DropPlayerDataResponse data;
    data.ClientId = record.clientId;
    data.Name = record.name;
    data.Tribe = character.Tribe;
    data.Class = character.Class;
    data.School = character.School;
    data.HairType = character.HairType;
    data.HairColorType = character.HairColorType;
    data.FaceType = character.FaceType;
    data.Level = character.Level;
    data.HP = ZOR::Mobile::GameModels::PAData(character.HP, character.HP);
    data.Position = record.position;
    data.TargetPosition = record.position;
    data.Action = ActionEnums::GLAT_IDLE;
    return data;
}

// Repeated ready requests do nothing while the player is in view, so nothing is shown twice. The
// newcomer gets the living monsters and NPCs first, then the players, and the features add theirs
// last.
void GameWorld::EnterView(Session& session) {
    if (session.record.inView)
        return;
    session.record.inView = true;
    for (const auto& crow : crows_) {
        // A dead monster is out of view until it comes back.
        if (crow.record.map == session.record.map && crow.hp > 0)
            Send(session, CrowDrop(crow));
    }
    const auto own = PlayerData(session.record, *session.character);
    // Each pair is introduced both ways: the newcomer is shown the other player, and the other
    // player is shown the newcomer.
    for (auto& [connection, other] : sessions_) {
        if (&other == &session || !other.record.inView || other.record.map != session.record.map)
            continue;
        Send(session, PlayerData(other.record, *other.character));
        Send(other, own);
    }
    for (auto& feature : features_)
        feature->EnteredView(session);
}

Res::DropMobResponse GameWorld::CrowDrop(const Crow& crow) {
    Res::DropMobResponse drop;
    ZOR::Mobile::GameModels::DropMobData mob;
    mob.ClientId = crow.record.clientId;
    mob.MobId = crow.record.mobId;
    mob.Position = crow.record.position;
    mob.StartPosition = crow.record.position;
    mob.NowHP = crow.hp;
    mob.Action = ActionEnums::GLAT_IDLE;
    drop.Data = std::move(mob);
    return drop;
}

// The others are found through the map in the record, so this must run before that map changes or
// the session is erased. A session that is not in view has nothing to take back.
void GameWorld::LeaveView(Session& session) {
    if (!session.record.inView)
        return;
    session.record.inView = false;
    Res::DropOutResponse out;
    ZOR::Mobile::GameModels::TargetInfoID entry;
    entry.Crow = CrowType::CROWPC;
    entry.Id = session.record.clientId;
    out.ADD_CROW(entry);
    SendToMap(session.record.map, out, &session);
}

void GameWorld::MoveToMap(Session& session, std::uint16_t gateId) {
    const world::EditGate* gate = data_.FindGate(session.record.map, gateId);
    // Both ends must exist: the gate on the player's present map, and the gate it names on the
    // target map, which gives the place of arrival. A refusal is logged but not answered.
    const world::EditGate* arrival =
        gate ? data_.FindGate(gate->toMapId.MainId, gate->toGateId) : nullptr;
    if (!gate || !gate->gateOut || !arrival) {
        log_(session.record.name + " asked for gate " + std::to_string(gateId) +
             " that leads nowhere; refused.");
        return;
    }
    // Called while the record still holds the old map, so the players left behind get the
    // drop-out. On the new map the player stays unseen until the client's ready request leads to
    // EnterView.
    LeaveView(session);
    session.record.map = gate->toMapId.MainId;
    session.record.position = ArrivalNear(*arrival);
    const std::string characterId = session.record.characterId;
    const std::uint16_t map = session.record.map;
    const engine::Vector3 position = session.record.position;
    // Stored at once, because Validate takes the starting map and position from these fields at
    // the next login.
    accounts_.UpdateCharacter(characterId, [&](AccountStore::CharData& c) {
        c.SaveMap = map;
        c.SavePosX = position.x;
        c.SavePosY = position.y;
        c.SavePosZ = position.z;
    });
    Res::MoveToMapResponse answer;
    answer.GateId = gateId;
    answer.MapId = gate->toMapId;
    answer.Position = position;
    Send(session, answer);
}

void GameWorld::Chat(Session& session, const IMessageData& message) {
    const auto& request = static_cast<const Req::GeneralChatRequest&>(message);
    Res::GeneralChatResponse line;
    line.Message = request.Message.value_or("");
    line.ClientId = session.record.clientId;
    line.ChatType = request.ChatType;
    line.IsShout = request.IsShout;
    line.SenderName = session.record.name;
    chatLines_.push_back(session.record.name + ": " + *line.Message);
    if (request.ChatType == ChatType::Announcement && !session.account.gameMaster) {
        log_("Announcement from " + session.account.username + " refused.");
        return;
    }
    const std::string target = request.TargetName.value_or("");
    if (request.ChatType == ChatType::Whisper && target.empty())
        log_("A whisper from " + session.record.name + " names nobody; not carried.");
    // The sender's client shows its own general and whisper lines itself. There are no parties,
    // guilds or alliances here: such a line reaches its sender alone.
    const auto hears = [&](const Session& other) {
        // Decides for one listener at a time. A whisper needs an exact match of the name, and the
        // test for an empty target keeps it from matching a nameless session.
        switch (request.ChatType) {
            case ChatType::General:
                return &other != &session;
            case ChatType::Whisper:
                return !target.empty() && other.record.name == target;
            case ChatType::School:
                return other.character && session.character &&
                       other.character->School == session.character->School;
            case ChatType::Announcement:
                return true;
            default:
                return &other == &session;
        }
    };
    for (auto& [connection, other] : sessions_) {
        // Map and view are not tested, so chat crosses maps and also reaches players who are
        // between two maps.
        if (other.validated && hears(other))
            Send(other, line);
    }
}

void GameWorld::WalkMonsters() {
    for (auto& crow : crows_) {
        // A path needs two points to lead anywhere, and an empty one would make the remainder
        // below divide by zero.
        if (crow.record.npc || crow.walk.size() < 2 || crow.hp == 0 || crow.fighting)
            continue;
        // The path is walked as a ring: with three points, index 2 is followed by (2 + 1) % 3 = 0.
        crow.nextWalk = (crow.nextWalk + 1) % crow.walk.size();
        Res::MobGoToPositionResponse walk;
        walk.Position = crow.record.position;
        walk.TargetPosition = crow.walk[crow.nextWalk];
        walk.ClientId = crow.record.clientId;
        // The record jumps to the target at once while clients still show the walk, so a player
        // entering meanwhile sees the monster at its destination.
        crow.record.position = walk.TargetPosition;
        SendToMap(crow.record.map, walk, nullptr);
    }
}

void GameWorld::Send(const Session& to, const IMessageData& message) {
    net::FrameWriter writer;
    const std::span<const std::uint8_t> frame = writer.Write(codec_, message);
    if (frame.empty()) {
        log_("An answer too long for one frame was not sent.");
        return;
    }
    // The span only views the frame, so the bytes are copied into a vector that the server can
    // own.
    server_->Send(to.connection, std::vector<std::uint8_t>(frame.begin(), frame.end()));
}

// `except` is compared by address, so it must be the session stored in sessions_ and not a copy.
// Null leaves nobody out.
void GameWorld::SendToMap(std::uint16_t map, const IMessageData& message, const Session* except) {
    for (auto& [connection, other] : sessions_) {
        if (&other != except && other.record.inView && other.record.map == map)
            Send(other, message);
    }
}

// Features hear of the end first, while the session is still stored and in view; then the map is
// told, and erasing comes last. A second call for the same connection finds nothing and returns.
void GameWorld::End(std::size_t connection) {
    auto it = sessions_.find(connection);
    if (it == sessions_.end())
        return;
    if (it->second.validated) {
        log_(it->second.record.name + " left the world.");
        for (auto& feature : features_)
            feature->Ended(it->second);
    }
    LeaveView(it->second);
    sessions_.erase(it);
}

// The pointer leads into sessions_ and is good until that session is erased, so it should not be
// kept from one pass to the next.
GameWorld::Session* GameWorld::FindSession(std::uint16_t clientId) {
    for (auto& [connection, session] : sessions_) {
        if (session.validated && session.record.clientId == clientId)
            return &session;
    }
    return nullptr;
}

// Gives the lowest free id from 1 to MaxClient - 1, which is 99 players at most. With 1, 2 and 4
// taken the answer is 3, and an id is free again as soon as its session ends.
std::uint16_t GameWorld::FreeClientId() const {
    for (std::uint16_t id = 1; id < MaxClient; ++id) {
        bool used = std::any_of(sessions_.begin(), sessions_.end(), [id](const auto& entry) {
            return entry.second.validated && entry.second.record.clientId == id;
        });
        if (!used)
            return id;
    }
    return 0;
}

// Returns copies made under the world's lock. The world thread already holds that lock and it is
// not recursive, so features must use sessions() instead.
std::vector<GameWorld::PlayerRecord> GameWorld::Players() const {
    std::lock_guard lock(mutex_);
    std::vector<PlayerRecord> players;
    for (const auto& [connection, session] : sessions_) {
        if (session.validated)
            players.push_back(session.record);
    }
    return players;
}

std::vector<GameWorld::CrowRecord> GameWorld::Crows() const {
    std::lock_guard lock(mutex_);
    std::vector<CrowRecord> crows;
    for (const auto& crow : crows_) {
        crows.push_back(crow.record);
        // The current hit points are kept in the crow itself, so they are written into the copied
        // record here.
        crows.back().hp = crow.hp;
    }
    return crows;
}

std::vector<std::string> GameWorld::ChatLines() const {
    std::lock_guard lock(mutex_);
    return chatLines_;
}

}  // namespace app
