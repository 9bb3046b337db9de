#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "minigames/plate_jumping/jumping_build.h"
#include "minigames/plate_jumping/jumping_level.h"
#include "shell/prefs.h"

namespace tenfold::jumping {

static constexpr float PITCH = 52.0f;         // degrees below the horizon
static constexpr float FIELD_OF_VIEW = 60.0f; // degrees, vertical
static constexpr float FRAMING = 3.4f;        // eye distance per metre of the grid's half width

void BuildCamera(BuildContext& c) {
    // The whole grid in view from behind the player's start, with the far screen above it:
    // a phone held upright is narrow, so the eye stands back by the grid's width.
    const JumpingLevel level = JumpingLevelFor(Prefs::SAVELEVELJUMPING());
    const float halfWidth = 7.5f * static_cast<float>(std::max(level.width, level.height)) / 2;
    const float distance = FRAMING * halfWidth;
    const float pitch = PITCH * 3.14159265f / 180;
    engine::GameObject* eye = c.world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, distance * std::sin(pitch), -distance * std::cos(pitch) - 2});
    eye->transform().SetEulerAngles({PITCH, 0, 0});
    auto* camera = eye->AddComponent<engine::visual::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->backgroundColor = engine::Color::Hex(0x0D1B2A);
    eye->AddComponent<engine::audio::AudioListener>();
}

} // namespace tenfold::jumping
