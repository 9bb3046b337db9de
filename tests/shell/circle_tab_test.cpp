/*
 * Checks that a CircleTab row grows to one dot per page of skins and that its marker moves to the
 * page turned to. Skins must be set before the row is built, because the dot count is read from
 * Gamemanager::ins. Page turns travel through the Observer topic SlideToTab, so the tests notify
 * it and read the marker's sibling index back.
 */
#include "shell/circle_tab.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/observer.h"
#include "shell/gamemanager.h"

using namespace tenfold;

namespace {

struct CircleTabTest : ::testing::Test {
    engine::TestWorld world;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world);

    void SetSkins(int count) {
        engine::GameObject* holder = world.CreateObject("Gamemanager");
        holder->SetActive(false); // its data only; the level manager does not run here
        auto* manager = holder->AddComponent<Gamemanager>();
        manager->dataSkins.resize(static_cast<std::size_t>(count));
        // Assigned by hand because the inactive manager does not run. A later call points ins at a
        // newer holder.
        Gamemanager::ins = manager;
    }
    // A row with the scene's own dots, the first of them the marker.
    CircleTab* MakeRow(int sceneDots) {
        // Both CircleTab fields are assigned after AddComponent, so the batch closes, and the
        // first frame runs, once the row is complete.
        world.BeginBatch();
        auto* row = engine::ui::CreateElement(&canvas->gameObject(), "CircleTab", {600, 60});
        auto* tab = row->gameObject().AddComponent<CircleTab>();
        for (int i = 0; i < sceneDots; ++i)
            engine::ui::CreateImage(&row->gameObject(), i ? "Dot" : "Marker", {40, 40});
        tab->circleTab = &row->transform().GetChild(0)->gameObject();
        tab->circleTabTemplate = [](engine::GameObject& go) { go.AddComponent<engine::ui::Image>(); };
        world.EndBatch();
        world.Frame();
        return tab;
    }
};

} // namespace

TEST_F(CircleTabTest, TheRowGetsOneDotPerPageOfSixSkins) {
    struct Case {
        int skins, sceneDots, dots;
    };
    // Pages are skins divided by six, rounded up: 13 skins make 3 pages, so one dot joins the
    // scene's two. Surplus dots stay, as 7 skins need 2 pages but keep three, and 0 skins still
    // leave the marker.
    const Case cases[] = {{16, 1, 3}, {12, 1, 2}, {6, 1, 1}, {5, 1, 1}, {0, 1, 1}, {13, 2, 3}, {7, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skins << " skins, " << c.sceneDots << " dots in the scene");
        SetSkins(c.skins);
        CircleTab* tab = MakeRow(c.sceneDots);
        EXPECT_EQ(static_cast<int>(tab->transform().childCount()), c.dots);
        world.Destroy(&tab->gameObject());
        world.Frame();
    }
}

TEST_F(CircleTabTest, TheMarkerFollowsThePageTurnedToUntilTheRowIsGone) {
    SetSkins(16);
    CircleTab* tab = MakeRow(1);
    engine::GameObject* marker = tab->circleTab.Get();
    Observer::Instance().Notify(ObserverKey::SlideToTab, 2);
    EXPECT_EQ(marker->transform().GetSiblingIndex(), 2);
    auto* rect = marker->GetComponent<engine::ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, tab->dotSpacing) << "laid out in the last place";
    Observer::Instance().Notify(ObserverKey::SlideToTab, 0);
    EXPECT_EQ(marker->transform().GetSiblingIndex(), 0);
    // A payload that is not an int must leave the marker where it was.
    Observer::Instance().Notify(ObserverKey::SlideToTab, std::string("not a page"));
    EXPECT_EQ(marker->transform().GetSiblingIndex(), 0);

    world.Destroy(&tab->gameObject());
    world.Frame();
    EXPECT_TRUE(Observer::Instance().CreateListObserverForTopic(ObserverKey::SlideToTab).empty());
}
