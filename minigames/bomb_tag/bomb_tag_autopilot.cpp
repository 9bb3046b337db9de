#include "minigames/bomb_tag/bomb_tag_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "minigames/bomb_tag/bomb_controller.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_tag_scene.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector2;
using Seen = BombTagAutopilot::Seen;

static constexpr float RUN = 3.0f;         // metres per second at full stick
static constexpr float CHASER = 2.3f;      // how fast a holder is taken to close in
static constexpr float SAFE = 9.0f;        // metres beyond which a holder is no worry
static constexpr float WALL_CLEAR = 1.5f;  // metres kept from a wall
static constexpr float CROWD = 1.3f;       // metres: others this near may punch
static constexpr float JUST_TRADED = 1.3f; // metres between two who have just traded
static constexpr int DIRECTIONS = 24;

static float Sqr(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

static float Length(Vector2 v) {
    return std::sqrt(Sqr(v));
}

// What is on screen of a fighter: where it stands and whether a bomb shows over its head.
static bool ShowsBomb(const engine::GameObject& fighter) {
    const BombController* holder = fighter.GetComponent<BombController>();
    const Bomb* bomb = holder ? holder->bombObject.Get() : nullptr;
    return bomb && bomb->gameObject().activeInHierarchy();
}

static Vector2 Ground(const engine::GameObject& go) {
    const engine::Vector3 p = go.transform().position();
    return {p.x, p.z};
}

// Seconds until a runner from `me` at RUN can meet `o` walking on as it does; infinite
// when it cannot.
static float InterceptTime(Vector2 me, const Seen& o) {
    const Vector2 d = o.at - me;
    const float a = Sqr(o.velocity) - RUN * RUN;
    const float b = 2 * (d.x * o.velocity.x + d.y * o.velocity.y);
    const float c = Sqr(d);
    if (std::abs(a) < 1e-4f) return b < 0 ? -c / b : std::numeric_limits<float>::infinity();
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return std::numeric_limits<float>::infinity();
    const float r = std::sqrt(disc);
    float best = std::numeric_limits<float>::infinity();
    for (float t : {(-b - r) / (2 * a), (-b + r) / (2 * a)})
        if (t >= 0) best = std::min(best, t);
    return best;
}

// How good running along `d` is for the next second: the nearest threat's distance then,
// less the walls and the crowd in the way.
static float FleeScore(Vector2 me, Vector2 d, const std::vector<const Seen*>& threats,
                       const std::vector<Seen>& others, float half) {
    float score = SAFE;
    for (float t : {0.3f, 0.7f, 1.2f}) {
        const Vector2 p = me + d * (RUN * t);
        for (const Seen* h : threats) {
            // A threat walks on as it goes, turning towards where the runner will be.
            const Vector2 drift = h->at + h->velocity * (t * 0.5f);
            const Vector2 toward = p - drift;
            const float gap = Length(toward) - CHASER * t * 0.5f;
            score = std::min(score, gap);
        }
        const float wall = half - WALL_CLEAR - std::max(std::abs(p.x), std::abs(p.y));
        if (wall < 0) score += wall * 3;
        for (const Seen& o : others)
            if (float gap = Length(o.at + o.velocity * t - p); gap < CROWD) score -= (CROWD - gap) * 0.8f;
    }
    return score;
}

Vector2 BombTagAutopilot::Steer(AutopilotGoal goal, Vector2 me, bool holding, const std::vector<Seen>& others,
                                float half) {
    const bool chase = (goal == AutopilotGoal::Win) == holding;
    if (chase) {
        // The one it can trade with soonest: without a bomb to win, a holder to lose. One
        // pressed against a holder has most likely just traded and cannot trade again yet.
        const Seen* best = nullptr;
        float soonest = std::numeric_limits<float>::infinity();
        for (const Seen& o : others) {
            if (o.bomb == holding) continue;
            float t = InterceptTime(me, o);
            for (const Seen& h : others)
                if (h.bomb != o.bomb && Length(h.at - o.at) < JUST_TRADED) t += 1.5f;
            if (t < soonest) {
                soonest = t;
                best = &o;
            }
        }
        if (best) {
            const Vector2 meet = best->at + best->velocity * std::min(soonest, 3.0f);
            const Vector2 to = meet - me;
            return Sqr(to) > 1e-4f ? to / Length(to) : Vector2{};
        }
    }
    std::vector<const Seen*> threats;
    for (const Seen& o : others)
        if ((goal == AutopilotGoal::Lose || o.bomb) && Length(o.at - me) < SAFE * 1.5f) threats.push_back(&o);
    const float still = FleeScore(me, {}, threats, others, half);
    if (threats.empty() && still >= SAFE - 0.01f) return {};
    Vector2 bestDir;
    float bestScore = still + 0.3f; // moving must be worth it
    for (int i = 0; i < DIRECTIONS; ++i) {
        const float a = 2 * engine::PI * static_cast<float>(i) / DIRECTIONS;
        const Vector2 d{std::sin(a), std::cos(a)};
        // Ties go towards the middle, where there is room to run.
        const float score = FleeScore(me, d, threats, others, half) - 0.01f * Length(me + d * RUN);
        if (score > bestScore) {
            bestScore = score;
            bestDir = d;
        }
    }
    return bestDir;
}

void BombTagAutopilot::Hold(PlayerHands& hands, Vector2 stick) {
    if (holding_ && Sqr(stick - held_) < 1e-4f) return;
    hands.Joystick(stick.x, stick.y);
    held_ = stick;
    holding_ = true;
}

void BombTagAutopilot::Tick(AutopilotContext& c) {
    const Gamemanager* manager = Gamemanager::ins.Get();
    if (!player_) player_ = c.world.FindObjectOfType<BombGameCharacter>();
    const BombGameCharacter* player = player_.Get();
    if (!manager || !player || !manager->startLevel || manager->gameOver) {
        Hold(c.hands, {});
        return;
    }
    const float dt = std::max(1e-3f, c.world.clock.deltaTime());
    std::vector<Seen> others;
    std::map<const void*, Vector2> seen;
    for (const BombGameEnemy* bot : c.world.FindObjectsOfType<BombGameEnemy>()) {
        if (!bot->gameObject().activeInHierarchy() || bot->isDead) continue;
        const Vector2 at = Ground(bot->gameObject());
        const auto last = lastSeen_.find(&bot->gameObject());
        const Vector2 velocity = last == lastSeen_.end() ? Vector2{} : (at - last->second) / dt;
        seen[&bot->gameObject()] = at;
        others.push_back({at, Sqr(velocity) > 25 ? Vector2{} : velocity, ShowsBomb(bot->gameObject())});
    }
    lastSeen_ = std::move(seen);
    Hold(c.hands, Steer(goal_, Ground(player->gameObject()), ShowsBomb(player->gameObject()), others,
                        BOMB_TAG_ARENA_HALF));
}

} // namespace tenfold
