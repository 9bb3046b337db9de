// Navigation workload: 50, 100 or 200 agents on a 40 x 40 floor with a 6 x 6 box, each sent to
// a random point every 2 s at 3.5 m/s; one 60 fps frame. The same run goes through our layer and
// through Detour's crowd directly, with the same mesh, crowd size, agent settings and avoidance
// parameters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/summary_reporter.h"
#include "engine/nav/internal/crowd.h"
#include "engine/nav/internal/nav_mesh_impl.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace engine::nav;

namespace {

constexpr int FRAMES_BETWEEN_TARGETS = 120; // 2 s at 60 fps
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr int FRAMES = 1200; // 20 s: ten rounds of destinations
constexpr int FRAMES_PER_TURN = 20;
constexpr double TARGET_RATIO = 1.10;
// A frame's budget, for the avoidance the game's crowds use: 150 us for 50 agents, 300 us for
// 100. Larger crowds and the default avoidance are held to the ratio alone.
constexpr double TARGET_US_PER_AGENT = 3.0;
constexpr int LARGEST_BUDGETED_CROWD = 100;

// The navigation system starts with room for 64 agents and doubles when full.
int CrowdCapacity(int agents) {
    int capacity = 64;
    while (capacity < agents) capacity *= 2;
    return capacity;
}

NavMeshBuildInput PlaneWithBox() {
    NavMeshBuildInput input;
    input.AddPlane({0, 0, 0}, {40, 40});
    input.AddObstacle({{0, 0.5f, 0}, {6, 1, 6}, {}});
    return input;
}

// Start points and a long list of destinations, drawn once from a fixed seed.
struct Workload {
    int agents;
    std::vector<Vector3> starts, targets;
    Workload(const NavMesh& mesh, int count) : agents(count) {
        Random random(2024);
        for (int i = 0; i < agents; ++i) starts.push_back(*mesh.FindRandomPoint(random));
        for (int i = 0; i < agents * 64; ++i) targets.push_back(*mesh.FindRandomPoint(random));
    }
    // Agents take turns, so that every frame carries its share of new paths.
    bool Due(long long frame, int agent) const {
        return frame % FRAMES_BETWEEN_TARGETS == agent * FRAMES_BETWEEN_TARGETS / agents;
    }
    Vector3 Next(std::size_t& cursor) const { return targets[cursor++ % targets.size()]; }
};

// The workload through our layer: a world, its navigation system and agent components.
class LayerRun {
public:
    LayerRun(ObstacleAvoidanceType quality, int agents) : world_(1) {
        auto& nav = world_.System<NavigationSystem>();
        nav.Build(PlaneWithBox());
        work_ = std::make_unique<Workload>(*nav.mesh(), agents);
        for (int i = 0; i < agents; ++i) {
            GameObject* go = world_.CreateObject("Agent");
            go->transform().SetPosition(work_->starts[static_cast<std::size_t>(i)]);
            auto* agent = go->AddComponent<NavMeshAgent>();
            agent->speed = 3.5f;
            agent->obstacleAvoidanceType = quality;
            agents_.push_back(agent);
        }
    }
    void Frame() {
        for (int i = 0; i < work_->agents; ++i)
            if (work_->Due(frame_, i))
                agents_[static_cast<std::size_t>(i)]->SetDestination(work_->Next(cursor_));
        world_.Step(FRAME_SECONDS);
        ++frame_;
    }

private:
    World world_;
    std::unique_ptr<Workload> work_;
    std::vector<NavMeshAgent*> agents_;
    long long frame_ = 0;
    std::size_t cursor_ = 0;
};

// The same workload on Detour's crowd directly: same mesh, agent parameters and avoidance.
class DetourRun {
public:
    DetourRun(ObstacleAvoidanceType quality, int agents)
        : mesh_(NavMesh::Build(PlaneWithBox())), work_(*mesh_, agents) {
        crowd_ = dtAllocCrowd();
        crowd_->init(CrowdCapacity(agents), GridAgentRadius(*mesh_), mesh_->impl().mesh.get());
        ConfigureAvoidance(*crowd_);
        CrowdAgentSettings settings;
        settings.speed = 3.5f;
        settings.avoidance = quality;
        settings.parked = false;
        const dtCrowdAgentParams params = MakeAgentParams(settings);
        for (Vector3 start : work_.starts) {
            float p[3];
            ToDetour(start, p);
            crowd_->addAgent(p, &params);
        }
    }
    ~DetourRun() { dtFreeCrowd(crowd_); }
    DetourRun(const DetourRun&) = delete;
    DetourRun& operator=(const DetourRun&) = delete;

    void Frame() {
        const float extents[3] = {NEAR_MESH_DISTANCE, mesh_->settings().agentHeight, NEAR_MESH_DISTANCE};
        for (int i = 0; i < work_.agents; ++i) {
            if (!work_.Due(frame_, i)) continue;
            float at[3], nearest[3];
            ToDetour(work_.Next(cursor_), at);
            dtPolyRef ref = 0;
            crowd_->getNavMeshQuery()->findNearestPoly(at, extents, crowd_->getFilter(0), &ref, nearest);
            crowd_->requestMoveTarget(i, ref, nearest);
        }
        crowd_->update(static_cast<float>(FRAME_SECONDS), nullptr);
        ++frame_;
    }

private:
    std::optional<NavMesh> mesh_;
    Workload work_;
    dtCrowd* crowd_ = nullptr;
    long long frame_ = 0;
    std::size_t cursor_ = 0;
};

template <class Run> double TimeFrames(Run& run, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) run.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One iteration simulates 20 s both ways, taking turns every few frames so that a busy
// machine slows both sides alike. The reported (manual) time is our layer's, per frame; the
// CPU column is a whole iteration, set-up included.
void NavFrame(benchmark::State& state, ObstacleAvoidanceType quality) {
    const int agents = static_cast<int>(state.range(0));
    double layerSeconds = 0, detourSeconds = 0, frames = 0;
    for (auto _ : state) {
        LayerRun layer(quality, agents);
        DetourRun detour(quality, agents);
        double layerRun = 0;
        for (int done = 0; done < FRAMES; done += FRAMES_PER_TURN) {
            layerRun += TimeFrames(layer, FRAMES_PER_TURN);
            detourSeconds += TimeFrames(detour, FRAMES_PER_TURN);
        }
        layerSeconds += layerRun;
        frames += FRAMES;
        state.SetIterationTime(layerRun / FRAMES);
    }
    state.counters["detour_us"] = detourSeconds / frames * 1e6;
    state.counters["ratio"] = layerSeconds / detourSeconds;
    if (quality == ObstacleAvoidanceType::LowQuality && agents <= LARGEST_BUDGETED_CROWD)
        state.counters["target_us"] = TARGET_US_PER_AGENT * agents;
    state.counters["target_ratio"] = TARGET_RATIO;
}

void MeshBuild(benchmark::State& state) {
    const NavMeshBuildInput input = PlaneWithBox();
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(input));
    state.SetLabel("reference: about 12 ms with Recast on one core");
}

// Default avoidance is what an agent gets unless its game code says otherwise; the crowds of the
// game (the runners of a level) ask for low quality, so that is the setting measured at scale.
BENCHMARK_CAPTURE(NavFrame, default_avoidance, ObstacleAvoidanceType::HighQuality)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(NavFrame, low_quality_avoidance, ObstacleAvoidanceType::LowQuality)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(MeshBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return tenfold::bench::RunWithSummary(
        argc, argv, [](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            if (!run.counters.count("ratio")) return std::nullopt;
            const double us = run.GetAdjustedRealTime(), ratio = run.counters.at("ratio");
            const auto budget = run.counters.find("target_us");
            char time[96];
            if (budget == run.counters.end())
                std::snprintf(time, sizeof time, "%.1f us a frame", us);
            else
                std::snprintf(time, sizeof time, "%.1f us a frame (target <= %.0f us)%s", us,
                              static_cast<double>(budget->second), us <= budget->second ? "" : " [over]");
            char line[320];
            std::snprintf(line, sizeof line, "%s: %s; Detour directly %.1f us; ratio %.3f (target <= %.2f)%s",
                          run.benchmark_name().c_str(), time,
                          static_cast<double>(run.counters.at("detour_us")), ratio, TARGET_RATIO,
                          ratio <= TARGET_RATIO ? "" : " [over]");
            return std::string(line);
        });
}
