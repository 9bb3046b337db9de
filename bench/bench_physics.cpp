// Physics: 100 spheres (radius 0.5) and 100 unit boxes dropped into a 20 x 20 walled box with
// a floor, never sleeping; one 0.02 s step. The same scene runs through Bullet directly and
// through our layer (contact comparison and delivery to a component on every body included),
// interleaved step by step so both see the same machine load; the ratio is the figure.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr int BODIES_EACH = 100;
constexpr float STEP = 0.02f;
constexpr int SETTLE_STEPS = 150; // drop and settle before measuring

struct Slab {
    Vector3 center, size;
};

// The floor's top is y = 0; the walls rise 5 m round a 20 x 20 inside.
const Slab SLABS[] = {
    {{0, -0.5f, 0}, {22, 1, 22}},    {{-10.5f, 2.5f, 0}, {1, 5, 22}}, {{10.5f, 2.5f, 0}, {1, 5, 22}},
    {{0, 2.5f, -10.5f}, {22, 5, 1}}, {{0, 2.5f, 10.5f}, {22, 5, 1}},
};

// Ten by ten a layer, spheres below and boxes above, each a little off the grid so they tumble.
Vector3 StartOf(int index, bool box) {
    const int i = index % 10, j = index / 10;
    const float jitter = static_cast<float>((index * 7) % 5) * 0.05f;
    return {-8.1f + 1.8f * static_cast<float>(i) + jitter, box ? 3.0f : 1.0f,
            -8.1f + 1.8f * static_cast<float>(j) - jitter};
}

class BulletScene {
public:
    BulletScene() {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        for (const Slab& s : SLABS) {
            auto& shape = shapes_.emplace_back(
                std::make_unique<btBoxShape>(btVector3(s.size.x / 2, s.size.y / 2, s.size.z / 2)));
            Add(*shape, s.center, 0);
        }
        sphere_ = std::make_unique<btSphereShape>(0.5f);
        box_ = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        for (int i = 0; i < BODIES_EACH; ++i) Add(*sphere_, StartOf(i, false), 1);
        for (int i = 0; i < BODIES_EACH; ++i) Add(*box_, StartOf(i, true), 1);
    }
    ~BulletScene() {
        for (auto& b : bodies_) world_->removeRigidBody(b.get());
    }
    void Step() { world_->stepSimulation(STEP, 0, STEP); }

private:
    void Add(btCollisionShape& shape, Vector3 at, float mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        world_->addRigidBody(body.get());
        if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCollisionShape> sphere_, box_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// What a game component does with contacts here: counts them.
class ContactCounter final : public Component {
public:
    long long calls = 0;

protected:
    void OnCollisionEnter(const Collision&) override { ++calls; }
    void OnCollisionStay(const Collision&) override { ++calls; }
    void OnCollisionExit(const Collision&) override { ++calls; }
};

class TenfoldScene {
public:
    TenfoldScene() : physics_(world_.System<PhysicsWorld>()) {
        world_.BeginBatch();
        for (const Slab& s : SLABS) {
            GameObject* go = world_.CreateObject("Slab");
            go->transform().SetPosition(s.center);
            go->AddComponent<BoxCollider>()->size = s.size;
        }
        for (int i = 0; i < 2 * BODIES_EACH; ++i) {
            const bool box = i >= BODIES_EACH;
            GameObject* go = world_.CreateObject(box ? "Box" : "Sphere");
            go->transform().SetPosition(StartOf(i % BODIES_EACH, box));
            if (box)
                go->AddComponent<BoxCollider>();
            else
                go->AddComponent<SphereCollider>();
            go->AddComponent<Rigidbody>()->sleepThreshold = 0;
            counters_.push_back(go->AddComponent<ContactCounter>());
        }
        world_.EndBatch();
    }
    void Step() { physics_.FixedStep(); }
    long long Calls() const {
        long long n = 0;
        for (auto* c : counters_) n += c->calls;
        return n;
    }

private:
    World world_{1};
    PhysicsWorld& physics_;
    std::vector<ContactCounter*> counters_;
};

// The thread's CPU time: on a shared machine a step that waited for a core would count the
// wait, and the ratio of two interleaved steps would read the scheduler's luck.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Physics200Bodies(benchmark::State& state) {
    BulletScene bullet;
    TenfoldScene ours;
    for (int i = 0; i < SETTLE_STEPS; ++i) {
        bullet.Step();
        ours.Step();
    }
    double bulletSeconds = 0, oursSeconds = 0;
    const long long callsBefore = ours.Calls();
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        bullet.Step();
        const double t1 = ThreadCpuSeconds();
        ours.Step();
        const double t2 = ThreadCpuSeconds();
        const double b = t1 - t0;
        const double o = t2 - t1;
        bulletSeconds += b;
        oursSeconds += o;
        state.SetIterationTime(o);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["bullet_us"] = bulletSeconds / steps * 1e6;
    state.counters["tenfold_us"] = oursSeconds / steps * 1e6;
    state.counters["ratio"] = oursSeconds / bulletSeconds;
    state.counters["target_ratio"] = 1.05;
    state.counters["callbacks_per_step"] = static_cast<double>(ours.Calls() - callsBefore) / steps;
    state.SetLabel("target: ratio <= 1.05 (our step against Bullet's own)");
}
// Two seconds of steps whatever the run's default: a ratio of two sums settles slowly on a
// machine whose load comes and goes.
BENCHMARK(Physics200Bodies)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
