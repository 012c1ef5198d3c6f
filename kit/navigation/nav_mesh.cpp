/*
 * Turns boxes into a Detour navigation mesh by way of Recast, then answers nearest-point and path
 * queries on it. Build runs one fixed chain in which the stages feed each other: triangles, height
 * field, compact height field, regions, contours, polygons, detail mesh, tile data, query. The
 * result lives in `detour_`, and `polygons_` is set last, so a build that stops anywhere leaves
 * the mesh empty and the queries find nothing.
 */
#include "kit/navigation/nav_mesh.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ms {

namespace {

// A route through more polygons than this is cut short of its end, which FindPath reports as
// unreachable.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
// Half extents of the search box around a point, in x, y and z.
constexpr float kReach[3] = {2, 4, 2};
constexpr float kMaxCells = 4e6f;  // a level of 1 km square at half-metre cells

// Makes a Recast free function the deleter of a unique_ptr, so an early return in Build releases
// what was allocated so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The 8 corners and 12 triangles of each box. Recast takes the reverse of the
// table's winding as facing out (a top face as walkable), so each triangle is
// written reversed.
void Triangulate(const std::vector<NavBox>& boxes, std::vector<float>& verts, std::vector<int>& tris) {
    static constexpr int kFaces[12][3] = {
        {0, 2, 1}, {0, 3, 2},  // bottom (y-)
        {4, 5, 6}, {4, 6, 7},  // top (y+)
        {0, 1, 5}, {0, 5, 4},  // z-
        {2, 3, 7}, {2, 7, 6},  // z+
        {1, 2, 6}, {1, 6, 5},  // x+
        {3, 0, 4}, {3, 4, 7},  // x-
    };
    for (const NavBox& b : boxes) {
        // Indices count over all boxes: the second box starts at vertex 8, so its top triangle {4,
        // 5, 6} is written as 12, 14, 13.
        const int base = static_cast<int>(verts.size() / 3);
        const Vec3 h = b.halfExtents;
        const Vec3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                               {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
        for (const Vec3& l : local) {
            const Vec3 w = b.center + b.rotation * l;
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        for (const auto& f : kFaces) {
            tris.insert(tris.end(), {base + f[0], base + f[2], base + f[1]});
        }
    }
}

}  // namespace

const char* NavPathStatusText(NavPathStatus status) {
    switch (status) {
        case NavPathStatus::Ok: return "ok";
        case NavPathStatus::NoMesh: return "there is no navigation mesh";
        case NavPathStatus::StartOffMesh: return "it is off the navigation mesh";
        case NavPathStatus::EndOffMesh: return "the destination is off the navigation mesh";
        case NavPathStatus::Unreachable: return "the destination cannot be reached";
    }
    return "?";
}

struct NavMesh::Detour {
    struct MeshFree {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    // Declared before `query`, which points to it: members are destroyed in reverse order, so the
    // query goes first.
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}
// Defined here because Detour is incomplete in the header, where unique_ptr could not delete it.
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const std::vector<NavBox>& boxes, const NavBounds& bounds, const NavBuildSettings& s,
                    std::string& error) {
    // A fresh Detour and a zero count drop the old mesh before any check can fail.
    detour_ = std::make_unique<Detour>();
    polygons_ = 0;
    bounds_ = bounds;

    const auto inRange = [](float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    if (!inRange(s.cellSize, 0.05f, 10) || !inRange(s.cellHeight, 0.01f, 10) || !inRange(s.agentRadius, 0, 10) ||
        !inRange(s.agentHeight, 0.1f, 50) || !inRange(s.agentClimb, 0, 10) || !inRange(s.maxSlope, 0, 90)) {
        error = fmt::format("cell size {}, agent radius {}: out of range", s.cellSize, s.agentRadius);
        return false;
    }
    std::vector<float> verts;
    std::vector<int> tris;
    Triangulate(boxes, verts, tris);
    for (float v : verts)
        if (!std::isfinite(v)) {
            error = "a box has no finite size or place";
            return false;
        }
    if (tris.empty()) {
        error = "no ground or building boxes";
        return false;
    }
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Sizes become whole cells, rounded against the agent: height and radius up, climb down. A
    // radius of 0.4 m on 0.5 m cells gives 1 cell.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: at 0.5 m, 64 cells are 16 square metres, and isolated patches smaller than
    // that are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    float gmin[3], gmax[3];
    rcCalcBounds(verts.data(), nv, gmin, gmax);
    // x and z are the overlap of geometry and area, while y is the geometry's own.
    cfg.bmin[0] = std::max(gmin[0], bounds.min.x);
    cfg.bmin[1] = gmin[1];
    cfg.bmin[2] = std::max(gmin[2], bounds.min.z);
    cfg.bmax[0] = std::min(gmax[0], bounds.max.x);
    cfg.bmax[1] = gmax[1];
    cfg.bmax[2] = std::min(gmax[2], bounds.max.z);
    if (cfg.bmax[0] <= cfg.bmin[0] || cfg.bmax[2] <= cfg.bmin[2]) {
        error = "the geometry lies outside the area";
        return false;
    }
    // ContainsXZ on these bounds decides which surface an agent belongs to, so they are narrowed
    // to what the mesh can cover.
    bounds_.min = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
    bounds_.max = {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]};
    // Checked in floats before the grid size becomes int and memory is asked for; 1000 m by 1000 m
    // at 0.5 m is 2000 x 2000 cells, exactly the limit, and passes.
    if ((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs * ((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs) > kMaxCells ||
        (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch > kMaxCells) {
        error = fmt::format("the area is too big for cells of {} m", cfg.cs);
        return false;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return false;
    }
    // Zero means not walkable; only triangles within the slope limit get marked. Steep ones are
    // rasterised too, so walls still block.
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb)) {
        error = "the geometry could not be rasterised";
        return false;
    }
    // Small steps are made walkable first, then ledges and places too low to stand in are taken
    // out, all before the compact field is built from the marks.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "out of memory for the compact height field";
        return false;
    }
    solid.reset();
    // Taking the agent's radius off the edges here lets the path queries treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "regions could not be built";
        return false;
    }
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "contours could not be built";
        return false;
    }
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        error = "polygons could not be built";
        return false;
    }
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    // The detail mesh samples ground heights from the compact field, so `chf` has to live until
    // here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "the detail mesh could not be built";
        return false;
    }
    if (pmesh->npolys == 0) {
        error = "nothing is walkable";
        return false;
    }
    // Detour indexes a tile's vertices with 16 bits, and the whole mesh is one tile.
    if (pmesh->nverts >= 0xffff) {
        error = fmt::format("{} vertices are too many for one tile", pmesh->nverts);
        return false;
    }
    // The default query filter skips polygons without flags, so each gets one; otherwise no query
    // would find them.
    for (int i = 0; i < pmesh->npolys; ++i) {
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
        pmesh->flags[i] = 1;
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
    // Metres here, unlike the cell counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the navigation data could not be made";
        return false;
    }
    detour_->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds; when it fails, the buffer is
    // still ours to free.
    if (!detour_->mesh || dtStatusFailed(detour_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        detour_->mesh.reset();
        error = "the navigation mesh could not be set up";
        return false;
    }
    detour_->query.reset(dtAllocNavMeshQuery());
    // 2048 is the limit on search nodes; a search that runs out ends short of the goal, and
    // FindPath calls that unreachable.
    if (!detour_->query || dtStatusFailed(detour_->query->init(detour_->mesh.get(), 2048))) {
        detour_->query.reset();
        error = "the path query could not be set up";
        return false;
    }
    polygons_ = pmesh->npolys;
    return true;
}

bool NavMesh::NearestPoint(Vec3 p, Vec3& onMesh) const {
    const dtNavMeshQuery* query = detour_->query.get();
    if (!query || empty()) return false;
    const float pos[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can report success with a zero reference when nothing is in reach, so both are
    // checked.
    if (dtStatusFailed(query->findNearestPoly(pos, kReach, &detour_->filter, &ref, nearest)) || !ref) return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

// Both ends are snapped to the mesh, a corridor of polygons is found between them, and the
// corridor is pulled tight into corners. The path therefore starts at the snapped point, not at
// `start` itself.
NavPathStatus NavMesh::FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) const {
    corners.clear();
    const dtNavMeshQuery* query = detour_->query.get();
    if (!query || empty()) return NavPathStatus::NoMesh;
    const dtQueryFilter& filter = detour_->filter;
    const float s[3] = {start.x, start.y, start.z};
    const float e[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0, endRef = 0;
    float sp[3], ep[3];
    if (dtStatusFailed(query->findNearestPoly(s, kReach, &filter, &startRef, sp)) || !startRef)
        return NavPathStatus::StartOffMesh;
    if (dtStatusFailed(query->findNearestPoly(e, kReach, &filter, &endRef, ep)) || !endRef)
        return NavPathStatus::EndOffMesh;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    const dtStatus status = query->findPath(startRef, endRef, sp, ep, &filter, polys, &count, kMaxPathPolygons);
    // When the goal is cut off, Detour still succeeds with a route to the nearest polygon it could
    // get to, so the last polygon is compared with the goal's.
    if (dtStatusFailed(status) || count == 0 || polys[count - 1] != endRef) return NavPathStatus::Unreachable;
    float points[kMaxCorners * 3];
    dtPolyRef pointPolys[kMaxCorners];
    int pointCount = 0;
    if (dtStatusFailed(query->findStraightPath(sp, ep, polys, count, points, nullptr, pointPolys, &pointCount,
                                                kMaxCorners)) ||
        pointCount == 0)
        return NavPathStatus::Unreachable;
    corners.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        float* p = &points[i * 3];
        // Corners on polygon edges carry the coarse mesh's height; the detail mesh's is the ground's.
        float h = p[1];
        // The end point comes with a zero reference and keeps the height findNearestPoly gave it.
        if (pointPolys[i] && dtStatusSucceed(query->getPolyHeight(pointPolys[i], p, &h))) p[1] = h;
        corners.push_back({p[0], p[1], p[2]});
    }
    return NavPathStatus::Ok;
}

}  // namespace ms
