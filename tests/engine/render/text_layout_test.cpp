#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "tests/engine/render/fake_rasterizer.h"

namespace engine::render {
namespace {

// Sizes of 20 make each character 10 units wide, the ascent 16 and a line 25 high.
struct Layout : ::testing::Test {
    FakeRasterizer fake;
    TextMeasure measure{fake, 1.0f};
    std::vector<TextDrawCommand> Lay(std::vector<TextRun> runs, TextBox box, TextLayoutOptions options = {}) {
        return LayoutText(runs, box, options, measure);
    }
    static TextRun Run(std::string text, Color color = Color::White(), float size = 20, bool bold = false) {
        return {std::move(text), color, size, bold};
    }
};

TEST_F(Layout, EachRunBecomesACommandWithItsOwnColourSizeAndPlace) {
    const Color gold = Color::Hex(0xFFD23F);
    auto cmds = Lay({Run("DAY "), Run("12", gold, 40, true)}, {0, 0, 500, 100});
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].text, "DAY ");
    EXPECT_EQ(cmds[0].color, Color::White());
    EXPECT_EQ(cmds[0].x, 0);
    EXPECT_EQ(cmds[1].text, "12");
    EXPECT_EQ(cmds[1].color, gold);
    EXPECT_EQ(cmds[1].size, 40);
    EXPECT_TRUE(cmds[1].bold);
    EXPECT_EQ(cmds[1].x, 40); // after four characters of 10
    // One baseline for the line, hung from the top by the tallest ascent (0.8 of 40).
    EXPECT_EQ(cmds[0].baseline, cmds[1].baseline);
    EXPECT_EQ(cmds[0].baseline, 100 - 32);
}

TEST_F(Layout, NeighbouringPiecesOfOneStyleMergeIntoOneCommand) {
    auto cmds = Lay({Run("tap to "), Run("play")}, {0, 0, 500, 100});
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].text, "tap to play");
}

TEST_F(Layout, WordsWrapAtTheBoxEdgeWithoutLeadingOrTrailingSpaces) {
    // 60 wide holds six characters: "tap to" fits, "play" goes below.
    auto cmds = Lay({Run("tap to play")}, {0, 0, 60, 100});
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].text, "tap to");
    EXPECT_EQ(cmds[1].text, "play");
    EXPECT_EQ(cmds[1].x, 0);
    EXPECT_EQ(cmds[0].baseline - cmds[1].baseline, 25);
}

TEST_F(Layout, AWordLongerThanTheBoxOverflowsOnItsOwnLine) {
    auto cmds = Lay({Run("a congratulations")}, {0, 0, 50, 100});
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1].text, "congratulations");
    EXPECT_EQ(cmds[1].width, 150);
}

TEST_F(Layout, NewlinesBreakAndEmptyLinesKeepTheirHeight) {
    auto cmds = Lay({Run("one\n\nthree")}, {0, 0, 500, 200});
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].baseline - cmds[1].baseline, 50);
}

TEST_F(Layout, LinesAlignInTheBox) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float x, baseline;
    };
    // "ab" is 20 wide and one line 25 high in a 100 x 100 box whose corner is (10, 10).
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 10, 110 - 16},
        {HorizontalAlign::Center, VerticalAlign::Middle, 50, 60 + 12.5f - 16},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 90, 10 + 25 - 16},
    };
    for (const auto& c : cases) {
        auto cmds = Lay({Run("ab")}, {10, 10, 100, 100}, {c.h, c.v, true, 1.0f});
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_FLOAT_EQ(cmds[0].x, c.x);
        EXPECT_FLOAT_EQ(cmds[0].baseline, c.baseline);
    }
}

TEST_F(Layout, MeasuresInLayoutUnitsAtTheRasterDensity) {
    TextMeasure dense(fake, 2.0f); // two pixels a unit: a size of 20 rasterises at 40 px
    EXPECT_EQ(dense.Style(20, false).pixelSize, 40);
    EXPECT_FLOAT_EQ(dense.Width("abcd", 20, false), 40);
}

TEST_F(Layout, NothingToLayOutGivesNoCommands) {
    EXPECT_TRUE(Lay({}, {0, 0, 100, 100}).empty());
    EXPECT_TRUE(Lay({Run("")}, {0, 0, 100, 100}).empty());
    EXPECT_TRUE(Lay({Run("   ")}, {0, 0, 100, 100}).empty());
}

} // namespace
} // namespace engine::render
