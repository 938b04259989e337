#pragma once

#include "app/playserver/game_world.h"
#include "app/playserver/world_feature.h"
#include "protocol/messages/requests/item_requests.h"

namespace app {

// Buying from and selling to the NPCs of the sample data, at their sale lists and prices.
class NpcShop : public WorldFeature {
public:
    explicit NpcShop(GameWorld& world) : world_(world) {}

    bool Handle(PlaySession& session, const IMessageData& message) override;

private:
    void Buy(PlaySession& session,
             const ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireBuyFromNpcRequest&
                 request);
    void Sell(PlaySession& session,
              const ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireSaleToNpcRequest&
                  request);
    void Refuse(const PlaySession& session, const std::string& why) const;

    GameWorld& world_;
};

}  // namespace app
