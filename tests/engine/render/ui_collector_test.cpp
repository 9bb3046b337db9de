/*
 * Builds canvases with the ui factory functions, runs UiCollector over them and checks the flat
 * list of draw commands: quads, texts and clips. The order of the list is the drawing order, so
 * most tests compare commands by their index. Coordinates are canvas units with y pointing up, and
 * the canvas centre is at (540, 960). Sprite names are turned into shapes through a small picture
 * table, which has its own test at the end. Pointer input goes through the world's systems and
 * needs a world.Frame() before a collected list can show it.
 */
#include "engine/render/ui_collector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input_system.h"
#include "engine/render/sprite_pictures.h"
#include "engine/scene/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/render/fake_rasterizer.h"

namespace engine::render {
namespace {

// The words of a small table, listed in an order the tests can tell apart.
constexpr PictureWord TEST_WORDS[] = {
    {"star", FlatShape::Star},
    {"cross", FlatShape::Cross},
    {"gear", FlatShape::Gear},
};
// A surface word makes the name a plain rounded rectangle even when a picture word follows, as in
// "panel_star".
constexpr std::string_view TEST_SURFACES[] = {"panel", "background"};
constexpr PictureTable TEST_PICTURES{TEST_WORDS, TEST_SURFACES};

// Members are initialised in the order they are declared, so world must stay above canvas, which
// is created in it. The canvas pointer is borrowed from the world.
struct UiCollect : ::testing::Test {
    TestWorld world;
    FakeRasterizer fake;
    ui::Canvas* canvas = ui::CreateCanvas(world);

    FlatDrawList Collect() {
        FlatDrawList list;
        // The 1.0 is the number of screen pixels per canvas unit, so text sizes in pixels equal
        // the font sizes here.
        UiCollector(fake, TEST_PICTURES).Collect(world, {1.0f}, list);
        return list;
    }
    // Picks the commands of one type and keeps their order. It returns copies, not pointers,
    // because the callers pass a temporary list that is gone after the call.
    template <class T> static std::vector<T> All(const FlatDrawList& list) {
        std::vector<T> out;
        for (auto& c : list.commands)
            if (auto* t = std::get_if<T>(&c)) out.push_back(*t);
        return out;
    }
};

TEST_F(UiCollect, ImagesBecomeQuadsInHierarchyOrderOnTheirCanvasRectangles) {
    auto* panel = ui::CreateImage(&canvas->gameObject(), "Panel", {400, 200}, {0, 0});
    panel->SetColor(Color::Hex(0x2EC4B6));
    ui::CreateImage(&panel->gameObject(), "Star", {80, 80}, {100, 0}, "icon_star");
    auto quads = All<FlatQuad>(Collect());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color::Hex(0x2EC4B6));
    EXPECT_EQ(quads[0].shape, FlatShape::RoundRect);
    // The panel sits at the canvas centre with half of 400 x 200 as its half size. The star is
    // placed relative to the panel, so 100 to the right gives x = 640.
    EXPECT_EQ(quads[0].frame.center, (Vector2{540, 960}));
    EXPECT_EQ(quads[0].frame.halfSize, (Vector2{200, 100}));
    EXPECT_GT(quads[0].radius, 0); // small panels get a soft corner
    EXPECT_EQ(quads[1].shape, FlatShape::Star);
    EXPECT_EQ(quads[1].frame.center, (Vector2{640, 960}));
}

// The marble needle turns about its foot; a turn past 360 degrees draws like the same turn.
TEST_F(UiCollect, ARotatedRectangleIsDrawnTurnedAboutItsPivot) {
    auto* needle = ui::CreateImage(&canvas->gameObject(), "Needle", {20, 200}, {0, 0});
    // The pivot is the middle of the bottom edge, so with an anchored position of zero the
    // needle's foot stands on the canvas centre.
    needle->rectTransform()->SetPivot({0.5f, 0});
    needle->rectTransform()->SetAnchoredPosition({0, 0});
    for (float degrees : {0.0f, 30.0f, 90.0f, -45.0f, 450.0f}) {
        SCOPED_TRACE(degrees);
        needle->transform().SetLocalEulerAngles({0, 0, degrees});
        auto quads = All<FlatQuad>(Collect());
        ASSERT_EQ(quads.size(), 1u);
        const float r = degrees * DEG2RAD;
        const FlatFrame& f = quads[0].frame;
        // The needle is 200 long, so its centre lies 100 from the foot: (540, 1060) at 0 degrees
        // and (440, 960) at 90, since positive angles turn anticlockwise. 450 degrees gives the
        // same place as 90.
        EXPECT_NEAR(f.center.x, 540 - 100 * std::sin(r), 1e-2f);
        EXPECT_NEAR(f.center.y, 960 + 100 * std::cos(r), 1e-2f);
        EXPECT_NEAR(f.axisX.x, std::cos(r), 1e-4f);
        EXPECT_NEAR(f.axisX.y, std::sin(r), 1e-4f);
        EXPECT_NEAR(f.axisY.x, -std::sin(r), 1e-4f);
        EXPECT_NEAR(f.axisY.y, std::cos(r), 1e-4f);
        // The turn is carried by the two unit axes alone, and the half sizes stay those of the
        // unturned rectangle.
        EXPECT_NEAR(f.halfSize.x, 10, 1e-3f);
        EXPECT_NEAR(f.halfSize.y, 100, 1e-3f);
    }
}

TEST_F(UiCollect, HiddenAndFadedElementsDrawNothingAndGroupsMultiplyAlpha) {
    auto* shown = ui::CreateImage(&canvas->gameObject(), "Shown");
    auto* hidden = ui::CreateImage(&canvas->gameObject(), "Hidden");
    hidden->gameObject().SetActive(false);
    auto* clear = ui::CreateImage(&canvas->gameObject(), "Clear");
    // This image is active but has an alpha of zero, so it must give no quad at all, not an
    // invisible one.
    clear->SetColor(Color::Clear());
    shown->gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    auto quads = All<FlatQuad>(Collect());
    ASSERT_EQ(quads.size(), 1u);
    // The group's 0.5 multiplies the image's own alpha of 1.
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
}

TEST_F(UiCollect, FilledImagesCarryTheirFillAndAnEmptyFillDrawsNothing) {
    auto* bar = ui::CreateImage(&canvas->gameObject(), "Bar", {600, 40});
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    auto* dial = ui::CreateImage(&canvas->gameObject(), "Dial");
    dial->type = ui::ImageType::Filled;
    dial->fillMethod = ui::FillMethod::Radial360;
    dial->fillOrigin = 2;
    dial->fillClockwise = false;
    // An amount of zero leaves the dial out of the list, so the bar is the only quad at first.
    // Once the amount is 0.5 the dial appears at index 1, after the bar that was created before
    // it.
    dial->SetFillAmount(0.0f);
    auto quads = All<FlatQuad>(Collect());
    ASSERT_EQ(quads.size(), 1u);
    // This is the renderer's FillMethod, a different enum from the ui::FillMethod set on the
    // image, so the collector has to translate between them.
    EXPECT_EQ(quads[0].fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(quads[0].fillAmount, 0.25f);
    dial->SetFillAmount(0.5f);
    quads = All<FlatQuad>(Collect());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].fill, FillMethod::Radial360);
    EXPECT_EQ(quads[1].fillOrigin, 2);
    EXPECT_FALSE(quads[1].clockwise);
}

TEST_F(UiCollect, AButtonDarkensWhilePressedAndFadesWhenNotInteractable) {
    auto* button = ui::CreateButton(&canvas->gameObject(), "TapToStartButton", {300, 120}, {0, 0});
    auto* image = button->GetComponent<ui::Image>();
    image->SetColor(Color::Hex(0x66CC66));
    auto& input = world.System<input::InputSystem>();
    world.System<ui::EventSystem>();
    // The point is the button's centre. Injecting only queues the press, and the button reacts to
    // it during world.Frame().
    input.InjectPointerDown({540, 960});
    world.Frame();
    ASSERT_TRUE(button->isPressed());
    Color pressed = All<FlatQuad>(Collect())[0].color;
    // The press tints only the drawn quad. The image keeps its own colour, which is why the
    // released button can be compared with image->color() exactly.
    EXPECT_LT(pressed.g, image->color().g);
    input.InjectPointerUp({540, 960});
    world.Frame();
    EXPECT_EQ(All<FlatQuad>(Collect())[0].color, image->color());
    button->SetInteractable(false);
    // No world.Frame() is needed here: the collector reads the interactable state when it runs.
    EXPECT_LT(All<FlatQuad>(Collect())[0].color.a, 1.0f);
}

TEST_F(UiCollect, RichTextRunsBecomeTextCommandsInTheirColours) {
    auto* text =
        ui::CreateText(&canvas->gameObject(), "textLevel", "DAY <color=#FFD23F>12</color>", {600, 100});
    text->SetFontSize(40);
    text->SetColor(Color::White());
    auto texts = All<FlatText>(Collect());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "DAY ");
    EXPECT_EQ(texts[0].color, Color::White());
    EXPECT_EQ(texts[1].text, "12");
    EXPECT_EQ(texts[1].color, Color::Hex(0xFFD23F));
    EXPECT_EQ(texts[1].style.pixelSize, 40);
    // Centred in the 600 x 100 box around the canvas centre: "DAY 12" is 120 wide.
    EXPECT_FLOAT_EQ(texts[0].topLeft.x, 540 - 60);
    // A character of the fake font is half the font size wide, so 20 at size 40. "DAY " takes 4 x
    // 20 = 80, and the second run starts right after it.
    EXPECT_FLOAT_EQ(texts[1].topLeft.x, 540 - 60 + 80);
}

TEST_F(UiCollect, TextsRasteriseAtTheScreenDensity) {
    ui::CreateText(&canvas->gameObject(), "label", "ok", {600, 100})->SetFontSize(60);
    FlatDrawList list;
    UiCollector(fake, TEST_PICTURES).Collect(world, {2.0f / 3.0f}, list); // a 720 px wide window
    auto texts = All<FlatText>(list);
    ASSERT_EQ(texts.size(), 1u);
    // 60 units x 2/3 pixel per unit = 40 pixels. Drawing the picture at 1 / (2/3) = 1.5 units per
    // pixel brings it back to its layout size.
    EXPECT_EQ(texts[0].style.pixelSize, 40);
    EXPECT_FLOAT_EQ(texts[0].unitsPerPixel, 1.5f);
}

TEST_F(UiCollect, HigherCanvasesDrawLaterAndScrollViewsClipTheirContent) {
    auto* top = ui::CreateCanvas(world, "Popups", 5);
    ui::CreateImage(&top->gameObject(), "Popup");
    auto* view = ui::CreateImage(&canvas->gameObject(), "View", {500, 300});
    auto* scroll = view->gameObject().AddComponent<ui::ScrollRect>();
    auto* item = ui::CreateImage(&view->gameObject(), "Item", {100, 100});
    scroll->content = item->rectTransform();
    ui::CreateImage(&canvas->gameObject(), "After");

    // The view's own quad comes before the clip, because the clip applies to its content only. It
    // is undone before the next sibling, so "After" is drawn unclipped, and the canvas with the
    // higher order follows last.
    auto list = Collect();
    std::vector<std::string> order;
    for (auto& c : list.commands) {
        if (auto* clip = std::get_if<FlatClip>(&c)) {
            order.push_back(clip->push ? "clip" : "unclip");
            if (clip->push) {
                EXPECT_FLOAT_EQ(clip->width, 500);
                // The view is 500 wide around x = 540, so its left edge is 540 - 250 = 290.
                EXPECT_FLOAT_EQ(clip->left, 290);
            }
        } else if (auto* q = std::get_if<FlatQuad>(&c)) {
            // The item, "After" and the popup are all 100 x 100 and so share one label.
            order.push_back(q->frame.halfSize == Vector2{250, 150} ? "view"
                            : q->frame.halfSize == Vector2{50, 50} ? "item or popup"
                                                                   : "?");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"view", "clip", "item or popup", "unclip", "item or popup",
                                               "item or popup"}));
}

TEST(SpritePictures, NamesPickPicturesByTheirWordsInTheTablesOrder) {
    struct Case {
        const char* name;
        FlatShape shape;
        bool body;
    };
    // Names are split at separators and capitals, and whole words are compared. A plural such as
    // "Stars" still counts, but "starry" and "string" don't. When two picture words occur, the
    // table's order decides and not the name's: "gear-star" is a star because star is listed
    // first. Joystick names are settled before surface words, so "joystick_background" is a ring.
    // "btn" or "Button" asks for a button body besides the picture.
    const Case cases[] = {
        {"icon_star", FlatShape::Star, false},
        {"StarsBig", FlatShape::Star, false},
        {"btn_cross", FlatShape::Cross, true},
        {"ButtonGear_2", FlatShape::Gear, true},
        {"star_gear", FlatShape::Star, false},
        {"gear-star", FlatShape::Star, false},
        {"background", FlatShape::RoundRect, false},
        {"panel_star", FlatShape::RoundRect, false},
        {"string", FlatShape::RoundRect, false},
        {"starry", FlatShape::RoundRect, false},
        {"joystick_background", FlatShape::Ring, false},
        {"joystick_handle", FlatShape::Disc, false},
        {"joystickKnob", FlatShape::Disc, false},
        {"arrow_right", FlatShape::Play, false},
        {"", FlatShape::RoundRect, false},
    };
    for (const auto& c : cases) {
        SpritePicture p = PictureForSprite(TEST_PICTURES, c.name);
        EXPECT_EQ(p.shape, c.shape) << c.name;
        EXPECT_EQ(p.buttonBody, c.body) << c.name;
    }
    // The arrow picture points right when unturned, so left is half a turn, and up and down are a
    // quarter turn either way, positive being anticlockwise.
    EXPECT_EQ(PictureForSprite(TEST_PICTURES, "btn_arrow_left").turnDegrees, 180.0f);
    EXPECT_EQ(PictureForSprite(TEST_PICTURES, "arrowUp").turnDegrees, 90.0f);
    EXPECT_EQ(PictureForSprite(TEST_PICTURES, "arrow_down").turnDegrees, -90.0f);
    EXPECT_EQ(PictureForSprite({}, "icon_star").shape, FlatShape::RoundRect)
        << "an empty table knows no words";
    // The button words are built in and don't come from the table, so an empty table still gives a
    // body.
    EXPECT_TRUE(PictureForSprite({}, "btn_star").buttonBody);
}

TEST_F(UiCollect, ASquareButtonCarriesItsPictureAndAWideOneOnlyItsBody) {
    ui::CreateImage(&canvas->gameObject(), "ShowGear", {120, 120}, {}, "btn_gear");
    ui::CreateImage(&canvas->gameObject(), "WideButton", {620, 200}, {}, "btn_star");
    auto quads = All<FlatQuad>(Collect());
    // The square button gives two quads, its body and then a smaller gear on top. The wide one
    // gives just its body, although its name contains "star".
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].shape, FlatShape::RoundRect);
    EXPECT_EQ(quads[1].shape, FlatShape::Gear);
    EXPECT_LT(quads[1].frame.halfSize.x, quads[0].frame.halfSize.x);
    EXPECT_EQ(quads[2].shape, FlatShape::RoundRect);
}

} // namespace
} // namespace engine::render
