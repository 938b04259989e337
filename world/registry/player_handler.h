#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "models/assets/maps.h"
#include "models/enums/crow_enums.h"
#include "models/shared/target_info.h"
#include "net/player_handler_interface.h"
#include "world/actors/i_actor.h"
#include "world/actors/i_avatar.h"
#include "world/actors/i_crow_actor.h"
#include "world/actors/i_local_player.h"
#include "world/dispatch/message_routes.h"
#include "world/registry/registry_list.h"
#include "world/registry/spatial_grid.h"
#include "world/registry/unit.h"
#include "world/registry/unit_crow.h"

namespace frontend {
class CharacterSelectDataSO;
}

namespace ui {
class IPlayerEquipmentClient;
}

namespace world {

// The registry of everything the server has put into view, and the fixed-step pump that applies
// the server's messages and moves the actors. The first copy that wakes is kept.
class PlayerHandler : public engine::Component, public net::IPlayerHandler {
public:
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using CrowTypeEx = ZOR::Mobile::Enumerators::CrowTypeEx;
    using TargetInfo = ZOR::Mobile::GameModels::TargetInfo;
    using TargetInfoID = ZOR::Mobile::GameModels::TargetInfoID;
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;

    static constexpr std::size_t DefaultPlayerCount = 1000;
    static constexpr std::size_t CrowCount = 3000;
    static constexpr std::uint16_t NoId = 0xFFFF;

    static inline engine::Ref<PlayerHandler> Instance;

    PlayerHandler();

    // The validation answer.
    std::uint16_t clientId = 0;
    std::int32_t maxPlayerClient = 0;
    std::optional<ZOR::Mobile::GameModels::Maps> currentMap;

    // The chosen character; GameDataManager's when it is there at wake.
    std::shared_ptr<frontend::CharacterSelectDataSO> characterSelect;

    void Awake() override;
    void OnDestroy() override;
    // The pump.
    void FixedUpdate() override;

    // Lookups; null, false or the zero vector for ids without an entry.
    Unit* GetPlayer(std::uint16_t id) const;
    Unit* GetPlayer(std::string_view name) const;
    UnitCrow* GetCrow(std::uint16_t id) const;
    engine::Component* GetItem(std::uint16_t id) const;
    engine::Component* GetMoney(std::uint16_t id) const;
    IActor* GetActor(const TargetInfo* target) const;
    engine::GameObject* GetActor(const TargetInfoID& target) const;
    IActor* GetActor(CrowType crow, engine::GameObject* object) const;
    engine::Vector3 GetTargetPosition(const TargetInfo* target) const;
    bool ValidCheckTarget(const TargetInfo* target) const;
    // The found entries, players first; none when nothing was found. Returned by value so a
    // later query cannot change what a caller holds.
    std::optional<std::vector<TargetInfo>> DetectCrow(CrowTypeEx flags, engine::Vector3 start,
                                                      engine::Vector3 end);
    std::optional<std::vector<TargetInfo>> DetectCrow(CrowTypeEx flags, engine::Vector3 centre,
                                                      float range);
    // The sphere search narrows its candidates with a grid of the players' and crows' positions;
    // off, it tests every entry (the two give the same answer).
    bool useSpatialIndex = true;
    // Refiles every player and crow at its position; the pump does the same for the entries it
    // steps, as it steps them.
    void RefreshSpatialIndex();

    // Entering and leaving; false (logged) for an id with no array element.
    bool AddPlayer(Unit& unit);
    bool AddCrow(UnitCrow& crow);
    bool AddItem(std::uint16_t id, engine::Component& drop);
    bool AddMoney(std::uint16_t id, engine::Component& drop);
    void RemovePlayer(std::uint16_t id);
    void RemoveCrow(std::uint16_t id);
    void RemoveItem(std::uint16_t id);
    void RemoveMoney(std::uint16_t id);

    // World changes.
    void CreateMyUnit();
    void PlayerLoadInventoryData();
    // The own unit's item components, unless its template carries them.
    static void AddItemComponents(engine::GameObject& object);
    void ReloadActionSlots();
    engine::Task ResetUnits();
    void DropOut(const TargetInfoID& entry);
    engine::Task DestroyPlayer(std::uint16_t id);
    engine::Task DestroyMob(std::uint16_t id);
    void UpdatePlayerClientMovement(float dt);

    // Sets the unit array to the validated size; a size outside 1 .. 65535 is refused.
    void SetMaxPlayerClient(std::int32_t maxClient);
    // Whether the own unit exists or is being built.
    bool OwnUnitUnderWay() const { return static_cast<bool>(ownUnit_); }

    bool ProcessMessage(const std::shared_ptr<IMessageData>& message) override;
    MessageRoutes& routes() { return routes_; }

    std::size_t PlayerCount() const { return playerClientList.size(); }
    std::size_t CrowListCount() const { return crowsList.size(); }
    const RegistryList<Unit>& players() const { return playerClientList; }
    const RegistryList<UnitCrow>& crows() const { return crowsList; }
    const RegistryList<engine::Component>& itemDrops() const { return itemsDropList; }
    const RegistryList<engine::Component>& moneyDrops() const { return moneyDropList; }

private:
    struct Drop {
        std::optional<RegistryList<engine::Component>::Node> node;
        engine::Ref<engine::Component> entry;
    };

    void InstallRoutes();
    IAvatar* AvatarOf(std::uint16_t id) const;
    ILocalPlayer* OwnOf(std::uint16_t id) const;
    ICrowActor* CrowActorOf(std::uint16_t id) const;
    engine::Task DropPlayer(
        ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse m);
    engine::Task DropMob(ZOR::Mobile::GameModels::DropMobData data);
    void EnterPlayer(
        const ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse& m);
    static void DressAvatar(
        ui::IPlayerEquipmentClient& look,
        const ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse& m);
    void EnterCrow(const ZOR::Mobile::GameModels::DropMobData& data);
    engine::Task MoveToMapTask(std::int32_t mapId, engine::Vector3 position);
    engine::Task RebirthTask(ZOR::Mobile::Server::Shared::Models::Responses::RebirthResponse m);
    static bool CanAct(ZOR::Mobile::Enumerators::ActionEnums action);
    bool AddDrop(std::vector<Drop>& drops, RegistryList<engine::Component>& list, std::uint16_t id,
                 engine::Component& drop, std::string_view kind);
    static void RemoveDrop(std::vector<Drop>& drops, RegistryList<engine::Component>& list,
                           std::uint16_t id);
    static void DestroyDrops(const std::vector<Drop>& drops);
    template <class CrowHit, class PlayerHit>
    void CollectTargets(CrowTypeEx flags, const CrowHit& crowHit, const PlayerHit& playerHit);
    template <class CrowHit, class PlayerHit>
    void CollectNear(CrowTypeEx flags, engine::Vector3 centre, float range, const CrowHit& crowHit,
                     const PlayerHit& playerHit);
    template <class Hit>
    bool CrowCandidate(UnitCrow* crow, const Hit& hit);
    template <class Hit>
    bool PlayerCandidate(Unit* unit, const Hit& hit);
    std::optional<std::vector<TargetInfo>> Sorted();
    bool HiddenFrom(engine::Vector3 centre, engine::Vector3 position, float length) const;
    void Refile(SpatialGrid& grid, std::uint32_t id, const engine::Component& entry, float& walked);
    void SetGridReach(float walked, float crowBody);

    RegistryList<Unit> playerClientList;
    RegistryList<UnitCrow> crowsList;
    RegistryList<engine::Component> itemsDropList;
    RegistryList<engine::Component> moneyDropList;
    std::vector<engine::Ref<Unit>> playerClientArray;
    std::vector<engine::Ref<UnitCrow>> crowsArray;
    std::vector<Drop> itemsDropArray;
    std::vector<Drop> moneyDropArray;
    std::vector<TargetInfo> targetInfos;
    // Players by unit id, crows by crow id. The slack covers how far entries walk between two
    // refreshes; the body radius how far a crow's body reaches past its filed centre.
    SpatialGrid playerGrid_;
    SpatialGrid crowGrid_;
    float gridSlack_ = 0;
    float crowBodyReach_ = 0;
    std::vector<std::uint32_t> gridKeys_;
    MessageRoutes routes_;
    // The own unit once made; creation is not repeated while it lives.
    engine::Ref<Unit> ownUnit_;
    bool invalidClassLogged_ = false;
    bool isFirst_ = false;
};

}  // namespace world
