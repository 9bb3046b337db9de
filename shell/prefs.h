#pragma once
// Every persisted value of the game, by property. All reads and writes go through here,
// straight to the bound settings store: nothing is cached, a setter has committed when it
// returns. Getters return the stated default while a key is absent or holds another type.
//
// Naming: the getter is the property (`Prefs::SAVELEVEL()`), the setter adds "Set"
// (`Prefs::SetSAVELEVEL(2)`), and counters that game code changes by an amount add "Add"
// (`Prefs::AddSAVEMONEY(100)`), which saturates at the int limits instead of wrapping.
// Booleans are stored as 1 and 0 and read true only for 1.
//
// Unbound (no store), getters return defaults and setters do nothing, after one warning.
//
// The values with a fixed key, their types and defaults are the rows of shell/prefs_table.h;
// a new one is a row there.
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace tenfold {

class Prefs {
public:
    Prefs() = delete;

    // The store outlives its binding; Bind(nullptr) unbinds.
    static void Bind(engine::SettingsStore* store);
    static engine::SettingsStore* bound();
    // Makes committed writes survive a power loss too; for application pause and quit.
    static void Flush();
    // A string kept under a key no row names (a consent string the platform writes), "" when
    // absent or unbound; never warns, for readers outside the game's own values.
    static std::string StoredString(std::string_view key);

    // One getter, setter and (for counters) adder per row of the table.
#define TENFOLD_PREF_ACCESSORS(type, parameter, name)                                                        \
    static type name();                                                                                      \
    static void Set##name(parameter value);
#define TENFOLD_PREF_Int(name) TENFOLD_PREF_ACCESSORS(int, int, name)
#define TENFOLD_PREF_Counter(name) TENFOLD_PREF_Int(name) static int Add##name(long long delta);
#define TENFOLD_PREF_Bool(name) TENFOLD_PREF_ACCESSORS(bool, bool, name)
#define TENFOLD_PREF_Text(name) TENFOLD_PREF_ACCESSORS(std::string, std::string_view, name)
#define PREF(kind, name, key, fallback) TENFOLD_PREF_##kind(name)
#include "shell/prefs_table.h"
#undef PREF
#undef TENFOLD_PREF_ACCESSORS
#undef TENFOLD_PREF_Int
#undef TENFOLD_PREF_Counter
#undef TENFOLD_PREF_Bool
#undef TENFOLD_PREF_Text

    // Keyed by skin id. Skin 0 is owned until something stores otherwise.
    static bool GETHAVESKIN(int id);
    static void SETHAVESKIN(int id, bool value);
    static int GET_SKIN_REWARD_PROCESS_(int id); // rewarded ads watched toward skin `id`
    static void SET_SKIN_REWARD_PROCESS(int id, int value);
    static int AddSKIN_REWARD_PROCESS(int id, long long delta);
};

} // namespace tenfold
