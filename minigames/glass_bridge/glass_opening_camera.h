#pragma once
// The view of the whole bridge that the home screen shows; on "ReadyGame" it steps aside
// and the camera driver blends to the set-up behind the jumper.
#include <any>

#include "engine/scene/component.h"

namespace tenfold {

class GlassOpeningCamera final : public engine::Component {
public:
    void OnReadyGame(const std::any& data);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tenfold
