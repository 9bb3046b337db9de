/*
 * Tests listener lists, the fill amount, the toggle, and taps sent to a button by its path.
 * Listener tests call Invoke directly, while control tests send touches through the input and
 * event systems. Those touches take effect when the world runs a frame, so a tap is followed by a
 * frame before clicks are counted. Fixture names are aliases of UiTest, which just groups the
 * tests by topic.
 */
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_query.h"
#include "ui_fixture.h"

namespace tenfold_test {

namespace {

// Records each call with its argument as text, so a test can compare both the order and the bound
// values.
class Shop final : public Component {
public:
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Buy(int id) { calls.push_back("Buy " + std::to_string(id)); }
    void Mute(bool on) { calls.push_back(on ? "Mute on" : "Mute off"); }
};

} // namespace

using Callbacks = UiTest;
using Controls = UiTest;
using Tapping = UiTest;

TEST_F(Callbacks, MethodsWithBoundArgumentsRunInOrderAndAreRemovedByIdentity) {
    auto* shop = world.CreateObject("shop")->AddComponent<Shop>();
    Listeners<> onClick;
    onClick.AddListener(shop, &Shop::Open);
    onClick.AddListener(shop, &Shop::Buy, 7);
    onClick.AddListener(shop, &Shop::Mute, true);
    onClick.Invoke();
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"Open", "Buy 7", "Mute on"}));

    shop->calls.clear();
    // A listener is identified by object and method, so the bound argument 7 is not needed to
    // remove it.
    onClick.RemoveListener(shop, &Shop::Buy);
    onClick.Invoke();
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"Open", "Mute on"}));

    world.Destroy(&shop->gameObject());
    world.Frame();
    onClick.Invoke(); // a destroyed listener is skipped, never called
    EXPECT_EQ(onClick.count(), 0u);
}

TEST_F(Callbacks, FunctionsDieWithTheirOwnerAndRemovalInsideInvokeTakesEffectAtOnce) {
    Listeners<bool> changed;
    auto* owner = world.CreateObject("owner")->AddComponent<Shop>();
    std::vector<std::string> heard;
    // The first listener captures this variable by reference. It gets its real id two statements
    // later, which is early enough because it is read during Invoke.
    ListenerId second = 0;
    changed.AddListener([&](bool v) {
        heard.push_back(v ? "first on" : "first off");
        changed.RemoveListener(second);
    });
    second = changed.AddListener([&](bool) { heard.push_back("second"); });
    // The owner passed as the second argument ties this function's life to that component; the two
    // without an owner stay.
    changed.AddListener([&](bool) { heard.push_back("owned"); }, owner);
    changed.Invoke(true);
    // The second listener is removed by the first before its turn comes. The one after it still
    // runs, so the removal does not make the pass skip an entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"first on", "owned"}));

    world.Destroy(&owner->gameObject());
    world.Frame();
    heard.clear();
    // The first listener now removes an id that is already gone, which has to be harmless.
    changed.Invoke(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first off"}));
}

TEST_F(Controls, FillAmountsClampIntoZeroToOne) {
    Image* bar = CreateImage(root, "bar");
    bar->type = ImageType::Filled;
    // NaN has to become 0 explicitly, since it fails every comparison a clamp would make. Stored
    // as it is, it would also fail the equality check below, as NaN differs from itself.
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0.3f, 0.3f}, {1.7f, 1}, {NAN, 0}, {INFINITY, 1}};
    for (auto [given, kept] : cases) {
        bar->SetFillAmount(given);
        EXPECT_EQ(bar->fillAmount(), kept) << given;
    }
}

TEST_F(Controls, AToggleFlipsOnClickAndTellsItsListenersTheNewValue) {
    Toggle* sound = CreateImage(root, "sound", {100, 100})->gameObject().AddComponent<Toggle>();
    std::vector<bool> heard;
    sound->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle starts on, so the first tap reports false and the second true.
    TapAt(Mid(0, 0));
    TapAt(Mid(0, 0));
    sound->SetIsOnWithoutNotify(false);
    // The change without notification leaves the list at two entries although the toggle is now
    // off.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(sound->isOn());
}

TEST_F(Tapping, ATapByPathPressesTheButtonExactlyOnceAtTheNextFrame) {
    int win = 0, lose = 0;
    GameObject* loseUI = &CreatePanel(root, "LoseUI")->gameObject();
    // Both buttons are called NextLevel, so the panel's name in the path is what picks the right
    // one.
    ButtonAt("NextLevel", {0, -300}, {300, 120}, &lose, loseUI);
    GameObject* winUI = &CreatePanel(root, "WinUI")->gameObject();
    ButtonAt("NextLevel", {0, 300}, {300, 120}, &win, winUI);
    world.Frame();

    EXPECT_TRUE(Tap(world, "WinUI/NextLevel"));
    EXPECT_EQ(win, 0) << "a tap is a touch: it lands with the next frame";
    world.Frame();
    EXPECT_EQ(win, 1);
    EXPECT_EQ(lose, 0);
    // Further frames show that the tap was released and does not click again.
    world.Frames(3);
    EXPECT_EQ(win, 1);
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(Tapping, NothingIsTappedThatIsDisabledHiddenFadedOrCovered) {
    int clicks = 0;
    Button* play = ButtonAt("TapToStartButton", {0, 0}, {300, 120}, &clicks);
    auto* group = play->gameObject().AddComponent<CanvasGroup>();
    // Calling apply with true brings about the state that should refuse the tap; calling it with
    // false undoes it, so each case starts from a button that can be tapped.
    struct Case {
        const char* what;
        std::function<void(bool)> apply;
        const char* warning;
    };
    Image* cover = nullptr;
    const Case cases[] = {
        {"disabled", [&](bool on) { play->SetInteractable(!on); }, "visible and interactable"},
        {"inactive", [&](bool on) { play->gameObject().SetActive(!on); }, "visible and interactable"},
        {"faded out", [&](bool on) { group->SetAlpha(on ? 0.0f : 1.0f); }, "visible and interactable"},
        {"off the screen",
         [&](bool on) {
             play->GetComponent<RectTransform>()->SetAnchoredPosition({on ? 2000.0f : 0, 0});
         },
         "visible and interactable"},
        {"covered",
         [&](bool on) {
             // The blocker is kept in a variable outside the lambda, because the undo call comes
             // later and has to find the same object to hide it.
             if (on)
                 cover = CreateInputBlocker(root, "Blocker");
             else
                 cover->gameObject().SetActive(false);
         },
         "covered by Blocker"},
    };
    for (const Case& c : cases) {
        c.apply(true);
        // Four cases expect the same text, so a warning left from an earlier case must not satisfy
        // this one.
        Log::ClearRecent();
        EXPECT_FALSE(Tap(world, "TapToStartButton")) << c.what;
        EXPECT_TRUE(Log::RecentContains(c.warning)) << c.what;
        // Gives a tap queued by mistake time to land while the state still holds; the total is
        // checked after the loop.
        world.Frames(2);
        c.apply(false);
    }
    EXPECT_EQ(clicks, 0);
    // With every state undone the same tap works, which shows that the refusals came from the
    // states and not from the path.
    EXPECT_TRUE(Tap(world, "TapToStartButton"));
    world.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tapping, ATapAndAWindowTouchTakeTheSamePath) {
    // The same button on a 720×1280 window, touched once through raw window events and
    // once by a scripted tap: both click at the next frame and leave nothing pressed.
    input.SetScreenSize({720, 1280});
    int clicks = 0;
    Button* play = ButtonAt("play", {100, -200}, {300, 120}, &clicks);
    // Raw window events carry screen pixels, so the button's centre is converted from canvas units
    // first.
    const Vector2 centrePixels = canvas->CanvasToScreen(play->GetComponent<RectTransform>()->CanvasCenter());
    input.Enqueue(input::InputEvent::PointerDown(centrePixels));
    input.Enqueue(input::InputEvent::PointerUpInPlace());
    world.Frame();
    // Saved before the scripted tap changes the same counter and button.
    const int byWindow = clicks;
    const bool pressedAfterWindow = play->isPressed();
    ASSERT_TRUE(Tap(world, "play"));
    world.Frame();
    EXPECT_EQ(byWindow, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(pressedAfterWindow);
    EXPECT_FALSE(play->isPressed());
    // The scripted tap aims at the button's centre and leaves the pointer on the same pixel as the
    // window touch.
    EXPECT_EQ(input.mousePosition(), centrePixels);
}

} // namespace tenfold_test

namespace tenfold_test {

namespace {
// Each N is a type of its own and therefore a separate world system, which lets a test add several
// systems without writing several classes.
template <int N> struct LateSystem final : WorldSystem {
    explicit LateSystem(World&) {}
    int updates = 0;
    void Update() override { ++updates; }
};
} // namespace

TEST_F(Controls, AClickThatBringsUpNewWorldSystemsMidFrameIsSafe) {
    // A first click sound creates the audio system from inside the event system's pass.
    world.System<LateSystem<0>>(); // the event system is not the last one the frame steps
    int clicks = 0;
    Button* play = ButtonAt("play", {0, 0}, {300, 120}, &clicks);
    // Runs next to the click counter, while the frame is stepping its systems. Five new types make
    // the set of systems grow repeatedly during that pass.
    play->onClick.AddListener([this] {
        world.System<LateSystem<1>>();
        world.System<LateSystem<2>>();
        world.System<LateSystem<3>>();
        world.System<LateSystem<4>>();
        world.System<LateSystem<5>>();
    });
    TapAt(Mid(0, 0));
    EXPECT_EQ(clicks, 1);
    // Asking for a system that did not exist would create it with 0 updates, so a count of 1
    // proves it was made by the click and then updated.
    EXPECT_EQ(world.System<LateSystem<5>>().updates, 1) << "a system made in PreUpdate joins that frame";
}

} // namespace tenfold_test
