#pragma once
// A horizontal scroll view that turns whole pages. Pages are 1080 units wide and page k
// sits at content position −1080·k. A drag that ends further than `minDistanceToSwitch`
// from where it began moves one page; a shorter one snaps back to the page it started
// on. Each turn notifies "SlideToTab" with the page index and plays the click.
#include "engine/ui/scroll_rect.h"

namespace tenfold {

class TabScroll : public engine::ui::ScrollRect {
public:
    static constexpr float PAGE_WIDTH = 1080.0f;

    float startX = 0.0f;               // pointer x at drag start, screen units
    float minDistanceToSwitch = 50.0f; // screen units

    // `n` is the content position in pages, truncated toward zero (0 or negative).
    void TurnToNextPage(int n);
    void TurnToPreviousPage(int n);

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

private:
    void MoveTo(float position, int page);
};

} // namespace tenfold
