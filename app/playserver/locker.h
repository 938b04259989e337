#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/playserver/game_world.h"
#include "app/playserver/inventory.h"
#include "app/playserver/world_feature.h"
#include "models/constants/game_define.h"

namespace app {

// Each account's storage locker, kept in memory: its gold and five channels of slots, opened
// at an NPC and used while the player stays near it.
class Locker : public WorldFeature {
public:
    using GameDefine = ZOR::Mobile::Constants::GameDefine;
    struct Storage {
        std::int64_t money = 0;
        std::array<PlayItems, GameDefine::MaxStorageChannel> channels;
    };

    explicit Locker(GameWorld& world) : world_(world) {}

    bool Handle(PlaySession& session, const IMessageData& message) override;
    void Ended(PlaySession& session) override { openAt_.erase(session.connection); }

    // The account's locker as it is now (empty for an account that never used one).
    Storage Stored(const std::string& userId) const;

private:
    Storage& Of(const PlaySession& session);
    // The NPC the session opened the locker at, while the player is still near it.
    bool Open(GameWorld& world, const PlaySession& session) const;
    void Refuse(const PlaySession& session, const std::string& why) const;

    void Show(PlaySession& session, std::uint16_t npcId, std::uint8_t channel);
    void Move(PlaySession& session, const IMessageData& message);
    void SplitOrCombine(PlaySession& session, const IMessageData& message);
    void Gold(PlaySession& session, std::uint16_t npcId, std::int64_t amount, bool deposit);

    GameWorld& world_;
    std::map<std::string, Storage> lockers_;       // by user id
    std::map<std::size_t, std::uint16_t> openAt_;  // NPC by connection
};

}  // namespace app
