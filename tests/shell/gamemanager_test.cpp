/*
 * Checks the level manager and the values that outlive a scene: the piggy bank, the free-spin
 * countdown, the first map's reveal of its bots, and skins. ShellWorld opens a level, and its
 * extra callback adds objects to the scene while it is built, so it must be set before Open.
 * Doubles for the spin screen, the bots and the camera record what the manager tells them. Stored
 * values are read and written through Prefs, mostly before Open, since the manager acts on them as
 * the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/visual/renderer.h"
#include "shell/gamemanager.h"
#include "shell/persistant_value.h"
#include "shell/reward_screens.h"
#include "shell/ui_manager.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

TEST(PersistantValue, ThePiggyBankFillsAboutOneCoinASecondOnlyOncePlayHasBegun) {
    ShellWorld w;
    w.Open(1);
    PersistantValue::Instance(w.world); // as a scene that holds one would
    w.world.Step(30);                   // the home screen waits for the first tap
    EXPECT_EQ(Prefs::SAVEPIGBANK(), 0);
    w.shell.homeUI->PlayGame();
    // Play begins 4 seconds after the tap, so at 3.9 there must still be no coin.
    w.world.Step(3.9); // the countdown
    EXPECT_EQ(Prefs::SAVEPIGBANK(), 0);
    // 3.9 + 60.1 is 64 seconds after the tap, of which 60 were played. One coin either way allows
    // for where the first tick falls.
    w.world.Step(60.1);
    EXPECT_NEAR(Prefs::SAVEPIGBANK(), 60, 1);
}

TEST(PersistantValue, IsKeptAcrossLoadsAndAScenesOwnCopyGoes) {
    ShellWorld w;
    w.Open(1);
    PersistantValue* pv = PersistantValue::Instance(w.world);
    pv->countGamePlayed = 7;
    // Gives the next scene a copy of its own, so that Open(2) puts two in the world for a moment.
    w.extra = [](ShellScene& shell) {
        shell.canvas->scene()->CreateObject("PersistantValue")->AddComponent<PersistantValue>();
    };
    w.Open(2);
    w.world.Frame();
    EXPECT_EQ(PersistantValue::Existing(), pv);
    EXPECT_EQ(w.world.FindObjectsOfType<PersistantValue>().size(), 1u);
}

TEST(PersistantValue, NoCoinsWhileTimeStandsStill) {
    ShellWorld w;
    w.Open(1);
    PersistantValue::Instance(w.world);
    w.shell.homeUI->PlayGame();
    // Past the four-second countdown, so play has begun and the stopped clock is what holds the
    // coins back.
    w.world.Step(4.5);
    const int before = Prefs::SAVEPIGBANK();
    w.world.clock.timeScale = 0;
    w.world.Step(10);
    EXPECT_EQ(Prefs::SAVEPIGBANK(), before);
}

class SpinDouble final : public SpinUIBase {
public:
    int refreshed = 0;
    void SetFreeSpinValue() override { ++refreshed; }
};

struct FreeSpinCountdown : ::testing::Test {
    ShellWorld w;
    SpinDouble* spin = nullptr;
    void SetUp() override {
        // Runs again for each scene opened, so spin and its label belong to the newest one.
        // References from an earlier scene must not be kept across Open.
        w.extra = [this](ShellScene& shell) {
            auto* screen = engine::ui::CreatePanel(shell.canvas, "SpinUI");
            // The screen is hidden, so the countdown has to work from the manager and not depend
            // on the spin screen being open.
            screen->gameObject().SetActive(false);
            spin = screen->gameObject().AddComponent<SpinDouble>();
            spin->timeDayli = engine::ui::CreateText(&screen->gameObject(), "timeDayli", "");
            shell.uiManager->spinUI = spin;
        };
    }
    engine::ui::Text& label() { return *spin->timeDayli.Get(); }
};

TEST_F(FreeSpinCountdown, ShowsTheLabelOneFrameInAndGrantsTheSpinWhenItRunsOut) {
    Prefs::SetSAVEFREESPIN(0);
    // The first tick comes with the first frame, so 61 shows as 01:00. After 59.5 s there have
    // been 59 more ticks, leaving 1, and the last falls at 60 s, within the final 0.6 s step.
    Prefs::SetSAVETIMESPINUI(61);
    w.Open(1);
    w.world.Frame();
    EXPECT_EQ(label().text(), "Free spin: 01:00");
    EXPECT_TRUE(label().gameObject().activeSelf());
    w.world.Step(59.5);
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 0);
    EXPECT_EQ(label().text(), "Free spin: 00:01");
    w.world.Step(0.6);
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 1);
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0);
    EXPECT_FALSE(label().gameObject().activeSelf());
    EXPECT_EQ(spin->refreshed, 1);
}

TEST_F(FreeSpinCountdown, ResumesFromTheStoredTimeInTheNextScene) {
    Prefs::SetSAVEFREESPIN(0);
    Prefs::SetSAVETIMESPINUI(20);
    w.Open(1);
    w.world.Step(5.5);
    const int left = Prefs::SAVETIMESPINUI();
    // Six ticks fit in 5.5 seconds, one at the start and one at each full second from 1 to 5: 20 -
    // 6 = 14.
    EXPECT_EQ(left, 14);
    w.Open(2);
    w.world.Frame();
    // The new scene ticks at once on its first frame, so 14 becomes 13.
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), left - 1);
}

TEST_F(FreeSpinCountdown, AHeldFreeSpinOrABadStoredTimeStopsIt) {
    // A spin in hand clears the 300 seconds left. A negative or zero time is cleared as well, and
    // none of the three cases grants a spin.
    struct Case {
        int freeSpins, stored;
    } cases[] = {{2, 300}, {0, -5}, {0, 0}};
    for (auto c : cases) {
        Prefs::SetSAVEFREESPIN(c.freeSpins);
        Prefs::SetSAVETIMESPINUI(c.stored);
        w.Open(1);
        w.world.Step(2);
        EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0) << c.freeSpins << " " << c.stored;
        EXPECT_EQ(Prefs::SAVEFREESPIN(), c.freeSpins);
    }
}

TEST_F(FreeSpinCountdown, TimeSpinTwiceStillTicksOnceASecond) {
    Prefs::SetSAVEFREESPIN(0);
    Prefs::SetSAVETIMESPINUI(100);
    w.Open(1);
    Gamemanager::ins->TimeSpin();
    w.world.Step(10.05);
    // One tick at the start and ten within 10.05 s: 100 - 11 = 89. Two countdowns side by side
    // would have taken 22.
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 89);
    Gamemanager::ins->StopTimeSpin();
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0);
    EXPECT_FALSE(label().gameObject().activeSelf());
}

// A race bot that remembers its orders.
class BotDouble final : public RaceBot {
public:
    std::vector<std::string> orders;
    double shownAt = -1;
    // std::to_string writes six decimals, so a delay of 0.5 is kept as "run 0.500000".
    void StartRun(float delay) override { orders.push_back("run " + std::to_string(delay)); }
    void IeTimeStopEnemy(float a, float b) override {
        orders.push_back("stop " + std::to_string(a) + " " + std::to_string(b));
    }

protected:
    // The bots are created inactive, so this stamps the moment the reveal switches one on.
    void OnEnable() override { shownAt = world().clock.time(); }
};

class CameraDouble final : public DollCamera {
public:
    std::string played;
    void PlayAnim(std::string_view state) override { played = state; }
};

TEST(Gamemanager, TheFirstMapRevealsItsBotsEvenlyOverOneAndAHalfSeconds) {
    ShellWorld w;
    std::vector<BotDouble*> bots;
    CameraDouble* camera = nullptr;
    w.extra = [&](ShellScene& shell) {
        shell.gamemanager->nameMap = NameMap::MAP1;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = shell.canvas->scene()->CreateObject("Bot" + std::to_string(i));
            go->SetActive(false);
            bots.push_back(go->AddComponent<BotDouble>());
            shell.gamemanager->enemiesList.emplace_back(bots.back());
        }
        camera = shell.canvas->scene()->CreateObject("DollCam")->AddComponent<CameraDouble>();
    };
    w.Open(1);
    const double opened = w.world.clock.time();
    w.world.Frame();
    EXPECT_EQ(camera->played, "GreenReady");
    EXPECT_FALSE(w.Visible("ShowSpinUI")); // the option buttons wait for the reveal
    // Longer than the 1.5-second reveal, so each bot has its time by now.
    w.world.Step(2);
    std::vector<double> shown;
    for (auto* bot : bots) shown.push_back(bot->shownAt - opened);
    // Sorted because the test checks the spacing and not which bot comes first. Four bots over 1.5
    // seconds come 0.375 s apart, within one frame.
    std::sort(shown.begin(), shown.end());
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 1.5 / 4, 1.0 / 60);
    EXPECT_TRUE(Gamemanager::ins->setupMap1);
    EXPECT_FLOAT_EQ(Gamemanager::ins->timeWaitPlayGame, 1.5f);
    EXPECT_TRUE(w.Visible("ShowSpinUI"));

    Gamemanager::ins->StartAI(0.5f);
    // Shows two effects of StopAI: the bots of enemiesList get the order, and DummyList is
    // emptied.
    Gamemanager::ins->DummyList.emplace_back(bots[0]);
    Gamemanager::ins->StopAI(1, 2);
    EXPECT_EQ(bots[2]->orders, (std::vector<std::string>{"run 0.500000", "stop 1.000000 2.000000"}));
    EXPECT_TRUE(Gamemanager::ins->DummyList.empty());
}

// With nothing to reveal, the buttons must not stay hidden. The missing camera is logged and does
// not stop the scene.
TEST(Gamemanager, AFirstMapWithoutBotsOrCameraGivesTheButtonsBack) {
    ShellWorld w;
    w.extra = [](ShellScene& shell) { shell.gamemanager->nameMap = NameMap::MAP1; };
    w.Open(1);
    w.world.Step(0.5);
    EXPECT_TRUE(w.Visible("ShowSpinUI"));
    EXPECT_TRUE(engine::Log::RecentContains("no doll camera"));
}

TEST(Gamemanager, SetsSixtyFramesASecondAndSkinsTheWheelCanWin) {
    ShellWorld w;
    // Starts from another rate, so the 60 below must have been set by the scene.
    w.world.clock.targetFrameRate = 30;
    w.extra = [](ShellScene& shell) {
        for (int id = 1; id < 5; ++id) {
            DataSkin skin;
            skin.id = id;
            shell.gamemanager->dataSkins.push_back(skin);
        }
    };
    w.Open(1);
    w.world.Frame();
    EXPECT_EQ(w.world.clock.targetFrameRate, 60);
    Prefs::SETHAVESKIN(1, true);
    Prefs::SETHAVESKIN(3, true);
    std::vector<int> locked;
    // Lists the ids not yet owned: of 1 to 4, with 1 and 3 owned, 2 and 4 remain.
    Gamemanager::ins->AddSkin(locked);
    EXPECT_EQ(locked, (std::vector<int>{2, 4}));
    // This call also resets ownership: skin 3, owned a moment ago, is lost, and skin 0 is owned.
    Gamemanager::ins->CreateSound();
    EXPECT_TRUE(Prefs::GETHAVESKIN(0));
    EXPECT_FALSE(Prefs::GETHAVESKIN(3));
}

TEST(Gamemanager, DressesThePlayerInTheStoredSkinOrElseTheOneEveryoneOwns) {
    // Skin 1 is worn when it is owned. It gives way to skin 0 when it is not owned, as do 7, which
    // is owned but beyond the scene's skins, and -1. The stored value is corrected too, not just
    // the look.
    struct Case {
        int stored;
        bool owned;
        int worn;
    } cases[] = {{1, true, 1}, {1, false, 0}, {7, true, 0}, {-1, true, 0}};
    for (auto c : cases) {
        ShellWorld w;
        engine::visual::SkinnedMeshRenderer* body = nullptr;
        w.extra = [&](ShellScene& shell) {
            DataSkin second;
            second.id = 1;
            second.material = std::make_shared<engine::visual::Material>("Skin_Red");
            shell.gamemanager->dataSkins.push_back(second);
            body = shell.canvas->scene()
                       ->CreateObject("Player")
                       ->AddComponent<engine::visual::SkinnedMeshRenderer>();
            shell.gamemanager->skinnedMesh = body;
        };
        Prefs::SetSAVESKINCURRENT(c.stored);
        // A negative id has no ownership entry to write.
        if (c.stored >= 0) Prefs::SETHAVESKIN(c.stored, c.owned);
        w.Open(1);
        EXPECT_EQ(Prefs::SAVESKINCURRENT(), c.worn) << c.stored;
        EXPECT_EQ(body->sharedMaterial(),
                  Gamemanager::ins->dataSkins[static_cast<std::size_t>(c.worn)].material)
            << c.stored;
    }
}

TEST(Gamemanager, TheStaticNamesTheManagerOfTheSceneOnScreenAndNothingOnceItIsGone) {
    {
        ShellWorld w;
        w.Open(1);
        // A weak reference, so it empties when the first manager is destroyed and the test can
        // check it without touching a dead object.
        engine::Weak<Gamemanager> first = Gamemanager::ins;
        w.Open(2);
        EXPECT_FALSE(first);
        ASSERT_NE(Gamemanager::ins.Get(), nullptr);
        EXPECT_EQ(Gamemanager::ins->levels, Stages::candy);
    }
    // The inner block has ended, so the world is destroyed and both statics must have let go of
    // its objects. Otherwise the next test would start with them.
    EXPECT_EQ(Gamemanager::ins.Get(), nullptr);
    EXPECT_EQ(UIManager::ins.Get(), nullptr);
}

} // namespace
} // namespace tenfold
