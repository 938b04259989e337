#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Raised when a navigation mesh cannot be built from the given geometry.
class NavMeshBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Recast voxelisation settings, in world units unless said otherwise.
struct NavMeshBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.9f;
    float agentMaxSlope = 45.0f;  // degrees
    int regionMinSize = 8;        // cells
    int regionMergeSize = 20;     // cells
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f;  // cells
    float detailSampleMaxError = 1.0f;
};

// Result of a point sampling query.
struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    int area = 0;
};

enum class NavMeshPathStatus : int { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path over the mesh: its corners from start to end. A partial path ends at the reachable
// point nearest the target.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float Length() const;
};

// A navigation mesh built with Recast from a triangle mesh and queried with Detour.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int JumpArea = 2;
    // The area named "Walkable", "Not Walkable" or "Jump"; -1 for any other name.
    static int GetAreaFromName(std::string_view name);
    // How far from the mesh a path's ends or an agent may be and still be taken onto it.
    static constexpr Vector3 QueryExtents{2, 4, 2};

    // Throws NavMeshBuildError when the mesh is empty, an index is out of range or
    // Recast finds nothing walkable.
    static std::unique_ptr<NavMesh> Build(std::span<const Vector3> vertices,
                                          std::span<const int> triangles,
                                          const NavMeshBuildSettings& settings = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within maxDistance of position, when there is one.
    // areaMask is a bit set of areas (AllAreas for any).
    bool SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance,
                        int areaMask = AllAreas) const;

    // The nearest point of an allowed area within a box of half size `halfExtents`.
    bool FindNearestPoint(Vector3 position, Vector3 halfExtents, int areaMask,
                          Vector3& nearest) const;
    // A path between two points near the mesh; true when it is complete or partial.
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;

    int PolygonCount() const;

private:
    struct Data;
    explicit NavMesh(std::unique_ptr<Data> data);
    std::unique_ptr<Data> data_;
};

// The navigation mesh of the loaded map, as the world and the authoring tools query it.
class Navigation {
public:
    static void SetActive(std::shared_ptr<const NavMesh> mesh);
    static std::shared_ptr<const NavMesh> Active();
    // False when no mesh is active.
    static bool SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance,
                               int areaMask = NavMesh::AllAreas);
    // False when no mesh is active or no path is found.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
