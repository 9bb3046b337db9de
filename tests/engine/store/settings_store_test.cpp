/*
 * Exercises the SQLite-backed settings store, in memory where only its behaviour counts and in a
 * temporary folder where the file matters. Values are typed, and a read that finds no value of its
 * own type returns the caller's default. A file that cannot be read as a store is renamed and
 * replaced by a fresh one, while a path that cannot be opened gives no store. Failed writes return
 * false, are counted and are logged sparingly. Several tests clear the recent log first, since
 * they judge the lines that follow.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_folder.h"

using engine::SettingsStore;
using engine::StoreValue;
using engine::testing::TempFolder;

namespace {

// Writes a value behind the store's back, as a tampered or half-migrated file would hold it.
void Tamper(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT returns from the function it is in, so this helper must return void, and a failure
    // here does not by itself stop the calling test.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Finds the files that were moved aside by the marker in their names; an empty result means that
// nothing was moved.
std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            out.push_back(entry.path());
    return out;
}

} // namespace

TEST(SettingsStore, TypedValuesRoundTripAndAbsentKeysReadTheirDefaults) {
    SettingsStore store = SettingsStore::OpenInMemory();
    EXPECT_EQ(store.GetInt("Save_Money"), 0);
    EXPECT_EQ(store.GetInt("Save_FreeSpin", 1), 1);
    EXPECT_EQ(store.GetFloat("music_volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Save_TimeDaily"), "");
    EXPECT_FALSE(store.HasKey("Save_Money"));

    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    ASSERT_TRUE(store.SetInt("Save_Money", -2147483647 - 1));
    ASSERT_TRUE(store.SetFloat("music_volume", 0.1f));
    // The explicit length keeps the zero byte: 16 characters of date, the zero and 4 of "tail"
    // make 21. Without it the string would end at the zero and the test would prove nothing about
    // embedded ones.
    ASSERT_TRUE(store.SetString("Save_TimeDaily", std::string("2026-12-05 10:00\0tail", 21)));
    EXPECT_EQ(store.GetInt("Save_Money", 7), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("music_volume"), 0.1f);
    EXPECT_EQ(store.GetString("Save_TimeDaily"), std::string("2026-12-05 10:00\0tail", 21));

    ASSERT_TRUE(store.SetInt("Save_Money", 250)); // overwrite, not a second row
    EXPECT_EQ(store.GetInt("Save_Money"), 250);
    // Four writes to three keys leave three rows.
    EXPECT_EQ(store.Dump().size(), 3u);
}

TEST(SettingsStore, AValueOfAnotherTypeReadsAsTheDefault) {
    SettingsStore store = SettingsStore::OpenInMemory();
    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    // No conversion takes place between types, not even from int to float.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "none"), "none");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1); // text that looks like a number is still text
    EXPECT_TRUE(store.HasKey("s"));
}

TEST(SettingsStore, TamperedValuesReadAsTheDefaultInsteadOfWrapping) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        // The inner scope closes the store before the file is changed from outside, and the
        // reopening below then reads it afresh.
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("Save_Money", 5);
    }
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0 and not the
    // default. The valid row 'ok' shows that one bad value does not spoil its neighbours.
    Tamper(file, "INSERT OR REPLACE INTO prefs VALUES ('Save_Money', 4294967296), ('blob', x'00ff'), "
                 "('null', NULL), ('huge', 1e300), ('ok', 9)");
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Save_Money", 1), 1);
    EXPECT_EQ(store->GetInt("blob", 2), 2);
    EXPECT_EQ(store->GetString("null", "d"), "d");
    // 1e300 is a real number for SQLite but far above the largest float, about 3.4e38, so it
    // counts as unreadable and not as infinity.
    EXPECT_EQ(store->GetFloat("huge", 3.0f), 3.0f);
    EXPECT_EQ(store->GetInt("ok"), 9);
    ASSERT_EQ(store->Dump().size(), 1u); // only the readable row
    EXPECT_EQ(store->Dump()[0].key, "ok");
}

TEST(SettingsStore, DeletingOneKeyOrEveryKeyLeavesDefaults) {
    SettingsStore store = SettingsStore::OpenInMemory();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    // Deleting an absent key succeeds, so callers need not check for it first.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.Dump().empty());
    EXPECT_EQ(store.GetInt("b", 4), 4);
}

TEST(SettingsStore, DumpListsEveryKeyWithItsTypeInKeyOrder) {
    SettingsStore store = SettingsStore::OpenInMemory();
    store.SetString("b", "x");
    store.SetInt("Save_Level", 3);
    store.SetFloat("a", 1.5f);
    auto dump = store.Dump();
    ASSERT_EQ(dump.size(), 3u);
    // 'S' is 0x53 and 'a' is 0x61, so a sort that ignored case would put this key last.
    EXPECT_EQ(dump[0].key, "Save_Level"); // byte order: upper case sorts first
    EXPECT_EQ(dump[0].value, StoreValue(3));
    EXPECT_EQ(dump[1].key, "a");
    EXPECT_EQ(dump[1].value, StoreValue(1.5f));
    EXPECT_EQ(dump[2].key, "b");
    EXPECT_EQ(dump[2].value, StoreValue(std::string("x")));
}

TEST(SettingsStore, KeysAndValuesHoldingQuotesAndSqlAreStoredAsText) {
    TempFolder folder;
    auto store = SettingsStore::Open(folder / "settings.db");
    ASSERT_TRUE(store);
    store->SetInt("Save_Money", 100);
    // Pasted into a statement as plain text, this key would close the literal and drop the table.
    // It only comes back whole if keys and values are bound or escaped.
    const std::string key = "k'); DROP TABLE prefs; --\"";
    const std::string value = "v' OR '1'='1'; DELETE FROM prefs; --";
    ASSERT_TRUE(store->SetString(key, value));
    ASSERT_TRUE(store->SetInt("%_*", 1));
    EXPECT_EQ(store->GetString(key), value);
    EXPECT_EQ(store->GetInt("Save_Money"), 100);
    // "%" would match every key in a LIKE pattern. It must not be found, since keys are compared
    // exactly.
    EXPECT_FALSE(store->HasKey("%"));
    // Save_Money, the quoted key and "%_*" are all still there, so no part of the text ran as SQL.
    EXPECT_EQ(store->Dump().size(), 3u);
}

TEST(SettingsStore, NonFiniteFloatsAreRefusedWithAWarning) {
    SettingsStore store = SettingsStore::OpenInMemory();
    // A good value goes in first, so that the last check can show a refused write leaves it
    // untouched.
    store.SetFloat("v", 1.0f);
    engine::Log::ClearRecent();
    EXPECT_FALSE(store.SetFloat("v", std::nanf("")));
    EXPECT_FALSE(store.SetFloat("v", std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(engine::Log::RecentContains("W settings store: refusing a non-finite float for \"v\""));
    EXPECT_EQ(store.GetFloat("v"), 1.0f);
}

TEST(SettingsStore, CommittedValuesSurviveReopeningAndFlushing) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("Save_Level", 4);
        store->SetString("Save_TimeDaily", "2026-12-05 10:00");
        // Flush falls between the writes on purpose: the float stored after it has to survive
        // through closing alone.
        EXPECT_TRUE(store->Flush());
        store->SetFloat("music_volume", 0.25f);
    }
    auto again = SettingsStore::Open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("Save_Level"), 4);
    EXPECT_EQ(again->GetString("Save_TimeDaily"), "2026-12-05 10:00");
    EXPECT_EQ(again->GetFloat("music_volume"), 0.25f);
    // Reopening a healthy file must not be taken for damage.
    EXPECT_TRUE(CorruptCopies(folder.path()).empty());
}

// What a broken device leaves behind: the file is kept for inspection, the game starts fresh.
TEST(SettingsStore, AFileThatIsNotAReadableStoreIsMovedAsideAndAFreshStoreOpens) {
    // Pairs a label for the failure output with a function that leaves a damaged file at the given
    // path.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // Builds a damage function: it fills a real store, closes it and keeps the given fraction of
    // the file. 1.0 keeps it whole, 0.5 loses later pages, and 0.0005 cuts into SQLite's 100-byte
    // header as long as the file is under 200,000 bytes.
    auto truncateTo = [](double fraction) {
        return [fraction](const std::filesystem::path& file) {
            {
                auto store = SettingsStore::Open(file);
                ASSERT_TRUE(store);
                // 400 values of 200 bytes give at least 80,000 bytes, enough for many pages, so
                // that cutting and overwriting hit real content.
                for (int i = 0; i < 400; ++i)
                    store->SetString("key" + std::to_string(i),
                                     std::string(200, static_cast<char>('a' + i % 26)));
            } // closing checkpoints the journal into the file
            auto size = std::filesystem::file_size(file);
            std::filesystem::resize_file(file,
                                         static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
        };
    };
    // quick_check reports such damage on several lines; the log still gets one.
    auto scribbleInsidePages = [truncateTo](const std::filesystem::path& file) {
        truncateTo(1.0)(file);
        // Opening for reading and writing keeps the contents; output mode alone would empty the
        // file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // With 4096-byte pages this is offset 12296, byte 8 of the fourth page. The file header on
        // the first page stays intact, so the damage only shows when the pages themselves are
        // checked.
        f.seekp(4096 * 3 + 8);
        f << std::string(64, '\xff');
    };
    const Case cases[] = {
        {"a real store scribbled inside its pages", scribbleInsidePages},
        {"garbage bytes",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
         }},
        {"a real store cut in half", truncateTo(0.5)},
        {"a real store cut inside its header", truncateTo(0.0005)},
        {"another table named prefs",
         [](const std::filesystem::path& file) {
             // A sound database with the wrong columns: being readable by SQLite is not enough to
             // be a settings store.
             Tamper(file, "CREATE TABLE prefs(name TEXT, amount INTEGER)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "settings.db";
        c.damage(file);
        // Measured before opening, so the copy can be compared with the file as it was damaged.
        const auto damagedSize = std::filesystem::file_size(file);
        // Drops whatever was logged while the damaged file was made, because the number of lines
        // is checked exactly below.
        engine::Log::ClearRecent();

        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(
            engine::Log::RecentContains("E settings store: " + file.string() + " is not a readable store"));
        ASSERT_EQ(engine::Log::Recent().size(), 1u);
        EXPECT_EQ(engine::Log::Recent()[0].find('\n'), std::string::npos) << "one line in log.txt";
        auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u);
        // An equal size shows that the damaged file was kept whole, not repaired or shortened on
        // the way.
        EXPECT_EQ(std::filesystem::file_size(copies[0]), damagedSize);
        EXPECT_TRUE(engine::Log::RecentContains("moved aside to " + copies[0].string()));

        EXPECT_TRUE(store->Dump().empty());
        ASSERT_TRUE(store->SetInt("Save_Level", 2));
        // Closes the fresh store before the same path is opened again.
        store.reset();
        auto reopened = SettingsStore::Open(file);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->GetInt("Save_Level"), 2);
        // Still one copy: the second opening accepted the replacement store and moved nothing
        // more.
        EXPECT_EQ(CorruptCopies(folder.path()).size(), 1u);
    }
}

TEST(SettingsStore, AnUnusableLocationIsReportedAndNothingIsMoved) {
    TempFolder folder;
    // A directory in the file's place cannot be opened as a database, yet it is no damaged store
    // either, so it must stay where it is.
    std::filesystem::create_directory(folder / "settings.db");
    engine::Log::ClearRecent();
    EXPECT_FALSE(SettingsStore::Open(folder / "settings.db"));
    // The parent folder is missing, and opening fails instead of creating it.
    EXPECT_FALSE(SettingsStore::Open(folder / "missing" / "settings.db"));
    EXPECT_TRUE(
        engine::Log::RecentContains("E settings store: cannot open " + (folder / "settings.db").string()));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "settings.db"));
    EXPECT_TRUE(CorruptCopies(folder.path()).empty());
}

TEST(SettingsStore, OnAFullDiskWritesFailAreCountedAndARepeatedErrorIsLoggedAgainNowAndThen) {
    SettingsStore store = SettingsStore::OpenInMemory();
    ASSERT_TRUE(store.SetInt("Save_Level", 1));
    engine::Log::ClearRecent();
    store.SimulateFullDisk(true);
    // Counts error lines of the store in the recent log. The comparison yields a bool, which adds
    // 0 or 1 per line.
    auto errors = [] {
        int n = 0;
        for (const std::string& line : engine::Log::Recent())
            n += line.find(" E settings store") != std::string::npos;
        return n;
    };
    EXPECT_FALSE(store.SetInt("Save_Level", 2));
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(engine::Log::RecentContains("write of \"Save_Level\" failed: database or disk is full"));
    // Starting at 1 gives REPEAT_LOG_EVERY - 1 further failures, one short of the next log line.
    // The write after the loop is the one that brings it.
    for (int i = 1; i < SettingsStore::REPEAT_LOG_EVERY; ++i) store.SetInt("Save_Level", 2);
    EXPECT_EQ(errors(), 1) << "the same failure is not logged on every frame";
    store.SetInt("Save_Level", 2);
    EXPECT_EQ(errors(), 2) << "but it is not forgotten either";
    EXPECT_TRUE(engine::Log::RecentContains("(100 more times since the last line)"));
    EXPECT_FALSE(store.Flush());
    // With N for REPEAT_LOG_EVERY: the first write, N - 1 in the loop, one more write and the
    // failed Flush make N + 2.
    EXPECT_EQ(store.failedWrites(), SettingsStore::REPEAT_LOG_EVERY + 2);

    store.SimulateFullDisk(false);
    // The store recovers without being reopened once there is room again.
    EXPECT_TRUE(store.SetInt("Save_Level", 3));
    EXPECT_EQ(store.GetInt("Save_Level"), 3);
}
