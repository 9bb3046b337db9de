/*
 * Answers position, path and random point queries by running Detour searches through the one query
 * object in Impl. Each query turns engine vectors into float triples, finds polygons in a box
 * around the point and turns the result back. Failure is reported as an empty optional or as a
 * path whose status stays Invalid. The random queries draw from the caller's generator; the
 * whole-mesh one lends it to Detour through a thread-local pointer.
 */
#include "engine/nav/nav_mesh.h"

#include <cmath>

#include <DetourCommon.h>

#include "engine/nav/internal/nav_mesh_impl.h"

namespace engine::nav {

namespace {

// Bounds both the polygon corridor and the corner list. A route through more polygons is cut at
// 256, so its last polygon is not the requested one and the path is reported as Partial.
constexpr int MAX_PATH_POLYS = 256;
// If a quarter of the circle is walkable, all 32 draws miss with a chance of 0.75^32, about 1 in
// 10000.
constexpr int RANDOM_CIRCLE_DRAWS = 32;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Detour draws through a bare function pointer; this points it at the caller's generator for
// the length of one query, so runs stay repeatable from the world's seed.
thread_local Random* drawSource = nullptr;

// Keeps 24 bits, which a float holds exactly, and divides by 2^24. The largest result is 16777215
// / 16777216, so 1 is never returned. A DrawScope must be alive during the call.
float DrawUnit() {
    return static_cast<float>(drawSource->Next32() >> 8) * (1.0f / 16777216.0f);
}

// The destructor clears the pointer on early returns too. Scopes must not nest on a thread, as the
// end of the inner one would leave the outer one without a generator.
struct DrawScope {
    explicit DrawScope(Random& random) { drawSource = &random; }
    ~DrawScope() { drawSource = nullptr; }
};

} // namespace

// Fewer than two corners give 0; starting at 1 also keeps the index from wrapping on an empty
// list.
float NavMeshPath::Length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

std::optional<MeshPoint> NavMesh::Impl::Nearest(Vector3 point) const {
    if (!IsFinite(point)) return std::nullopt;
    const float extents[3] = {NEAR_MESH_DISTANCE, settings.agentHeight, NEAR_MESH_DISTANCE};
    float center[3], nearest[3];
    ToDetour(point, center);
    dtPolyRef ref = 0;
    // Detour reports success even when the box holds no polygon and leaves ref at 0, so both tests
    // are needed.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    return MeshPoint{ref, FromDetour(nearest)};
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

const NavMeshBuildSettings& NavMesh::settings() const {
    return impl_->settings;
}
int NavMesh::polygonCount() const {
    return impl_->polygonCount;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance) const {
    // Written as a negated comparison so that NaN is rejected along with negative distances.
    if (!IsFinite(point) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float center[3], nearest[3];
    ToDetour(point, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(impl_->query->findNearestPoly(center, extents, &impl_->filter, &ref, nearest)) || !ref)
        return std::nullopt;
    // The search box reaches further than the sphere at its corners.
    const Vector3 found = FromDetour(nearest);
    // For a maxDistance of 2, a point 1.5 away along both x and z fits the box but lies about 2.12
    // away and is dropped.
    const float distance = Vector3::Distance(point, found);
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{found, distance};
}

// The path starts out Invalid, so each early return below reports that no path was found.
NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to) const {
    NavMeshPath path;
    const auto start = impl_->Nearest(from);
    const auto end = impl_->Nearest(to);
    if (!start || !end) return path;

    float startPos[3], endPos[3];
    ToDetour(start->position, startPos);
    ToDetour(end->position, endPos);
    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    const dtStatus status = impl_->query->findPath(start->ref, end->ref, startPos, endPos, &impl_->filter,
                                                   polys, &polyCount, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || polyCount == 0) return path;

    // Detour also succeeds when it cannot reach the end, returning the way to the closest polygon
    // it found. Only the last polygon tells the two cases apart.
    const bool partial = polys[polyCount - 1] != end->ref;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(impl_->query->closestPointOnPoly(polys[polyCount - 1], endPos, closest, nullptr)))
            return path;
        // The corners must end on the polygon actually reached, not at the requested end.
        dtVcopy(endPos, closest);
    }

    float points[MAX_PATH_POLYS * 3];
    int pointCount = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(startPos, endPos, polys, polyCount, points, nullptr,
                                                      nullptr, &pointCount, MAX_PATH_POLYS)))
        return path;
    path.corners.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) path.corners.push_back(FromDetour(&points[i * 3]));
    // Set last, so a status other than Invalid means the corners are filled in.
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return path;
}

std::optional<Vector3> NavMesh::FindRandomPoint(Random& random) const {
    // Must stay alive across the query, since Detour calls DrawUnit from inside it.
    DrawScope scope(random);
    dtPolyRef ref = 0;
    float point[3];
    if (dtStatusFailed(impl_->query->findRandomPoint(&impl_->filter, DrawUnit, &ref, point)) || !ref)
        return std::nullopt;
    return FromDetour(point);
}

std::optional<Vector3> NavMesh::FindRandomPointInCircle(Vector3 center, float radius, Random& random) const {
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return std::nullopt;
    // Detour's own circle draw picks a polygon near the circle and then any point of it, which
    // on a large polygon lands far outside; drawing in the circle and keeping hits stays inside.
    const float cell = impl_->settings.cellSize;
    // The search only has to find ground under the candidate, so one cell sideways is enough.
    const float extents[3] = {cell, impl_->settings.agentHeight, cell};
    for (int draw = 0; draw < RANDOM_CIRCLE_DRAWS; ++draw) {
        const Vector2 offset = random.insideUnitCircle() * radius;
        // The flat offset's y becomes z. With centre (10, 0, 10), radius 4 and a unit draw of
        // (0.5, -0.25), the candidate is (12, 0, 9).
        const Vector3 candidate{center.x + offset.x, center.y, center.z + offset.y};
        float at[3], nearest[3];
        ToDetour(candidate, at);
        dtPolyRef ref = 0;
        bool overPoly = false;
        if (dtStatusFailed(
                impl_->query->findNearestPoly(at, extents, &impl_->filter, &ref, nearest, &overPoly)))
            continue;
        // overPoly means the candidate lies directly above or below the polygon, so the hit keeps
        // its x and z and stays in the circle. Accepting a nearby edge point instead would crowd
        // results along the borders.
        if (ref && overPoly) return FromDetour(nearest);
    }
    return std::nullopt;
}

} // namespace engine::nav
