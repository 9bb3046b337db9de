#include "minigames/plate_jumping/jumping_autopilot.h"

#include <algorithm>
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
static constexpr float STILL = 0.02f;     // metres a frame that a standing bot may drift
// Seconds after the screens light before the bots' choices count: at the least, and at most
// when some bot never stops.
static constexpr double SETTLE_AT_LEAST = 0.6;
static constexpr double SETTLE_AT_MOST = 2.5;
static constexpr std::size_t THIN_CROWD = 2; // bots
static constexpr const char* FIRST_ROUND = "ROUND: 1";
static constexpr const char* SHOW_BUTTON = "BoosterUI/main/SHOW";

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

void JumpingAutopilot::WatchBots(engine::World& world) {
    std::vector<Bot> now;
    engine::GameObject* match = world.Find("Map/JumpingGameManager");
    if (match) {
        for (std::size_t i = 0; i < match->transform().childCount(); ++i) {
            engine::GameObject& child = match->transform().GetChild(i)->gameObject();
            const Vector3 at = child.transform().position();
            if (child.name() != "JumpingGameEnemy" || !child.activeSelf() || at.y < -1) continue;
            Bot bot{&child, at, false};
            for (const Bot& before : bots_)
                if (before.body.Get() == &child) bot.still = Flat(before.at, at) < STILL;
            now.push_back(bot);
        }
    }
    bots_ = std::move(now);
}

int JumpingAutopilot::Near(Vector3 centre) const {
    int n = 0;
    for (const Bot& b : bots_)
        if (Flat(b.at, centre) < CROWD_RADIUS) ++n;
    return n;
}

int JumpingAutopilot::StillNear(Vector3 centre) const {
    int n = 0;
    for (const Bot& b : bots_)
        if (b.still && Flat(b.at, centre) < CROWD_RADIUS) ++n;
    return n;
}

std::optional<Vector3> JumpingAutopilot::Choose(const std::map<int, SeenPlate>& plates,
                                                const std::string& target, Vector3 at,
                                                double askedFor) const {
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
            Flat(at, plate.centre) + (win ? CROWD_COST * static_cast<float>(Near(plate.centre)) : 0);
        if (cost < bestCost) {
            bestCost = cost;
            best = plate.centre;
        }
    }
    if (best || !win) return best;
    // Never seen: the plates not seen with another picture. The bots that choose right all
    // run to one plate showing the target, so once they stand, the fullest of these is it;
    // until then it waits at the middle of them.
    std::vector<Vector3> open;
    for (auto& [index, plate] : plates)
        if (plate.standing && seenAs(index).empty()) open.push_back(plate.centre);
    if (open.empty()) return aim_;
    bool settled = askedFor >= SETTLE_AT_MOST;
    if (!settled && askedFor >= SETTLE_AT_LEAST) {
        settled = true;
        for (const Bot& b : bots_) settled = settled && b.still;
    }
    Vector3 middle;
    for (const Vector3& centre : open) middle += centre / static_cast<float>(open.size());
    bestCost = std::numeric_limits<float>::max();
    for (const Vector3& centre : open) {
        const float cost =
            settled ? Flat(at, centre) / 100 - static_cast<float>(StillNear(centre)) : Flat(middle, centre);
        if (cost < bestCost) {
            bestCost = cost;
            best = centre;
        }
    }
    // A settled choice holds unless another plate has more bots standing on it.
    if (settled && aim_)
        for (const Vector3& centre : open)
            if (Flat(centre, *aim_) < 0.1f && StillNear(centre) >= StillNear(*best)) return aim_;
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
        // Later rounds flash fewer plates; with the crowd too thin to follow, every
        // picture is worth the show booster.
        if (goal_ == AutopilotGoal::Win && !showTried_ && round_ != FIRST_ROUND &&
            bots_.size() <= THIN_CROWD && c.hands.CanTap(SHOW_BUTTON)) {
            showTried_ = true;
            c.hands.Tap(SHOW_BUTTON);
        }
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

    WatchBots(world);
    if (!target.empty()) {
        if (askedAt_ < 0) askedAt_ = c.secondsInLevel;
        aim_ = Choose(plates, target, at, c.secondsInLevel - askedAt_);
    } else {
        askedAt_ = -1;
        // Waiting: the plate nearest the centre, from where every plate is near.
        float nearest = std::numeric_limits<float>::max();
        for (auto& [index, plate] : plates)
            if (float d = Flat(plate.centre, {}); allStanding && d < nearest) {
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
