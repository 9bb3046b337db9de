#include "shell/tab_scroll.h"

#include <cmath>
#include <cstdlib>

#include "engine/ui/rect_transform.h"
#include "framework/observer.h"
#include "shell/sound_player.h"

namespace tenfold {

void TabScroll::OnBeginDrag(engine::ui::PointerEventData& data) {
    ScrollRect::OnBeginDrag(data);
    startX = data.position.x;
}

void TabScroll::OnEndDrag(engine::ui::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    engine::ui::RectTransform* pages = content.Get();
    if (!pages) return;
    const float position = pages->anchoredPosition().x;
    const int n = static_cast<int>(position / PAGE_WIDTH);
    const float moved = data.position.x - startX; // right is positive
    if (moved < -minDistanceToSwitch) {
        // Only a page that lies wholly inside the content can be turned to.
        const float nextEnd = std::fabs(static_cast<float>(n) * PAGE_WIDTH - PAGE_WIDTH) + PAGE_WIDTH;
        if (pages->size().x >= nextEnd)
            TurnToNextPage(n);
        else
            TurnToPreviousPage(n);
    } else if (moved > minDistanceToSwitch) {
        TurnToPreviousPage(n);
    } else if (moved > 0) {
        // A short pull right lands one page back in truncated terms, so "next" is the page
        // it started on; past the left edge of page 0 there is no page back to count from.
        if (position > 0)
            TurnToPreviousPage(n);
        else
            TurnToNextPage(n);
    } else if (moved < 0) {
        TurnToPreviousPage(n);
    }
}

void TabScroll::TurnToNextPage(int n) {
    MoveTo(static_cast<float>(n) * PAGE_WIDTH - PAGE_WIDTH, std::abs(n - 1));
}

void TabScroll::TurnToPreviousPage(int n) {
    MoveTo(static_cast<float>(n) * PAGE_WIDTH, std::abs(n));
}

void TabScroll::MoveTo(float position, int page) {
    if (engine::ui::RectTransform* pages = content.Get()) {
        pages->SetAnchoredPosition({position, pages->anchoredPosition().y});
        StopMovement(); // the page stays put instead of coasting on
    }
    Observer::Instance().Notify(ObserverKey::SlideToTab, page);
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
}

} // namespace tenfold
