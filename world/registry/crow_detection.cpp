#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "models/geometry/geometry_game_helper.h"
#include "world/registry/player_handler.h"

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::CrowTypeEx;
using ZOR::Mobile::GameModels::Helpers::GameHelper;

namespace {

bool Has(CrowTypeEx flags, CrowTypeEx bit) {
    return (static_cast<std::uint16_t>(flags) & static_cast<std::uint16_t>(bit)) != 0;
}

}  // namespace

bool PlayerHandler::CanAct(ActionEnums action) {
    return static_cast<int>(action) < static_cast<int>(ActionEnums::GLAT_FALLING);
}

std::optional<std::vector<PlayerHandler::TargetInfo>> PlayerHandler::Sorted() {
    if (targetInfos.empty())
        return std::nullopt;
    std::stable_sort(targetInfos.begin(), targetInfos.end(),
                     [](const TargetInfo& a, const TargetInfo& b) {
                         return static_cast<int>(a.CrowType) < static_cast<int>(b.CrowType);
                     });
    return targetInfos;
}

// A template so the per-actor tests inline: the queries run over thousands of actors.
template <class CrowHit, class PlayerHit>
void PlayerHandler::CollectTargets(CrowTypeEx flags, const CrowHit& crowHit,
                                   const PlayerHit& playerHit) {
    targetInfos.clear();
    if (Has(flags, CrowTypeEx::CROW_EX_MOB)) {
        for (const auto& ref : crowsList) {
            UnitCrow* crow = ref.get();
            ICrowActor* actor = crow ? crow->Actor() : nullptr;
            if (!actor || !actor->IsValidBody() || !actor->HasCrowData() || !crowHit(*actor))
                continue;
            targetInfos.emplace_back(actor->GetCrow(), static_cast<std::uint16_t>(actor->GetId()),
                                     actor->GetPosition());
        }
    }
    if (Has(flags, CrowTypeEx::CROW_EX_PC) && currentMap && currentMap->pkZone) {
        for (const auto& ref : playerClientList) {
            Unit* unit = ref.get();
            IAvatar* avatar = unit ? unit->Avatar() : nullptr;
            if (!avatar || !CanAct(avatar->GetAction()) || !playerHit(*avatar))
                continue;
            targetInfos.emplace_back(CrowType::CROWPC, avatar->GetClientId(),
                                     avatar->GetPosition());
        }
    }
}

std::optional<std::vector<PlayerHandler::TargetInfo>> PlayerHandler::DetectCrow(
    CrowTypeEx flags, engine::Vector3 start, engine::Vector3 end) {
    CollectTargets(
        flags,
        [&](ICrowActor& a) {
            return GameHelper::IsCollisionLineToAABB(start, end, a.GetMax(), a.GetMin());
        },
        [&](IAvatar& a) {
            return GameHelper::IsCollisionLineToAABB(start, end, a.GetMax(), a.GetMin());
        });
    return Sorted();
}

bool PlayerHandler::HiddenFrom(engine::Vector3 centre, engine::Vector3 position,
                               float length) const {
    engine::RaycastHit hit;
    const engine::Vector3 direction = (position - centre).normalized();
    if (!engine::Physics::Raycast(centre, direction, hit, length))
        return false;
    const engine::Collider* collider = hit.collider;
    return collider && !collider->CompareTag("Enemy") && !collider->CompareTag("EnvPlayer");
}

std::optional<std::vector<PlayerHandler::TargetInfo>> PlayerHandler::DetectCrow(
    CrowTypeEx flags, engine::Vector3 centre, float range) {
    // Strictly inside the test radius and in line of sight; the ray only for those inside.
    auto inSphere = [&](engine::Vector3 position, float radius) {
        return GameHelper::IsSpherePointCollision(position, centre, radius) &&
               !HiddenFrom(centre, position, radius);
    };
    CollectTargets(
        flags,
        [&](ICrowActor& a) {
            return inSphere(a.GetPosition(), static_cast<float>(a.GetBodyRadius()) + range);
        },
        [&](IAvatar& a) { return inSphere(a.GetPosition(), range); });
    return Sorted();
}

}  // namespace world
