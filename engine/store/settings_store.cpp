/*
 * Keeps typed settings in one SQLite table and turns SQLite's failures into return values, log
 * lines and a count. Open and OpenInMemory go through Connect, which checks the file, creates the
 * table and prepares the statements that Impl then owns. Reads, setters, deletes and dumps borrow
 * one of those statements through Use, bind to it and step it; changes go through Impl::Write,
 * which counts failures. The statements and the error state are shared and nothing here locks
 * them, so calls must not overlap.
 */
#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <cassert>
#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/store/store_file.h"

namespace engine {

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Leaves a cached statement ready for its next use on every path out of the caller.
class Use {
public:
    explicit Use(const Statement& s) : s_(s.get()) {}
    ~Use() {
        // A SELECT stopped at SQLITE_ROW, as in Get and HasKey, keeps its read transaction open
        // until this reset and would hold back the checkpoint in Flush. Reset alone keeps the
        // bindings, which point into the caller's strings, so they are cleared too.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_;
};

// Keys and text are bound, never spliced into SQL; SQLITE_STATIC is safe because every
// statement is reset before the caller's string goes away.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A tampered or foreign value reads as absent rather than as a wrapped or overflowed number.
std::optional<StoreValue> ReadValue(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return StoreValue(static_cast<int>(v));
    }
    case SQLITE_FLOAT: {
        double v = sqlite3_column_double(s, column);
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
        return StoreValue(static_cast<float>(v));
    }
    case SQLITE_TEXT: {
        // The text is fetched before its byte count, so the count belongs to the form just
        // returned. Building the string from that count keeps a NUL inside the value.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return StoreValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))));
    }
    default:
        return std::nullopt;
    }
}

enum class Failure { NotAStore, Unavailable };

} // namespace

// Members are destroyed in reverse order, so the statements, declared after `db`, are finalized
// before the connection closes.
struct SettingsStore::Impl {
    std::filesystem::path file;
    Connection db;
    Statement get, has, set, erase, eraseAll, dump;
    mutable int lastLoggedError = SQLITE_OK;
    mutable int repeats = 0; // of the last logged error since its line
    int failedWrites = 0;
    bool fullDisk = false;

    // One line per change of error, and again every REPEAT_LOG_EVERY repeats, so a store
    // that fails on every frame neither floods the log nor goes quiet for good.
    void Report(std::string_view action, std::string_view key, int rc, const char* message = nullptr) const {
        // Repeats are matched by `rc` alone, so the same code from another key or action counts as
        // one. With REPEAT_LOG_EVERY at 100 the first failure is logged, the next 99 return here,
        // and the one after that logs "(100 more times since the last line)".
        if (rc == lastLoggedError && ++repeats < REPEAT_LOG_EVERY) return;
        std::string again;
        if (rc == lastLoggedError)
            again = " (" + std::to_string(repeats) + " more times since the last line)";
        lastLoggedError = rc;
        repeats = 0;
        Log::Error("settings store: " + std::string(action) + " " + text::Quoted(key) +
                   " failed: " + (message ? message : sqlite3_errmsg(db.get())) + again);
    }
    void Succeeded() const {
        lastLoggedError = SQLITE_OK;
        repeats = 0;
    }

    // Steps a statement the caller has already bound and whose Use resets it afterwards. These
    // statements return no rows, so SQLITE_DONE is their one successful result.
    bool Write(const Statement& s, std::string_view action, std::string_view key) {
        // The simulated failure does not reach SQLite, so its message is passed in: sqlite3_errmsg
        // would describe some earlier call.
        if (fullDisk) {
            ++failedWrites;
            Report(action, key, SQLITE_FULL, sqlite3_errstr(SQLITE_FULL));
            return false;
        }
        int rc = sqlite3_step(s.get());
        if (rc != SQLITE_DONE) {
            ++failedWrites;
            Report(action, key, rc);
            return false;
        }
        Succeeded();
        return true;
    }
};

namespace {

struct Attempt {
    std::unique_ptr<SettingsStore::Impl> impl;
    Failure failure = Failure::Unavailable;
    std::string reason;
};

// The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff gives 11, SQLITE_CORRUPT. Other codes, such as SQLITE_BUSY, count as Unavailable, which
// leaves the file where it is.
Failure Classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Failure::NotAStore : Failure::Unavailable;
}

// Needs `db` still open, because the message is copied from the connection. `db` is null when the
// open could not even allocate a handle, and then `rc` supplies the text.
Attempt Fail(sqlite3* db, int rc, Failure failure) {
    Attempt a;
    a.failure = failure;
    a.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return a;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

// quick_check reads every page, so a truncated or scribbled file is caught here rather than on
// some later read in the middle of a level. The store is a few pages: this costs microseconds.
bool PassesQuickCheck(sqlite3* db, int& rc, std::string& problem) {
    // False has two meanings, told apart by `problem`: empty means the check could not run and
    // `rc` says why; filled means it found damage, with `rc` left at SQLITE_ROW. Connect therefore
    // looks at `problem` before it classifies `rc`.
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return false;
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (first && std::string_view(first) == "ok") return true;
    problem = first ? first : "quick_check failed";
    return false;
}

Attempt Connect(const std::string& name, const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw); // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) return Fail(raw, rc, Classify(rc));
    sqlite3_busy_timeout(raw, 2000); // `tenfold prefs` may touch the store while a run holds it

    // Opening does not usually read the file's contents, so a file that is no database tends to
    // show up here first, as SQLITE_NOTADB.
    if (!Exec(raw, "PRAGMA journal_mode=WAL", rc) || !Exec(raw, "PRAGMA synchronous=NORMAL", rc))
        return Fail(raw, rc, Classify(rc));
    std::string problem;
    if (!PassesQuickCheck(raw, rc, problem)) {
        if (!problem.empty()) {
            Attempt a;
            a.failure = Failure::NotAStore;
            a.reason = problem;
            return a;
        }
        return Fail(raw, rc, Classify(rc));
    }
    // `value` has no declared type, so SQLite keeps each value in the class it was bound with:
    // 1.0f stays a REAL and does not come back as an int. WITHOUT ROWID stores the rows in the
    // key's own index, which also gives the dumps their order.
    if (!Exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
              rc))
        return Fail(raw, rc, Classify(rc));

    auto impl = std::make_unique<SettingsStore::Impl>();
    struct {
        Statement* target;
        const char* sql;
    } statements[] = {
        {&impl->get, "SELECT value FROM prefs WHERE key = ?1"},
        {&impl->has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&impl->set, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                     "excluded.value"},
        {&impl->erase, "DELETE FROM prefs WHERE key = ?1"},
        {&impl->eraseAll, "DELETE FROM prefs"},
        {&impl->dump, "SELECT key, value FROM prefs ORDER BY key"},
    };
    for (auto& [target, sql] : statements) {
        sqlite3_stmt* s = nullptr;
        // IF NOT EXISTS leaves a differently shaped `prefs` table alone, so the mismatch appears
        // here: preparing against a missing column fails with SQLITE_ERROR.
        rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            // A database whose prefs table has another shape is not our store either.
            return Fail(raw, rc, (rc & 0xff) == SQLITE_ERROR ? Failure::NotAStore : Classify(rc));
        }
        target->reset(s);
    }
    impl->file = file;
    impl->db = std::move(db);
    Attempt a;
    a.impl = std::move(impl);
    return a;
}

} // namespace

// The constructor, moves and destructor are defined here because unique_ptr needs the complete
// Impl to destroy it. A moved-from store is left with a null `impl_`.
SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;
SettingsStore::~SettingsStore() = default;

std::optional<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    Attempt first = Connect(file.string(), file);
    if (first.impl) return SettingsStore(std::move(first.impl));
    // A store that is merely locked or out of reach may hold good settings, so it is not moved
    // aside; NotAStore alone gets past this.
    if (first.failure == Failure::Unavailable) {
        Log::Error("settings store: cannot open " + file.string() + ": " + text::OneLine(first.reason));
        return std::nullopt;
    }
    std::string whyNot;
    auto aside = store_file::MoveAside(file, whyNot);
    if (!aside) {
        Log::Error("settings store: " + file.string() + " is not a readable store (" +
                   text::OneLine(first.reason) + ") and cannot be moved aside: " + whyNot);
        return std::nullopt;
    }
    Log::Error("settings store: " + file.string() + " is not a readable store (" +
               text::OneLine(first.reason) + "); moved aside to " + aside->string() +
               ", starting a fresh store");
    Attempt fresh = Connect(file.string(), file);
    if (!fresh.impl) {
        Log::Error("settings store: cannot open " + file.string() + ": " + fresh.reason);
        return std::nullopt;
    }
    return SettingsStore(std::move(fresh.impl));
}

SettingsStore SettingsStore::OpenInMemory() {
    Attempt a = Connect(":memory:", ":memory:");
    assert(a.impl && "an in-memory store always opens");
    return SettingsStore(std::move(a.impl));
}

// An absent key, an unreadable value and a failed read all come back as nullopt, but just the last
// goes to Report. A row found clears the repeated-error state, whatever its value turns out to be.
std::optional<StoreValue> SettingsStore::Get(std::string_view key) const {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->get);
    BindText(use.get(), 1, key);
    int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) {
        impl_->Succeeded();
        return ReadValue(use.get(), 0);
    }
    if (rc != SQLITE_DONE) impl_->Report("read of", key, rc);
    return std::nullopt;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto v = Get(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

// Types are not converted: after SetInt("volume", 3), GetFloat("volume", 0.5f) returns 0.5f.
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = Get(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = Get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(std::move(*v))
                                                        : std::string(defaultValue);
}

// Looks for the row without reading its value, so a key whose value Get cannot read, such as a
// blob, still counts as present.
bool SettingsStore::HasKey(std::string_view key) const {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->has);
    BindText(use.get(), 1, key);
    int rc = sqlite3_step(use.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Report("lookup of", key, rc);
    return rc == SQLITE_ROW;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->set);
    BindText(use.get(), 1, key);
    sqlite3_bind_int64(use.get(), 2, value);
    return impl_->Write(impl_->set, "write of", key);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    assert(impl_ && "use of a moved-from store");
    // Refused before Write, so failedWrites does not change.
    if (!std::isfinite(value)) {
        Log::Warning("settings store: refusing a non-finite float for " + text::Quoted(key));
        return false;
    }
    Use use(impl_->set);
    BindText(use.get(), 1, key);
    // Widening a float to double is exact, so the narrowing in ReadValue gives back the same
    // float.
    sqlite3_bind_double(use.get(), 2, static_cast<double>(value));
    return impl_->Write(impl_->set, "write of", key);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->set);
    BindText(use.get(), 1, key);
    BindText(use.get(), 2, value);
    return impl_->Write(impl_->set, "write of", key);
}

// Deleting an absent key also ends in SQLITE_DONE and returns true.
bool SettingsStore::DeleteKey(std::string_view key) {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->erase);
    BindText(use.get(), 1, key);
    return impl_->Write(impl_->erase, "delete of", key);
}

bool SettingsStore::DeleteAll() {
    assert(impl_ && "use of a moved-from store");
    Use use(impl_->eraseAll);
    return impl_->Write(impl_->eraseAll, "delete of", "every key");
}

std::vector<StoreEntry> SettingsStore::Dump() const {
    assert(impl_ && "use of a moved-from store");
    std::vector<StoreEntry> out;
    Use use(impl_->dump);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        auto value = ReadValue(use.get(), 1);
        if (!value) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
        out.push_back({std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0))),
                       std::move(*value)});
    }
    // Rows read before the error stay in the result, so a failed dump may be partial.
    if (rc != SQLITE_DONE) impl_->Report("dump of", "every key", rc);
    return out;
}

std::vector<StoredEntry> SettingsStore::DumpStored() const {
    assert(impl_ && "use of a moved-from store");
    std::vector<StoredEntry> out;
    Use use(impl_->dump);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        // Indexed by SQLite's type codes, 1 for integer to 5 for null, with slot 0 unused. A
        // stored 3000000000 is above a 32-bit INT_MAX, so it gets no value here but keeps the type
        // "integer".
        static constexpr const char* TYPES[] = {"", "integer", "real", "text", "blob", "null"};
        const int type = sqlite3_column_type(use.get(), 1);
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
        out.push_back({std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0))),
                       ReadValue(use.get(), 1), type >= 1 && type <= 5 ? TYPES[type] : "unknown"});
    }
    if (rc != SQLITE_DONE) impl_->Report("dump of", "every key", rc);
    return out;
}

int SettingsStore::failedWrites() const {
    return impl_->failedWrites;
}

// Makes Write and Flush fail before they reach SQLite; reads carry on against the stored data.
void SettingsStore::SimulateFullDisk(bool full) {
    impl_->fullDisk = full;
}

bool SettingsStore::Flush() {
    assert(impl_ && "use of a moved-from store");
    if (impl_->fullDisk) {
        ++impl_->failedWrites;
        impl_->Report("flush of", "every key", SQLITE_FULL, sqlite3_errstr(SQLITE_FULL));
        return false;
    }
    // A FULL checkpoint waits for other connections within the busy timeout, so this call can
    // block. An in-memory store has no WAL, and the call then returns SQLITE_OK.
    int rc = sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ++impl_->failedWrites;
        impl_->Report("flush of", "every key", rc);
        return false;
    }
    return true;
}

const std::filesystem::path& SettingsStore::file() const {
    return impl_->file;
}

} // namespace engine
