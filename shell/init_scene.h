#pragma once
// The start scene's one job: wait, then open "Loading" in its place.
#include "engine/scene/component.h"

namespace tenfold {

class InitScene final : public engine::Component {
public:
    static constexpr const char* LOADING_SCENE = "Loading";

    float m_timeLoadScene = 4.0f; // seconds of game time before "Loading" opens

protected:
    void Start() override;

private:
    engine::Sequence OpenLoading();
};

} // namespace tenfold
