// A wide window shows the phone's view between bars: the game keeps its 9:16 screen, and a
// click lands on the control drawn under it, never on one the bars displaced.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_session.h"
#include "app/window_run.h"
#include "engine/input/input_system.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/event_pump.h"
#include "engine/render/letterbox.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "shell/home_ui.h"
#include "shell/ui_manager.h"
#include "tests/engine/store/temp_folder.h"

namespace tenfold {
namespace {

using engine::Vector2;
using engine::platform::WindowEvent;
using engine::platform::WindowEventKind;
using engine::render::Letterbox;

// The view is 1080 wide in every case. A 720x1600 window is narrower than 9:16, so its height is
// scaled by 1080 / 720 = 1.5 to 2400, while a square or wide window, or one of size 0x0, gets the
// plain 1920.
TEST(WindowView, AWideWindowKeepsThePhoneShapeAndATallOneGrowsTaller) {
    const struct {
        int w, h;
        Vector2 view;
    } cases[] = {
        {720, 1280, {1080, 1920}},  {1280, 720, {1080, 1920}}, {1920, 1080, {1080, 1920}},
        {1000, 1000, {1080, 1920}}, {720, 1600, {1080, 2400}}, {0, 0, {1080, 1920}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Vector2 view = GameViewSize(c.w, c.h);
        EXPECT_EQ(view.x, c.view.x);
        EXPECT_EQ(view.y, c.view.y);
    }
}

// A running game behind a window of the given size, without a real window: events are handed
// straight to the router. Members are destroyed from last to first, so the router goes before the
// overlay and the session it refers to, and the folder goes last.
struct WideWindow {
    engine::testing::TempFolder dir;
    std::unique_ptr<GameSession> game;
    std::shared_ptr<engine::platform::AdOverlay> overlay;
    std::unique_ptr<PointerRouter> router;
    Letterbox box;

    WideWindow(int width, int height) {
        SessionSettings s;
        s.dataDir = dir.path();
        s.seed = 3;
        s.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
        std::string error;
        game = GameSession::Open(std::move(s), error);
        EXPECT_TRUE(game) << error;
        // A constructor cannot use the ASSERT macros, since they return from a void function. It
        // stops here instead, and the test must check game before it uses anything else.
        if (!game) return;
        engine::World& world = game->world();
        const Vector2 view = GameViewSize(width, height);
        // The game is told the size of the phone view, not of the window; only the letterbox knows
        // both.
        world.System<engine::Screen>().SetSize(static_cast<int>(view.x), static_cast<int>(view.y));
        overlay = std::make_shared<engine::platform::AdOverlay>(game->services(), world.clock);
        game->services().ads().SetPresenter(overlay);
        router = std::make_unique<PointerRouter>(world.System<engine::input::InputSystem>(), *overlay);
        box = Letterbox::Fit(width, height, view.x, view.y);
    }
    ~WideWindow() {
        // The presenter is taken back while the session and the overlay both still exist, because
        // this body runs before any member is destroyed.
        if (game) game->services().ads().SetPresenter(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame(1.0 / 60);
    }
    // The window pixel (top-left origin) over the centre of a UI element.
    Vector2 WindowPixelOf(const engine::GameObject& element) {
        auto& input = game->world().System<engine::input::InputSystem>();
        const auto bounds = element.GetComponent<engine::ui::RectTransform>()->CanvasBounds();
        const Vector2 screen =
            input.CanvasToScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        // Screen y counts up from the bottom and window y down from the top, so y is flipped
        // before the letterbox adds its offset and scale: 1800 on a 1920 high screen is 120 from
        // the top.
        return box.ContentToWindow({screen.x, input.screenSize().y - screen.y});
    }
    void Click(Vector2 pixel) {
        // Frames run between press and release, so the game meets them in separate frames, as with
        // a real finger.
        router->Handle({WindowEventKind::PointerDown, pixel, {}}, box);
        Frames(2);
        router->Handle({WindowEventKind::PointerUp, pixel, {}}, box);
        Frames(2);
    }
};

bool SettingsOpen(HomeUI& home) {
    engine::GameObject* panel = home.settings.Get();
    return panel && panel->activeInHierarchy();
}

TEST(WindowView, AClickThroughTheBarsPressesTheControlDrawnUnderIt) {
    // The 1920 high view shrinks to 720, a factor of 0.375, which makes it 405 wide and leaves
    // bars of about 437 pixels on each side.
    WideWindow window(1280, 720);
    ASSERT_TRUE(window.game);
    ASSERT_GT(window.box.x, 0) << "a wide window has bars at the sides";
    EXPECT_EQ(window.box.y, 0);
    // Waits up to 40 seconds of game time for the loading scene to give way to the one with the
    // UI.
    for (int i = 0; i < 60 * 40 && !UIManager::ins.Get(); ++i) window.Frames(1);
    UIManager* ui = UIManager::ins.Get();
    ASSERT_TRUE(ui);
    // The app-open ad takes every touch while it is up.
    for (int i = 0;
         i < 60 * 20 && (window.overlay->active() || window.game->world().clock.unscaledTime() < 12); ++i)
        window.Frames(1);
    // The loop above ends only when no ad is up and the clock has reached 12 seconds, so an ad
    // that appears late is waited for as well; after 20 seconds of frames it gives up and this
    // check fails.
    ASSERT_FALSE(window.overlay->active());
    ui->ShowUI(MenuUI::HomeUI);
    window.Frames(2);
    HomeUI* home = ui->homeUI.Get();
    ASSERT_TRUE(home);
    engine::GameObject* gear = engine::ui::FindElement(window.game->world(), "HomeUI/ShowSettings");
    ASSERT_TRUE(gear && engine::ui::IsVisible(*gear));
    const Vector2 onGear = window.WindowPixelOf(*gear);
    ASSERT_TRUE(window.box.Contains(onGear));

    // A click in the left bar, level with the gear, is no touch.
    window.Click({window.box.x / 2.0f, onGear.y});
    // The bar is tried first because the settings are still closed; after the click on the gear
    // this check would say nothing.
    EXPECT_FALSE(SettingsOpen(*home));
    // A click on the gear as drawn opens the settings.
    window.Click(onGear);
    EXPECT_TRUE(SettingsOpen(*home));
}

} // namespace
} // namespace tenfold
