/*
 * These tests fix how the text of a script becomes a list of timed commands, and what is reported
 * when it does not. The parser's result holds either the commands or an error text, and the tests
 * look at which of the two is there before going further. A good script comes back ordered by time
 * with each command's own line number kept, and a bad line fails the whole script with a message
 * that starts with its number.
 */
#include <gtest/gtest.h>

#include "app/script.h"

using namespace tenfold;

TEST(Script, EveryDocumentedCommandParsesInTimeOrder) {
    auto r = ParseScript("# a comment line\n"
                         "13.0 tap TapToStartButton\n"
                         "17.5 joystick 0 1   # trailing comment\n"
                         "\n"
                         "30.0 touch down 540 1200\n"
                         "30.5 touch move 600 1100\n"
                         "31.0 touch up\r\n"
                         "40.0 key P\n"
                         "12.0 tap WinUI/NextLevel\n"
                         "45 pause\n"
                         "47.0 resume\n"
                         "60.0 quit");
    ASSERT_TRUE(r.commands) << r.error;
    const auto& c = *r.commands;
    // Twelve lines go in and ten commands come out: the comment line and the empty line give none.
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].target, "WinUI/NextLevel") << "sorted by time";
    // Sorting moves the command to the front, but it keeps the number of the line it was written
    // on, with comments and empty lines counted.
    EXPECT_EQ(c[0].line, 9);
    EXPECT_EQ(c[1].kind, ScriptCommandKind::Tap);
    EXPECT_EQ(c[1].target, "TapToStartButton");
    EXPECT_EQ(c[2].kind, ScriptCommandKind::Joystick);
    EXPECT_EQ(c[2].values, engine::Vector2(0, 1));
    EXPECT_EQ(c[3].kind, ScriptCommandKind::TouchDown);
    EXPECT_EQ(c[3].values, engine::Vector2(540, 1200));
    EXPECT_EQ(c[4].kind, ScriptCommandKind::TouchMove);
    EXPECT_EQ(c[5].kind, ScriptCommandKind::TouchUp);
    // A touch can end without a position, and hasPoint tells that apart from one given as 0 0.
    // This line also ends in \r\n, so the carriage return must not be taken for an argument.
    EXPECT_FALSE(c[5].hasPoint);
    EXPECT_EQ(c[6].target, "P");
    EXPECT_EQ(c[7].kind, ScriptCommandKind::Pause);
    EXPECT_EQ(c[7].time, 45);
    EXPECT_EQ(c[9].kind, ScriptCommandKind::Quit);
}

// Not only words are refused as a time: -1 and nan read as numbers and get the same message.
TEST(Script, AMalformedLineIsReportedByNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap A\nsoon tap B", "line 2: the time must be"},
        {"-1 quit", "line 1: the time must be"},
        {"nan quit", "line 1: the time must be"},
        {"5", "line 1: a command must follow"},
        {"\n\n5 jump", "line 3: unknown command \"jump\": \"5 jump\""},
        {"5 \x1b]0;owned\x07 now",
         "line 1: unknown command \"\\x1B]0;owned\\x07\": \"5 \\x1B]0;owned\\x07 now\""},
        {"5 tap", "line 1: tap needs the name"},
        {"5 joystick 0", "line 1: joystick needs x and y"},
        {"5 joystick 0 2", "line 1: joystick x and y lie between -1 and 1"},
        {"5 joystick a b", "line 1: joystick needs two numbers"},
        {"5 touch", "line 1: touch needs down, move or up"},
        {"5 touch press 1 2", "line 1: touch needs down, move or up"},
        {"5 touch down 1", "line 1: touch down needs x and y"},
        {"5 touch up 1", "line 1: touch up takes"},
        {"5 key", "line 1: key needs one key name"},
        {"5 pause now", "line 1: pause takes nothing after it"},
    };
    for (auto& c : cases) {
        auto r = ParseScript(c.text);
        EXPECT_FALSE(r.commands) << c.text;
        // Only the start of the message is compared, so a case may stop before the end of the
        // wording.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " -> " << r.error;
    }
}

TEST(Script, ANameMayHoldSpacesAndAnEmptyScriptIsFine) {
    auto r = ParseScript("2 tap ManagerAds (2)");
    ASSERT_TRUE(r.commands);
    EXPECT_EQ((*r.commands)[0].target, "ManagerAds (2)");
    // An empty script gives a list with nothing in it, whereas the unreadable file below gives no
    // list at all; callers can tell the two apart.
    EXPECT_TRUE(ParseScript("").commands->empty());
    EXPECT_FALSE(LoadScript("/nonexistent/script.txt").commands);
}
