/*
 * Plays the hider by itself, through the same joystick a person would use. Each tick it rebuilds a
 * picture of the seekers from their positions, facing, drawn cones and movement since the last
 * tick. When losing is the goal it walks at the nearest one; otherwise it picks a hiding place
 * every so often, follows the path there and falls back on short-range steering when danger is
 * high. One danger score serves all these choices, so its weights and the limits in Tick belong
 * together.
 */
#include "minigames/hide_and_seek/hide_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_and_seek_game_boss.h"
#include "minigames/hide_and_seek/hide_names.h"
#include "minigames/hide_and_seek/hide_scene.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector2;
using Seeker = HideAutopilot::Seeker;

// One try every 15 degrees.
static constexpr int DIRECTIONS = 24;
static constexpr float BODY = 0.7f; // metres kept from a wall

static float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

static float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

static Vector2 Ground(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.z};
}

// Whether the segment a-b crosses the rectangle centred on `c` with half extents `h`.
static bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 h) {
    // t0 to t1 is the part of the segment inside the rectangle's band on each axis so far; if it
    // becomes empty, the two do not meet. From (-4, 0) to (4, 0) with half extents 1, x leaves
    // 0.375 to 0.625 and y cuts nothing, so they cross.
    float t0 = 0, t1 = 1;
    const float from[2] = {a.x - c.x, a.y - c.y}, d[2] = {b.x - a.x, b.y - a.y}, half[2] = {h.x, h.y};
    for (int k = 0; k < 2; ++k) {
        // The segment runs along this band, and dividing by d would blow up. It misses if it lies
        // outside and is not narrowed if inside.
        if (std::abs(d[k]) < 1e-6f) {
            if (std::abs(from[k]) > half[k]) return false;
            continue;
        }
        float lo = (-half[k] - from[k]) / d[k], hi = (half[k] - from[k]) / d[k];
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        if (t0 > t1) return false;
    }
    return true;
}

// Tests the bare walls without the body margin, as this is about sight; Walkable adds the margin
// for movement.
bool HideAutopilot::WallBetween(Vector2 a, Vector2 b) {
    for (const HideWall& w : HideAndSeekInnerWalls())
        if (Crosses(a, b, w.at, w.size * 0.5f)) return true;
    return false;
}

static bool Walkable(Vector2 p) {
    if (std::abs(p.x) > hide::MAP_HALF - BODY || std::abs(p.y) > hide::MAP_HALF - BODY) return false;
    // Each wall grows by the margin on all sides: one 4 m wide blocks points less than 2.7 m from
    // its centre line.
    for (const HideWall& w : HideAndSeekInnerWalls())
        if (std::abs(p.x - w.at.x) < w.size.x / 2 + BODY && std::abs(p.y - w.at.y) < w.size.y / 2 + BODY)
            return false;
    return true;
}

// Adds up the threat of all seekers at a point. For a reach of 7 m, widened to 10, a point 5 m off
// inside the cone gets 1000 + 100 for being seen, 88 for standing in the open and 36 for nearness,
// 1224 in all. Tick reads 1000 as being in sight.
float HideAutopilot::Danger(Vector2 p, const std::vector<Seeker>& seekers) {
    float danger = 0;
    for (const Seeker& s : seekers) {
        const Vector2 to = p - s.at;
        const float d = Length(to);
        const bool seen = !WallBetween(s.at, p);
        // Cosine of the angle off its facing. On top of the seeker there is no direction, so it
        // counts as straight ahead.
        const float along = d > 1e-3f ? Dot(to, s.facing) / d : 1.0f;
        // The cone is widened by 0.45 rad, so 0.6 becomes 1.05, about 60 degrees. The cap at PI
        // matters because the cosine rises again beyond it and would narrow the cone.
        const bool inCone = along >= std::cos(std::min(engine::PI, s.halfAngle + 0.45f));
        // Its sight grows with the countdown: keep a margin beyond what it draws now.
        const float reach = s.reach + 3.0f;
        if (seen && inCone && d < reach) danger += 1000 + (reach - d) * 20;
        // In the open it may turn this way any moment.
        if (seen) danger += std::max(0.0f, reach + 6 - d) * 8;
        // Behind a wall is no hiding place once it walks round the end.
        if (d < 4) danger += 400 + (4 - d) * 100;
        // Applies through walls as well and fades smoothly to nothing at 11 m, so there is a slope
        // to follow even out of sight.
        const float near = std::max(0.0f, 11 - d);
        danger += near * near;
    }
    return danger;
}

// Tries standing still and each direction, scoring each by its worst moment over the next 1.2 s.
Vector2 HideAutopilot::Steer(Vector2 me, float speed, const std::vector<Seeker>& seekers) {
    auto score = [&](Vector2 d) {
        float worst = 0;
        Vector2 p = me;
        for (float t : {0.3f, 0.7f, 1.2f}) {
            const Vector2 next = me + d * (speed * t);
            // Infinity rules the direction out. The wall test between samples catches a thin wall
            // that two walkable points would step over.
            if (!Walkable(next) || WallBetween(p, next)) return std::numeric_limits<float>::infinity();
            std::vector<Seeker> ahead = seekers;
            // Seekers are assumed to keep their present velocity.
            for (Seeker& s : ahead) s.at = s.at + s.velocity * t;
            worst = std::max(worst, Danger(next, ahead));
            p = next;
        }
        return worst;
    };
    Vector2 best;
    // A move has to beat standing by more than 2, which stops jitter between near equal choices.
    // If the player's own spot is not walkable this is infinite, and any open direction wins.
    float bestScore = score({}) - 2; // moving must be worth it
    for (int i = 0; i < DIRECTIONS; ++i) {
        const float a = 2 * engine::PI * static_cast<float>(i) / DIRECTIONS;
        const Vector2 d{std::sin(a), std::cos(a)};
        // Each metre from the map's centre costs 0.02, so 10 m adds 0.2, too little to outweigh
        // real danger.
        const float s = score(d) + 0.02f * Length(me + d * speed); // ties go to the middle
        if (s < bestScore) {
            bestScore = s;
            best = d;
        }
    }
    return best;
}

void HideAutopilot::Hold(PlayerHands& hands, Vector2 stick) {
    // Changes under 0.01 are not sent. Until holding_ is set the stick goes through whatever its
    // value.
    if (holding_ && Length(stick - held_) < 1e-2f) return;
    hands.Joystick(stick.x, stick.y);
    held_ = stick;
    holding_ = true;
}

// Where to hide next: of the open points of the map, those the seekers will least likely
// see in the next seconds, reached by a walk that stays out of their sight.
std::optional<Vector2> HideAutopilot::PickHidingPlace(engine::World& world, Vector2 me, float speed,
                                                      const std::vector<Seeker>& seekers) {
    auto later = [&](float t) {
        std::vector<Seeker> ahead = seekers;
        // Straight-line guesses stop at 1.5 s, so later(2) also means 1.5 s ahead: 6 m for a
        // seeker at 4 m/s.
        for (Seeker& s : ahead) s.at = s.at + s.velocity * std::min(t, 1.5f);
        return ahead;
    };
    const std::vector<Seeker> soon = later(2.0f);
    struct Spot {
        Vector2 at;
        float danger;
    };
    std::vector<Spot> spots;
    // Candidates lie on a 2 m grid that starts 1.5 m inside the map's edge.
    for (float z = -hide::MAP_HALF + 1.5f; z < hide::MAP_HALF - 1; z += 2)
        for (float x = -hide::MAP_HALF + 1.5f; x < hide::MAP_HALF - 1; x += 2)
            if (Walkable({x, z})) spots.push_back({{x, z}, Danger({x, z}, soon)});
    // Calmest first, so the costly path search below is spent on the 40 best spots at most.
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.danger < b.danger; });
    auto& nav = world.System<engine::nav::NavigationSystem>();
    std::optional<Vector2> best;
    float bestScore = std::numeric_limits<float>::infinity();
    const std::size_t tries = std::min<std::size_t>(spots.size(), 40);
    for (std::size_t i = 0; i < tries; ++i) {
        const engine::nav::NavMeshPath path =
            nav.CalculatePath({me.x, 0, me.y}, {spots[i].at.x, 0, spots[i].at.y});
        // An incomplete path ends short of the spot, and one corner alone gives no leg to walk.
        if (path.status != engine::nav::NavMeshPathStatus::Complete || path.corners.size() < 2) continue;
        // The walk, a metre at a time, against where the seekers will be by then.
        float worst = spots[i].danger, walked = 0;
        for (std::size_t k = 1; k < path.corners.size(); ++k) {
            const Vector2 a{path.corners[k - 1].x, path.corners[k - 1].z},
                b{path.corners[k].x, path.corners[k].z};
            const float leg = Length(b - a);
            // Samples start at each leg's first corner: a leg of 2.5 m is tested at 0, 1 and 2 m,
            // and its end is the next leg's start. The last end is covered by the spot's own
            // danger.
            for (float along = 0; along < leg; along += 1.0f) {
                const Vector2 p = a + (b - a) * (along / std::max(leg, 1e-3f));
                // The speed divides here, so it must be above zero.
                worst = std::max(worst, Danger(p, later((walked + along) / speed)));
            }
            walked += leg;
        }
        // Half a point per metre prefers the nearer of two equally calm places: a 12 m walk costs
        // 6.
        const float score = worst + walked * 0.5f;
        if (score < bestScore) {
            bestScore = score;
            best = spots[i].at;
        }
    }
    return best;
}

// What the floor shows of a seeker's cone: its longest ray and its spread.
static void ReadCone(const HideAndSeekGameBoss& boss, Seeker& s) {
    // These stand in until the cone has a mesh with at least one triangle's worth of vertices.
    s.reach = 7;
    s.halfAngle = 0.6f;
    const VisionCone* cone = boss.visionCone.Get();
    const engine::visual::Mesh* mesh = cone ? cone->VisionConeMesh.get() : nullptr;
    if (!mesh || mesh->vertexCount() < 3) return;
    const auto& v = mesh->vertices();
    float reach = 0;
    for (const engine::Vector3& p : v) reach = std::max(reach, std::sqrt(p.x * p.x + p.z * p.z));
    s.reach = reach;
    // The last vertex is taken as the cone's outer edge, measured from straight ahead (+z): an
    // edge at x = 3, z = 4 gives 0.64 rad.
    const engine::Vector3 edge = v.back();
    s.halfAngle = std::abs(std::atan2(edge.x, edge.z));
}

void HideAutopilot::Tick(AutopilotContext& c) {
    const Gamemanager* manager = Gamemanager::ins.Get();
    if (!player_) player_ = c.world.FindObjectOfType<HideAndSeekCharacter>();
    const HideAndSeekCharacter* player = player_.Get();
    if (!manager || !player || !manager->startLevel || manager->gameOver) {
        // Lets go of the stick, or the last push would carry on outside play.
        Hold(c.hands, {});
        return;
    }
    // The floor keeps the velocity division below from dividing by zero on a frame without elapsed
    // time.
    const float dt = std::max(1e-3f, c.world.clock.deltaTime());
    std::vector<Seeker> seekers;
    std::map<const void*, Vector2> seen;
    for (const HideAndSeekGameBoss* boss : c.world.FindObjectsOfType<HideAndSeekGameBoss>()) {
        if (!boss->gameObject().activeInHierarchy()) continue;
        Seeker s;
        s.at = Ground(boss->transform());
        const engine::Vector3 f = boss->transform().forward();
        s.facing = Length({f.x, f.z}) > 1e-3f ? Vector2{f.x, f.z} / Length({f.x, f.z}) : Vector2{0, 1};
        const auto last = lastSeen_.find(boss);
        s.velocity = last == lastSeen_.end() ? Vector2{} : (s.at - last->second) / dt;
        // Faster than 8 m/s is taken as a jump in position, not a walk: 0.5 m in 0.02 s would read
        // as 25 m/s and throw off the forecasts.
        if (Length(s.velocity) > 8) s.velocity = {};
        seen[boss] = s.at;
        ReadCone(*boss, s);
        seekers.push_back(s);
    }
    // Replacing the whole map forgets seekers no longer active. The pointers serve only as keys
    // and are not followed.
    lastSeen_ = std::move(seen);
    const Vector2 me = Ground(player->transform());
    if (goal_ == AutopilotGoal::Lose) {
        // Straight at the nearest seeker: into its light and its reach.
        const Seeker* nearest = nullptr;
        for (const Seeker& s : seekers)
            if (!nearest || Length(s.at - me) < Length(nearest->at - me)) nearest = &s;
        const Vector2 to = nearest ? nearest->at - me : Vector2{};
        Hold(c.hands, Length(to) > 1e-3f ? to / Length(to) : Vector2{});
        return;
    }
    replanIn_ -= dt;
    if (replanIn_ <= 0 || !goal_point_) {
        replanIn_ = 0.4f;
        // If no place can be reached, the old goal stays.
        if (auto spot = PickHidingPlace(c.world, me, player->speed, seekers)) goal_point_ = spot;
    }
    Vector2 stick = Steer(me, player->speed, seekers);
    if (goal_point_ && Length(*goal_point_ - me) > 0.6f) {
        auto& nav = c.world.System<engine::nav::NavigationSystem>();
        const engine::nav::NavMeshPath path =
            nav.CalculatePath({me.x, 0, me.y}, {goal_point_->x, 0, goal_point_->y});
        if (path.corners.size() >= 2) {
            // Corner 0 is where the player stands, so corner 1 is the next turn.
            const Vector2 next{path.corners[1].x - me.x, path.corners[1].z - me.y};
            const float danger = Danger(me, seekers);
            // Walk the planned way unless a seeker is upon the player right now.
            if (Length(next) > 1e-3f && danger < 1000) stick = next / Length(next);
        }
    } else if (goal_point_ && Danger(me, seekers) < 400) {
        // At the hiding place, and calm enough to stand still. A seeker within 4 m alone adds 400,
        // so then the steering result stays in force.
        stick = {};
    }
    Hold(c.hands, stick);
}

} // namespace tenfold
