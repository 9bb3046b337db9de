/*
 * Checks that ads do not cover buttons the player can press, and that the UI query and dump code
 * treats a covered button as unpressable. A Session opens a whole game on a temporary save folder
 * and runs it frame by frame until the first level shows a banner. One test then opens screen
 * after screen and compares the rectangles of pressable controls with the visible ad boxes. The
 * other moves a button onto the MREC and reads the outcome through IsCovered, Tap and the dump
 * lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/services/ad_boxes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_covers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_query.h"
#include "shell/game_play_ui.h"
#include "shell/home_ui.h"
#include "shell/pop_up_complete.h"
#include "shell/reward_screens.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"
#include "tests/engine/store/temp_folder.h"

using namespace tenfold;
using engine::testing::TempFolder;

namespace {

// dir is declared before game so that the game is destroyed first, while its data folder still
// exists. A failed Open leaves game null, so tests assert on it before calling anything else.
struct Session {
    TempFolder dir;
    std::unique_ptr<GameSession> game;

    Session() {
        SessionSettings s;
        s.dataDir = dir.path();
        s.seed = 3;
        s.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
        std::string error;
        game = GameSession::Open(std::move(s), error);
        EXPECT_TRUE(game) << error;
    }
    // Frames until the first level scene's switcher is up and its banner shown.
    bool ReachLevel() {
        // Gives up after 2400 frames, 40 s at 60 frames a second, so a start that never shows an
        // ad fails the test rather than hanging it.
        for (int i = 0; i < 60 * 40; ++i) {
            game->Frame(1.0 / 60);
            if (UIManager::ins.Get() && !Boxes().empty()) return true;
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame(1.0 / 60);
    }
    // Ad boxes are worked out against this size, which puts them in the same canvas units as
    // CanvasBounds. The fixed size is a fallback for when no root canvas exists.
    engine::Vector2 CanvasSize() {
        for (auto* canvas : game->world().FindObjectsOfType<engine::ui::Canvas>())
            if (canvas->isRootCanvas()) return canvas->size();
        return {1080, 1920};
    }
    std::vector<engine::services::AdBox> Boxes() {
        auto& services = game->services();
        return engine::services::VisibleAdBoxes(services.ads(), services.device(), CanvasSize());
    }
};

// Strict comparisons mean that touching edges do not count: a control starting at y 150 clears a
// box that spans 0 to 150, while one starting at 149 meets it if they also overlap in x.
bool Meets(const engine::ui::Rect& r, const engine::services::AdBox& b) {
    return r.x < b.left + b.width && b.left < r.x + r.width && r.y < b.bottom + b.height &&
           b.bottom < r.y + r.height;
}

// Every control a player could press now whose rectangle meets an ad box.
std::vector<std::string> ControlsUnderAds(Session& session) {
    std::vector<std::string> under;
    const auto boxes = session.Boxes();
    for (auto* control : session.game->world().FindObjectsOfType<engine::ui::Selectable>()) {
        const engine::GameObject& go = control->gameObject();
        // Hidden or disabled controls are skipped, as the player cannot press them anyway. A
        // control that meets two boxes is listed twice, once for each format.
        if (!engine::ui::IsVisible(go) || !control->IsInteractable()) continue;
        const auto bounds = go.GetComponent<engine::ui::RectTransform>()->CanvasBounds();
        for (const auto& box : boxes)
            if (Meets(bounds, box))
                under.push_back(go.name() + " under the " +
                                std::string(engine::services::FormatName(box.format)));
    }
    return under;
}

} // namespace

TEST(AdLayout, NoScreenPutsAControlUnderTheBannerOrTheMrec) {
    Session session;
    ASSERT_TRUE(session.game);
    ASSERT_TRUE(session.ReachLevel());
    UIManager* ui = UIManager::ins.Get();
    ASSERT_TRUE(ui);
    auto show = [ui](MenuUI menu) { return [ui, menu] { ui->ShowUI(menu); }; };
    // The rows run in order and some lean on the one before: the in-game settings open over the
    // GamePlay screen left by the countdown, the rating over the win screen, and the welcome
    // pop-up over the season-complete one. Moving a row can leave it checking a different screen.
    struct Screen {
        const char* name;
        std::function<void()> open;
        bool mrec; // the MREC is up with it
    } screens[] = {
        {"daily reward", show(MenuUI::Daily), false},
        {"home", show(MenuUI::HomeUI), false},
        {"home settings",
         [ui] {
             ui->ShowUI(MenuUI::HomeUI);
             if (auto* home = ui->homeUI.Get()) home->DisplayAndHideSettings(true);
         },
         false},
        {"wheel", show(MenuUI::SpinUI), false},
        {"shop", show(MenuUI::ShopSkinUI), false},
        {"countdown", show(MenuUI::GamePlay), false},
        {"in-game settings",
         [ui] {
             if (auto* play = ui->gamePlay.Get()) play->DisplayAndHideSettings(true);
         },
         false},
        {"red light", show(MenuUI::Green), false},
        {"tug of war", show(MenuUI::Pull), false},
        {"bomb tag", show(MenuUI::Bomb), false},
        {"marbles", show(MenuUI::Marble), false},
        {"paper", show(MenuUI::Paper), false},
        {"glass bridge arrows",
         [ui] {
             ui->ShowUI(MenuUI::GamePlay);
             if (GamePlayUI* play = ui->gamePlay.Get()) {
                 if (auto* arrows = play->CntrlrPanel.Get()) arrows->SetActive(true);
                 if (auto* mid = play->midArrow.Get()) mid->SetActive(true);
             }
         },
         false},
        {"win", show(MenuUI::WinUI), true},
        {"rating",
         [ui] {
             if (auto* win = ui->winUI.Get())
                 if (auto* rate = win->popUpRate.Get()) rate->Show(true);
         },
         true},
        {"lose",
         [ui] {
             // The rating opened by the previous row has to be closed here, or its buttons could
             // still be counted on the lose screen.
             if (auto* win = ui->winUI.Get())
                 if (auto* rate = win->popUpRate.Get()) rate->Show(false);
             ui->ShowUI(MenuUI::LoseUI);
         },
         true},
        {"season complete",
         [ui] {
             ui->ShowUI(MenuUI::None);
             if (auto* win = ui->winUI.Get())
                 if (auto* complete = win->popUpComplete.Get()) complete->Show(true);
         },
         false},
        {"welcome",
         [ui] {
             if (auto* win = ui->winUI.Get())
                 if (auto* complete = win->popUpComplete.Get())
                     if (auto* welcome = complete->popupWelcome.Get()) welcome->Show(true);
         },
         false},
    };
    for (auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.open();
        session.Frames(2);
        const auto boxes = session.Boxes();
        bool mrec = false;
        for (const auto& box : boxes) mrec |= box.format == engine::services::AdFormat::Mrec;
        // Keeps the next check from passing emptily: if the MREC failed to appear, no control
        // could lie under it. It also catches an MREC left up from an earlier screen.
        EXPECT_EQ(mrec, screen.mrec);
        EXPECT_EQ(ControlsUnderAds(session), std::vector<std::string>{});
    }
}

TEST(AdLayout, TheUiDumpCallsAControlUnderAnAdCovered) {
    Session session;
    ASSERT_TRUE(session.game);
    ASSERT_TRUE(session.ReachLevel());
    UIManager* ui = UIManager::ins.Get();
    ASSERT_TRUE(ui);
    ui->ShowUI(MenuUI::WinUI);
    session.Frames(2);
    // Moved onto the MREC, the claim button can no longer be pressed.
    engine::GameObject* next = engine::ui::FindElement(session.game->world(), "WinUI/NextLevel");
    ASSERT_TRUE(next);
    next->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -300});
    EXPECT_TRUE(engine::ui::IsCovered(*next));
    EXPECT_FALSE(engine::ui::Tap(session.game->world(), "WinUI/NextLevel"));
    std::string line;
    // If no dump line names the button, line stays empty and both searches below fail.
    for (auto& l : engine::ui::UIDumpLines(session.game->world()))
        if (l.find("\"Canvas/WinUI/NextLevel\"") != std::string::npos) line = l;
    EXPECT_NE(line.find("\"interactable\": false"), std::string::npos) << line;
    EXPECT_NE(line.find("\"covered\": true"), std::string::npos) << line;
    // The stop button above the MREC is not.
    engine::GameObject* stop = engine::ui::FindElement(session.game->world(), "WinUI/StopSpin");
    ASSERT_TRUE(stop);
    EXPECT_FALSE(engine::ui::IsCovered(*stop));
}
