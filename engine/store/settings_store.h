#pragma once
// The device's key-value settings store: int, float and string values by string key,
// kept in one SQLite file.
//
// Durability: every write is its own transaction in a WAL journal with synchronous=NORMAL.
// A write that returned has reached the operating system, so it survives the process being
// killed at any moment (SIGKILL, a phone reclaiming a background app); only a power loss or
// an OS crash can drop the last commits since the previous checkpoint, and never corrupts
// the file. FULL would also cover power loss but costs about eight times as much per write;
// Flush() gives that guarantee at the moments that matter (application pause and quit).
//
// A file that is not a readable store is moved aside as "<file>.corrupt-<UTC timestamp>"
// with one error line in the log, and a fresh store takes its place: the game never fails
// to start over a bad file. A failure logs one error line; the same failure again is
// logged once more every REPEAT_LOG_EVERY times, with its count. Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

// A key as the file holds it, readable or not.
struct StoredEntry {
    std::string key;
    std::optional<StoreValue> value; // none: not readable as an int, a float or a string
    std::string storedType;          // what the file holds: "integer", "real", "text", "blob", "null"
};

class SettingsStore {
public:
    static constexpr int REPEAT_LOG_EVERY = 100;

    // Opens or creates the store at `file`. Nullopt (and an error line) when the file can be
    // neither opened nor replaced: a missing or read-only folder, a store locked elsewhere.
    static std::optional<SettingsStore> Open(const std::filesystem::path& file);
    // A store that lives only as long as this object, for tests.
    static SettingsStore OpenInMemory();

    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    ~SettingsStore();

    // A key that is absent, or holds a value of another type, reads as `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value with its type, whatever the type; nullopt when absent or unreadable.
    std::optional<StoreValue> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // Each setter commits before it returns; false (and an error line) when it could not.
    bool SetInt(std::string_view key, int value);
    // Non-finite floats are refused: they cannot be read back as what was written.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every readable key with its type and value, in byte order of the keys.
    std::vector<StoreEntry> Dump() const;
    // Every key, the unreadable ones too, in the same order.
    std::vector<StoredEntry> DumpStored() const;

    // Writes that failed since the store was opened: the caller decides whether a run
    // that lost writes succeeded.
    int failedWrites() const;
    // For tests: while on, every write fails as it does on a full disk.
    void SimulateFullDisk(bool full);

    // Moves committed writes into the main file and syncs it, so they survive a power loss too.
    bool Flush();

    const std::filesystem::path& file() const;

    struct Impl; // SQLite stays out of this header

private:
    explicit SettingsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
