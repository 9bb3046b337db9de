/*
 * Runs the player's aim and shows how the duel stands. SetYourTurn shows a banner for turnTextTime
 * seconds; on the player's turn StartRun then allows one tap and Leg sends the marker from stop to
 * stop, each finished leg starting the next. OnTap ends that loop, turns the marker's place into a
 * world point and a hit or miss, and hands both to PaperGameManager. Start has to measure the
 * screen and marker first, since the stops, the speed and the hit box are worked out from those
 * sizes.
 */
#include "minigames/paper_flipping/paper_game_ui.h"

#include "boosters/booster_name.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_tweens.h"
#include "engine/visual/camera.h"
#include "framework/observer.h"
#include "minigames/paper_flipping/paper_game_manager.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_rules.h"
#include "minigames/paper_flipping/paper_screen.h"

namespace tenfold {

using engine::Vector2;
using engine::Vector3;

static void Show(const engine::Weak<engine::GameObject>& go, bool visible) {
    if (engine::GameObject* o = go.Get()) o->SetActive(visible);
}

void PaperGameUI::Start() {
    if (const engine::ui::RectTransform* marker = runObject.Get()) runObjectSize = marker->size();
    const Vector2 real = paper::RealScreenSize(paper::DeviceScreenPixels(world()));
    realScreenWidth = real.x;
    realScreenHeight = real.y;
    maxDistance = paper::RunDiagonal(real, runObjectSize);
    listRunPosition = paper::RunStops(real, runObjectSize);
    if (engine::ui::RectTransform* marker = runObject.Get())
        marker->SetAnchoredPosition((real - runObjectSize) * 0.5f);
    // A booster taken before this screen started sent its notice too early for the observer below,
    // so the manager's flag is read as well. This must follow the normal grid, which would
    // otherwise overwrite the booster one.
    const PaperGameManager* manager = PaperGameManager::Existing();
    if (manager && manager->isMasterPaper) UseBoosterGrid();
    if (engine::ui::Button* tap = tabButton.Get()) tap->onClick.AddListener(this, &PaperGameUI::OnTap);
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &PaperGameUI::OnBooster);
}

void PaperGameUI::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &PaperGameUI::OnBooster);
}

void PaperGameUI::OnBooster(const std::any& data) {
    if (BoosterFromPayload(data) == BoosterName::MASTERPAPER) UseBoosterGrid();
}

void PaperGameUI::UseBoosterGrid() {
    if (boosterGrid_) return;
    boosterGrid_ = true;
    listRunPosition = paper::BoosterStops(realScreen(), runObjectSize);
    // The shorter diagonal goes with the tighter stops: with a 140 marker on 1080 by 1920 it is
    // about 396 instead of 2013, so the marker also moves about five times slower.
    maxDistance = paper::BoosterDiagonal(runObjectSize);
}

void PaperGameUI::SetYourTurn(bool yourTurn) {
    StartSequence(TurnBanner(yourTurn));
}

engine::Sequence PaperGameUI::TurnBanner(bool yourTurn) {
    engine::Weak<engine::ui::Text>& banner = yourTurn ? yourTurnText : redTurnText;
    if (auto* text = banner.Get()) text->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(turnTextTime);
    if (auto* text = banner.Get()) text->gameObject().SetActive(false);
    if (yourTurn) StartRun();
}

void PaperGameUI::RoundResultPlayer(bool passed) {
    Show(placeHolder1, false);
    // The opposite mark is not hidden here, so ResetResult has to run between rounds or green and
    // red could both show.
    Show(passed ? green1 : red1, true);
}

void PaperGameUI::RoundResultSoldier(bool passed) {
    Show(placeHolder2, false);
    Show(passed ? green2 : red2, true);
}

void PaperGameUI::ResetResult() {
    for (auto* mark : {&green1, &red1, &green2, &red2}) Show(*mark, false);
    Show(placeHolder1, true);
    Show(placeHolder2, true);
}

void PaperGameUI::ShowResult(PaperGameResult result) {
    StartSequence(ResultBanner(result));
}

engine::Sequence PaperGameUI::ResultBanner(PaperGameResult result) {
    Show(result == PaperGameResult::WIN ? youWin : result == PaperGameResult::DRAW ? draw : youLose, true);
    co_await engine::WaitForSeconds(turnTextTime);
    Show(draw, false); // the win and lose banners stay
}

void PaperGameUI::StartRun() {
    if (engine::ui::RectTransform* marker = runObject.Get()) marker->gameObject().SetActive(true);
    if (PaperGameManager* manager = PaperGameManager::Existing()) manager->canTab = true;
    Leg();
}

void PaperGameUI::Leg() {
    engine::ui::RectTransform* marker = runObject.Get();
    const PaperGameManager* manager = PaperGameManager::Existing();
    if (!marker || !manager || listRunPosition.empty()) return;
    const int count = static_cast<int>(listRunPosition.size());
    const Vector2 stop = listRunPosition[static_cast<std::size_t>(world().random.Range(0, count))];
    const float distance = (stop - marker->anchoredPosition()).Magnitude();
    // Time grows with distance, so the speed is the same on every leg: with a diagonal of 2013 and
    // 2 seconds for it, a leg of 470 takes about 0.47 seconds.
    const float seconds = paper::LegSeconds(distance, maxDistance, manager->timeMoveDiagonalLine);
    // A leg of no length still completes on a later frame, so the marker never spins in place.
    engine::ui::AnchorPosition(*marker, stop, seconds)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([self = engine::Weak<PaperGameUI>(this)] {
            // The weak reference makes a completion that arrives after this component is gone do
            // nothing.
            if (PaperGameUI* ui = self.Get()) ui->Leg();
        });
}

void PaperGameUI::StopRun() {
    world().System<engine::tween::TweenSystem>().KillAll();
}

void PaperGameUI::OnTap() {
    PaperGameManager* manager = PaperGameManager::Existing();
    engine::ui::RectTransform* marker = runObject.Get();
    if (!manager || !marker || !manager->canTab || !manager->PlayerMayThrow()) return;
    // Cleared before the throw, so a second tap is ignored until canTab is set again.
    manager->canTab = false;
    StopRun();
    const Vector2 centre = marker->anchoredPosition() + runObjectSize * 0.5f;
    marker->gameObject().SetActive(false);

    // The marker lives in canvas units; the camera's ray wants the screen's pixels.
    Vector3 point;
    if (engine::visual::Camera* camera = engine::visual::Camera::Main(world())) {
        const Vector2 pixel =
            paper::CanvasToScreenPixels(centre, paper::DeviceScreenPixels(world()), realScreen());
        const engine::visual::Ray ray = camera->ScreenPointToRay(pixel);
        auto& physics = world().System<engine::physics::PhysicsWorld>();
        // With no camera or nothing hit, point keeps its initial value and the throw still goes
        // ahead; the hit is decided by InCentreBox, not by the ray.
        if (auto found = physics.Raycast(ray.origin, ray.direction)) point = found->point;
    }
    manager->CharacterSmash(point, paper::InCentreBox(centre, realScreen(), runObjectSize));
    manager->PlayCamera(paper::CAM_PLAYER_SMASH);
}

} // namespace tenfold
