// Ray casts: four seekers each cast a cone of 120 rays (60 degrees wide, 15 m long) across a
// 40 x 40 map walled in and split by inner walls, with hiders on their own layer and props and
// pickups that the seekers' mask leaves out. One frame is the 480 rays. The same shapes are cast
// against through Bullet directly (its closest-hit callback, the mask as Bullet's filter bits),
// interleaved frame by frame so both see the same machine load.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/summary_reporter.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr int SEEKERS = 4;
constexpr int RAYS_EACH = 120;
constexpr float CONE_DEGREES = 60;
constexpr float REACH = 15;
// Both figures are shown in the summary line. A ratio above 1.10 is marked only when the frame
// also takes longer than 300 us.
constexpr double TARGET_FRAME_US = 300;
constexpr double TARGET_RATIO = 1.10;

enum Layer { WALL = 8, HIDER = 9, PROP = 10, PICKUP = 11 };
// Bits 8 and 9, so 256 + 512 = 768. Props (bit 10) and pickups (bit 11) fall outside it.
constexpr std::uint32_t SEEKER_MASK = (1u << WALL) | (1u << HIDER);

// One shape of the map in neutral terms, from which both scenes build their own bodies. For a box,
// size is the full extent, not the half.
struct Piece {
    Vector3 center, size;
    Layer layer;
    bool trigger = false;
    bool capsule = false; // radius size.x, height size.y
};

// The map: floor, four outer walls, a grid of inner walls with gaps, hiders, props, pickups.
std::vector<Piece> Map() {
    std::vector<Piece> map;
    // The floor's top is at y = 0, and the outer walls' inner faces are at 20 m from the centre
    // (20.5 less half of 1).
    map.push_back({{0, -0.5f, 0}, {42, 1, 42}, WALL});
    map.push_back({{-20.5f, 1.5f, 0}, {1, 3, 42}, WALL});
    map.push_back({{20.5f, 1.5f, 0}, {1, 3, 42}, WALL});
    map.push_back({{0, 1.5f, -20.5f}, {42, 3, 1}, WALL});
    map.push_back({{0, 1.5f, 20.5f}, {42, 3, 1}, WALL});
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            const float x = 8.0f * static_cast<float>(i), z = 8.0f * static_cast<float>(j);
            // A checkerboard of wall directions. A negative odd sum gives -1, not 1, so the test
            // is against 0: i = -1, j = 0 goes to the else branch like any other odd cell.
            if ((i + j) % 2 == 0)
                map.push_back({{x + 2, 1.5f, z}, {5, 3, 0.4f}, WALL});
            else
                map.push_back({{x, 1.5f, z + 2}, {0.4f, 3, 5}, WALL});
            map.push_back({{x - 2.5f, 0.4f, z - 2.5f}, {0.8f, 0.8f, 0.8f}, PROP});
            map.push_back({{x + 3, 0.5f, z - 3}, {1, 1, 1}, PICKUP, true});
        }
    // Twelve steps of 0.52 rad reach 5.72, just short of a full circle, so no two capsules
    // coincide. With centre y = 1 and height 2 each stands on the floor.
    for (int k = 0; k < 12; ++k) {
        const float a = 0.52f * static_cast<float>(k);
        map.push_back({{14 * std::cos(a), 1, 14 * std::sin(a)}, {0.4f, 2, 0}, HIDER, false, true});
    }
    return map;
}

struct Cast {
    Vector3 from, direction;
};

// Depends on the frame number alone, so a run can be repeated. The heading moves 0.05 rad a frame
// and starts over after 60 frames.
std::vector<Cast> Rays(int frame) {
    std::vector<Cast> rays;
    for (int s = 0; s < SEEKERS; ++s) {
        const float a = 1.5708f * static_cast<float>(s);
        const Vector3 eye{6 * std::cos(a), 1.6f, 6 * std::sin(a)};
        const float heading = a + 0.7f + 0.05f * static_cast<float>(frame % 60);
        for (int r = 0; r < RAYS_EACH; ++r) {
            // Dividing by 119 rather than 120 puts a ray on both edges of the cone: r = 0 gives
            // -0.5 and r = 119 gives 0.5, which is 30 degrees either side of the heading.
            const float t = static_cast<float>(r) / (RAYS_EACH - 1) - 0.5f;
            const float yaw = heading + t * CONE_DEGREES * DEG2RAD;
            // A slope, not an angle: the height gained per metre across, cycling through -0.15,
            // -0.05 and 0.05. The steepest meets the floor about 10.7 m out (1.6 / 0.15), within
            // reach if no wall comes first.
            const float pitch = -0.15f + 0.1f * static_cast<float>(r % 3);
            rays.push_back({eye, Vector3{std::cos(yaw), pitch, std::sin(yaw)}.Normalized()});
        }
    }
    return rays;
}

// A bare collision world, never stepped. It holds plain pointers to the objects, and they to their
// shapes, so this class owns both.
class BulletMap {
public:
    BulletMap() {
        for (const Piece& p : Map()) {
            std::unique_ptr<btCollisionShape> shape;
            // Bullet's capsule height is only the straight part between the cap centres: a 2 m
            // capsule of radius 0.4 passes 2 - 0.8 = 1.2. Its box takes half extents.
            if (p.capsule)
                shape = std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x);
            else
                shape = std::make_unique<btBoxShape>(btVector3(p.size.x / 2, p.size.y / 2, p.size.z / 2));
            auto& object = objects_.emplace_back(std::make_unique<btCollisionObject>());
            // Shape and transform must be set before the object is added, since Bullet works out
            // its broadphase bounds from them at that point.
            object->setCollisionShape(shape.get());
            object->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.center.x, p.center.y, p.center.z)));
            // This flag stops contact response, not ray hits. Pickups stay out of the results
            // through the layer mask.
            if (p.trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addCollisionObject(object.get(), static_cast<int>(1u << p.layer), -1);
            shapes_.push_back(std::move(shape));
        }
        world_.updateAabbs();
    }
    // Members are destroyed in reverse order, objects before the world, so they must be taken out
    // here or the world's destructor would touch freed objects.
    ~BulletMap() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }
    int Frame(const std::vector<Cast>& rays) {
        int hits = 0;
        for (const Cast& c : rays) {
            const btVector3 from(c.from.x, c.from.y, c.from.z);
            const Vector3 end = c.from + c.direction * REACH;
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback closest(from, to);
            // Bullet checks group against mask both ways. With all bits set here and in every
            // object's mask, only the seekers' mask decides.
            closest.m_collisionFilterGroup = -1;
            closest.m_collisionFilterMask = static_cast<int>(SEEKER_MASK);
            world_.rayTest(from, to, closest);
            hits += closest.hasHit();
        }
        return hits;
    }

private:
    // Declaration order matters: the world is built from the three members above it and must be
    // destroyed before them.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &config_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

class TenfoldMap {
public:
    // The reference is taken from the world, so world_ has to stay declared before physics_.
    TenfoldMap() : physics_(world_.System<PhysicsWorld>()) {
        world_.BeginBatch();
        for (const Piece& p : Map()) {
            GameObject* go = world_.CreateObject("Piece");
            go->SetLayer(p.layer);
            go->transform().SetPosition(p.center);
            if (p.capsule) {
                auto* c = go->AddComponent<CapsuleCollider>();
                c->radius = p.size.x;
                c->height = p.size.y;
                go->AddComponent<Rigidbody>()->isKinematic = true; // hiders walk
            } else {
                // The full size goes in here, where Bullet gets halves.
                auto* box = go->AddComponent<BoxCollider>();
                box->size = p.size;
                box->isTrigger = p.trigger;
            }
        }
        world_.EndBatch();
        // The only step this scene takes; later frames just cast rays.
        physics_.FixedStep();
    }
    int Frame(const std::vector<Cast>& rays) {
        int hits = 0;
        for (const Cast& c : rays)
            hits += physics_.Raycast(c.from, c.direction, REACH, SEEKER_MASK, QueryTriggerInteraction::Ignore)
                        .has_value();
        return hits;
    }

private:
    World world_{1};
    PhysicsWorld& physics_;
};

void Raycast480WalledMap(benchmark::State& state) {
    BulletMap bullet;
    TenfoldMap ours;
    using Clock = std::chrono::steady_clock;
    double bulletSeconds = 0, oursSeconds = 0;
    int frame = 0, bulletHits = 0, ourHits = 0;
    for (auto _ : state) {
        // Built before the first clock reading, so the trigonometry counts for neither side, and
        // both cast the very same rays.
        const std::vector<Cast> rays = Rays(frame++);
        const auto t0 = Clock::now();
        bulletHits += bullet.Frame(rays);
        const auto t1 = Clock::now();
        ourHits += ours.Frame(rays);
        const auto t2 = Clock::now();
        bulletSeconds += std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only our side's time is reported; Bullet's reaches the output through the counters.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["bullet_us"] = bulletSeconds / frames * 1e6;
    state.counters["tenfold_us"] = oursSeconds / frames * 1e6;
    // A ratio of sums, so a long frame weighs more than a short one, unlike a mean of per-frame
    // ratios.
    state.counters["ratio"] = oursSeconds / bulletSeconds;
    // Both must see the same map: a different count of hits means different answers.
    state.counters["hits_per_frame"] = ourHits / frames;
    state.counters["bullet_hits_per_frame"] = bulletHits / frames;
}
// The microsecond unit matters to main, which compares the adjusted time with TARGET_FRAME_US
// without converting it.
BENCHMARK(Raycast480WalledMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tenfold::bench::RunWithSummary(
        argc, argv, [](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            // Runs without the counter get no line; the lookups below would throw on a missing
            // name.
            if (!run.counters.count("ratio")) return std::nullopt;
            const double us = run.GetAdjustedRealTime(), ratio = run.counters.at("ratio");
            char line[320];
            // The two marks are separate. At 250 us and ratio 1.30 neither appears, at 320 us and
            // 1.05 only the first, at 320 us and 1.20 both.
            std::snprintf(line, sizeof line,
                          "%s: %.1f us a frame of %d rays (target <= %.0f us)%s; Bullet directly %.1f us; "
                          "ratio %.3f (target <= %.2f, or within the frame target)%s",
                          run.run_name.function_name.c_str(), us, SEEKERS * RAYS_EACH, TARGET_FRAME_US,
                          us <= TARGET_FRAME_US ? "" : " [over]",
                          static_cast<double>(run.counters.at("bullet_us")), ratio, TARGET_RATIO,
                          ratio <= TARGET_RATIO || us <= TARGET_FRAME_US ? "" : " [over]");
            return std::string(line);
        });
}
