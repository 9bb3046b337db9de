/*
 * Turns each persisted property into a read or write on the one bound settings store. The table is
 * included twice: first to make a typed key per row, then to define the accessors, where the key's
 * type selects the Get and Set overloads. Booleans and counters end up as ints and texts as
 * strings, and all of them reach the store through Store(). The per-skin values have no row and
 * build their key on each call.
 */
#include "shell/prefs.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/store/settings_store.h"
#include "shell/pre_consts.h"

namespace tenfold {

namespace {

struct Binding {
    engine::SettingsStore* store = nullptr;
    bool warned = false;
};

Binding& binding() {
    static Binding b; // Prefs is static by design: one store per run
    return b;
}

engine::SettingsStore* Store() {
    Binding& b = binding();
    if (!b.store && !b.warned) {
        // Set before logging, so later calls stay quiet; Bind clears it, which allows one more
        // warning after an unbind.
        b.warned = true;
        engine::Log::Warning("Prefs: no settings store is bound; reading defaults and dropping writes");
    }
    return b.store;
}

// A fixed key and what it reads as while absent or holding another type.
template <class T> struct PrefKey {
    // A view that owns nothing. Table keys point at literals, but a skin key points at a temporary
    // string that dies with the full expression, so never keep such a PrefKey in a variable.
    std::string_view name;
    T fallback;
};
using IntKey = PrefKey<int>;
using CounterKey = PrefKey<int>;
using BoolKey = PrefKey<bool>;
using TextKey = PrefKey<std::string_view>;

int Get(IntKey key) {
    auto* s = Store();
    return s ? s->GetInt(key.name, key.fallback) : key.fallback;
}
void Set(IntKey key, int value) {
    if (auto* s = Store()) s->SetInt(key.name, value);
}
// Counters are summed in 64 bits and clamped, so no amount can wrap a balance.
int Add(IntKey key, long long delta) {
    // Adding 100 to 2147483600 stores and returns 2147483647. With no store, the result is the
    // fallback plus `delta`, and nothing is kept.
    int value = engine::SaturatingAdd(Get(key), delta);
    Set(key, value);
    return value;
}

bool Get(BoolKey key) {
    // The fallback is mapped to 1 or 0 first, so an absent key with a true default passes the same
    // test as a stored 1.
    return Get(IntKey{key.name, key.fallback ? 1 : 0}) == 1;
}
void Set(BoolKey key, bool value) {
    Set(IntKey{key.name, 0}, value ? 1 : 0);
}

std::string Get(TextKey key) {
    auto* s = Store();
    return s ? s->GetString(key.name, key.fallback) : std::string(key.fallback);
}
void Set(TextKey key, std::string_view value) {
    if (auto* s = Store()) s->SetString(key.name, value);
}

namespace keys {
// A row such as PREF(Bool, SAVERATE5STAR, SAVE_RATE_5STAR, false) becomes `constexpr BoolKey
// SAVERATE5STAR{PreConsts::SAVE_RATE_5STAR, false}`.
#define PREF(kind, name, key, fallback) constexpr kind##Key name{PreConsts::key, fallback};
#include "shell/prefs_table.h"
#undef PREF
} // namespace keys

std::string SkinKey(int id) {
    return PreConsts::SAVE_HAVE_SKIN_ + std::to_string(id);
}
std::string SkinRewardKey(int id) {
    return PreConsts::SAVE_SKIN_REWARD_PROCESS_ + std::to_string(id);
}

} // namespace

void Prefs::Bind(engine::SettingsStore* store) {
    binding().store = store;
    binding().warned = false;
}

engine::SettingsStore* Prefs::bound() {
    return binding().store;
}

void Prefs::Flush() {
    // Reads the binding directly instead of calling Store(), so flushing while unbound gives no
    // warning.
    if (auto* s = binding().store) s->Flush();
}

std::string Prefs::StoredString(std::string_view key) {
    auto* s = binding().store;
    return s ? s->GetString(key, "") : "";
}

// The accessors of every row of the table.
#define TENFOLD_PREF_ACCESSORS(type, parameter, name)                                                        \
    type Prefs::name() {                                                                                     \
        return Get(keys::name);                                                                              \
    }                                                                                                        \
    void Prefs::Set##name(parameter value) {                                                                 \
        Set(keys::name, value);                                                                              \
    }
#define TENFOLD_PREF_Int(name) TENFOLD_PREF_ACCESSORS(int, int, name)
// Expands to the Int accessors and then the adder, so a counter can still be set outright.
#define TENFOLD_PREF_Counter(name)                                                                           \
    TENFOLD_PREF_Int(name) int Prefs::Add##name(long long delta) {                                           \
        return Add(keys::name, delta);                                                                       \
    }
#define TENFOLD_PREF_Bool(name) TENFOLD_PREF_ACCESSORS(bool, bool, name)
#define TENFOLD_PREF_Text(name) TENFOLD_PREF_ACCESSORS(std::string, std::string_view, name)
#define PREF(kind, name, key, fallback) TENFOLD_PREF_##kind(name)
#include "shell/prefs_table.h"
#undef PREF

bool Prefs::GETHAVESKIN(int id) {
    return Get(BoolKey{SkinKey(id), id == 0});
}
void Prefs::SETHAVESKIN(int id, bool value) {
    Set(BoolKey{SkinKey(id), false}, value);
}
int Prefs::GET_SKIN_REWARD_PROCESS_(int id) {
    return Get(IntKey{SkinRewardKey(id), 0});
}
void Prefs::SET_SKIN_REWARD_PROCESS(int id, int value) {
    Set(IntKey{SkinRewardKey(id), 0}, value);
}
int Prefs::AddSKIN_REWARD_PROCESS(int id, long long delta) {
    return Add(IntKey{SkinRewardKey(id), 0}, delta);
}

} // namespace tenfold
