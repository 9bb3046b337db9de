#include "minigames/plate_jumping/jumping_autopilot.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_query.h"
#include "minigames/plate_jumping/jumping_names.h"

namespace tenfold {

using engine::Vector3;
using namespace jumping;

static constexpr float ARRIVED = 0.3f;     // metres from the aim at which it lets go
static constexpr float SLOW_WITHIN = 1.5f; // metres over which it eases off the stick
static constexpr float CROWD_RADIUS = 3.5f;
static constexpr float CROWD_COST = 6.0f; // metres of running worth one bot fewer on a plate

static float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The name of the shown child of a picture face, or empty while none shows.
static std::string ShownPicture(const engine::Transform* face) {
    if (!face) return {};
    for (std::size_t i = 0; i < face->childCount(); ++i) {
        const engine::GameObject& child = face->GetChild(i)->gameObject();
        if (child.activeSelf()) return child.name();
    }
    return {};
}

static std::vector<Vector3> Bots(engine::World& world) {
    std::vector<Vector3> at;
    engine::GameObject* match = world.Find("Map/JumpingGameManager");
    if (!match) return at;
    for (std::size_t i = 0; i < match->transform().childCount(); ++i) {
        const engine::GameObject& child = match->transform().GetChild(i)->gameObject();
        if (child.name() == "JumpingGameEnemy" && child.activeSelf() && child.transform().position().y > -1)
            at.push_back(child.transform().position());
    }
    return at;
}

static int Near(const std::vector<Vector3>& bots, Vector3 centre) {
    int n = 0;
    for (const Vector3& b : bots)
        if (Flat(b, centre) < CROWD_RADIUS) ++n;
    return n;
}

std::optional<Vector3> JumpingAutopilot::Choose(const std::map<int, SeenPlate>& plates,
                                                const std::string& target, engine::World& world,
                                                Vector3 at) const {
    const std::vector<Vector3> bots = Bots(world);
    const bool win = goal_ == AutopilotGoal::Win;
    auto seenAs = [this](int index) {
        auto it = seen_.find(index);
        return it == seen_.end() ? std::string() : it->second;
    };
    // First the plates seen with the target (to win) or with another picture (to lose).
    std::optional<Vector3> best;
    float bestCost = std::numeric_limits<float>::max();
    for (auto& [index, plate] : plates) {
        const std::string shown = seenAs(index);
        if (!plate.standing || shown.empty() || (shown == target) != win) continue;
        const float cost =
            Flat(at, plate.centre) + (win ? CROWD_COST * static_cast<float>(Near(bots, plate.centre)) : 0);
        if (cost < bestCost) {
            bestCost = cost;
            best = plate.centre;
        }
    }
    if (best || !win) return best;
    // Never seen: of the plates not seen with another picture, the one the bots run to.
    bestCost = std::numeric_limits<float>::max();
    for (auto& [index, plate] : plates) {
        if (!plate.standing || !seenAs(index).empty()) continue;
        const float cost = Flat(at, plate.centre) / 10 - static_cast<float>(Near(bots, plate.centre));
        if (cost < bestCost) {
            bestCost = cost;
            best = plate.centre;
        }
    }
    return best;
}

void JumpingAutopilot::Tick(AutopilotContext& c) {
    engine::World& world = c.world;
    engine::GameObject* player = world.Find("Map/Player");
    engine::GameObject* grid = world.Find("Map/PlatesManager");
    if (!player || !grid) return;
    const Vector3 at = player->transform().position();

    if (auto round = engine::ui::TextOf(world, ROUND_TEXT); round && *round != round_) {
        round_ = *round; // a new round: new pictures
        seen_.clear();
        aim_.reset();
    }

    std::map<int, SeenPlate> plates;
    bool allStanding = true;
    for (std::size_t i = 0; i < grid->transform().childCount(); ++i) {
        const engine::Transform* plate = grid->transform().GetChild(i);
        SeenPlate seen{plate->position(), plate->gameObject().activeSelf(), {}};
        allStanding = allStanding && seen.standing;
        const engine::Transform* holder = plate->Find(PLATE_CONTAINER);
        if (seen.standing && holder && holder->gameObject().activeSelf())
            seen.shown = ShownPicture(holder->Find(PICTURE));
        plates.emplace(static_cast<int>(i), seen);
    }

    std::string target;
    if (engine::GameObject* map = world.Find("Map")) {
        for (std::size_t i = 0; i < map->transform().childCount(); ++i) {
            const engine::Transform* screen = map->transform().GetChild(i);
            if (screen->gameObject().name() != SCREEN) continue;
            const engine::Transform* face = screen->Find(std::string("Body/") + SCREEN_FACE);
            if (face && face->gameObject().activeSelf())
                target = ShownPicture(face->Find(std::string("Front/") + PICTURE));
        }
    }
    // Pictures flash while the screens are dark; at the result every plate shows its own.
    if (target.empty() && allStanding)
        for (auto& [index, plate] : plates)
            if (!plate.shown.empty()) seen_[index] = plate.shown;

    if (!target.empty()) {
        aim_ = Choose(plates, target, world, at);
    } else if (allStanding) {
        // Waiting: the plate nearest the centre, from where every plate is near.
        float nearest = std::numeric_limits<float>::max();
        for (auto& [index, plate] : plates)
            if (float d = Flat(plate.centre, {}); d < nearest) {
                nearest = d;
                aim_ = plate.centre;
            }
    }
    if (!aim_ || at.y < -0.5f) {
        c.hands.Joystick(0, 0);
        return;
    }
    const float dx = aim_->x - at.x, dz = aim_->z - at.z;
    const float d = std::hypot(dx, dz);
    if (d < ARRIVED) {
        c.hands.Joystick(0, 0);
        return;
    }
    const float push = std::min(1.0f, d / SLOW_WITHIN) / d;
    c.hands.Joystick(dx * push, dz * push);
}

} // namespace tenfold
