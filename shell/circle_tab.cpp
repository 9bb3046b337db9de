/*
 * Tops up the row of page dots once at the start, then moves the marker dot whenever the observer
 * delivers a page number. Sibling order is the only record of the current page, so both steps end
 * in a new layout of the row.
 */
#include "shell/circle_tab.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "framework/observer.h"
#include "framework/panel_manager.h"
#include "shell/gamemanager.h"

namespace tenfold {

int CircleTab::PagesFor(int skins) {
    // Adding 5 before the integer division rounds up: 6 skins give 11 / 6 = 1 page, 7 give 12 / 6
    // = 2, and 0 give 0, which the max lifts to 1.
    return std::max(1, (skins + SKINS_PER_PAGE - 1) / SKINS_PER_PAGE);
}

void CircleTab::Start() {
    const int skins = Gamemanager::ins ? static_cast<int>(Gamemanager::ins->dataSkins.size()) : 0;
    // The row already holds the scene's dots; a whole number of pages needs no extra dot.
    const int missing = PagesFor(skins) - static_cast<int>(transform().childCount());
    if (missing > 0 && !circleTabTemplate)
        engine::Log::Warning("CircleTab: no dot template for " + std::to_string(missing) + " more pages");
    else
        for (int i = 0; i < missing; ++i)
            PanelManager::AddChild(world(), &gameObject(), circleTabTemplate, "Dot");
    Arrange();
    Observer::Instance().AddObserver(ObserverKey::SlideToTab, this, &CircleTab::OnSlideToTab);
}

void CircleTab::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::SlideToTab, this, &CircleTab::OnSlideToTab);
}

void CircleTab::OnSlideToTab(const std::any& data) {
    const int* page = PayloadAs<int>(data);
    engine::GameObject* marker = circleTab.Get();
    if (!page || !marker) return;
    const int last = static_cast<int>(transform().childCount()) - 1;
    // If the row has fewer dots than pages, a page past the end puts the marker in the last place.
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    marker->transform().SetSiblingIndex(std::clamp(*page, 0, std::max(last, 0)));
    Arrange();
}

void CircleTab::Arrange() {
    const auto& dots = transform().children();
    // Centres the row on x = 0: three dots have their middle at 1, so a spacing of 60 puts them at
    // -60, 0 and 60.
    const float middle = (static_cast<float>(dots.size()) - 1) / 2;
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (auto* rect = dots[i]->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - middle) * dotSpacing, rect->anchoredPosition().y});
}

} // namespace tenfold
