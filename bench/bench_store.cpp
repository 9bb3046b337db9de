// The settings store: one committed write and one read, through SettingsStore and through
// SQLite directly with the same settings, so the wrapper's cost reads as a ratio in one run.
// Reference (DEPENDENCIES.md): 1,000 single-key writes, each its own WAL transaction, take
// 27 ms with synchronous=NORMAL (27 us a write) and about 210 ms with FULL.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/settings_store.h"

namespace {

// A temporary folder for one database, deleted with all it holds. Declare it before the store or
// connection that uses it: locals are destroyed in reverse order, so the database is closed before
// its folder goes.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tenfold-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File() const { return path_ / "settings.db"; }

private:
    std::filesystem::path path_;
};

// Every write goes to one key with a new value, so the first iteration creates the entry and the
// rest replace it; the database doesn't grow in keys as the iterations go on.
void StoreWrite(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::SettingsStore::Open(folder.File());
    if (!store) return state.SkipWithError("cannot open the store");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("Save_Money", ++i));
    state.SetLabel("target: about 27 us a write (WAL, synchronous=NORMAL)");
}

void StoreRead(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::SettingsStore::Open(folder.File());
    if (!store) return state.SkipWithError("cannot open the store");
    // Stored before the loop, so the timed reads look up a key that exists.
    store->SetInt("Save_Money", 100);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Save_Money"));
    state.SetLabel("a read, for comparison with SQLite directly");
}

// SQLite directly: the same table, pragmas and statements, without our checks and logging.
struct Direct {
    sqlite3* db = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* get = nullptr;
    // The table has to exist before the statements are prepared, because SQLite compiles them
    // against the schema. Errors aren't reported here: a statement that fails to prepare stays
    // null, which the benchmarks test before they use it.
    Direct(const std::filesystem::path& file, const char* synchronous) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, (std::string("PRAGMA synchronous=") + synchronous).c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        // One statement serves both cases: a new key is inserted, an existing one has its value
        // replaced.
        sqlite3_prepare_v2(
            db,
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
            "excluded.value",
            -1, &set, nullptr);
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr);
    }
    ~Direct() {
        // Statements go first, since sqlite3_close refuses to close a connection that still has
        // some. Finalizing a null statement does nothing.
        sqlite3_finalize(set);
        sqlite3_finalize(get);
        sqlite3_close(db);
    }
    // With no explicit BEGIN, each step is a transaction of its own, committed by the time it
    // returns SQLITE_DONE. The reset readies the statement for the next call.
    bool Write(int value) {
        // SQLITE_STATIC tells SQLite not to copy the key, which is fine for a literal that lives
        // as long as the program.
        sqlite3_bind_text(set, 1, "Save_Money", -1, SQLITE_STATIC);
        sqlite3_bind_int64(set, 2, value);
        int rc = sqlite3_step(set);
        sqlite3_reset(set);
        return rc == SQLITE_DONE;
    }
    int Read() {
        sqlite3_bind_text(get, 1, "Save_Money", -1, SQLITE_STATIC);
        // The column must be read before the reset, which ends the row. A missing key reads as 0.
        int v = sqlite3_step(get) == SQLITE_ROW ? sqlite3_column_int(get, 0) : 0;
        sqlite3_reset(get);
        return v;
    }
};

// In WAL mode, FULL syncs the log at each commit and NORMAL doesn't, so the two runs show the
// price of that sync.
void SqliteWrite(benchmark::State& state, const char* synchronous) {
    BenchFolder folder;
    Direct direct(folder.File(), synchronous);
    if (!direct.set) return state.SkipWithError("cannot prepare");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(direct.Write(++i));
    state.SetLabel(std::string("SQLite directly, synchronous=") + synchronous);
}

void SqliteRead(benchmark::State& state) {
    BenchFolder folder;
    Direct direct(folder.File(), "NORMAL");
    if (!direct.get) return state.SkipWithError("cannot prepare");
    direct.Write(100);
    for (auto _ : state) benchmark::DoNotOptimize(direct.Read());
    state.SetLabel("SQLite directly");
}

} // namespace

BENCHMARK(StoreWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteWrite, Normal, "NORMAL")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteWrite, Full, "FULL")->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteRead)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
