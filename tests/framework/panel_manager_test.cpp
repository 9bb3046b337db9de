/*
 * Drives the panel registry through its static calls in a small world with a canvas. Showing a
 * type reuses its registered panel or makes one from a template, places it under a parent and
 * registers it; hiding switches it off or destroys it. Show and Hide take no world, so they rely
 * on the manager the fixture creates beforehand, and one test runs without that manager. Results
 * are read from the registry's own maps, the recent log and the fixture's count of objects made
 * per template.
 */
#include "framework/panel_manager.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "framework/panel_auto_unregister.h"
#include "framework/pop_up_gift.h"
#include "framework/pop_up_lose.h"
#include "framework/pop_up_shop.h"
#include "framework/pop_up_skin.h"
#include "framework/show_hide_panel.h"
#include "framework/ui_anchor.h"
#include "tests/framework/panel_fixture.h"

using namespace tenfold;

namespace {

// Declares no `uiPanelTemplate`, so Show has no template path to load from and has to log that and
// return null.
class NoAttributePanel final : public BasePanel {};

// A panel with its own entrance: the registry leaves activation to it.
class SlidingPanel final : public ShowHidePanel {
public:
    // The first text is the template path below "Prefabs/", the second the path of the object the
    // panel is placed under.
    static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/Sliding", "Canvas/PopUp"};
    int shows = 0, hides = 0;
    // Show and Hide only count and leave the active state alone, so a change of that state in the
    // test could come only from the registry.
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
};

struct PanelManagerTest : ::testing::Test {
    PanelWorld w;
    void SetUp() override {
        // Paths are given without "Prefabs/", which AddTemplate puts in front. PopUpLose gets no
        // template here, and the failure cases depend on that.
        w.AddTemplate<PopUpGift>("PopUp/PopUpGift");
        w.AddTemplate<PopUpShop>("PopUp/PopUpShop");
    }
};

} // namespace

TEST_F(PanelManagerTest, ShowingATypeTwiceMakesItOnceAndBringsItBackOnTop) {
    PopUpGift* gift = PanelManager::Show<PopUpGift>();
    ASSERT_NE(gift, nullptr);
    engine::GameObject& go = gift->gameObject();
    EXPECT_EQ(go.name(), "PopUpGift");
    EXPECT_EQ(go.transform().parent(), &w.PopUpParent()->transform());
    EXPECT_EQ(go.transform().localPosition(), (engine::Vector3{0, 50, 0})) << "the template's own placement";
    EXPECT_EQ(go.layer(), w.PopUpParent()->layer());
    ASSERT_TRUE(w.manager->IsRegistered(typeid(PopUpGift)));
    // Without a group the type's name is the key in `showingPanels`; a registration with a group
    // uses the group instead.
    EXPECT_EQ(w.manager->showingPanels.count("PopUpGift"), 1u);

    PanelManager::Hide<PopUpGift>();
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(w.manager->showingPanels.count("PopUpGift"), 0u);
    // The shop is placed after the hidden gift, which leaves the gift at index 0. Showing the gift
    // again has to move it behind the shop, to index 1, without making a second object.
    PanelManager::Show<PopUpShop>();
    EXPECT_EQ(go.transform().GetSiblingIndex(), 0);

    EXPECT_EQ(PanelManager::Show<PopUpGift>(), gift);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_EQ(go.transform().GetSiblingIndex(), 1) << "moved last among its siblings";
    EXPECT_EQ(w.made["PopUp/PopUpGift"], 1);
}

TEST_F(PanelManagerTest, HidingWithDestroyDropsTheRegistrationAndTheNextShowMakesItAgain) {
    // A weak handle, because a plain pointer could not be asked whether its object still exists
    // after the destruction.
    engine::Weak<PopUpGift> first(PanelManager::Show<PopUpGift>());
    // With `true` the panel is destroyed instead of only switched off. The registration is gone as
    // soon as the call returns, before the frame in which the object goes.
    PanelManager::Hide<PopUpGift>(true);
    EXPECT_FALSE(w.manager->IsRegistered(typeid(PopUpGift)));
    w.world.Frame();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(engine::Log::RecentContains("no item to Unregister")) << "its own removal is quiet";

    PopUpGift* second = PanelManager::Show<PopUpGift>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(w.made["PopUp/PopUpGift"], 2);
}

TEST_F(PanelManagerTest, APanelDestroyedElsewhereIsMadeAgainEvenWhenItsRegistrationWasLeftBehind) {
    // Destroyed while active: the panel takes its registration with it.
    PopUpGift* gift = PanelManager::Show<PopUpGift>();
    w.world.Destroy(&gift->gameObject());
    w.world.Frame();
    EXPECT_FALSE(w.manager->IsRegistered(typeid(PopUpGift)));

    // Registered on an object that never woke: nothing unregisters it, so the entry goes stale.
    engine::GameObject* dormant = w.world.CreateObject("Dormant");
    // Must come before the component is added. On an active object the panel would wake, and would
    // then take its registration along when destroyed.
    dormant->SetActive(false);
    PopUpShop* shop = dormant->AddComponent<PopUpShop>();
    PanelManager::Register(shop);
    w.world.Destroy(dormant);
    w.world.Frame();
    // The entry still exists but its panel is dead, so Show has to check that the panel is alive
    // and not only that its type is registered.
    ASSERT_TRUE(w.manager->IsRegistered(typeid(PopUpShop)));

    PopUpShop* remade = PanelManager::Show<PopUpShop>();
    ASSERT_NE(remade, nullptr);
    EXPECT_TRUE(remade->gameObject().activeInHierarchy());
    // The dormant shop did not come from the template, so the count is 1 for the remade panel
    // alone.
    EXPECT_EQ(w.made["PopUp/PopUpShop"], 1);
}

TEST_F(PanelManagerTest, EachFailureIsLoggedAndGivesNothing) {
    // `what` labels a failing case in the test output, and `line` is a part of the message
    // expected in the log.
    struct Case {
        const char* what;
        std::function<bool()> call; // true when it gave nothing
        const char* line;
    };
    // With `void` the template still builds its rectangle and its `main` child but adds no panel.
    // Loading therefore succeeds and the failure comes only when the component is looked up.
    w.AddTemplate<void>("PopUp/PopUpSkin"); // a template without the panel on it
    const Case cases[] = {
        {"no attribute", [] { return !PanelManager::Show<NoAttributePanel>(); },
         "Panel NoAttributePanel has no valid attribute."},
        {"no template", [] { return !PanelManager::Show<PopUpLose>(); }, "cannot load PopUp/PopUpLose"},
        {"no component", [] { return !PanelManager::Show<PopUpSkin>(); }, "panel PopUpSkin"},
        {"hide unregistered",
         [] {
             PanelManager::Hide<PopUpLose>();
             return true;
         },
         "Panel PopUpLose is not registered"},
        {"unregister unregistered",
         [] {
             PanelManager::Unregister(typeid(PopUpLose));
             return true;
         },
         "no item to Unregister PopUpLose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a message left by an earlier one cannot satisfy the
        // check.
        engine::Log::ClearRecent();
        EXPECT_TRUE(c.call());
        EXPECT_TRUE(engine::Log::RecentContains(c.line));
    }
    // Gives the rejected object's destruction a frame to complete before the scene is searched for
    // it.
    w.world.Frame();
    EXPECT_EQ(w.world.Find("Canvas/PopUp/PopUpSkin"), nullptr) << "an unusable object is not left behind";
}

TEST(PanelManagerMissing, EveryOperationLogsThatTheRootIsMissing) {
    // A bare world instead of PanelWorld, whose constructor would create the manager that has to
    // be absent here.
    engine::TestWorld world;
    engine::GameObject* go = world.CreateObject("Gift");
    PopUpGift* gift = go->AddComponent<PopUpGift>();
    const std::function<void()> calls[] = {
        [] { EXPECT_EQ(PanelManager::Show<PopUpGift>(), nullptr); },
        [gift] { PanelManager::Register(gift); },
        [] { PanelManager::Hide<PopUpGift>(); },
        [gift] { gift->HidePanel(); },
        [] { EXPECT_FALSE(PanelManager::ShowAsync<PopUpGift>({}).IsRunning()); },
    };
    for (const auto& call : calls) {
        // Each call has to log the message itself, since all of them expect the same text and an
        // earlier one would otherwise hide a silent call.
        engine::Log::ClearRecent();
        call();
        EXPECT_TRUE(engine::Log::RecentContains("PanelRoot did not initialized"));
    }
    engine::Log::ClearRecent();
    PanelManager::Unregister(typeid(PopUpGift));
    EXPECT_TRUE(engine::Log::Recent().empty()) << "unregistering without a root is silent";
}

TEST(PanelManagerParent, FallsBackFromTheAnchorNameToAnAnchorObjectToAMarkerToNone) {
    struct Case {
        const char* what;
        std::function<engine::GameObject*(PanelWorld&)> prepare; // the parent expected
    };
    const Case cases[] = {
        {"named object", [](PanelWorld& w) { return w.PopUpParent(); }},
        {"Anchor",
         [](PanelWorld& w) {
             // Switching the pop-up parent off takes it out of the search by name, so the next
             // step of the fallback is reached. The later cases do the same and also leave out the
             // object that the step before them would find.
             w.PopUpParent()->SetActive(false);
             return w.world.CreateObject("Anchor");
         }},
        {"UIAnchor",
         [](PanelWorld& w) {
             w.PopUpParent()->SetActive(false);
             // Named neither "Anchor" nor like the pop-up parent, so only the UIAnchor component
             // can lead to it.
             engine::GameObject* marked = w.world.CreateObject("Marked");
             marked->AddComponent<UIAnchor>();
             return marked;
         }},
        {"none",
         [](PanelWorld& w) {
             w.PopUpParent()->SetActive(false);
             return static_cast<engine::GameObject*>(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that neither the switched-off parent nor the registered
        // panel carries over to the next one.
        PanelWorld w;
        w.AddTemplate<PopUpGift>("PopUp/PopUpGift");
        engine::GameObject* expected = c.prepare(w);
        PopUpGift* gift = PanelManager::Show<PopUpGift>();
        ASSERT_NE(gift, nullptr);
        engine::Transform* parent = gift->transform().parent();
        // A panel at the root has no parent transform, so the last case compares null with null.
        EXPECT_EQ(parent ? &parent->gameObject() : nullptr, expected);
    }
}

TEST_F(PanelManagerTest, GroupsAreLowerCasedReplaceEarlierRegistrationsAndWarnOnHide) {
    engine::GameObject* a = w.world.CreateObject("ShopA");
    engine::GameObject* b = w.world.CreateObject("ShopB");
    PopUpShop* first = a->AddComponent<PopUpShop>();
    PopUpShop* second = b->AddComponent<PopUpShop>();
    // Both objects carry the same panel type and so compete for one entry, which is looked up by
    // type.
    PanelManager::Register(first);
    PanelManager::Register(second);
    EXPECT_EQ(w.manager->panels.at(typeid(PopUpShop)).Panel.Get(), first)
        << "without a group the first stays";

    // Naming a group makes this registration replace the one of `first`. The group is stored in
    // lower case, "Store" becoming "store", and the map of showing panels uses that form as its
    // key.
    PanelManager::Register(second, false, "Store");
    const PanelItem& item = w.manager->panels.at(typeid(PopUpShop));
    EXPECT_EQ(item.Panel.Get(), second);
    EXPECT_EQ(item.Group, "store");

    EXPECT_EQ(PanelManager::Show<PopUpShop>(), second);
    EXPECT_EQ(w.manager->showingPanels.count("store"), 1u);
    PanelManager::Hide<PopUpShop>();
    // The objects are called ShopA and ShopB, but the message names panel types, so old and new
    // read the same.
    EXPECT_TRUE(engine::Log::RecentContains("try hide : old panel PopUpShop new Panel PopUpShop"));
    EXPECT_TRUE(w.manager->showingPanels.empty());
    EXPECT_FALSE(b->activeSelf());

    // The first panel's object going away leaves the second's registration alone.
    w.world.Destroy(a);
    // `first` has the same type as the registered panel, so its removal has to compare the panel
    // itself and not just the type. Otherwise destroying ShopA would unregister the panel on
    // ShopB.
    w.world.Frame();
    EXPECT_TRUE(w.manager->IsRegistered(typeid(PopUpShop)));
}

TEST_F(PanelManagerTest, APanelWithItsOwnShowAndHideIsNeverSwitchedOnOrOffByTheRegistry) {
    w.resources.RegisterTemplate("Prefabs/PopUp/Sliding",
                                 [](engine::GameObject& go) { go.AddComponent<SlidingPanel>(); });
    SlidingPanel* panel = PanelManager::Show<SlidingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shows, 1);
    // Switched off by hand, so that the following Show can be seen not to switch it on again. It
    // only raises `shows` to 2.
    panel->gameObject().SetActive(false);
    PanelManager::Show<SlidingPanel>();
    // Even with the request to destroy, only the panel's own Hide runs: the object stays alive,
    // which the checks below rely on, and the entry stays registered.
    PanelManager::Hide<SlidingPanel>(true);
    EXPECT_EQ(panel->shows, 2);
    EXPECT_EQ(panel->hides, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(w.manager->IsRegistered(typeid(SlidingPanel))) << "its own Hide decides, not the registry";
}

TEST_F(PanelManagerTest, ShowAsyncHandsOverAFreshPanelAfterItsFirstFrameAndAKnownOneAtOnce) {
    PopUpGift* handed = nullptr;
    PanelManager::ShowAsync<PopUpGift>([&](PopUpGift* gift) { handed = gift; });
    // The panel was just made, so the callback has to wait for a frame and nothing has been handed
    // over yet.
    EXPECT_EQ(handed, nullptr);
    w.world.Frame();
    ASSERT_NE(handed, nullptr);
    auto* rect = handed->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1})) << "its before-first-frame step has run";

    handed = nullptr;
    // The type is now registered, so the callback runs inside this call and `handed` is set
    // without another frame.
    PanelManager::ShowAsync<PopUpGift>([&](PopUpGift* gift) { handed = gift; });
    EXPECT_NE(handed, nullptr);
}

TEST_F(PanelManagerTest, TheManagersEndTakesEveryPanelWithIt) {
    engine::Weak<PopUpGift> gift(PanelManager::Show<PopUpGift>());
    engine::Weak<PopUpShop> shop(PanelManager::Show<PopUpShop>());
    // Registers the shop again under a group, so that the manager's end is checked for a grouped
    // panel as well as an ungrouped one.
    PanelManager::Register(shop.Get(), false, "store");
    w.world.Destroy(&w.manager->gameObject());
    w.world.Frame();
    // A second frame, because the panels' destruction follows from the manager's own and may not
    // be finished in the same frame.
    w.world.Frame();
    EXPECT_FALSE(gift.IsAlive());
    EXPECT_FALSE(shop.IsAlive());
    EXPECT_EQ(PanelManager::Existing(), nullptr);
}

TEST_F(PanelManagerTest, APanelFillsItsParentAndItsContentPopsIn) {
    PopUpGift* gift = PanelManager::Show<PopUpGift>();
    engine::Transform& content = gift->main->transform();
    // The content has its starting scale as soon as Show returns, before any frame, so it is not
    // seen at full size first.
    EXPECT_FLOAT_EQ(content.localScale().x, BasePanel::POP_SCALE);
    w.world.Frame();
    auto* rect = gift->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->size(), w.PopUpParent()->GetComponent<engine::ui::RectTransform>()->size());
    EXPECT_EQ(gift->tweenType, engine::tween::Ease::Spring);
    // Stepping by the full duration brings the tween to its end, where the scale has to be 1.
    w.world.Step(BasePanel::POP_SECONDS);
    EXPECT_FLOAT_EQ(content.localScale().x, 1.0f);

    gift->HidePanel();
    EXPECT_FALSE(gift->gameObject().activeSelf());
    // The content was left at scale 1 by the finished tween, so this show has to set it back to
    // the starting scale.
    PanelManager::Show<PopUpGift>();
    EXPECT_FLOAT_EQ(content.localScale().x, BasePanel::POP_SCALE) << "it pops in on every show";
}

TEST(PanelManagerAddChild, PlacesTheNewObjectAtItsParentsOriginWithTheParentsLayer) {
    engine::TestWorld world;
    engine::GameObject* parent = world.CreateObject("Parent");
    parent->SetLayer(5);
    parent->transform().SetLocalScale({2, 2, 2});
    // The callback sets values that AddChild has to overwrite, which shows that the reset comes
    // after it. The child ends at position 0, scale 1 and no rotation, relative to a parent whose
    // own scale of 2 stays out of these local values.
    engine::GameObject* child = PanelManager::AddChild(world, parent, [](engine::GameObject& go) {
        go.transform().SetLocalPosition({1, 2, 3});
        go.transform().SetLocalScale({4, 4, 4});
        go.transform().SetLocalEulerAngles({0, 90, 0});
    });
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().localPosition(), engine::Vector3{});
    EXPECT_EQ(child->transform().localScale(), engine::Vector3::One());
    EXPECT_NEAR(child->transform().localEulerAngles().y, 0.0f, 1e-4f);
    EXPECT_EQ(child->layer(), 5);
    // A null parent puts the object at the root, and an empty callback is accepted.
    EXPECT_EQ(PanelManager::AddChild(world, nullptr, {})->transform().parent(), nullptr);
}
