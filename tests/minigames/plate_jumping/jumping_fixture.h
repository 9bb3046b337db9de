/*
 * Sets up a plate jumping level on the shared level scene and gives its tests direct handles to
 * the match, the plates and the player. The constructor looks these up once and adds a listener
 * component to the same world, which records Victory and GameOver notices in the order they
 * arrive. A typical test plays to the first round, freezes the jumpers if only the round timing
 * matters, then steps the clock and reads plates, labels and notices.
 */
#pragma once
// The plate jumping level as the game builds it, with its match, grid and player looked up.
#include <vector>

#include "minigames/plate_jumping/jumping_game_manager.h"
#include "minigames/plate_jumping/jumping_game_ui.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "shell/autopilot/shell_autopilot.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::jumping_test {

using test::FRAME;

struct JumpingWorld : test::LevelSceneWorld {
    JumpingGameManager* match = nullptr;
    PlatesManager* plates = nullptr;
    JumpingGameCharacter* player = nullptr;
    std::vector<std::string> notices; // "Victory" and "GameOver", as heard

    explicit JumpingWorld(int level = 1, std::uint64_t seed = 1)
        : LevelSceneWorld(Stages::jumping, level, seed) {
        match = world.FindObjectOfType<JumpingGameManager>(true);
        plates = world.FindObjectOfType<PlatesManager>(true);
        player = world.FindObjectOfType<JumpingGameCharacter>(true);
        listener = world.CreateObject("Listener")->AddComponent<Listener>();
        // Awake only subscribes and leaves `heard` alone, so it can be set after AddComponent, but
        // it must be set before the first notice because the handlers dereference it unchecked.
        listener->heard = &notices;
    }
    // Play, then on through the 3-2-1 countdown to the first round.
    void PlayToRounds() {
        Play();
        // The match holds readyState true until the countdown is over, so its fall marks the start
        // of round one.
        StepUntil([&] { return !match->readyState; }, 6);
    }
    // Every jumper frozen where it stands, so that only the rounds go on.
    void HoldEverybody() {
        player->SetReadyState(true);
        for (JumpingGameEnemy* bot : Bots()) bot->SetReadyState(true);
    }
    std::vector<JumpingGameEnemy*> Bots() {
        std::vector<JumpingGameEnemy*> bots;
        // Handles whose bot is gone are skipped. The result is a separate vector, so a test can
        // call Die on each bot without walking the match's own list.
        for (auto& handle : match->listEnemy)
            if (auto* bot = handle.Get()) bots.push_back(bot);
        return bots;
    }
    int ShownPictures() {
        int n = 0;
        for (auto& handle : plates->plates)
            if (handle && handle->container && handle->container->activeSelf()) ++n;
        return n;
    }
    std::string Label(const char* path) { return engine::ui::TextOf(world, path).value_or(""); }
    void Autoplay(AutopilotGoal goal) { world.System<ShellAutopilot>().Engage(goal); }

private:
    struct Listener final : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void Awake() override {
            Observer::Instance().AddObserver(ObserverKey::Victory, this, &Listener::OnVictory);
            Observer::Instance().AddObserver(ObserverKey::GameOver, this, &Listener::OnGameOver);
        }
        void OnDestroy() override {
            // Observer is reached through a global instance, while a test may build several worlds
            // one after another. Without these removals a later notice would call into a destroyed
            // listener.
            Observer::Instance().RemoveObserver(ObserverKey::Victory, this, &Listener::OnVictory);
            Observer::Instance().RemoveObserver(ObserverKey::GameOver, this, &Listener::OnGameOver);
        }
        void OnVictory(const std::any&) { heard->push_back("Victory"); }
        void OnGameOver(const std::any&) { heard->push_back("GameOver"); }
    };
    Listener* listener = nullptr;
};

} // namespace tenfold::jumping_test
