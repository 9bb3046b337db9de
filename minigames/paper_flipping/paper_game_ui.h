#pragma once
// The paper screen: the turn banners, the full-screen tap area, the roaming aim marker, the
// round marks of both throwers and the result banners. The marker's stops are bottom-left
// corners in the panel's canvas units; its geometry is read once, at the screen's first
// frame, from the real screen size.
#include <any>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/paper_flipping/paper_game_result.h"

namespace tenfold {

class PaperGameUI final : public engine::Component {
public:
    engine::Weak<engine::ui::Text> yourTurnText, redTurnText;
    engine::Weak<engine::ui::Button> tabButton;
    engine::Weak<engine::ui::RectTransform> runObject; // anchored and pivoted at its bottom-left
    engine::Weak<engine::GameObject> green1, red1, placeHolder1;
    engine::Weak<engine::GameObject> green2, red2, placeHolder2;
    engine::Weak<engine::GameObject> youWin, youLose, draw;
    std::vector<engine::Vector2> listRunPosition;
    float turnTextTime = 1.0f; // seconds
    float maxDistance = 0;
    engine::Vector2 runObjectSize;
    float realScreenWidth = 1080, realScreenHeight = 1920;

    void SetYourTurn(bool yourTurn);
    void RoundResultPlayer(bool passed);
    void RoundResultSoldier(bool passed);
    void ResetResult();
    void ShowResult(PaperGameResult result);
    void StartRun();
    void StopRun();
    engine::Vector2 realScreen() const { return {realScreenWidth, realScreenHeight}; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBooster(const std::any& data);
    void UseBoosterGrid();
    void Leg();
    void OnTap();
    engine::Sequence TurnBanner(bool yourTurn);
    engine::Sequence ResultBanner(PaperGameResult result);
    bool boosterGrid_ = false;
};

} // namespace tenfold
