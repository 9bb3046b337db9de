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
        b.warned = true;
        engine::Log::Warning("Prefs: no settings store is bound; reading defaults and dropping writes");
    }
    return b.store;
}

int ReadInt(std::string_view key, int fallback) {
    auto* s = Store();
    return s ? s->GetInt(key, fallback) : fallback;
}

void WriteInt(std::string_view key, int value) {
    if (auto* s = Store()) s->SetInt(key, value);
}

// Counters are summed in 64 bits and clamped, so no amount can wrap a balance.
int AddInt(std::string_view key, int fallback, long long delta) {
    int value = engine::SaturatingAdd(ReadInt(key, fallback), delta);
    WriteInt(key, value);
    return value;
}

bool ReadBool(std::string_view key, bool fallback) {
    return ReadInt(key, fallback ? 1 : 0) == 1;
}
void WriteBool(std::string_view key, bool value) {
    WriteInt(key, value ? 1 : 0);
}

std::string ReadString(std::string_view key) {
    auto* s = Store();
    return s ? s->GetString(key) : std::string();
}

void WriteString(std::string_view key, std::string_view value) {
    if (auto* s = Store()) s->SetString(key, value);
}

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
    if (auto* s = binding().store) s->Flush();
}

int Prefs::SAVELEVEL() {
    return ReadInt(PreConsts::SAVE_LEVEL, 0);
}
void Prefs::SetSAVELEVEL(int value) {
    WriteInt(PreConsts::SAVE_LEVEL, value);
}
int Prefs::SAVELEVELSHOW() {
    return ReadInt(PreConsts::SAVE_LEVEL_SHOW, 0);
}
void Prefs::SetSAVELEVELSHOW(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_SHOW, value);
}
int Prefs::AddSAVELEVELSHOW(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_SHOW, 0, delta);
}
int Prefs::SAVE_START_LEVEL() {
    return ReadInt(PreConsts::SAVE_START_LEVEL, 0);
}
void Prefs::SetSAVE_START_LEVEL(int value) {
    WriteInt(PreConsts::SAVE_START_LEVEL, value);
}
int Prefs::AddSAVE_START_LEVEL(long long delta) {
    return AddInt(PreConsts::SAVE_START_LEVEL, 0, delta);
}

int Prefs::SAVELEVELGREENRED() {
    return ReadInt(PreConsts::SAVE_LEVEL_GREEN_RED, 1);
}
void Prefs::SetSAVELEVELGREENRED(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_GREEN_RED, value);
}
int Prefs::AddSAVELEVELGREENRED(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_GREEN_RED, 1, delta);
}
int Prefs::SAVELEVELCANDY() {
    return ReadInt(PreConsts::SAVE_LEVEL_CANDY, 0);
}
void Prefs::SetSAVELEVELCANDY(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_CANDY, value);
}
int Prefs::AddSAVELEVELCANDY(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_CANDY, 0, delta);
}
int Prefs::SAVELEVELTUG() {
    return ReadInt(PreConsts::SAVE_LEVEL_TUG, 1);
}
void Prefs::SetSAVELEVELTUG(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_TUG, value);
}
int Prefs::AddSAVELEVELTUG(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_TUG, 1, delta);
}
int Prefs::SAVELEVELGLASS() {
    return ReadInt(PreConsts::SAVE_LEVEL_GLASS, 1);
}
void Prefs::SetSAVELEVELGLASS(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_GLASS, value);
}
int Prefs::AddSAVELEVELGLASS(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_GLASS, 1, delta);
}
int Prefs::SAVELEVELSURVIVAL() {
    return ReadInt(PreConsts::SAVE_LEVEL_SURVIVAL, 1);
}
void Prefs::SetSAVELEVELSURVIVAL(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_SURVIVAL, value);
}
int Prefs::AddSAVELEVELSURVIVAL(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_SURVIVAL, 1, delta);
}
int Prefs::SAVELEVELJUMPING() {
    return ReadInt(PreConsts::SAVE_LEVEL_JUMPING, 1);
}
void Prefs::SetSAVELEVELJUMPING(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_JUMPING, value);
}
int Prefs::AddSAVELEVELJUMPING(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_JUMPING, 1, delta);
}
int Prefs::SAVELEVELHIDEANDSEEK() {
    return ReadInt(PreConsts::SAVE_LEVEL_HIDE_AND_SEEK, 1);
}
void Prefs::SetSAVELEVELHIDEANDSEEK(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_HIDE_AND_SEEK, value);
}
int Prefs::AddSAVELEVELHIDEANDSEEK(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_HIDE_AND_SEEK, 1, delta);
}
int Prefs::SAVELEVELBOMB() {
    return ReadInt(PreConsts::SAVE_LEVEL_BOMB, 1);
}
void Prefs::SetSAVELEVELBOMB(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_BOMB, value);
}
int Prefs::AddSAVELEVELBOMB(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_BOMB, 1, delta);
}
int Prefs::SAVELEVELMARBEL() {
    return ReadInt(PreConsts::SAVE_LEVEL_MARBLE, 1);
}
void Prefs::SetSAVELEVELMARBEL(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_MARBLE, value);
}
int Prefs::AddSAVELEVELMARBEL(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_MARBLE, 1, delta);
}
int Prefs::SAVELEVELPAPER() {
    return ReadInt(PreConsts::SAVE_LEVEL_PAPER, 1);
}
void Prefs::SetSAVELEVELPAPER(int value) {
    WriteInt(PreConsts::SAVE_LEVEL_PAPER, value);
}
int Prefs::AddSAVELEVELPAPER(long long delta) {
    return AddInt(PreConsts::SAVE_LEVEL_PAPER, 1, delta);
}

int Prefs::SAVEMONEY() {
    return ReadInt(PreConsts::SAVE_MONEY, 0);
}
void Prefs::SetSAVEMONEY(int value) {
    WriteInt(PreConsts::SAVE_MONEY, value);
}
int Prefs::AddSAVEMONEY(long long delta) {
    return AddInt(PreConsts::SAVE_MONEY, 0, delta);
}
int Prefs::SAVEPIGBANK() {
    return ReadInt(PreConsts::SAVE_PIG_BANK, 0);
}
void Prefs::SetSAVEPIGBANK(int value) {
    WriteInt(PreConsts::SAVE_PIG_BANK, value);
}
int Prefs::AddSAVEPIGBANK(long long delta) {
    return AddInt(PreConsts::SAVE_PIG_BANK, 0, delta);
}

int Prefs::SAVESOUND() {
    return ReadInt(PreConsts::SAVE_SOUND, 0);
}
void Prefs::SetSAVESOUND(int value) {
    WriteInt(PreConsts::SAVE_SOUND, value);
}
int Prefs::SAVEVIBRATE() {
    return ReadInt(PreConsts::SAVE_VIBRATE, 0);
}
void Prefs::SetSAVEVIBRATE(int value) {
    WriteInt(PreConsts::SAVE_VIBRATE, value);
}

int Prefs::SAVETIMESPINUI() {
    return ReadInt(PreConsts::SAVE_TIMESPINUI, 0);
}
void Prefs::SetSAVETIMESPINUI(int value) {
    WriteInt(PreConsts::SAVE_TIMESPINUI, value);
}
int Prefs::SAVEFREESPIN() {
    return ReadInt(PreConsts::SAVE_FREE_SPIN, 1);
}
void Prefs::SetSAVEFREESPIN(int value) {
    WriteInt(PreConsts::SAVE_FREE_SPIN, value);
}
int Prefs::AddSAVEFREESPIN(long long delta) {
    return AddInt(PreConsts::SAVE_FREE_SPIN, 1, delta);
}

std::string Prefs::SAVETIMEDAILY() {
    return ReadString(PreConsts::SAVE_TIME_DAILY);
}
void Prefs::SetSAVETIMEDAILY(std::string_view value) {
    WriteString(PreConsts::SAVE_TIME_DAILY, value);
}
int Prefs::SAVENUMBERDAILY() {
    return ReadInt(PreConsts::SAVE_NUMBER_DAILY, 0);
}
void Prefs::SetSAVENUMBERDAILY(int value) {
    WriteInt(PreConsts::SAVE_NUMBER_DAILY, value);
}
int Prefs::SAVEFREEBOOSTER() {
    return ReadInt(PreConsts::SAVE_FREE_BOOSTER, 0);
}
void Prefs::SetSAVEFREEBOOSTER(int value) {
    WriteInt(PreConsts::SAVE_FREE_BOOSTER, value);
}
int Prefs::AddSAVEFREEBOOSTER(long long delta) {
    return AddInt(PreConsts::SAVE_FREE_BOOSTER, 0, delta);
}

bool Prefs::SAVERATE5STAR() {
    return ReadBool(PreConsts::SAVE_RATE_5STAR, false);
}
void Prefs::SetSAVERATE5STAR(bool value) {
    WriteBool(PreConsts::SAVE_RATE_5STAR, value);
}
bool Prefs::SAVE_SHOW_SEASON() {
    return ReadBool(PreConsts::SAVE_SHOW_SEASON, false);
}
void Prefs::SetSAVE_SHOW_SEASON(bool value) {
    WriteBool(PreConsts::SAVE_SHOW_SEASON, value);
}

int Prefs::SAVESKINCURRENT() {
    return ReadInt(PreConsts::SAVE_SKINCURRENT, 0);
}
void Prefs::SetSAVESKINCURRENT(int value) {
    WriteInt(PreConsts::SAVE_SKINCURRENT, value);
}
bool Prefs::GETHAVESKIN(int id) {
    return ReadBool(SkinKey(id), id == 0);
}
void Prefs::SETHAVESKIN(int id, bool value) {
    WriteBool(SkinKey(id), value);
}
int Prefs::GET_SKIN_REWARD_PROCESS_(int id) {
    return ReadInt(SkinRewardKey(id), 0);
}
void Prefs::SET_SKIN_REWARD_PROCESS(int id, int value) {
    WriteInt(SkinRewardKey(id), value);
}
int Prefs::AddSKIN_REWARD_PROCESS(int id, long long delta) {
    return AddInt(SkinRewardKey(id), 0, delta);
}
std::string Prefs::SAVETIMEUNLOCKSKIN() {
    return ReadString(PreConsts::SAVE_TIME_UNLOCK_SKIN);
}
void Prefs::SetSAVETIMEUNLOCKSKIN(std::string_view value) {
    WriteString(PreConsts::SAVE_TIME_UNLOCK_SKIN, value);
}
int Prefs::HAVENEWSKIN() {
    return ReadInt(PreConsts::HAVE_NEW_SKIN, 0);
}
void Prefs::SetHAVENEWSKIN(int value) {
    WriteInt(PreConsts::HAVE_NEW_SKIN, value);
}

} // namespace tenfold
