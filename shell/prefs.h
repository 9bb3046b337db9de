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

    static int SAVELEVEL(); // build index of the next level scene, 1..10
    static void SetSAVELEVEL(int value);
    static int SAVELEVELSHOW(); // the day shown after "DAY "
    static void SetSAVELEVELSHOW(int value);
    static int AddSAVELEVELSHOW(long long delta);
    static int SAVE_START_LEVEL();
    static void SetSAVE_START_LEVEL(int value);
    static int AddSAVE_START_LEVEL(long long delta);

    // Each minigame's own level counter.
    static int SAVELEVELGREENRED();
    static void SetSAVELEVELGREENRED(int value);
    static int AddSAVELEVELGREENRED(long long delta);
    static int SAVELEVELCANDY(); // starts at 0, unlike the others
    static void SetSAVELEVELCANDY(int value);
    static int AddSAVELEVELCANDY(long long delta);
    static int SAVELEVELTUG();
    static void SetSAVELEVELTUG(int value);
    static int AddSAVELEVELTUG(long long delta);
    static int SAVELEVELGLASS();
    static void SetSAVELEVELGLASS(int value);
    static int AddSAVELEVELGLASS(long long delta);
    static int SAVELEVELSURVIVAL();
    static void SetSAVELEVELSURVIVAL(int value);
    static int AddSAVELEVELSURVIVAL(long long delta);
    static int SAVELEVELJUMPING();
    static void SetSAVELEVELJUMPING(int value);
    static int AddSAVELEVELJUMPING(long long delta);
    static int SAVELEVELHIDEANDSEEK();
    static void SetSAVELEVELHIDEANDSEEK(int value);
    static int AddSAVELEVELHIDEANDSEEK(long long delta);
    static int SAVELEVELBOMB();
    static void SetSAVELEVELBOMB(int value);
    static int AddSAVELEVELBOMB(long long delta);
    static int SAVELEVELMARBEL();
    static void SetSAVELEVELMARBEL(int value);
    static int AddSAVELEVELMARBEL(long long delta);
    static int SAVELEVELPAPER();
    static void SetSAVELEVELPAPER(int value);
    static int AddSAVELEVELPAPER(long long delta);

    static int SAVEMONEY(); // coins; no bound is enforced here beyond the int range
    static void SetSAVEMONEY(int value);
    static int AddSAVEMONEY(long long delta);
    static int SAVEPIGBANK();
    static void SetSAVEPIGBANK(int value);
    static int AddSAVEPIGBANK(long long delta);

    static int SAVESOUND(); // 1 = music and named one-shots off
    static void SetSAVESOUND(int value);
    static int SAVEVIBRATE(); // 1 = sound effects muted (despite the key's name)
    static void SetSAVEVIBRATE(int value);

    static int SAVETIMESPINUI(); // seconds until the next free spin; 0 = no countdown
    static void SetSAVETIMESPINUI(int value);
    static int SAVEFREESPIN();
    static void SetSAVEFREESPIN(int value);
    static int AddSAVEFREESPIN(long long delta);

    static std::string SAVETIMEDAILY(); // "yyyy-MM-dd HH:mm" of the last claim; empty = never
    static void SetSAVETIMEDAILY(std::string_view value);
    static int SAVENUMBERDAILY(); // day 1..7 of the daily cycle claimed last
    static void SetSAVENUMBERDAILY(int value);
    static int SAVEFREEBOOSTER();
    static void SetSAVEFREEBOOSTER(int value);
    static int AddSAVEFREEBOOSTER(long long delta);

    static bool SAVERATE5STAR();
    static void SetSAVERATE5STAR(bool value);
    static bool SAVE_SHOW_SEASON();
    static void SetSAVE_SHOW_SEASON(bool value);

    static int SAVESKINCURRENT();
    static void SetSAVESKINCURRENT(int value);
    // Skin 0 is owned until something stores otherwise.
    static bool GETHAVESKIN(int id);
    static void SETHAVESKIN(int id, bool value);
    static int GET_SKIN_REWARD_PROCESS_(int id); // rewarded ads watched toward skin `id`
    static void SET_SKIN_REWARD_PROCESS(int id, int value);
    static int AddSKIN_REWARD_PROCESS(int id, long long delta);
    static std::string SAVETIMEUNLOCKSKIN();
    static void SetSAVETIMEUNLOCKSKIN(std::string_view value);
    static int HAVENEWSKIN(); // 1 = a new skin waits to be seen
    static void SetHAVENEWSKIN(int value);
};

} // namespace tenfold
