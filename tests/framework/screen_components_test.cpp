// The paged scroll with its dots, the shine and drag-to-rotate.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/circle_tab.h"
#include "framework/observer.h"
#include "framework/rotate_area.h"
#include "framework/tab_scroll.h"
#include "framework/ui_shine_fx.h"
#include "shell/gamemanager.h"
#include "shell/sound_player.h"
#include "tests/shell/silent_sound_player.h"

using namespace tenfold;
using engine::ui::PointerEventData;

namespace {

class CountingSound final : public SilentSoundPlayer {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

// Records the pages "SlideToTab" announces.
class PageListener final : public engine::Component {
public:
    std::vector<int> pages;
    void OnSlide(const std::any& data) {
        if (const int* page = PayloadAs<int>(data)) pages.push_back(*page);
    }

protected:
    void Awake() override {
        Observer::Instance().AddObserver(ObserverKey::SlideToTab, this, &PageListener::OnSlide);
    }
};

struct TabScrollTest : ::testing::Test {
    engine::TestWorld world;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world);
    TabScroll* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    CountingSound* sound = world.CreateObject("Sound")->AddComponent<CountingSound>();
    PageListener* listener = world.CreateObject("Listener")->AddComponent<PageListener>();

    void MakePages(int pages) {
        auto* view = engine::ui::CreateElement(&canvas->gameObject(), "Pages", {1080, 1200});
        scroll = view->gameObject().AddComponent<TabScroll>();
        content = engine::ui::CreateElement(&view->gameObject(), "Content", {1080.0f * pages, 1200});
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->vertical = false;
    }
    // A drag from x 500 to 500 + `moved` that carried the content along with the finger.
    void Drag(int fromPage, float moved) {
        PointerEventData data;
        data.position = data.pressPosition = {500, 900};
        scroll->OnBeginDrag(data);
        content->SetAnchoredPosition({-TabScroll::PAGE_WIDTH * static_cast<float>(fromPage) + moved, 0});
        data.position.x += moved;
        scroll->OnEndDrag(data);
    }
    float Page() const { return -content->anchoredPosition().x / TabScroll::PAGE_WIDTH; }
};

} // namespace

TEST_F(TabScrollTest, ADragTurnsOnePageOrSnapsBackWithinTheContent) {
    struct Case {
        int pages, fromPage;
        float moved; // right is positive
        int toPage;
    };
    const Case cases[] = {
        {3, 2, 30, 2},   // a short pull right stays
        {3, 2, -30, 2},  // a short pull left stays
        {3, 1, -200, 2}, // a long pull left turns on
        {3, 1, 200, 0},  // a long pull right turns back
        {3, 0, 30, 0},   // a short pull right on the first page stays on it
        {3, 0, 200, 0},  // and so does a long one
        {3, 2, -200, 2}, // the last page has no page after it
        {1, 0, -200, 0}, {3, 0, -200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, from " << c.fromPage << " by " << c.moved);
        TabScrollTest::MakePages(c.pages);
        listener->pages.clear();
        sound->clicks = 0;
        Drag(c.fromPage, c.moved);
        EXPECT_FLOAT_EQ(Page(), static_cast<float>(c.toPage));
        EXPECT_EQ(listener->pages, std::vector<int>{c.toPage});
        EXPECT_EQ(sound->clicks, 1);
        world.Destroy(&scroll->gameObject());
        world.Frame();
    }
}

TEST_F(TabScrollTest, AReleaseWhereTheDragBeganChangesNothingAndATurnDoesNotCoast) {
    MakePages(3);
    Drag(1, 0);
    EXPECT_FLOAT_EQ(Page(), 1.0f);
    EXPECT_TRUE(listener->pages.empty());
    EXPECT_EQ(sound->clicks, 0);

    scroll->SetVelocity({-3000, 0});
    Drag(1, -200);
    world.Frames(10);
    EXPECT_FLOAT_EQ(Page(), 2.0f);
}

namespace {

struct CircleTabTest : ::testing::Test {
    engine::TestWorld world;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world);

    void SetSkins(int count) {
        engine::GameObject* holder = world.CreateObject("Gamemanager");
        holder->SetActive(false); // its data only; the level manager does not run here
        auto* manager = holder->AddComponent<Gamemanager>();
        manager->dataSkins.resize(static_cast<std::size_t>(count));
        Gamemanager::ins = manager;
    }
    // A row with the scene's own dots, the first of them the marker.
    CircleTab* MakeRow(int sceneDots) {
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
    Observer::Instance().Notify(ObserverKey::SlideToTab, std::string("not a page"));
    EXPECT_EQ(marker->transform().GetSiblingIndex(), 0);

    world.Destroy(&tab->gameObject());
    world.Frame();
    EXPECT_TRUE(Observer::Instance().CreateListObserverForTopic(ObserverKey::SlideToTab).empty());
}

TEST(UIShineFx, SweepsAcrossInOneSecondAtUnitSpeedThenWaitsToShineAgain) {
    engine::TestWorld world;
    auto* image =
        engine::ui::CreateImage(&engine::ui::CreateCanvas(world)->gameObject(), "Badge", {100, 100});
    auto* shine = image->gameObject().AddComponent<UIShineFx>();

    world.Step(0.9);
    EXPECT_TRUE(shine->canShine);
    EXPECT_NEAR(shine->shineLocation, 0.9f, 1e-4f);
    ASSERT_TRUE(shine->material);
    EXPECT_NEAR(shine->material->GetFloat(UIShineFx::SHINE_LOCATION), 0.9f, 1e-4f);
    world.Step(0.2);
    EXPECT_FALSE(shine->canShine);
    EXPECT_FLOAT_EQ(shine->material->GetFloat(UIShineFx::SHINE_LOCATION), 0.0f);

    world.Step(1.8);
    EXPECT_FALSE(shine->canShine);
    world.Step(0.3);
    EXPECT_TRUE(shine->canShine);

    world.Step(1.1);
    ASSERT_FALSE(shine->canShine);
    shine->SetEnabled(false);
    EXPECT_TRUE(shine->canShine) << "disabled, it is ready to shine again";
}

TEST(RotateArea, ADragTurnsTheModelAgainstTheFingerByTheRotateSpeed) {
    engine::TestWorld world;
    auto* area = world.CreateObject("RotateArea")->AddComponent<RotateArea>();
    engine::GameObject* model = world.CreateObject("Model");
    area->player = model;
    area->rotateSpeed = 2.0f;
    PointerEventData data;
    data.position = {100, 500};
    area->OnBeginDrag(data);
    data.position = {130, 520};
    area->OnDrag(data);
    EXPECT_NEAR(model->transform().eulerAngles().y, 300.0f, 1e-3f);
    data.position = {120, 520};
    area->OnDrag(data);
    EXPECT_NEAR(model->transform().eulerAngles().y, 320.0f, 1e-3f);
    EXPECT_EQ(area->mouseDeltaPosition, (engine::Vector2{-10, 0}));
}
