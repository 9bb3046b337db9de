// Drives the built `tenfold` binary the way scripts and bug reports do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

using engine::testing::TempFolder;

namespace {

using tenfold::testing::ReadAll;
using Result = tenfold::testing::RunResult;

using tenfold::testing::RunTenfold;

// gtest builds a new fixture for each test, so each starts with its own folder. `data` must stay
// declared before `env`, whose initializer uses it. HOME points inside the temporary folder, so a
// command that fell back to the home folder would still stay in there.
struct PrefsCommandTest : ::testing::Test {
    TempFolder data;
    std::map<std::string, std::string> env{{"HOME", (data / "home").string()}};
    // Puts the subcommand and folder in front: Prefs({"get", "f"}) runs `tenfold prefs --data
    // <folder> get f`. Each call is a run of its own, so a value reaches the next call only
    // through the store.
    Result Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"prefs", "--data", data.path().string()});
        return RunTenfold(args, env);
    }
};

} // namespace

TEST_F(PrefsCommandTest, SetThenGetAndDumpShowEveryValueWithItsType) {
    EXPECT_EQ(Prefs({"set", "Save_Level", "3"}).status, 0);
    // Without --type the value is taken as an integer, and the leading minus must not be read as
    // an option.
    EXPECT_EQ(Prefs({"set", "Save_Money", "-5"}).status, 0);
    EXPECT_EQ(Prefs({"set", "music_volume", "0.1", "--type", "float"}).status, 0);
    // Options may also stand before the key and value.
    EXPECT_EQ(Prefs({"set", "--type", "float", "soundFX_volume", "1"}).status, 0);
    EXPECT_EQ(Prefs({"set", "Save_TimeDaily", "2026-12-05 10:00", "--type", "string"}).status, 0);
    // Quotes and a backslash in key and value make the dump below show its JSON escaping.
    EXPECT_EQ(Prefs({"set", "say \"hi\"", "back\\slash", "--type", "string"}).status, 0);

    const std::pair<const char*, const char*> gets[] = {
        {"Save_Level", "3\n"},
        {"Save_Money", "-5\n"},
        {"music_volume", "0.1\n"},
        {"Save_TimeDaily", "2026-12-05 10:00\n"},
    };
    for (auto [key, shown] : gets) {
        Result r = Prefs({"get", key});
        EXPECT_EQ(r.status, 0) << key;
        EXPECT_EQ(r.out, shown);
    }
    Result dump = Prefs({"dump"});
    EXPECT_EQ(dump.status, 0);
    // Keys come out in byte order, not in the order they were set, so capitals precede small
    // letters. The float 1 is shown as 1.0, which keeps it apart from an integer, and 0.1 without
    // the extra digits of its float value.
    EXPECT_EQ(dump.out,
              "{\"Save_Level\": 3, \"Save_Money\": -5, \"Save_TimeDaily\": \"2026-12-05 10:00\", "
              "\"music_volume\": 0.1, \"say \\\"hi\\\"\": \"back\\\\slash\", \"soundFX_volume\": 1.0}\n");
    EXPECT_EQ(dump.err, "");
}

TEST_F(PrefsCommandTest, AMissingKeyPrintsNothingAndResetLeavesAFreshInstall) {
    Result missing = Prefs({"get", "Save_Level"});
    // Status 1 means there is no value to print; wrong usage gives 2, as the cases below expect.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");

    Prefs({"set", "Save_Level", "3"});
    EXPECT_EQ(Prefs({"reset"}).status, 0);
    EXPECT_EQ(Prefs({"get", "Save_Level"}).status, 1);
    EXPECT_EQ(Prefs({"dump"}).out, "{}\n");
}

TEST_F(PrefsCommandTest, BadValuesAndBadOptionsExitTwoWithOneLineAndChangeNothing) {
    // The values fail for different reasons: 99999999999 is above the 32-bit limit of 2147483647,
    // 1e999 and 3.5e38 are above the largest float, and 1e-46 is so small that it would round to
    // zero. The remaining cases have an empty folder name, an unknown type or option, or too few
    // or too many arguments.
    const std::vector<std::vector<std::string>> cases = {
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "abc"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "1.5"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "99999999999"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "1e999", "--type", "float"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "nan", "--type", "float"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "1e-46", "--type", "float"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "3.5e38", "--type", "float"},
        {"prefs", "--data", "", "dump"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level", "1", "--type", "bool"},
        {"prefs", "--data", data.path().string(), "set", "Save_Level"},
        {"prefs", "--data", data.path().string(), "get"},
        {"prefs", "--data", data.path().string(), "--bogus", "dump"},
        {"prefs", "--data", data.path().string(), "dump", "extra"},
        {"prefs", "--data", data.path().string()},
        {"--bogus"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (auto& a : args) shown += a + " ";
        SCOPED_TRACE(shown);
        Result r = RunTenfold(args, env);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(r.err.rfind("tenfold: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // One check after the loop covers all the cases: had any of them stored its value, the dump
    // would not be empty.
    EXPECT_EQ(Prefs({"dump"}).out, "{}\n");
}

TEST_F(PrefsCommandTest, AStoreThatIsNotReadableIsMovedAsideAndTheCommandCarriesOn) {
    // 4096 bytes of 'x' lack the header of an SQLite file. The temporary stream closes at the end
    // of the statement, so the whole file is on disk before the command runs.
    std::ofstream(data / "settings.db") << std::string(4096, 'x');
    Result r = Prefs({"set", "Save_Level", "2"});
    EXPECT_EQ(r.status, 0);
    // The notice goes to the error stream while the status stays 0, so a script that checks only
    // the status carries on.
    EXPECT_NE(r.err.find("is not a readable store"), std::string::npos) << r.err;
    EXPECT_EQ(Prefs({"get", "Save_Level"}).out, "2\n");
}

TEST(TenfoldCommand, PrintsItsVersionAndHelp) {
    Result version = RunTenfold({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tenfold 0.1.0\n");
    Result help = RunTenfold({"prefs", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("dump"), std::string::npos);
}

TEST(TenfoldCommand, TheDataFolderDefaultsToXdgDataHomeThenToTheHomeFolder) {
    TempFolder root;
    const auto xdg = root / "xdg", home = root / "home";
    struct Case {
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    // XDG_DATA_HOME wins over HOME when both are set. A relative XDG_DATA_HOME is passed over, as
    // the XDG base directory rules ask, and HOME is used instead.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", xdg.string()}, {"HOME", home.string()}}, xdg / "tenfold"},
        {{{"HOME", home.string()}}, home / ".local" / "share" / "tenfold"},
        {{{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", home.string()}},
         home / ".local" / "share" / "tenfold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        // The last two cases expect the same folder, so a store left by one would satisfy the
        // existence check of the next.
        std::filesystem::remove_all(xdg);
        std::filesystem::remove_all(home);
        EXPECT_EQ(RunTenfold({"prefs", "set", "Save_Level", "7"}, c.env).status, 0);
        EXPECT_TRUE(std::filesystem::exists(c.expected / "settings.db"));
        EXPECT_EQ(RunTenfold({"prefs", "get", "Save_Level"}, c.env).out, "7\n");
    }
}

TEST_F(PrefsCommandTest, FloatsThatReadBackAreTakenAtTheEdgesOfTheRange) {
    // The accepted side of the limits: 3.4028235e38 is the largest finite float, and 1e-40 is
    // below the normal range but still not zero.
    for (auto [given, shown] : {std::pair{"3.4028235e38", "3.4028235e+38\n"}, std::pair{"1e-40", "1e-40\n"},
                                std::pair{"-0.1", "-0.1\n"}}) {
        EXPECT_EQ(Prefs({"set", "f", given, "--type", "float"}).status, 0) << given;
        EXPECT_EQ(Prefs({"get", "f"}).out, shown);
    }
}

TEST_F(PrefsCommandTest, ValuesThatCannotBeReadAreShownWithTheirStoredType) {
    // Run first so that the command itself creates the database and the table the insert below
    // needs.
    ASSERT_EQ(Prefs({"set", "Save_Level", "3"}).status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "settings.db").c_str(), &db), SQLITE_OK);
    // Goes round the command to store what `set` would refuse or cannot express: 1099511627776 is
    // 2^40, too large for a 32-bit integer, and the other value is a two-byte blob.
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('Big', 1099511627776), ('Raw', x'00ff')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Result dump = Prefs({"dump"});
    EXPECT_EQ(dump.status, 0);
    // An unreadable value is replaced by its stored type, and the readable ones beside it are
    // still shown.
    EXPECT_EQ(
        dump.out,
        "{\"Big\": {\"unreadable\": \"integer\"}, \"Raw\": {\"unreadable\": \"blob\"}, \"Save_Level\": 3}\n");
    Result get = Prefs({"get", "Big"});
    // The same status as for a missing key; the line on the error stream tells the two apart.
    EXPECT_EQ(get.status, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_EQ(get.err, "tenfold: \"Big\" holds a value that cannot be read (stored as integer)\n");
}
