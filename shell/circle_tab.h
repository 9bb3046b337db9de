#pragma once
// The page dots under the skin pages: one child per page, `circleTab` (the marker of the
// current page) among them. Before its first frame it adds dots from the template until
// there is one per page of six skins, then follows "SlideToTab" by moving the marker to
// the page's sibling position. Children are laid out in a row in sibling order.
#include <any>

#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class CircleTab final : public engine::Component {
public:
    static constexpr int SKINS_PER_PAGE = 6;

    engine::Weak<engine::GameObject> circleTab;
    engine::Template circleTabTemplate;
    float dotSpacing = 60.0f; // canvas units between dot centres

    // Pages for `skins` skins: ⌈skins / 6⌉, and at least the one the row starts with.
    static int PagesFor(int skins);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSlideToTab(const std::any& data);
    void Arrange();
};

} // namespace tenfold
