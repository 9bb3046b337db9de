#include "minigames/bomb_tag/bomb_tag_autopilot.h"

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

static constexpr float DANGER = 9.0f;      // metres within which a holder is run from
static constexpr float WALL_MARGIN = 3.5f; // metres from a wall where it starts to push back
static constexpr float CROWD = 1.6f;       // metres: others this near are stepped round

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

static float Sqr(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

static Vector2 Away(Vector2 from, Vector2 me, float reach) {
    const Vector2 d = me - from;
    const float len = d.Magnitude();
    if (len >= reach || len < 1e-4f) return {};
    return d * ((reach - len) / (reach * len));
}

Vector2 BombTagAutopilot::Steer(AutopilotGoal goal, Vector2 me, bool holding, const std::vector<Seen>& others,
                                float half) {
    const bool chase = (goal == AutopilotGoal::Win) == holding;
    if (chase) {
        // The nearest fighter it can trade with: one without a bomb to win, a holder to lose.
        const Seen* best = nullptr;
        float bestD = std::numeric_limits<float>::infinity();
        for (const Seen& o : others)
            if (o.bomb != holding) {
                const float d = Sqr(o.at - me);
                if (d < bestD) {
                    bestD = d;
                    best = &o;
                }
            }
        if (best) return (best->at - me).Normalized();
    }
    Vector2 push;
    for (const Seen& o : others) {
        if (goal == AutopilotGoal::Lose || o.bomb) push = push + Away(o.at, me, DANGER) * 3.0f;
        push = push + Away(o.at, me, CROWD);
    }
    // Walls push back; the middle draws it in a little, so it is never cornered.
    for (int axis = 0; axis < 2; ++axis) {
        const float v = axis == 0 ? me.x : me.y;
        float shove = 0;
        if (v > half - WALL_MARGIN) shove = -(v - (half - WALL_MARGIN)) / WALL_MARGIN;
        if (v < -half + WALL_MARGIN) shove = (-half + WALL_MARGIN - v) / WALL_MARGIN;
        (axis == 0 ? push.x : push.y) += shove * 1.5f;
    }
    push = push + me * (-0.02f);
    if (Sqr(push) < 0.01f) return {};
    return push.Normalized();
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
    std::vector<Seen> others;
    for (const BombGameEnemy* bot : c.world.FindObjectsOfType<BombGameEnemy>())
        if (bot->gameObject().activeInHierarchy() && !bot->isDead)
            others.push_back({Ground(bot->gameObject()), ShowsBomb(bot->gameObject())});
    Hold(c.hands, Steer(goal_, Ground(player->gameObject()), ShowsBomb(player->gameObject()), others,
                        BOMB_TAG_ARENA_HALF));
}

} // namespace tenfold
