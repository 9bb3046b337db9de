#pragma once
// The paper-flipping level as the game builds it (build index 10, the last of the season),
// with its parts looked up and helpers to throw the way a player does.
#include <any>

#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "minigames/paper_flipping/paper.h"
#include "minigames/paper_flipping/paper_game_entity.h"
#include "minigames/paper_flipping/paper_game_manager.h"
#include "minigames/paper_flipping/paper_game_ui.h"
#include "minigames/paper_flipping/paper_on_dirt.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::paper_test {

using test::FRAME;

// Records every "PaperFlip" result.
class FlipLog final : public engine::Component {
public:
    std::vector<bool> results;
    void Heard(const std::any& data) { results.push_back(std::any_cast<bool>(data)); }

protected:
    void Awake() override { Observer::Instance().AddObserver(ObserverKey::PaperFlip, this, &FlipLog::Heard); }
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::PaperFlip, this, &FlipLog::Heard);
    }
};

struct PaperWorld : test::LevelSceneWorld {
    PaperGameManager* duel = nullptr;
    PaperGameUI* screen = nullptr;
    PaperOnDirt* ground = nullptr;
    FlipLog* flips = nullptr;

    explicit PaperWorld(int level = 1, std::uint64_t seed = 1) : LevelSceneWorld(Stages::paper, level, seed) {
        world.Frame(); // the scene's first frame: the manager reads its level and subscribes
        duel = PaperGameManager::Existing();
        screen = world.FindObjectOfType<PaperGameUI>(true);
        ground = world.FindObjectOfType<PaperOnDirt>(true);
        flips = world.CreateObject("FlipLog")->AddComponent<FlipLog>();
        EXPECT_TRUE(duel && screen && ground);
    }

    PaperGameEntity& player() { return *duel->character; }
    PaperGameEntity& soldier() { return *duel->soldier; }
    bool MarkerRoams() { return Visible("paperGameUI/runObject") && duel->canTab; }
    // Play, then on until the marker roams for the first throw.
    void PlayToAim() {
        Play();
        ASSERT_TRUE(StepUntil([&] { return MarkerRoams(); }, 10));
    }
    // Holds the marker with its centre at `centre` (canvas units) and taps the screen.
    void TapWithMarkerAt(engine::Vector2 centre) {
        world.System<engine::tween::TweenSystem>().KillAll();
        screen->runObject->SetAnchoredPosition(centre - screen->runObjectSize * 0.5f);
        ASSERT_TRUE(Tap("paperGameUI/tabButton"));
        world.Frame();
    }
    engine::Vector2 Middle() const { return screen->realScreen() * 0.5f; }
    engine::Vector2 FarCorner() const { return {120, 400}; }
    // Steps until `n` throws have been read.
    bool StepToFlips(std::size_t n, double limit = 15) {
        return StepUntil([&] { return flips->results.size() >= n; }, limit);
    }
};

} // namespace tenfold::paper_test
