/*
 * Finds the crows and players that a line or a sphere touches and returns them sorted by crow
 * type. A query hands two hit tests to a walk, CollectTargets over the whole lists or CollectNear
 * over the grid, and the walk fills targetInfos for Sorted to copy out. The grid only narrows the
 * candidates; the hit test still decides, so the grid's positions and reach must be kept current
 * by RefreshSpatialIndex or the handler's step. The queries share targetInfos and gridKeys_, so
 * one must finish before the next begins.
 */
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

// One shared bit is enough; a mask of several bits need not match in full.
bool Has(CrowTypeEx flags, CrowTypeEx bit) {
    return (static_cast<std::uint16_t>(flags) & static_cast<std::uint16_t>(bit)) != 0;
}

}  // namespace

// Depends on the order of ActionEnums: GLAT_FALLING and the values after it cannot act. The place
// given to a new action in the enum therefore decides whether its player can be detected.
bool PlayerHandler::CanAct(ActionEnums action) {
    return static_cast<int>(action) < static_cast<int>(ActionEnums::GLAT_FALLING);
}

std::optional<std::vector<PlayerHandler::TargetInfo>> PlayerHandler::Sorted() {
    // No hit is reported as nullopt, so a caller that gets a vector can count on at least one
    // entry.
    if (targetInfos.empty())
        return std::nullopt;
    // The stable sort keeps hits of the same type in the order they were collected.
    std::stable_sort(targetInfos.begin(), targetInfos.end(),
                     [](const TargetInfo& a, const TargetInfo& b) {
                         return static_cast<int>(a.CrowType) < static_cast<int>(b.CrowType);
                     });
    return targetInfos;
}

// Templates so the per-actor tests inline: the queries run over thousands of actors.
template <class Hit>
bool PlayerHandler::CrowCandidate(UnitCrow* crow, const Hit& hit) {
    ICrowActor* actor = crow ? crow->Actor() : nullptr;
    // The hit test comes last because it costs the most (the range query casts a ray in it), and
    // because it may ask for the body radius, which is read only from an actor with crow data.
    if (!actor || !actor->IsValidBody() || !actor->HasCrowData() || !hit(*actor))
        return false;
    targetInfos.emplace_back(actor->GetCrow(), static_cast<std::uint16_t>(actor->GetId()),
                             actor->GetPosition());
    return true;
}

template <class Hit>
bool PlayerHandler::PlayerCandidate(Unit* unit, const Hit& hit) {
    IAvatar* avatar = unit ? unit->Avatar() : nullptr;
    if (!avatar || !CanAct(avatar->GetAction()) || !hit(*avatar))
        return false;
    targetInfos.emplace_back(CrowType::CROWPC, avatar->GetClientId(), avatar->GetPosition());
    return true;
}

template <class CrowHit, class PlayerHit>
void PlayerHandler::CollectTargets(CrowTypeEx flags, const CrowHit& crowHit,
                                   const PlayerHit& playerHit) {
    targetInfos.clear();
    if (Has(flags, CrowTypeEx::CROW_EX_MOB)) {
        for (const auto& ref : crowsList)
            CrowCandidate(ref.get(), crowHit);
    }
    // Players are collected only on a map whose pkZone is set; on other maps, or with no map, the
    // PC flag adds nothing.
    if (Has(flags, CrowTypeEx::CROW_EX_PC) && currentMap && currentMap->pkZone) {
        for (const auto& ref : playerClientList)
            PlayerCandidate(ref.get(), playerHit);
    }
}

// The same walk over the grid's entries near the centre, in the lists' order (the order they
// entered in). A grid entry counts only while its array element still holds it.
template <class CrowHit, class PlayerHit>
void PlayerHandler::CollectNear(CrowTypeEx flags, engine::Vector3 centre, float range,
                                const CrowHit& crowHit, const PlayerHit& playerHit) {
    targetInfos.clear();
    if (Has(flags, CrowTypeEx::CROW_EX_MOB)) {
        // Widened by the largest body, since a crow is hit at its body's edge. With range 5, reach
        // 2 and slack 1 the grid is asked for 8 units, so a crow of radius 2 standing 6.5 away is
        // still offered to the hit test.
        crowGrid_.Query(centre, range + crowBodyReach_ + gridSlack_, gridKeys_);
        for (const std::uint32_t id : gridKeys_) {
            if (id < crowsArray.size())
                CrowCandidate(crowsArray[id].get(), crowHit);
        }
    }
    if (Has(flags, CrowTypeEx::CROW_EX_PC) && currentMap && currentMap->pkZone) {
        playerGrid_.Query(centre, range + gridSlack_, gridKeys_);
        for (const std::uint32_t id : gridKeys_) {
            // Player keys are ids starting at 1, one above their array index, while crow keys are
            // the index itself.
            if (id >= 1 && id <= playerClientArray.size())
                PlayerCandidate(playerClientArray[id - 1].get(), playerHit);
        }
    }
}

void PlayerHandler::Refile(SpatialGrid& grid, std::uint32_t id, const engine::Component& entry,
                           float& walked) {
    // A step longer than this is a warp: it is filed, but says nothing of walking speed.
    constexpr float WarpDistance = 4 * SpatialGrid::DefaultCellSize;
    const float moved = grid.Move(id, entry.transform().position());
    if (moved <= WarpDistance)
        walked = std::max(walked, moved);
}

void PlayerHandler::SetGridReach(float walked, float crowBody) {
    // A longest step of 0.15 gives a slack of 2 * 0.15 + 1 = 1.3 units.
    crowBodyReach_ = crowBody;
    // Entries keep walking until the next refresh: twice the last step's walk, and a unit.
    gridSlack_ = 2 * walked + 1;
}

// Brings the grid up to date outside the handler's step. Both maxima start at zero instead of at
// the old reach, so the reach shrinks again once a large crow has gone.
void PlayerHandler::RefreshSpatialIndex() {
    float walked = 0;
    float body = 0;
    // Entries whose object has gone are removed during the walk, which relies on ForEachKey
    // allowing the visited key to be removed.
    crowGrid_.ForEachKey([&](std::uint32_t id) {
        UnitCrow* crow = id < crowsArray.size() ? crowsArray[id].get() : nullptr;
        if (!crow) {
            crowGrid_.Remove(id);
            return;
        }
        Refile(crowGrid_, id, *crow, walked);
        // A crow without its data still gets refiled but adds nothing to the body reach.
        if (const ICrowActor* actor = crow->Actor(); actor && actor->HasCrowData())
            body = std::max(body, static_cast<float>(actor->GetBodyRadius()));
    });
    playerGrid_.ForEachKey([&](std::uint32_t id) {
        Unit* unit =
            id >= 1 && id <= playerClientArray.size() ? playerClientArray[id - 1].get() : nullptr;
        if (unit)
            Refile(playerGrid_, id, *unit, walked);
        else
            playerGrid_.Remove(id);
    });
    SetGridReach(walked, body);
}

std::optional<std::vector<PlayerHandler::TargetInfo>> PlayerHandler::DetectCrow(
    CrowTypeEx flags, engine::Vector3 start, engine::Vector3 end) {
    // The line query walks the whole lists even with useSpatialIndex set; only the range query
    // uses the grid.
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
    // A ray that meets nothing leaves the target visible.
    if (!engine::Physics::Raycast(centre, direction, hit, length))
        return false;
    // Colliders tagged Enemy or EnvPlayer do not block the view, so a target is not hidden by its
    // own kind standing in front; other tags do block it.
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
    auto crowHit = [&](ICrowActor& a) {
        // The crow's body radius extends the range: with range 5 and radius 2 its centre has to be
        // closer than 7. A player is tested with the plain range.
        return inSphere(a.GetPosition(), static_cast<float>(a.GetBodyRadius()) + range);
    };
    auto playerHit = [&](IAvatar& a) { return inSphere(a.GetPosition(), range); };
    // Both walks apply the same tests; the flag only chooses how the candidates are found.
    if (useSpatialIndex)
        CollectNear(flags, centre, range, crowHit, playerHit);
    else
        CollectTargets(flags, crowHit, playerHit);
    return Sorted();
}

}  // namespace world
