/*
 * Checks the typed accessors over the settings store: defaults, key names, boolean reading,
 * saturating addition and behaviour with no store bound. A table pairs int and bool properties
 * with their keys, defaults and accessors, and two tests walk it: one reads every row from an
 * empty store, the other writes each row and looks for the value under its key. The last test
 * needs no store and fixes the names given to screens and levels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "shell/enums.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"

using namespace tenfold;

namespace {

struct PrefsTest : ::testing::Test {
    void SetUp() override { Prefs::Bind(&store); }
    void TearDown() override { Prefs::Bind(nullptr); }
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
};

// One row per stored int or bool property: its key, its fresh-install value, and its accessors.
struct IntProperty {
    const char* key;
    int fresh;
    std::function<int()> get;
    std::function<void(int)> set;
};

// Built once and shared by the tests that walk it. Bool properties and those with an index go
// through lambdas so that each row has the same int signature. Indexed ones are sampled at one or
// two indices; skin 0 has a row beside skin 1 because its default is 1, not 0.
const std::vector<IntProperty>& IntProperties() {
    static const std::vector<IntProperty> rows = {
        {"Save_Level", 0, Prefs::SAVELEVEL, Prefs::SetSAVELEVEL},
        {"Save_Level_Show", 0, Prefs::SAVELEVELSHOW, Prefs::SetSAVELEVELSHOW},
        {"Save_START_LEVEL", 0, Prefs::SAVE_START_LEVEL, Prefs::SetSAVE_START_LEVEL},
        {"Save_Level_Green_Red", 1, Prefs::SAVELEVELGREENRED, Prefs::SetSAVELEVELGREENRED},
        {"Save_Level_Candy", 0, Prefs::SAVELEVELCANDY, Prefs::SetSAVELEVELCANDY},
        {"Save_Tug", 1, Prefs::SAVELEVELTUG, Prefs::SetSAVELEVELTUG},
        {"Save_Glass", 1, Prefs::SAVELEVELGLASS, Prefs::SetSAVELEVELGLASS},
        {"Save_Survival", 1, Prefs::SAVELEVELSURVIVAL, Prefs::SetSAVELEVELSURVIVAL},
        {"Save_Jumping", 1, Prefs::SAVELEVELJUMPING, Prefs::SetSAVELEVELJUMPING},
        {"Save_Hide_And_Seek", 1, Prefs::SAVELEVELHIDEANDSEEK, Prefs::SetSAVELEVELHIDEANDSEEK},
        {"Save_Bomb", 1, Prefs::SAVELEVELBOMB, Prefs::SetSAVELEVELBOMB},
        {"Save_Marble", 1, Prefs::SAVELEVELMARBEL, Prefs::SetSAVELEVELMARBEL},
        {"Save_Paper", 1, Prefs::SAVELEVELPAPER, Prefs::SetSAVELEVELPAPER},
        {"Save_Money", 0, Prefs::SAVEMONEY, Prefs::SetSAVEMONEY},
        {"Save_PigBank", 0, Prefs::SAVEPIGBANK, Prefs::SetSAVEPIGBANK},
        {"Save_Sound", 0, Prefs::SAVESOUND, Prefs::SetSAVESOUND},
        {"Save_Vibrate", 0, Prefs::SAVEVIBRATE, Prefs::SetSAVEVIBRATE},
        {"Save_TimeSpinUI", 0, Prefs::SAVETIMESPINUI, Prefs::SetSAVETIMESPINUI},
        {"Save_FreeSpin", 1, Prefs::SAVEFREESPIN, Prefs::SetSAVEFREESPIN},
        {"Save_NumberDaily", 0, Prefs::SAVENUMBERDAILY, Prefs::SetSAVENUMBERDAILY},
        {"Save_FreeBooster", 0, Prefs::SAVEFREEBOOSTER, Prefs::SetSAVEFREEBOOSTER},
        {"Save_SaveSkinCurrent", 0, Prefs::SAVESKINCURRENT, Prefs::SetSAVESKINCURRENT},
        {"Have_NewSkin", 0, Prefs::HAVENEWSKIN, Prefs::SetHAVENEWSKIN},
        {"Save.Skin.Reward.Process.3", 0, [] { return Prefs::GET_SKIN_REWARD_PROCESS_(3); },
         [](int v) { Prefs::SET_SKIN_REWARD_PROCESS(3, v); }},
        {"Rate.5.Star", 0, [] { return int(Prefs::SAVERATE5STAR()); },
         [](int v) { Prefs::SetSAVERATE5STAR(v); }},
        {"Save.Show.Season", 0, [] { return int(Prefs::SAVE_SHOW_SEASON()); },
         [](int v) { Prefs::SetSAVE_SHOW_SEASON(v); }},
        {"Save_Have_Skin_0", 1, [] { return int(Prefs::GETHAVESKIN(0)); },
         [](int v) { Prefs::SETHAVESKIN(0, v); }},
        {"Save_Have_Skin_1", 0, [] { return int(Prefs::GETHAVESKIN(1)); },
         [](int v) { Prefs::SETHAVESKIN(1, v); }},
    };
    return rows;
}

} // namespace

TEST_F(PrefsTest, AFreshInstallReadsTheStatedDefaultOfEveryProperty) {
    for (const auto& p : IntProperties()) EXPECT_EQ(p.get(), p.fresh) << p.key;
    EXPECT_EQ(Prefs::SAVETIMEDAILY(), "");
    EXPECT_EQ(Prefs::SAVETIMEUNLOCKSKIN(), "");
    EXPECT_TRUE(store.Dump().empty()) << "reading must not write defaults";
}

TEST_F(PrefsTest, EveryPropertyWritesThroughToItsOwnKey) {
    for (const auto& p : IntProperties()) {
        // A default of 1 is tested with 0 and a default of 0 with 1, so a getter that ignored the
        // store would be caught.
        const int written = p.fresh == 1 ? 0 : 1; // unlike the default, and a valid boolean
        p.set(written);
        EXPECT_EQ(store.GetInt(p.key, -1), written) << p.key;
        EXPECT_EQ(p.get(), written) << p.key;
    }
    Prefs::SetSAVETIMEDAILY("2026-12-05 10:00");
    Prefs::SetSAVETIMEUNLOCKSKIN("2026-12-06 08:30");
    EXPECT_EQ(store.GetString("Save_TimeDaily"), "2026-12-05 10:00");
    EXPECT_EQ(store.GetString("Save_TimeUnlockSkin"), "2026-12-06 08:30");
    // No two properties share a key.
    EXPECT_EQ(store.Dump().size(), IntProperties().size() + 2);
}

TEST_F(PrefsTest, BooleansReadTrueOnlyForOneAndAStoredFalseBeatsTheDefault) {
    // Raw store writes put in values that are neither 0 nor 1. Both must read as false, although a
    // plain C++ conversion would make them true.
    store.SetInt("Rate.5.Star", 2);
    store.SetInt("Save_Have_Skin_4", -1);
    EXPECT_FALSE(Prefs::SAVERATE5STAR());
    EXPECT_FALSE(Prefs::GETHAVESKIN(4));
    store.SetInt("Save_Have_Skin_4", 1);
    EXPECT_TRUE(Prefs::GETHAVESKIN(4));

    Prefs::SETHAVESKIN(0, false);
    EXPECT_FALSE(Prefs::GETHAVESKIN(0));
    store.SetString("Save_Have_Skin_0", "1"); // wrong type: the default applies again
    EXPECT_TRUE(Prefs::GETHAVESKIN(0));
}

TEST_F(PrefsTest, CountersSaturateAtTheIntLimitsInsteadOfWrapping) {
    Prefs::SetSAVEMONEY(INT_MAX - 5);
    // INT_MAX - 5 + 100 would pass the int range by 95, so the sum stops at INT_MAX.
    EXPECT_EQ(Prefs::AddSAVEMONEY(100), INT_MAX);
    EXPECT_EQ(Prefs::SAVEMONEY(), INT_MAX);
    // Cut down to 32 bits this amount would be 0 and leave the value at INT_MAX, so it must stay
    // 64 bits wide until the sum is clamped.
    EXPECT_EQ(Prefs::AddSAVEMONEY(-(1LL << 62)), INT_MIN);
    EXPECT_EQ(Prefs::AddSAVEMONEY(-1), INT_MIN);

    EXPECT_EQ(Prefs::AddSAVEFREESPIN(1), 2); // counts on from the default, not from 0
    EXPECT_EQ(Prefs::AddSAVELEVELCANDY(1), 1);
    Prefs::SetSAVEPIGBANK(INT_MAX);
    EXPECT_EQ(Prefs::AddSAVEPIGBANK(1000), INT_MAX);
    Prefs::SET_SKIN_REWARD_PROCESS(2, INT_MAX);
    EXPECT_EQ(Prefs::AddSKIN_REWARD_PROCESS(2, 1), INT_MAX);
}

TEST(PrefsUnbound, WarnsOnceThenReadsDefaultsAndDropsWrites) {
    Prefs::Bind(nullptr);
    engine::Log::ClearRecent();
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 1);
    Prefs::SetSAVEMONEY(50);
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
    // The returned sum is the default 0 plus 5, but nothing is stored. The 50 set above was
    // dropped in the same way.
    EXPECT_EQ(Prefs::AddSAVEMONEY(5), 5);
    EXPECT_TRUE(Prefs::GETHAVESKIN(0));
    // The five accesses above share a single warning.
    EXPECT_EQ(engine::Log::Recent().size(), 1u);
    EXPECT_TRUE(engine::Log::RecentContains("W Prefs: no settings store is bound"));
}

TEST(Enums, MenuUINamesAndTheMislabelledLevelNamesAreKeptAsLogged) {
    const std::pair<MenuUI, const char*> screens[] = {
        {MenuUI::None, "None"},
        {MenuUI::HomeUI, "HomeUI"},
        {MenuUI::GamePlay, "GamePlay"},
        {MenuUI::HideAndSeek, "HideAndSeek"},
        {MenuUI::Paper, "Paper"},
        {MenuUI::ShopSkinUI, "ShopSkinUI"},
        {MenuUI::Daily, "Daily"},
        {static_cast<MenuUI>(16), "None"},
        {static_cast<MenuUI>(-1), "None"},
    };
    for (auto [screen, name] : screens) EXPECT_EQ(ToString(screen), name);
    std::set<std::string_view> distinct;
    // Values 0 to 15 must each have their own name, so one that fell back to None would bring the
    // count below 16.
    for (int i = 0; i <= 15; ++i) distinct.insert(ToString(static_cast<MenuUI>(i)));
    EXPECT_EQ(distinct.size(), 16u);

    // The level names do not follow the enumerators: bomb gives SURVIVAL and hideandseek gives
    // BOMB. Matching them up would change the logged names. A value outside the enum gives
    // GREEN_RED.
    EXPECT_STREQ(PreConsts::LevelName(Stages::bomb), "SURVIVAL");
    EXPECT_STREQ(PreConsts::LevelName(Stages::survival), "IMAGE");
    EXPECT_STREQ(PreConsts::LevelName(Stages::hideandseek), "BOMB");
    EXPECT_STREQ(PreConsts::LevelName(static_cast<Stages>(42)), "GREEN_RED");
}
