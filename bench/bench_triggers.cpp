// Trigger volumes at scale: 500 static box triggers on a 25 x 20 grid (1.2 m boxes 2 m apart)
// and 200 kinematic spheres (radius 0.4) walking circles through them, each with a component
// that counts its trigger callbacks; one 0.02 s step. The same scene steps through Bullet
// directly (its own step, then a walk over the manifolds that keeps the overlapping pairs,
// the least a caller must do to learn them), interleaved step by step. A third run steps
// Bullet alone: with its general contact generation for every trigger pair and every box
// refreshed every step, its own step is over the target for this load by itself, which is
// why ours tests triggers for overlap alone and refreshes only what is awake.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/summary_reporter.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr int VOLUMES_X = 25, VOLUMES_Z = 20;
constexpr int MOVERS = 200;
constexpr float STEP = 0.02f;
constexpr double TARGET_STEP_US = 300;
// Untimed steps run first, so the cost of building the overlap pairs from nothing stays out of the
// figures.
constexpr int SETTLE_STEPS = 20;

// Lays the index out row by row and centres the grid on the origin: x runs from -24 to 24 and z
// from -19 to 19. Index 27 is column 2, row 1, so it lands at (-20, 0.6, -17). A height of 0.6,
// half the box's edge, puts its underside at y = 0.
Vector3 VolumeAt(int index) {
    return {2.0f * static_cast<float>(index % VOLUMES_X) - 24, 0.6f,
            2.0f * static_cast<float>(index / VOLUMES_X) - 19};
}

// Each mover walks its own circle at about 3 m/s.
Vector3 MoverAt(int index, int step) {
    // The 200 circles have their centres on 20 columns and 10 rows, with radii from 1.5 to 2.1 m.
    // The angle grows by 0.06 rad a step, about 105 steps to a turn, and the index shifts the
    // phase so the movers don't swing in unison. The position depends on index and step alone, so
    // all the scenes see the same motion.
    const float cx = 2.0f * static_cast<float>(index % 20) - 19.0f;
    const float cz = 3.8f * static_cast<float>(index / 20) - 17.0f;
    const float r = 1.5f + 0.1f * static_cast<float>(index % 7);
    const float a = 0.06f * static_cast<float>(step) + 0.3f * static_cast<float>(index);
    return {cx + r * std::cos(a), 0.5f, cz + r * std::sin(a)};
}

class BulletTriggers {
public:
    BulletTriggers() {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        for (int i = 0; i < VOLUMES_X * VOLUMES_Z; ++i) {
            auto& v = volumes_.emplace_back(std::make_unique<btCollisionObject>());
            v->setCollisionShape(&box_);
            const Vector3 p = VolumeAt(i);
            v->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            // Without contact response Bullet still finds the contacts but pushes nothing apart,
            // which is how it models a trigger.
            v->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_->addCollisionObject(v.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter);
        }
        for (int i = 0; i < MOVERS; ++i) {
            // Mass 0 with no motion state: the body is moved only by the transforms that Step()
            // sets.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &sphere_);
            const Vector3 p = MoverAt(i, 0);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            auto& m = movers_.emplace_back(std::make_unique<btRigidBody>(info));
            m->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // Keeps the body from being put to sleep, as Bullet asks for kinematic bodies moved by
            // hand.
            m->setActivationState(DISABLE_DEACTIVATION);
            // The filters are spelled out because Bullet's default for a kinematic body puts it in
            // the static group and masks that group out, so movers and volumes would never form a
            // pair.
            world_->addRigidBody(m.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
    }
    ~BulletTriggers() {
        // The bodies are declared after world_ and so are destroyed before it; they must leave the
        // world first, or it would be left holding dead pointers.
        for (auto& m : movers_) world_->removeRigidBody(m.get());
        for (auto& v : volumes_) world_->removeCollisionObject(v.get());
    }
    // Bullet's step alone.
    void Step() {
        ++step_;
        for (int i = 0; i < MOVERS; ++i) {
            const Vector3 p = MoverAt(i, step_);
            movers_[static_cast<std::size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        }
        // With 0 substeps Bullet advances by exactly the time given, in one step, instead of
        // saving time up and perhaps doing no work on a call.
        world_->stepSimulation(STEP, 0, STEP);
    }
    // The step and the overlapping pairs read from it.
    std::size_t StepAndGather() {
        Step();
        // Clearing keeps the capacity, so gathering soon stops allocating.
        pairs_.clear();
        for (int i = 0, n = dispatcher_.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j)
                if (m->getContactPoint(j).getDistance() <= 0) {
                    pairs_.push_back({m->getBody0(), m->getBody1()});
                    break;
                }
        }
        return pairs_.size();
    }

private:
    // The order of these members matters: the dispatcher is built from config_, and the world uses
    // the dispatcher, broadphase, solver and configuration, so it comes after them and is
    // destroyed before them.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // Bullet takes half extents, so 0.6 here is the same box as the size of 1.2 given to
    // BoxCollider below.
    btBoxShape box_{btVector3(0.6f, 0.6f, 0.6f)};
    btSphereShape sphere_{0.4f};
    std::vector<std::unique_ptr<btCollisionObject>> volumes_;
    std::vector<std::unique_ptr<btRigidBody>> movers_;
    std::vector<std::pair<const void*, const void*>> pairs_;
    int step_ = 0;
};

// Sits on each mover and adds enter, stay and exit into one tally, so the callbacks do a minimum
// of work of their own.
class TriggerCounter final : public Component {
public:
    long long calls = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

class TenfoldTriggers {
public:
    TenfoldTriggers() : physics_(world_.System<PhysicsWorld>()) {
        world_.BeginBatch();
        for (int i = 0; i < VOLUMES_X * VOLUMES_Z; ++i) {
            GameObject* go = world_.CreateObject("Volume");
            go->transform().SetPosition(VolumeAt(i));
            auto* box = go->AddComponent<BoxCollider>();
            box->size = {1.2f, 1.2f, 1.2f};
            box->isTrigger = true;
        }
        for (int i = 0; i < MOVERS; ++i) {
            GameObject* go = world_.CreateObject("Mover");
            go->transform().SetPosition(MoverAt(i, 0));
            go->AddComponent<SphereCollider>()->radius = 0.4f;
            go->AddComponent<Rigidbody>()->isKinematic = true;
            counters_.push_back(go->AddComponent<TriggerCounter>());
            movers_.push_back(go);
        }
        world_.EndBatch();
    }
    void Step() {
        ++step_;
        for (int i = 0; i < MOVERS; ++i)
            movers_[static_cast<std::size_t>(i)]->transform().SetPosition(MoverAt(i, step_));
        // Calls the physics step directly instead of stepping the world, so the timing covers only
        // the physics system's work.
        physics_.FixedStep();
    }
    long long Calls() const {
        long long n = 0;
        for (auto* c : counters_) n += c->calls;
        return n;
    }

private:
    World world_{1};
    // Initialized from world_, so it must stay declared after it.
    PhysicsWorld& physics_;
    std::vector<GameObject*> movers_;
    std::vector<TriggerCounter*> counters_;
    int step_ = 0;
};

// Steps the three scenes in lockstep. Each keeps its own step count and gets one step per round,
// settling included, so their movers stand at the same places whenever they are compared.
void Triggers500With200Movers(benchmark::State& state) {
    BulletTriggers bullet;
    BulletTriggers bulletAlone;
    TenfoldTriggers ours;
    for (int i = 0; i < SETTLE_STEPS; ++i) {
        bullet.StepAndGather();
        bulletAlone.Step();
        ours.Step();
    }
    using Clock = std::chrono::steady_clock;
    double bulletSeconds = 0, aloneSeconds = 0, oursSeconds = 0;
    double pairs = 0;
    // Taken after settling, so that the callbacks of those steps can be subtracted at the end.
    const long long callsBefore = ours.Calls();
    for (auto _ : state) {
        // The four time stamps bound three adjacent steps. A slow spell of the machine then tends
        // to fall on all three alike, which steadies the ratio.
        const auto t0 = Clock::now();
        pairs += static_cast<double>(bullet.StepAndGather());
        const auto t1 = Clock::now();
        bulletAlone.Step();
        const auto t2 = Clock::now();
        ours.Step();
        const auto t3 = Clock::now();
        bulletSeconds += std::chrono::duration<double>(t1 - t0).count();
        aloneSeconds += std::chrono::duration<double>(t2 - t1).count();
        oursSeconds += std::chrono::duration<double>(t3 - t2).count();
        // Only our step is handed to the benchmark as the iteration's time; the Bullet runs show
        // up only in the counters.
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    const double steps = static_cast<double>(state.iterations());
    // Total seconds over steps, in microseconds: 0.03 s over 100 steps gives 300.
    state.counters["bullet_us"] = bulletSeconds / steps * 1e6;
    state.counters["bullet_step_only_us"] = aloneSeconds / steps * 1e6;
    state.counters["tenfold_us"] = oursSeconds / steps * 1e6;
    // Below 1 our step is the faster one. The Bullet side includes gathering the pairs, not just
    // its own step.
    state.counters["ratio"] = oursSeconds / bulletSeconds;
    state.counters["overlaps_per_step"] = pairs / steps;
    // Enter, stay and exit on the mover's side: one a step for each overlap, give or take.
    state.counters["callbacks_per_step"] = static_cast<double>(ours.Calls() - callsBefore) / steps;
}
BENCHMARK(Triggers500With200Movers)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tenfold::bench::RunWithSummary(
        argc, argv, [](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            // A run that ended without these counters has no figures to print, and the at() calls
            // below would throw on it.
            if (!run.counters.count("ratio")) return std::nullopt;
            // In the unit the benchmark was registered with, microseconds, and taken from the
            // manual times, so this is our step alone.
            const double us = run.GetAdjustedRealTime();
            char line[360];
            std::snprintf(
                line, sizeof line,
                "%s: %.1f us a step (target <= %.0f us)%s; Bullet directly %.1f us, of which its "
                "own step %.1f us%s; ratio %.3f",
                run.run_name.function_name.c_str(), us, TARGET_STEP_US, us <= TARGET_STEP_US ? "" : " [over]",
                static_cast<double>(run.counters.at("bullet_us")),
                static_cast<double>(run.counters.at("bullet_step_only_us")),
                run.counters.at("bullet_step_only_us") > TARGET_STEP_US ? " (over the target alone)" : "",
                static_cast<double>(run.counters.at("ratio")));
            return std::string(line);
        });
}
