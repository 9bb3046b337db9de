// The store's reads over a file whose keys hold any bytes of any SQLite type, the way a
// tampered or half-migrated device store can: every read gives the value or the default.
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "engine/store/settings_store.h"
#include "fuzz/fuzz_check.h"

namespace {

using engine::StoreValue;

// Both statics are worked out on the first call and then kept, so each case in this process uses
// one path; the process id in the name keeps parallel runs apart.
const std::filesystem::path& StoreFile() {
    // Memory-backed where the machine has it: each case writes and syncs a whole store.
    static const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    static const std::filesystem::path file =
        folder / ("tenfold_fuzz_store_" + std::to_string(getpid()) + ".db");
    return file;
}

// SQLite's side files go with the database, because a journal or log left from an earlier case
// could be replayed into the next one. Removing a file that is not there is no error.
void RemoveStore() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(StoreFile().string() + suffix);
}

// Writes the entries straight into the table the store keeps; false when SQLite refuses.
bool WriteRaw(tenfold_fuzz::FuzzInput& input) {
    sqlite3* db = nullptr;
    // A failed open usually still hands back a handle, which has to be closed.
    if (sqlite3_open(StoreFile().c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // The value column has no declared type, so SQLite keeps each value in the type it was bound
    // with.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    // If preparing fails, put stays null and the loop below is skipped.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &put, nullptr);
    for (int entries = 0; put && !input.empty() && entries < 16; ++entries) {
        const std::uint8_t kind = input.Byte();
        const std::string key = input.Text(24);
        const std::string bytes = input.Text(64);
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::int64_t whole = 0;
        double real = 0;
        // Copies up to eight bytes; a shorter text leaves the remaining bytes zero, so 2A 01 reads
        // as 298 on a little-endian machine.
        std::memcpy(&whole, bytes.data(), std::min(bytes.size(), sizeof whole));
        std::memcpy(&real, bytes.data(), std::min(bytes.size(), sizeof real));
        switch (kind % 5) {
        case 0:
            // Kind 0x82 is 130, a multiple of 5 with the top bit set, and stores the full 64-bit
            // number; kind 5 stores the remainder, from -999 to 999.
            sqlite3_bind_int64(put, 2, kind & 0x80 ? whole : whole % 1000);
            break;
        case 1:
            sqlite3_bind_double(put, 2, real);
            break;
        case 2:
            sqlite3_bind_text(put, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        case 3:
            sqlite3_bind_blob(put, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        default:
            // A reset keeps the old bindings, so NULL has to be bound explicitly.
            sqlite3_bind_null(put, 2);
            break;
        }
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    return true;
}

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A null value means the key exists but cannot be read: HasKey must still hold and each typed read
// must give its default. A stored int 5 must give 5 from GetInt, but -7.5 and "none" from the
// other two, as no read converts.
void CheckReads(const engine::SettingsStore& store, const std::string& key, const StoreValue* value) {
    FUZZ_CHECK(store.HasKey(key));
    const int* i = value ? std::get_if<int>(value) : nullptr;
    const float* f = value ? std::get_if<float>(value) : nullptr;
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    FUZZ_CHECK(store.GetInt(key, -7) == (i ? *i : -7));
    FUZZ_CHECK(SameFloat(store.GetFloat(key, -7.5f), f ? *f : -7.5f));
    FUZZ_CHECK(store.GetString(key, "none") == (s ? *s : "none"));
    if (f) FUZZ_CHECK(std::isfinite(*f));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tenfold_fuzz::FuzzInput input(data, size);
    RemoveStore();
    if (!WriteRaw(input)) return 0;
    {
        // The block destroys the store before its files are removed.
        auto store = engine::SettingsStore::Open(StoreFile());
        FUZZ_CHECK(store.has_value());
        const auto stored = store->DumpStored();
        const auto readable = store->Dump();
        // Walks readable in step with stored: for keys a, b, c with b unreadable, readable must be
        // a, c and the count ends at 2.
        std::size_t readableSeen = 0;
        for (const auto& entry : stored) {
            const std::optional<StoreValue> value = store->Get(entry.key);
            FUZZ_CHECK(value.has_value() == entry.value.has_value());
            if (value) {
                FUZZ_CHECK(*value == *entry.value);
                FUZZ_CHECK(readableSeen < readable.size() && readable[readableSeen].key == entry.key);
                ++readableSeen;
            }
            CheckReads(*store, entry.key, value ? &*value : nullptr);
        }
        FUZZ_CHECK(readableSeen == readable.size());
        // A write over any of them reads back as written, whatever the key held before.
        if (!stored.empty()) {
            const std::string& key = stored.front().key;
            FUZZ_CHECK(store->SetInt(key, 42));
            FUZZ_CHECK(store->GetInt(key) == 42);
        }
    }
    RemoveStore();
    return 0;
}
