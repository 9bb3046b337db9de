/*
 * Turns the saved level counter into a longer course with more obstacles on it. SetUp stretches
 * the course before the grid is cut, because the cells are measured from the area's scale at that
 * moment.
 */
#include "minigames/red_light_green_light/green_game_level.h"

#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "shell/prefs.h"

namespace tenfold {

using engine::Vector3;

static constexpr float WIDEST_COURSE = 30.0f; // the course of the bomb stages is also wider
static constexpr float WIDER_BY = 15.0f;

GreenGameLevel::Stage GreenGameLevel::StageFor(int level) {
    if (level <= 1) return {};
    if (level == 2) return {10, false, 1, 0, false};
    if (level <= 4) return {10, false, 1, 0, true};
    if (level <= 7) return {20, false, 2, 1, true};
    return {WIDEST_COURSE, true, 4, 2, true};
}

void GreenGameLevel::Awake() {
    SetUp(Prefs::SAVELEVELGREENRED());
}

// Meant to run once, since each call adds its length to the current positions. Obstacles draw from
// one shared grid, so bumpers get cells first and animals take what is left.
void GreenGameLevel::SetUp(int level) {
    const Stage stage = StageFor(level);
    if (stage.lengthen > 0) MoveObject(stage.lengthen);
    if (BombRange* bombs = bombRange.Get()) bombs->spawnable = stage.bombs;
    if (level <= 1) return;
    ObstacleRange* obstacles = obstacleRange.Get();
    if (!obstacles) return;
    obstacles->DevideMap();
    obstacles->SpawnBounceObject(stage.bumperFactor);
    if (stage.padFactor > 0) obstacles->SpawnSlidePad(stage.padFactor);
    if (stage.animals) {
        obstacles->SpawnChicken();
        obstacles->SpawnPig();
    }
}

void GreenGameLevel::MoveObject(float distance) {
    for (auto& weak : listMoveObjects)
        if (auto* moved = weak.Get())
            moved->transform().SetPosition(moved->transform().position() - Vector3{0, 0, distance});
    engine::GameObject* area = range.Get();
    if (!area) return;
    engine::Transform& t = area->transform();
    // Scaling grows the area at both ends, so its centre moves by half. For 20 metres it shifts by
    // 10 and the far edge stays put.
    t.SetPosition(t.position() - Vector3{0, 0, distance / 2});
    Vector3 scale = t.localScale();
    scale.z += distance;
    // The exact comparison holds because StageFor passes this same constant through unchanged.
    if (distance == WIDEST_COURSE) scale.x += WIDER_BY;
    t.SetLocalScale(scale);
}

} // namespace tenfold
