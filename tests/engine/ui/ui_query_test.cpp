/*
 * Checks the functions that let a test or tool read the UI as text: the line-per-element dump, and
 * lookups by path for text, visibility, interactability and centre. All tests share one small home
 * screen whose elements are each hidden or shown for a different reason. Later tests change that
 * screen, by setting broken text or laying a cover over it, and query it again.
 */
#include <filesystem>
#include <fstream>

#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_covers.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_query.h"
#include "ui_fixture.h"

namespace tenfold_test {

namespace {

// A home screen in miniature: a day label, a play button with a label, a hidden
// settings panel, a faded pop-up and a label pushed off the screen.
struct HomeScreen : UiTest {
    // Creation order matters: the dump lists a parent, then its children in the order they were
    // made, and one test picks lines by index.
    HomeScreen() {
        GameObject* home = &CreatePanel(root, "HomeUI")->gameObject();
        CreateText(home, "textLevel", "<color=red>DAY</color> 1", {400, 80}, {0, 800});
        // The canvas centre is (540, 960), so this button's centre lies at (540, 360), and its 160
        // units of height reach from 280 to 440.
        Button* play = CreateButton(home, "TapToStartButton", {400, 160}, {0, -600});
        CreateText(&play->gameObject(), "label", "PLAY");
        GameObject* settings = &CreatePanel(home, "settings")->gameObject();
        CreateButton(settings, "HideSettings")->SetInteractable(false);
        settings->SetActive(false);
        CreatePanel(root, "PopUpRate")->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0);
        // The centre lands at x = 540 + 3000 = 3540, far past the canvas's right edge at 1080, so
        // the label counts as not visible although it is active.
        CreateText(home, "offscreen", "far", {100, 100}, {3000, 0});
    }
};

} // namespace

TEST_F(HomeScreen, TheDumpHasOneLinePerElementWithPathVisibilityTextAndInteractability) {
    EXPECT_EQ(
        UIDumpLines(world),
        (std::vector<std::string>{
            R"({"path": "Canvas", "visible": true})",
            R"({"path": "Canvas/HomeUI", "visible": true})",
            R"({"path": "Canvas/HomeUI/textLevel", "visible": true, "text": "DAY 1"})",
            R"({"path": "Canvas/HomeUI/TapToStartButton", "visible": true, "interactable": true})",
            R"({"path": "Canvas/HomeUI/TapToStartButton/label", "visible": true, "text": "PLAY"})",
            R"({"path": "Canvas/HomeUI/settings", "visible": false})",
            R"({"path": "Canvas/HomeUI/settings/HideSettings", "visible": false, "interactable": false})",
            R"({"path": "Canvas/HomeUI/offscreen", "visible": false, "text": "far"})",
            R"({"path": "Canvas/PopUpRate", "visible": false})",
        }));
}

TEST_F(HomeScreen, QueriesReadTextsVisibilityInteractabilityAndCentres) {
    EXPECT_EQ(TextOf(world, "textLevel"), "DAY 1");
    // A path may start below the canvas, as here, since it is matched from its end.
    EXPECT_EQ(TextOf(world, "HomeUI/TapToStartButton"), "PLAY") << "a button reads its label";
    EXPECT_EQ(TextOf(world, "Nowhere"), std::nullopt);
    EXPECT_TRUE(IsVisible(world, "Canvas/HomeUI"));
    EXPECT_FALSE(IsVisible(world, "settings/HideSettings"));
    EXPECT_FALSE(IsVisible(world, "PopUpRate"));
    EXPECT_TRUE(IsInteractable(world, "TapToStartButton"));
    EXPECT_FALSE(IsInteractable(world, "HideSettings"));
    EXPECT_EQ(CenterOf(world, "TapToStartButton"), (Vector2{540, 360}));
    EXPECT_EQ(FindElement(world, "Settings/HomeUI"), nullptr) << "paths match from the end, in order";
    EXPECT_EQ(FindElement(world, ""), nullptr);
}

TEST_F(HomeScreen, TextThatIsNotValidUtf8IsDumpedWithoutThrowing) {
    auto* label = FindElement(world, "textLevel")->GetComponent<Text>();
    // The byte 0xFF can never occur in UTF-8. The dump is expected to put the replacement
    // character U+FFFD, bytes EF BF BD, in its place.
    label->SetText("DAY \xff");
    std::vector<std::string> lines;
    EXPECT_NO_THROW(lines = UIDumpLines(world));
    // Index 2 is textLevel, after the canvas and HomeUI lines.
    EXPECT_EQ(lines[2],
              "{\"path\": \"Canvas/HomeUI/textLevel\", \"visible\": true, \"text\": \"DAY \xEF\xBF\xBD\"}");
}

TEST_F(HomeScreen, AButtonUnderAScreenCoverIsCoveredAndCannotBeTapped) {
    // The play button spans 280 to 440 canvas units up from the bottom.
    float coverTop = 280;
    // The source captures coverTop by reference, so assigning a new height below moves the cover
    // without installing it again.
    world.System<ScreenCovers>().source = [&coverTop](Vector2 size) {
        return std::vector<Rect>{{0, 0, size.x, coverTop}};
    };
    GameObject* play = FindElement(world, "TapToStartButton");
    EXPECT_FALSE(IsCovered(*play)) << "an edge that only touches hides nothing";
    // The cover now hides 20 of the button's 160 units, still short of the centre at 360.
    coverTop = 300;
    EXPECT_FALSE(IsCovered(*play)) << "a strip over its lower edge leaves its centre to a finger";
    coverTop = 370;
    EXPECT_TRUE(IsCovered(*play)) << "the cover takes its centre";
    // This label sits at y = 960 + 800 = 1760, well above the cover.
    EXPECT_FALSE(IsCovered(*FindElement(world, "textLevel")));
    EXPECT_FALSE(Tap(world, "TapToStartButton"));
    EXPECT_EQ(UIDumpLines(world)[3],
              R"({"path": "Canvas/HomeUI/TapToStartButton", "visible": true, "interactable": false, )"
              R"("covered": true})");
}

TEST_F(HomeScreen, TheDumpFileHoldsTheSameLines) {
    const auto file = std::filesystem::temp_directory_path() / "tenfold_ui_dump_test.jsonl";
    ASSERT_TRUE(WriteUIDump(world, file));
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, UIDumpLines(world));
    std::filesystem::remove(file);
    // A file that cannot be opened is reported by the return value.
    EXPECT_FALSE(WriteUIDump(world, "/nonexistent-folder/dump.jsonl"));
}

} // namespace tenfold_test
