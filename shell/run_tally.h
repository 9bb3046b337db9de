#pragma once
// What a run has done so far, for the headless summary and for stopping after a number of
// levels: the screen shown last, the wins and losses, and the levels decided. A level counts
// as decided once its result has opened and the next scene has become active.
#include "engine/scene/world.h"
#include "shell/enums.h"

namespace tenfold {

class RunTally final : public engine::WorldSystem {
public:
    explicit RunTally(engine::World& world);

    void ScreenShown(MenuUI screen) { lastScreen_ = screen; }
    void LevelWon();
    void LevelLost();

    MenuUI lastScreen() const { return lastScreen_; }
    int won() const { return won_; }
    int lost() const { return lost_; }
    int levelsDecided() const { return decided_; }
    // A result is up and the scene it leads to has not opened yet.
    bool resultPending() const { return pending_; }

private:
    MenuUI lastScreen_ = MenuUI::None;
    int won_ = 0;
    int lost_ = 0;
    int decided_ = 0;
    bool pending_ = false;
};

} // namespace tenfold
