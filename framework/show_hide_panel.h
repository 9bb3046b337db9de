#pragma once
// A panel object that carries one of these is shown and hidden through it (an animated
// entrance, say) instead of being activated and deactivated by the panel registry.
#include <functional>

#include "engine/scene/component.h"

namespace tenfold {

class ShowHidePanel : public engine::Component {
public:
    std::function<void()> onShowBegin;
    std::function<void()> onHideBegin;
    std::function<void()> onShowFinished;
    std::function<void()> onHideFinished;
    // Steps of their own at the beginning and the end of showing.
    std::function<engine::Sequence()> onShowBeginSequence;
    std::function<engine::Sequence()> onShowFinishedSequence;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace tenfold
