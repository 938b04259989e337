/*
 * Builds a navigation mesh from triangles with Recast and answers position and path queries on it
 * with Detour. Build runs the voxel stages in a fixed order, each feeding the next, and hands the
 * result to a Data object that owns the Detour mesh and its query. Queries snap their points to
 * the nearest allowed polygon before doing anything else. The Navigation functions forward to one
 * shared active mesh and report failure when there is none.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Size of the query's search node pool, which bounds how far one path search can spread.
constexpr int kMaxNodes = 2048;
// Limit on both the polygons in a path's corridor and the corners taken from it.
constexpr int kMaxPathPolys = 256;

// Polygons carry their area as a flag bit, so that queries filter areas by mask.
unsigned short AreaFlag(int area) {
    // Detour polygon flags have 16 bits, one per area: area 3 gives 8. An area outside 0..15 gets
    // no flag, so no filter accepts its polygons.
    return area >= 0 && area < 16 ? static_cast<unsigned short>(1u << area) : 0;
}

dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    // Keeps the low 16 bits to match AreaFlag; a mask of -1 therefore accepts all 16 areas.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// Recast objects must go back through their own free functions. With these owners, a stage that
// throws still releases what earlier stages allocated.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr =
    std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield,
                                   RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Turns a failed stage into an exception that names the stage, so Build never returns a half-built
// mesh.
void Require(bool ok, const char* step) {
    if (!ok)
        throw NavMeshBuildError(std::string("Navigation mesh build failed at ") + step + ".");
}

}  // namespace

// Owns both Detour objects. The query refers to the mesh and is freed first. Both free functions
// accept null, so a partly filled Data can be destroyed when Build throws.
struct NavMesh::Data {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygons = 0;
    ~Data() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Data> data) : data_(std::move(data)) {}
// Defined here because destroying the unique_ptr needs the complete Data type.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(std::span<const Vector3> vertices,
                                        std::span<const int> triangles,
                                        const NavMeshBuildSettings& s) {
    if (vertices.empty() || triangles.size() < 3 || triangles.size() % 3 != 0)
        throw NavMeshBuildError("Navigation mesh build failed: no triangles.");
    // Recast uses the indices without checking them, so a bad one would read outside the vertex
    // array.
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            throw NavMeshBuildError("Navigation mesh build failed: triangle index out of range.");
    }
    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        if (!IsFinite(v))
            throw NavMeshBuildError("Navigation mesh build failed: vertex is not finite.");
        verts.insert(verts.end(), {v.x, v.y, v.z});
    }
    const int nv = static_cast<int>(vertices.size());
    const int nt = static_cast<int>(triangles.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts agent sizes in whole cells. Height and radius round up and climb rounds down,
    // so rounding never lets the agent through where it does not fit. With cells 0.3 high, a
    // height of 2 becomes 7 cells and a climb of 0.4 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The setting is a side length in cells, while Recast wants an area: 8 gives 64.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A sample distance below 0.9 turns off the extra height sampling; otherwise it is scaled from
    // cells to world units.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    // A flat floor has no height; give the voxel column room for the agent.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    Require(cfg.width > 0 && cfg.height > 0, "grid size");

    // False switches off Recast's logging and timers.
    rcContext ctx(false);
    HeightfieldPtr solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                         cfg.cs, cfg.ch),
            "heightfield");
    // Triangles start as not walkable, and the next call marks those whose slope is within the
    // limit. The others are still rasterised, as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, triangles.data(), nt,
                            areas.data());
    Require(rcRasterizeTriangles(&ctx, verts.data(), nv, triangles.data(), areas.data(), nt, *solid,
                                 cfg.walkableClimb),
            "rasterisation");
    // The order matters: this filter can make spans walkable again, so it must run before the two
    // that remove ledges and places with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    Require(
        chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
        "compact heightfield");
    // The compact form replaces the voxel heightfield, so its memory is released before the later
    // stages allocate theirs.
    solid.reset();
    // Shrinks the walkable area by the agent's radius, so that paths can treat the agent as a
    // point.
    Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erosion");
    // The region step reads this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&ctx, *chf), "distance field");
    Require(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "regions");

    ContourPtr cset(rcAllocContourSet());
    Require(cset && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset),
            "contours");
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    Require(pmesh && rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh), "polygon mesh");
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    Require(dmesh && rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *dmesh),
            "detail mesh");
    // Recast can succeed with an empty result, for example when every slope is too steep.
    Require(pmesh->npolys > 0, "polygon mesh (nothing walkable)");
    // Detour stores vertex indices in 16 bits; checking here gives a clearer message than a
    // failure in the Detour step.
    Require(pmesh->nverts < 0xffff, "polygon mesh (too many vertices)");

    // Recast's own walkable id is 63, beyond the 16 areas that have a flag. Without this mapping
    // AreaFlag would return 0 and queries would find nothing.
    for (int i = 0; i < pmesh->npolys; ++i) {
        if (pmesh->areas[i] == RC_WALKABLE_AREA)
            pmesh->areas[i] = WalkableArea;
        pmesh->flags[i] = AreaFlag(pmesh->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes the agent's sizes in world units, so these are the settings themselves and not
    // the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree speeds up the search for polygons near a point.
    params.buildBvTree = true;

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    Require(dtCreateNavMeshData(&params, &navData, &navDataSize), "Detour data");

    auto data = std::make_unique<Data>();
    data->polygons = pmesh->npolys;
    data->mesh = dtAllocNavMesh();
    if (!data->mesh) {
        dtFree(navData);
        Require(false, "Detour mesh");
    }
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds and frees it with itself. If
    // init fails, the buffer still belongs to this function and is freed here.
    if (dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        Require(false, "Detour mesh");
    }
    data->query = dtAllocNavMeshQuery();
    // The query keeps a pointer to the mesh, so the two must live and die together in Data. If
    // this throws, data releases both.
    Require(data->query && !dtStatusFailed(data->query->init(data->mesh, kMaxNodes)),
            "Detour query");
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(data)));
}

// Finds the nearest point on the mesh within maxDistance. hit is written only on success.
bool NavMesh::SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance,
                             int areaMask) const {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0) || !IsFinite(position))
        return false;
    dtQueryFilter filter = MakeFilter(areaMask);
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3] = {};
    // The filter leaves out polygons of masked-out areas.
    if (dtStatusFailed(data_->query->findNearestPoly(center, extents, &filter, &ref, nearest)) ||
        ref == 0)
        return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(data_->mesh->getTileAndPolyByRef(ref, &tile, &poly)))
        return false;
    const int area = poly->getArea();
    const Vector3 point{nearest[0], nearest[1], nearest[2]};
    const float distance = Vector3::Distance(point, position);
    // The search volume is a box, which reaches beyond the sphere: with a maxDistance of 1, a
    // point off by 0.9 in both x and z is about 1.27 away and is refused here.
    if (distance > maxDistance)
        return false;
    hit.position = point;
    hit.distance = distance;
    hit.area = area;
    return true;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable")
        return WalkableArea;
    if (name == "Not Walkable")
        return NotWalkableArea;
    if (name == "Jump")
        return JumpArea;
    return -1;
}

// Unlike SamplePosition, takes a separate reach for each axis and applies no distance test
// afterwards. nearest is left alone on failure.
bool NavMesh::FindNearestPoint(Vector3 position, Vector3 halfExtents, int areaMask,
                               Vector3& nearest) const {
    if (!IsFinite(position) || !IsFinite(halfExtents))
        return false;
    dtQueryFilter filter = MakeFilter(areaMask);
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float point[3] = {};
    if (dtStatusFailed(data_->query->findNearestPoly(center, extents, &filter, &ref, point)) ||
        ref == 0)
        return false;
    nearest = {point[0], point[1], point[2]};
    return true;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    // Cleared first, so a failed search does not leave the corners of an earlier path behind.
    path.ClearCorners();
    if (!IsFinite(source) || !IsFinite(target))
        return false;
    // The method is const, but the query keeps its search nodes between steps as working memory,
    // so calls on one mesh must not overlap across threads.
    dtNavMeshQuery& q = *data_->query;
    dtQueryFilter filter = MakeFilter(areaMask);
    const float extents[3] = {QueryExtents.x, QueryExtents.y, QueryExtents.z};
    const float from[3] = {source.x, source.y, source.z};
    const float to[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3] = {}, end[3] = {};
    // Both ends are snapped to the mesh within QueryExtents; an end with no allowed polygon that
    // near means no path.
    if (dtStatusFailed(q.findNearestPoly(from, extents, &filter, &startRef, start)) ||
        startRef == 0)
        return false;
    if (dtStatusFailed(q.findNearestPoly(to, extents, &filter, &endRef, end)) || endRef == 0)
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus status =
        q.findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0)
        return false;
    // An unreachable target still yields a route to the closest polygon found. A corridor cut off
    // at the polygon limit also ends short of endRef, and so counts as partial.
    bool partial = (status & DT_PARTIAL_RESULT) != 0 || polys[count - 1] != endRef;
    if (partial) {
        float closest[3] = {};
        if (dtStatusFailed(q.closestPointOnPoly(polys[count - 1], end, closest, nullptr)))
            return false;
        // The end moves onto the last polygon reached; otherwise the corner search would aim at a
        // point outside the corridor.
        std::memcpy(end, closest, sizeof(end));
    }
    float straight[kMaxPathPolys * 3];
    int corners = 0;
    // Pulls the corridor tight into the corner points, three floats each, from the snapped start
    // to the end.
    if (dtStatusFailed(q.findStraightPath(start, end, polys, count, straight, nullptr, nullptr,
                                          &corners, kMaxPathPolys)) ||
        corners == 0)
        return false;
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i)
        path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

float NavMeshPath::Length() const {
    float length = 0;
    // Starts at the second corner, so a path with no corners or one has length 0. Corners (0, 0,
    // 0), (3, 0, 0) and (3, 0, 4) give 7.
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

int NavMesh::PolygonCount() const {
    return data_->polygons;
}

namespace {
// Main thread only, like the rest of the world.
std::shared_ptr<const NavMesh> g_active;
}  // namespace

// The previous mesh is released here, but lives on while someone else still holds a pointer to it.
void Navigation::SetActive(std::shared_ptr<const NavMesh> mesh) {
    g_active = std::move(mesh);
}

std::shared_ptr<const NavMesh> Navigation::Active() {
    return g_active;
}

bool Navigation::SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance,
                                int areaMask) {
    // The local pointer keeps the mesh alive for the whole query, even if the active one is
    // replaced.
    auto mesh = Active();
    return mesh && mesh->SamplePosition(position, hit, maxDistance, areaMask);
}

bool Navigation::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    auto mesh = Active();
    if (!mesh) {
        // Matches NavMesh::CalculatePath, which also clears the path before it can fail, so
        // callers see no old corners either way.
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(source, target, areaMask, path);
}

}  // namespace engine
