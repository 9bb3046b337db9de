#pragma once
// The hide and seek level as the game builds it, with its match, entities and panel looked
// up, and helpers that stand fighters where a test wants them.
#include "engine/physics/physics_world.h"
#include "minigames/hide_and_seek/hide_and_seek_entity_manager.h"
#include "minigames/hide_and_seek/hide_and_seek_game_manager.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"
#include "minigames/hide_and_seek/hide_names.h"
#include "tests/fighters/arena_level_fixture.h"

namespace tenfold::hide_test {

using engine::Vector3;
using test::FRAME;

struct HideWorld : test::ArenaLevelWorld<HideAndSeekGameManager, HideAndSeekCharacter> {
    HideAndSeekEntityManager* entities = nullptr;

    explicit HideWorld(int level = 1, std::uint64_t seed = 1)
        : ArenaLevelWorld(Stages::hideandseek, level, seed) {
        entities = world.FindObjectOfType<HideAndSeekEntityManager>(true);
    }
    // Play, then on until the countdown runs ("StartGame" after 3-2-1-READY).
    void PlayToStart() { ASSERT_TRUE(PlayThroughCountdown()); }
    std::vector<HideAndSeekGameEnemy*> bots() const { return entities->Enemies(); }
    std::vector<HideAndSeekGameBoss*> seekers() const { return entities->Bosses(); }
    std::string Label(const char* path) {
        engine::GameObject* go = engine::ui::FindElement(world, path);
        auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // Stands an agent-walked fighter at `at`, facing along `facing`.
    static void Stand(engine::Component& c, Vector3 at, Vector3 facing = {0, 0, 1}) {
        Warp(c, at);
        c.transform().SetRotation(engine::Quaternion::LookRotation(facing));
    }
    void Sync() { world.System<engine::physics::PhysicsWorld>().SyncTransforms(); }
    // Every seeker stops where it stands, so a test decides who is caught.
    void StillSeekers() {
        for (HideAndSeekGameBoss* s : seekers()) s->StopAction();
    }
};

} // namespace tenfold::hide_test
