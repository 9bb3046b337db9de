#include "shell/tab_scroll.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/observer.h"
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
