// The standalone minigame menu and its pop-ups.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/game_canvas_manager.h"
#include "framework/pop_up_gift.h"
#include "framework/pop_up_lose.h"
#include "framework/pop_up_shop.h"
#include "framework/pop_up_skin.h"
#include "framework/pop_up_spin.h"
#include "framework/pop_up_victory.h"
#include "framework/ui_canvas.h"
#include "tests/framework/panel_fixture.h"

using namespace tenfold;
using engine::ui::Button;

namespace {

Button* NewButton(engine::World& world, const char* name, engine::GameObject* parent = nullptr) {
    return world.CreateObject(name, parent)->AddComponent<Button>();
}

// A pointer to a Weak<Button> member of T, which lets the one AddPopUp below fill the differently
// named fields of unrelated panel types.
template <class T> using ButtonField = engine::Weak<Button> T::*;

// Builds a menu whose buttons can be clicked from code, with a template for each pop-up they or
// the tests open. PanelManager shows and hides the pop-ups, and the tests read the result back
// through Shown.
struct MenuTest : ::testing::Test {
    PanelWorld w;
    UICanvas* menu = nullptr;
    int reloads = 0;

    // A pop-up template whose buttons are named after their fields.
    template <class T>
    void AddPopUp(const char* name, std::initializer_list<std::pair<const char*, ButtonField<T>>> buttons) {
        // An initializer_list does not own its elements, and they are gone by the time the
        // template is built. The vector is captured by value so that the lambda keeps its own
        // copy.
        std::vector<std::pair<const char*, ButtonField<T>>> fields(buttons);
        w.resources.RegisterTemplate(std::string("Prefabs/PopUp/") + name, [fields](engine::GameObject& go) {
            go.AddComponent<engine::ui::RectTransform>();
            T* panel = go.AddComponent<T>();
            // The buttons are made as children of the pop-up, so they belong to it and are hidden
            // along with it.
            for (auto [field, member] : fields) panel->*member = NewButton(go.world(), field, &go);
        });
    }

    void SetUp() override {
        AddPopUp<PopUpGift>(
            "PopUpGift", {{"closeButton", &PopUpGift::closeButton}, {"openButton", &PopUpGift::openButton}});
        AddPopUp<PopUpLose>("PopUpLose",
                            {{"adsButton", &PopUpLose::adsButton}, {"retryButton", &PopUpLose::retryButton}});
        AddPopUp<PopUpVictory>("PopUpVictory", {{"adsButton", &PopUpVictory::adsButton},
                                                {"claimButton", &PopUpVictory::claimButton}});
        AddPopUp<PopUpShop>("PopUpShop", {{"backButton", &PopUpShop::backButton}});
        AddPopUp<PopUpSkin>("PopUpSkin", {{"backButton", &PopUpSkin::backButton}});
        AddPopUp<PopUpSpin>(
            "PopUpSpin", {{"closeButton", &PopUpSpin::closeButton}, {"spinButton", &PopUpSpin::spinButton}});
        // Left empty because only its name is checked once the settings button has loaded it.
        w.world.scenes.Register("ChooseGameScene", -1, [](engine::Scene&) {});
        // The comparison adds 1 for a load of "Menu" and 0 for any other scene, so only replays of
        // the menu scene are counted.
        w.world.scenes.AddLoadedListener([this](engine::Scene& s) { reloads += s.name() == "Menu"; });

        // The fields are filled inside the batch, so the menu has all its buttons and its text
        // before its first frame, after which the tests can click at once.
        w.world.BeginBatch();
        menu = w.world.CreateObject("UICanvas")->AddComponent<UICanvas>();
        menu->settingButton = NewButton(w.world, "settingButton");
        menu->spinButton = NewButton(w.world, "spinButton");
        menu->giftButton = NewButton(w.world, "giftButton");
        menu->shopButton = NewButton(w.world, "shopButton");
        menu->skinButton = NewButton(w.world, "skinButton");
        menu->levelText = w.world.CreateObject("levelText")->AddComponent<engine::ui::Text>();
        w.world.EndBatch();
        w.world.Frame();
    }
    // False for a pop-up never shown, for an entry whose Panel is gone, and for one that is
    // inactive or sits under an inactive parent. Using find means that asking adds no entry.
    template <class T> bool Shown() {
        auto it = w.manager->panels.find(typeid(T));
        return it != w.manager->panels.end() && it->second.Panel &&
               it->second.Panel->gameObject().activeInHierarchy();
    }
    // A pop-up shown and given its first frame, so its buttons are wired.
    template <class T> T* Open() {
        T* panel = PanelManager::Show<T>();
        w.world.Frame();
        return panel;
    }
};

} // namespace

TEST_F(MenuTest, EachMenuButtonOpensItsPopUpAndSettingsOpensTheGameChooser) {
    // The three are opened in a row with no hiding in between and stay shown together, so opening
    // one does not close another.
    menu->spinButton->onClick.Invoke();
    menu->shopButton->onClick.Invoke();
    menu->skinButton->onClick.Invoke();
    EXPECT_TRUE(Shown<PopUpSpin>());
    EXPECT_TRUE(Shown<PopUpShop>());
    EXPECT_TRUE(Shown<PopUpSkin>());

    PopUpGift* gift = PanelManager::Show<PopUpGift>();
    // Stands for a flag left over from a finished game; the check below fails unless the menu's
    // gift button clears it.
    gift->isCompleteGame = true;
    PanelManager::Hide<PopUpGift>();
    menu->giftButton->onClick.Invoke();
    EXPECT_TRUE(Shown<PopUpGift>());
    EXPECT_FALSE(gift->isCompleteGame) << "opened from the menu, the gift is not a game's end";

    menu->SetLevelText(7);
    EXPECT_EQ(menu->levelText->text(), "Level 7");
    menu->settingButton->onClick.Invoke();
    // The click only asks for the scene; the load is carried out during the frame.
    w.world.Frame();
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "ChooseGameScene");
}

TEST_F(MenuTest, ClosingTheGiftAfterAGameOpensTheResultItHolds) {
    struct Case {
        bool complete, win, victory, lose;
    };
    // isWin counts only after a completed game: complete with a win opens victory, complete
    // without one opens the lose panel, and the third case opens neither although win is set.
    for (const Case c :
         {Case{true, true, true, false}, Case{true, false, false, true}, Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << ", win " << c.win);
        // A result opened by the previous case would still count as shown, so both are hidden
        // first. The guard is needed because in the first round neither has been opened yet.
        for (const std::type_info* type : {&typeid(PopUpVictory), &typeid(PopUpLose)})
            if (w.manager->IsRegistered(*type)) PanelManager::Hide(*type);
        PopUpGift* gift = Open<PopUpGift>();
        // Both flags are set after the pop-up has opened, so its close button has to read them at
        // the click and not when the panel is shown.
        gift->isCompleteGame = c.complete;
        gift->isWin = c.win;
        gift->closeButton->onClick.Invoke();
        EXPECT_FALSE(Shown<PopUpGift>());
        EXPECT_EQ(Shown<PopUpVictory>(), c.victory);
        EXPECT_EQ(Shown<PopUpLose>(), c.lose);
        gift->openButton->onClick.Invoke(); // does nothing
    }
}

TEST_F(MenuTest, ResultButtonsPlayTheSceneAgainAndBackButtonsHide) {
    // Functions and not ready pointers, because each click reloads the scene: every pop-up is
    // opened only when its turn comes, in the scene of that moment.
    const std::function<Button*()> replays[] = {
        [this] { return Open<PopUpLose>()->adsButton.Get(); },
        [this] { return Open<PopUpLose>()->retryButton.Get(); },
        [this] { return Open<PopUpVictory>()->adsButton.Get(); },
        [this] { return Open<PopUpVictory>()->claimButton.Get(); },
    };
    for (const auto& button : replays) {
        // Reset for each button, so each must cause exactly one load by itself and not lean on an
        // earlier one.
        reloads = 0;
        button()->onClick.Invoke();
        w.world.Frame();
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(w.world.scenes.activeScene()->name(), "Menu");
    }

    // Open runs a frame before returning the panel, which wires the button that is then clicked.
    Open<PopUpShop>()->backButton->onClick.Invoke();
    Open<PopUpSkin>()->backButton->onClick.Invoke();
    Open<PopUpSpin>()->closeButton->onClick.Invoke();
    EXPECT_FALSE(Shown<PopUpShop>());
    EXPECT_FALSE(Shown<PopUpSkin>());
    EXPECT_FALSE(Shown<PopUpSpin>());
}

TEST(GameCanvasManager, OpensOnTheMenuWithEveryMinigamePanelHidden) {
    engine::TestWorld world;
    // Menu, text and panels are all assigned before the batch ends, so the manager finds them in
    // place when it sets up the opening state.
    world.BeginBatch();
    auto* canvas = world.CreateObject("GameCanvasManager")->AddComponent<GameCanvasManager>();
    auto* menu = world.CreateObject("UIMenu")->AddComponent<UICanvas>();
    menu->levelText = world.CreateObject("levelText")->AddComponent<engine::ui::Text>();
    // Switched off on purpose: finding it active later proves that the manager turned it on.
    menu->gameObject().SetActive(false);
    canvas->UIMenu = menu;
    std::vector<engine::GameObject*> panels;
    // Walks over pointers to the five fields, so one loop can fill each and remember its panel for
    // the check below.
    for (auto* field : {&canvas->survivalGameUI, &canvas->jumpingGameUI, &canvas->bombGameUI,
                        &canvas->hideAndSeekGameUI, &canvas->marbleGameUI}) {
        panels.push_back(world.CreateObject("panel"));
        *field = panels.back();
    }
    world.EndBatch();
    world.Frame();

    EXPECT_TRUE(menu->gameObject().activeSelf());
    for (auto* panel : panels) EXPECT_FALSE(panel->activeSelf());
    // Two panels are switched on one after the other and both stay on, so showing one minigame's
    // panel does not hide another's.
    canvas->SetActiveBombGameUI(true);
    canvas->SetActiveMarbleGameUI(true);
    EXPECT_TRUE(canvas->bombGameUI->activeSelf());
    EXPECT_TRUE(canvas->marbleGameUI->activeSelf());
    // The number travels from the canvas through UIMenu to the menu's own text, so levelText has
    // to be set before this call.
    canvas->SetLevel(4);
    EXPECT_EQ(menu->levelText->text(), "Level 4");
    canvas->DeActiveUIMenu();
    EXPECT_FALSE(menu->gameObject().activeSelf());
}
