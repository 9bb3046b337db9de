/*
 * Checks how rich-text markup is split into styled runs and how colours are read. A table of
 * sources goes through ParseRichText with a white base colour and size 40, and both the runs and
 * the text PlainText rebuilds from them are compared. The second test calls ParseColor on its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

using namespace engine;
using namespace engine::ui;

TEST(RichText, TagsBecomeRunsAndThePlainTextLosesThem) {
    const Color base = Color::White();
    const Color red = Color::Hex(0xFF0000);
    struct Case {
        const char* source;
        std::vector<TextRun> runs;
    };
    // Tags nest: in the size 20 and 10 case the single closing tag ends only the inner size, so
    // "closed" is back at 20 and the outer tag lasts to the end of the text.
    const std::vector<Case> cases{
        {"DAY 1", {{"DAY 1", base, 40}}},
        {"Game start in <color=\"red\"><size=60>3</size></color> second",
         {{"Game start in ", base, 40}, {"3", red, 60}, {" second", base, 40}}},
        {"<color=#00FF00>go</color>", {{"go", Color::Hex(0x00FF00), 40}}},
        {"<color=#FF000080>dim</color>", {{"dim", Color::Hex(0xFF0000, 128 / 255.0f), 40}}},
        {"<b>big <i>deal</i></b>", {{"big ", base, 40, true}, {"deal", base, 40, true, true}}},
        {"<size=20>un<size=10>nested</size>closed",
         {{"un", base, 20}, {"nested", base, 10}, {"closed", base, 20}}},
        // Broken tags stay as written.
        {"a < b > c", {{"a < b > c", base, 40}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", base, 40}}},
        {"</size>loose", {{"</size>loose", base, 40}}},
        {"<size=-3>neg", {{"<size=-3>neg", base, 40}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto runs = ParseRichText(c.source, base, 40);
        EXPECT_EQ(runs, c.runs) << c.source;
        std::string plain;
        for (auto& r : c.runs) plain += r.text;
        EXPECT_EQ(PlainText(runs), plain) << c.source;
    }
}

TEST(RichText, ColourNamesAndHexDigitsParseAndNonsenseDoesNot) {
    EXPECT_EQ(ParseColor("orange"), Color::Hex(0xFFA500));
    EXPECT_EQ(ParseColor("'Red'"), Color::Hex(0xFF0000));
    EXPECT_EQ(ParseColor("#0a0B0c"), Color::Hex(0x0A0B0C));
    // Five hex digits fail, and so does a letter past F.
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("#GG0000"));
    EXPECT_FALSE(ParseColor(""));
}
