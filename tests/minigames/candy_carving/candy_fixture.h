#pragma once
// The candy level as the game builds it, with the guard looked up and a finger to carve with.
#include "engine/input/input_system.h"
#include "engine/visual/camera.h"
#include "minigames/candy_carving/candy_soilder.h"
#include "shell/prefs.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::candy_test {

using test::FRAME;

struct CandyWorld : test::LevelSceneWorld {
    candySoilder* guard = nullptr;

    explicit CandyWorld(int level = 0, std::uint64_t seed = 1) : LevelSceneWorld(Stages::candy, level, seed) {
        guard = world.FindObjectOfType<candySoilder>(true);
    }
    // Play, then on until the countdown runs (4 s after "ReadyGame").
    void PlayToCarving() {
        Play();
        StepUntil([&] { return guard->startGame; }, 6);
    }
    std::vector<engine::GameObject*> Fragments() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : guard->piece->transform().children()) out.push_back(&t->gameObject());
        return out;
    }
    engine::GameObject* ShapePiece() const {
        engine::Transform& shape = *guard->objectsParent->transform().GetChild(guard->shapeIndex());
        return &shape.GetChild(0)->GetChild(0)->gameObject();
    }
    engine::Vector2 ScreenOf(const engine::GameObject& piece) {
        const engine::Vector3 p =
            engine::visual::Camera::Main(world)->WorldToScreenPoint(piece.transform().position());
        return {p.x, p.y};
    }
    engine::input::InputSystem& input() { return world.System<engine::input::InputSystem>(); }
    // A finger put down on `piece`, held.
    void Press(const engine::GameObject& piece) {
        input().InjectPointerDown(ScreenOf(piece));
        world.Frame();
    }
    void DragTo(const engine::GameObject& piece) {
        input().InjectPointerMove(ScreenOf(piece));
        world.Frame();
    }
};

} // namespace tenfold::candy_test
