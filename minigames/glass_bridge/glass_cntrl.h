#pragma once
// The bridge's game logic: builds the bridge at creation, draws the safe path on
// "ReadyGame" and lights it row by row, one row every `waitingTime` seconds; the path's
// panels are retagged as they light so they hold ("Untagged", and "Final" on the last
// row). Jumping is allowed 0.5 s after "ReadyGame". The show-path booster lights the whole
// path for ten seconds once the opening show is over (4 s after "ReadyGame" when it was
// taken before jumping was allowed).
#include <any>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/material.h"
#include "minigames/glass_bridge/glass_box.h"
#include "minigames/glass_bridge/glass_game_level_controller.h"

namespace tenfold {

class glassCntrl final : public engine::Component {
public:
    static constexpr float SHOW_PATH_SECONDS = 10.0f;
    static constexpr float JUMP_ALLOWED_AFTER = 0.5f;
    static constexpr float OPENING_WAIT = 4.0f;

    engine::Weak<GlassGameLevelController> glassController;
    std::vector<GlassBox> glassBoxes;    // the ordinary rows, nearest first
    std::vector<GlassBox> glassFinals;   // the final row
    std::vector<int> listResultGlassBox; // safe column of every ordinary row, then of the final row
    int finalResult = 0;
    std::shared_ptr<engine::visual::Material> materialDefault;
    std::shared_ptr<engine::visual::Material> materialGreen;
    float dificultLevel = 0.05f; // seconds off the show time per row per level
    float waitingTime = 0.0f;    // seconds each row stays lit in the opening show
    bool startGame = false;
    bool boostShowPath = false;
    bool showPathComplete = false;
    engine::Weak<engine::visual::CameraBrain> cameraBrain;

    void StartGame(const std::any& data);
    void jump();
    void OnBooster(const std::any& data);

    // Rows of the bridge in order, the final row last; none past the end.
    int RowCount() const;
    const GlassBox* Row(int index) const;
    bool IsFinalRow(int index) const { return index == RowCount() - 1; }
    // The safe column of row `index`; -1 before the path is drawn or past the end.
    int SafeColumn(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetResult();
    engine::Sequence showPath();
    engine::Sequence OpeningWait();
    engine::Sequence ShowWholePath();
    void StartWholePath();
    engine::Transform* SafePanel(int row) const;
    void Paint(engine::Transform* panel, const std::shared_ptr<engine::visual::Material>& material);
    bool readied_ = false;
    bool wholePathTaken_ = false;
};

} // namespace tenfold
