#include "minigames/survival/survival_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "minigames/survival/stone.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_game_item.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector2;
using Seen = SurvivalAutopilot::Seen;
using View = SurvivalAutopilot::View;

static constexpr float RUN = 3.0f; // metres per second at full stick
static constexpr float HALF = survival::ARENA_HALF;
static constexpr float WALL_CLEAR = 1.5f; // metres kept from a wall
static constexpr float CLOSE_CALL = 1.1f; // metres: a weapon passing nearer than this hits
static constexpr float BOT_REACH = 3.9f;  // metres: a bot's weapons reach a little less
static constexpr float SAFE = 7.0f;       // metres from the crowd that need no running
static constexpr float CLOSE_IN = 2.0f;   // metres: near enough to a bot to be struck
static constexpr int DIRECTIONS = 24;
static constexpr double THROW_SECONDS = 0.3;  // from the turn to the weapon leaving the hand
static constexpr double COOL_DOWN_SEEN = 1.2; // seconds: the longest cool-down less the throw

static float Sqr(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
static float Length(Vector2 v) {
    return std::sqrt(Sqr(v));
}
static float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
static Vector2 Unit(Vector2 v) {
    const float l = Length(v);
    return l > 1e-4f ? v / l : Vector2{};
}

// How near a weapon flying on as it does comes to a runner going at `u` over the next second.
static float Miss(Vector2 me, Vector2 u, const Seen& w) {
    const Vector2 p = w.at - me, r = w.velocity - u;
    const float rr = Sqr(r);
    const float t = rr < 1e-6f ? 0.0f : std::clamp(-Dot(p, r) / rr, 0.0f, 1.0f);
    return Length(p + r * t);
}

// What running along `d` (zero: standing) costs over the next moments: weapons flying near,
// bots within reach, the walls.
static float Danger(const View& v, Vector2 d) {
    float cost = 0;
    for (const Seen& w : v.flying) {
        if (Sqr(w.velocity) < 9) continue; // barely moving: just spawned or lying
        if (float miss = Miss(v.me, d * RUN, w); miss < CLOSE_CALL) cost += (CLOSE_CALL - miss) * 40 + 10;
    }
    const Vector2 p = v.me + d * (RUN * 0.5f);
    for (const Seen& b : v.bots) {
        if (float gap = Length(b.at + b.velocity * 0.5f - p); gap < BOT_REACH) cost += (BOT_REACH - gap) * 4;
        // A throw is aimed where the player stands: near a bot, only running across it is safe.
        if (float gap = Length(b.at - v.me); gap < BOT_REACH + 1)
            if (std::abs(Dot(d, Unit(b.at - v.me))) > 0.6f || Sqr(d) == 0) cost += 1.5f;
    }
    const float wall = HALF - WALL_CLEAR - std::max(std::abs(p.x), std::abs(p.y));
    if (wall < 0) cost -= wall * 4;
    return cost;
}

// A pickup of another kind than the axe in the way: walking over it would swap a good axe.
static float PickupCost(const View& v, Vector2 d) {
    float cost = 0;
    for (auto& [at, kind] : v.lying) {
        const bool wanted = kind == AblityType::Axe && v.held != AblityType::Axe;
        if (wanted) continue;
        for (float t : {0.15f, 0.3f, 0.5f})
            if (Length(v.me + d * (RUN * t) - at) < 0.9f) cost += 3;
    }
    return cost;
}

// Whether a bot at `at` stands in the axe's box ahead of a player at `me` facing `f`: the box
// keeps the world's axes, so it reaches 4 along z and 3 along x.
static bool InAxeBox(Vector2 me, Vector2 f, Vector2 at) {
    const Vector2 c = me + f * 2.0f;
    return std::abs(at.x - c.x) <= 1.0f && std::abs(at.y - c.y) <= 2.0f;
}

// The point from which an axe thrown along z reaches the bot: its box is 4 long that way.
static Vector2 AxePoint(Vector2 me, Vector2 bot) {
    return bot + Vector2{0, me.y >= bot.y ? 3.7f : -3.7f};
}

Vector2 SurvivalAutopilot::Steer(AutopilotGoal goal, const View& v) {
    // The nearest bot, and how crowded it is round it.
    const Seen* nearest = nullptr;
    float nearestGap = std::numeric_limits<float>::infinity(), secondGap = nearestGap;
    for (const Seen& b : v.bots) {
        const float gap = Length(b.at - v.me);
        if (gap < nearestGap) {
            secondGap = nearestGap;
            nearestGap = gap;
            nearest = &b;
        } else {
            secondGap = std::min(secondGap, gap);
        }
    }
    // The last bot may be gone with its weapon still in the air: dodging is all that is left.
    const Vector2 toNearest = nearest ? Unit(nearest->at - v.me) : Vector2{};
    if (!nearest) nearestGap = secondGap = SAFE * 2;
    if (goal == AutopilotGoal::Lose) {
        // Into the path of a weapon in the air that it can reach in time.
        for (const Seen& w : v.flying) {
            if (Sqr(w.velocity) < 9 || Dot(w.velocity, v.me - w.at) < 0) continue; // its own, flying off
            for (float t = 0.05f; t <= 1.0f; t += 0.05f)
                if (const Vector2 meet = w.at + w.velocity * t; Length(meet - v.me) <= RUN * t)
                    return Unit(meet - v.me);
        }
        // A running knife or spear never strikes: it trades the axe for one, then runs into
        // the crowd and keeps pushing.
        if (v.held != AblityType::Axe) return nearest ? toNearest : Vector2{};
        const Vector2* swap = nullptr;
        for (auto& [at, kind] : v.lying)
            if (kind != AblityType::Axe && (!swap || Length(at - v.me) < Length(*swap - v.me))) swap = &at;
        if (swap) return Unit(*swap - v.me);
        // Nothing to swap yet: it closes in on the nearest bot along a way that keeps its axe's
        // box empty, else stands turned where the box holds nobody. Standing alone, it can
        // outlive a crowd that thins itself out.
        auto clear = [&](Vector2 f) {
            for (const Seen& b : v.bots)
                for (float t : {0.0f, 0.3f, 0.6f, 1.0f})
                    if (InAxeBox(v.me, f, b.at + b.velocity * t)) return false;
            return true;
        };
        if (nearest && nearestGap > CLOSE_IN) {
            Vector2 best;
            float closing = 0.5f; // at least this much of the way towards it
            for (int i = 0; i < DIRECTIONS; ++i) {
                const float a = 2 * engine::PI * static_cast<float>(i) / DIRECTIONS;
                const Vector2 d{std::sin(a), std::cos(a)};
                if (const float toward = Dot(d, toNearest); toward > closing && clear(d)) {
                    closing = toward;
                    best = d;
                }
            }
            if (closing > 0.5f) return best;
        }
        if (clear(v.facing)) return {};
        for (int i = 0; i < DIRECTIONS; ++i) {
            const float a = 2 * engine::PI * static_cast<float>(i) / DIRECTIONS;
            if (const Vector2 d{std::sin(a), std::cos(a)}; clear(d)) return d;
        }
        return {};
    }
    // Any bot the axe's box would hold once turned to it: turn now, and the axe flies.
    if (v.held == AblityType::Axe && v.coolingDown <= 0)
        for (const Seen& b : v.bots) {
            const Vector2 to = Unit(b.at - v.me);
            if (InAxeBox(v.me, to, b.at) && Danger(v, to) < 10) {
                v.firing = true;
                return to;
            }
        }
    Vector2 want; // where it would go, before the danger
    float wantWeight = 0;
    const bool lone = secondGap > nearestGap + 3.0f || v.bots.size() <= 2;
    if (nearest && lone && v.coolingDown <= 0) {
        if (v.held == AblityType::Axe) {
            want = Unit(AxePoint(v.me, nearest->at) - v.me);
            wantWeight = 3;
        } else if (nearestGap > 3.3f) {
            want = toNearest; // a knife or spear needs the player standing, 3.5 at most away
            wantWeight = 3;
        } else {
            wantWeight = 4; // stands: the throw or thrust comes by itself
        }
    } else if (nearestGap < SAFE) {
        // Away from the crowd, towards the middle of the open.
        Vector2 away;
        for (const Seen& b : v.bots)
            if (float gap = Length(b.at - v.me); gap < SAFE) away = away + Unit(v.me - b.at) * (SAFE - gap);
        want = Unit(away - v.me * 0.05f);
        wantWeight = 2;
    }
    // An axe lying near, when holding something else, is worth a detour.
    if (v.held != AblityType::Axe)
        for (auto& [at, kind] : v.lying)
            if (kind == AblityType::Axe && Length(at - v.me) < 6.0f) {
                want = Unit(at - v.me);
                wantWeight = 3;
            }

    auto score = [&](Vector2 d) {
        const float along = Sqr(want) > 0 ? Dot(d, want) : (Sqr(d) > 0 ? -0.3f : 0.0f);
        return along * wantWeight - Danger(v, d) - PickupCost(v, d);
    };
    Vector2 best = want;
    float bestScore = score(best);
    if (float still = score({}); still > bestScore) {
        bestScore = still;
        best = {};
    }
    for (int i = 0; i < DIRECTIONS; ++i) {
        const float a = 2 * engine::PI * static_cast<float>(i) / DIRECTIONS;
        const Vector2 d{std::sin(a), std::cos(a)};
        if (float s = score(d); s > bestScore + 0.05f) {
            bestScore = s;
            best = d;
        }
    }
    return best;
}

void SurvivalAutopilot::Hold(PlayerHands& hands, Vector2 stick) {
    if (holding_ && Sqr(stick - held_) < 1e-4f) return;
    hands.Joystick(stick.x, stick.y);
    held_ = stick;
    holding_ = true;
}

static Vector2 Ground(const engine::GameObject& go) {
    const engine::Vector3 p = go.transform().position();
    return {p.x, p.z};
}

void SurvivalAutopilot::Tick(AutopilotContext& c) {
    const Gamemanager* manager = Gamemanager::ins.Get();
    if (!player_) player_ = c.world.FindObjectOfType<SurvivalGameCharacter>();
    const SurvivalGameCharacter* player = player_.Get();
    if (!manager || !player || !manager->startLevel || manager->gameOver) {
        Hold(c.hands, {});
        return;
    }
    const float dt = std::max(1e-3f, c.world.clock.deltaTime());
    std::map<const void*, Vector2> seen;
    auto track = [&](const engine::GameObject& go) {
        const Vector2 at = Ground(go);
        const auto last = lastSeen_.find(&go);
        const Vector2 velocity = last == lastSeen_.end() ? Vector2{} : (at - last->second) / dt;
        seen[&go] = at;
        return Seen{at, Sqr(velocity) > 100 ? Vector2{} : velocity};
    };
    View v;
    v.me = Ground(player->gameObject());
    const engine::Vector3 f = player->transform().forward();
    v.facing = Unit({f.x, f.z});
    // The weapon it holds, by the icon over its head.
    for (int i = 0; i < ABLITY_COUNT; ++i)
        if (const engine::GameObject* icon = player->weaponOnHead[static_cast<std::size_t>(i)].Get();
            icon && icon->activeInHierarchy())
            v.held = static_cast<AblityType>(i);
    for (const SurvivalGameEnemy* bot : c.world.FindObjectsOfType<SurvivalGameEnemy>())
        if (!bot->isDead) v.bots.push_back(track(bot->gameObject()));
    for (const Stone* weapon : c.world.FindObjectsOfType<Stone>())
        v.flying.push_back(track(weapon->gameObject()));
    for (const SurvivalGameItem* item : c.world.FindObjectsOfType<SurvivalGameItem>())
        for (int i = 0; i < ABLITY_COUNT; ++i)
            if (const engine::GameObject* model = item->weapon[static_cast<std::size_t>(i)].Get();
                model && model->activeInHierarchy())
                v.lying.emplace_back(Ground(item->gameObject()), static_cast<AblityType>(i));
    lastSeen_ = std::move(seen);
    const Vector2 stick = Steer(goal_, v);
    // Turned to a bot in the box: the axe is on its way, and the cool-down has begun.
    if (v.firing) throwAt_ = c.world.clock.time() + THROW_SECONDS;
    Hold(c.hands, stick);
}

} // namespace tenfold
