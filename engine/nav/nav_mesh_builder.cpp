// The Recast pipeline: voxelise the walkable triangles and the obstacles, keep the spans an
// agent fits on, carve the obstacles, shrink by the agent radius, then trace polygons for Detour.
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/nav/internal/nav_mesh_impl.h"

namespace engine::nav {

namespace {

// Beyond this many columns a level is too large for its cell size (hundreds of megabytes).
constexpr long long MAX_GRID_CELLS = 16LL * 1024 * 1024;
// Detour's own limit for a polygon; dtCreateNavMeshData refuses a larger nvp.
constexpr int MAX_VERTS_PER_POLY = 6;
constexpr float MAX_CELLS_PER_SETTING = 250.0f;
// Size of the node pool a path search may use. A search that runs out of nodes ends with a partial
// path.
constexpr int QUERY_NODES = 2048;

// Passes Recast's errors on to the engine log and drops its progress and warning messages, so a
// build that goes well stays quiet.
class BuildContext final : public rcContext {
public:
    // The base constructor's true switches logging on, without which doLog would not be called;
    // timing is turned off separately.
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR) Log::Warning(std::string("navigation mesh build: ") + message);
    }
};

// Takes the matching rcFree function as a template argument, so the deleter carries no state. With
// these pointers each early return in Build releases whatever had been allocated up to then.
template <class T, void (*Free)(T*)> struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Triangles as Recast takes them: flat coordinates, indices and one area per triangle.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    int vertCount() const { return static_cast<int>(verts.size() / 3); }
    int triCount() const { return static_cast<int>(tris.size() / 3); }
    // Appends a mesh whose indices count from its own first vertex, shifting them past the
    // vertices already held. With 36 vertices present, an incoming index 2 becomes 38.
    void Append(const std::vector<Vector3>& vertices, const std::vector<int>& indices, unsigned char area) {
        const int first = vertCount();
        for (Vector3 v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        for (int i : indices) tris.push_back(first + i);
        // resize fills just the new entries with `area`; triangles appended earlier keep theirs.
        areas.resize(tris.size() / 3, area);
    }
};

// Returns the reason the input cannot be built, or an empty string when it can. It runs before
// anything else in Build, as MakeConfig divides by the cell sizes and Recast reads vertices
// through the indices unchecked.
std::string CheckInput(const NavMeshBuildInput& input) {
    const NavMeshBuildSettings& s = input.settings;
    // Written as a negated list of what must hold, so that a NaN setting, which fails every
    // comparison, is rejected too.
    if (!(s.agentRadius >= 0 && s.agentHeight > 0 && s.maxClimb >= 0 && s.maxSlope >= 0 && s.maxSlope < 90 &&
          s.cellSize > 0 && s.cellHeight > 0))
        return "the agent or cell settings are out of range";
    // Recast keeps radius, headroom and climb per cell in a byte.
    if (s.agentRadius / s.cellSize > MAX_CELLS_PER_SETTING ||
        s.agentHeight / s.cellHeight > MAX_CELLS_PER_SETTING ||
        s.maxClimb / s.cellHeight > MAX_CELLS_PER_SETTING)
        return "the agent settings are out of range: over 250 cells for the cell size";
    if (input.empty()) return "no walkable triangles";
    if (input.indices.size() % 3 != 0) return "the index count is not a multiple of three";
    // Together with the empty check this also guarantees at least one vertex, which rcCalcBounds
    // needs.
    for (int i : input.indices)
        if (i < 0 || i >= static_cast<int>(input.vertices.size())) return "a triangle index is out of range";
    return {};
}

// Converts settings in metres to Recast's cell counts, and sizes the grid from the ground alone.
// Obstacle parts outside those bounds are clipped when they are voxelised.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const Soup& ground) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounded up so that an agent never gets less headroom than it asked for: 2.0 m over 0.1 m
    // cells is 20. Recast needs at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    // Climb rounds down and radius rounds up, both to the cautious side. The 1e-4 absorbs float
    // error, so that 0.4 / 0.1 stays 4 and 0.5 / (1/6) stays 3 even if the quotient lands a hair
    // off the whole number.
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight + 1e-4f));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-4f));
    // Border edges longer than 12 m are split; at the default cell size that is 72 cells.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Both areas are in cells. At the default size an isolated region under 64 cells, about 1.8
    // square metres, is dropped, and one under 400 cells, about 11 square metres, is merged into a
    // neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    // Heights inside polygons sampled every two metres, tightened where the surface bends by more
    // than a cell; level geometry is flat planes and ramps, and finer sampling doubles the build.
    cfg.detailSampleDist = s.cellSize * 12.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(ground.verts.data(), ground.vertCount(), cfg.bmin, cfg.bmax);
    // Headroom above the highest ground, so that obstacles standing on it are voxelised too.
    cfg.bmin[1] -= s.cellHeight;
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// The outline of a box seen from above, counter-clockwise: a hull of its eight corners.
int FootprintOf(const NavMeshBox& box, float (&out)[8 * 3], float& low, float& high) {
    Vector3 c[8];
    BoxCorners(box, c);
    // Sorting by x, then z, is what the hull below relies on: one sweep forward gives one side of
    // the outline and one sweep back gives the other.
    std::sort(std::begin(c), std::end(c),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // The height range comes from all eight corners, since the hull keeps an arbitrary one of the
    // corners that share a position seen from above.
    low = high = c[0].y;
    for (Vector3 v : c) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    // Twice the signed area of o, a, b on the x-z plane: positive for a turn from x towards z,
    // zero for points in line or repeated.
    auto turn = [](Vector3 o, Vector3 a, Vector3 b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    Vector3 hull[16];
    int n = 0;
    // Popping on zero as well as on negative turns removes duplicates. An upright box has each
    // footprint corner twice, top and bottom, and still comes out as four points.
    for (int i = 0; i < 8; ++i) {
        while (n >= 2 && turn(hull[n - 2], hull[n - 1], c[i]) <= 0) --n;
        hull[n++] = c[i];
    }
    // `lower` protects the finished first side: the return sweep may pop its own points but not
    // those.
    for (int i = 6, lower = n + 1; i >= 0; --i) {
        while (n >= lower && turn(hull[n - 2], hull[n - 1], c[i]) <= 0) --n;
        hull[n++] = c[i];
    }
    --n; // the last point repeats the first
    for (int i = 0; i < n; ++i) ToDetour(hull[i], &out[i * 3]);
    return n;
}

// Carving before erosion gives holes the same agent-radius margin as walls; the step allowance
// below an obstacle's base catches ground that lies a little under it.
void Carve(rcContext& ctx, const std::vector<NavMeshBox>& obstacles, float maxClimb,
           rcCompactHeightfield& chf) {
    for (const NavMeshBox& box : obstacles) {
        // A tilted box is carved as an upright prism over its footprint, from its lowest to its
        // highest corner. With a base at 0, a top at 2 and a climb of 0.4, ground from -0.4 to 2
        // is cleared.
        float outline[8 * 3], low = 0, high = 0;
        const int n = FootprintOf(box, outline, low, high);
        // A box with no width seen from above leaves fewer than three points, which enclose
        // nothing to carve.
        if (n >= 3) rcMarkConvexPolyArea(&ctx, outline, n, low - maxClimb, high, RC_NULL_AREA, chf);
    }
}

// Logs and returns a null; Fail wraps it for functions that return a NavMesh, while DetourData,
// with another return type, calls it directly.
std::nullptr_t Failed(const std::string& why) {
    Log::Warning("navigation mesh not built: " + why);
    return nullptr;
}

std::optional<NavMesh> Fail(const std::string& why) {
    Failed(why);
    return std::nullopt;
}

// The traced polygons as Detour's self-contained tile data.
std::optional<std::vector<unsigned char>> DetourData(const rcPolyMesh& polys, const rcPolyMeshDetail& detail,
                                                     const rcConfig& cfg, const NavMeshBuildSettings& s) {
    // Zeroed, so there are no off-mesh connections and the mesh is a single tile at grid position
    // 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in metres, taken from the settings rather than from the rounded cell counts
    // in cfg; the polygon vertices are in cells and are scaled by cs and ch.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets Detour find the polygons near a point without testing the whole tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Failed("Detour refused the polygons");
        return std::nullopt;
    }
    // The buffer came from Detour's allocator, so it is copied out and handed back through dtFree.
    std::vector<unsigned char> bytes(data, data + dataSize);
    dtFree(data);
    return bytes;
}

} // namespace

// Makes a usable mesh from tile bytes, whether just built or read from a cache. It works on its
// own copy, so the caller's bytes stay intact and can be loaded again.
std::optional<NavMesh> NavMesh::Load(std::span<const unsigned char> data, const NavMeshBuildSettings& s) {
    if (data.empty()) return Fail("no mesh data");
    // Detour frees the tile data with its own allocator once it owns it.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!copy) return Fail("out of memory for the mesh data");
    std::copy(data.begin(), data.end(), copy);
    auto impl = std::make_unique<NavMesh::Impl>();
    impl->settings = s;
    impl->mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands `copy` to the mesh when init succeeds. On failure it still belongs
    // to this function and is freed here, once.
    if (!impl->mesh ||
        dtStatusFailed(impl->mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        return Fail("Detour could not load the polygons");
    }
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), QUERY_NODES)))
        return Fail("out of memory for the mesh query");
    // Matches the flag Build puts on walkable polygons; a polygon without it is invisible to
    // queries that use this filter.
    impl->filter.setIncludeFlags(POLY_FLAG_WALK);
    impl->filter.setExcludeFlags(0);
    // The const cast picks the public getTile; the non-const overload is private to dtNavMesh.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl->mesh.get())->getTile(0);
    impl->polygonCount = tile && tile->header ? tile->header->polyCount : 0;
    return NavMesh(std::move(impl));
}

// Runs the stages in order and stops at the first that fails, with one warning. `data` may be
// null; it receives the tile bytes once they have also loaded, and is left alone on failure.
std::optional<NavMesh> NavMesh::Build(const NavMeshBuildInput& input, std::vector<unsigned char>* data) {
    if (auto problem = CheckInput(input); !problem.empty()) return Fail(problem);
    const NavMeshBuildSettings& s = input.settings;

    Soup ground;
    // Ground starts as unwalkable, and rcMarkWalkableTriangles below raises the triangles that are
    // flat enough. Obstacle triangles skip that step, so they stay unwalkable.
    ground.Append(input.vertices, input.indices, RC_NULL_AREA);
    Soup blocks;
    for (const NavMeshBox& box : input.obstacles) {
        NavMeshBuildInput solid;
        solid.AddBox(box);
        blocks.Append(solid.vertices, solid.indices, RC_NULL_AREA);
    }

    rcConfig cfg = MakeConfig(s, ground);
    // The grid size is rounded to whole cells, so a strip narrower than half a cell comes out as
    // zero.
    if (cfg.width <= 0 || cfg.height <= 0) return Fail("the walkable geometry has no extent");
    // Widened before multiplying, as the product of two ints could overflow. At the default cell
    // size the limit is 4096 by 4096 cells, about 683 m a side.
    if (static_cast<long long>(cfg.width) * cfg.height > MAX_GRID_CELLS)
        return Fail("the level is too large for a cell size of " + std::to_string(s.cellSize) + " m");
    // Spans store their heights in a few bits and Recast clamps what does not fit, which would
    // flatten the top of a tall level.
    if ((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch >= RC_SPAN_MAX_HEIGHT)
        return Fail("the level is too tall for a cell height of " + std::to_string(s.cellHeight) + " m");

    BuildContext ctx;
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("out of memory for the heightfield");
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, ground.verts.data(), ground.vertCount(),
                            ground.tris.data(), ground.triCount(), ground.areas.data());
    if (!rcRasterizeTriangles(&ctx, ground.verts.data(), ground.vertCount(), ground.tris.data(),
                              ground.areas.data(), ground.triCount(), *solid, cfg.walkableClimb))
        return Fail("could not voxelise the walkable triangles");
    // Obstacles go in as solid, so that ground beside or under them loses its headroom.
    if (blocks.triCount() > 0 &&
        !rcRasterizeTriangles(&ctx, blocks.verts.data(), blocks.vertCount(), blocks.tris.data(),
                              blocks.areas.data(), blocks.triCount(), *solid, cfg.walkableClimb))
        return Fail("could not voxelise the obstacles");
    // Goes first because it adds walkable spans, such as kerbs and stair steps within the climb;
    // the two filters after it take away ledges and low headroom, also among those just added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail("could not compact the heightfield");
    // The compact form holds all that later stages read, so the larger grid is freed before they
    // allocate.
    solid.reset();
    Carve(ctx, input.obstacles, s.maxClimb, *chf);
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return Fail("could not shrink the walkable area by the agent radius");
    // The regions grow out of the distance field, so it must be built first, and after erosion so
    // that it sees the final edges.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("could not build regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Fail("could not trace contours");
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys))
        return Fail("could not build polygons");
    if (polys->npolys == 0) return Fail("no ground is walkable for an agent of this size");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail("could not build the height detail");
    // Recast leaves the flags at zero. They must be set before DetourData copies them into the
    // tile.
    for (int i = 0; i < polys->npolys; ++i)
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = POLY_FLAG_WALK;

    auto bytes = DetourData(*polys, *detail, cfg, s);
    // DetourData has already logged the reason.
    if (!bytes) return std::nullopt;
    auto mesh = Load(*bytes, s);
    if (mesh && data) *data = std::move(*bytes);
    return mesh;
}

} // namespace engine::nav
