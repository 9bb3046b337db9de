/*
 * Turns the icon every frame, while a sequence started on enabling steps the text through the same
 * dot cycle as the loading scene.
 */
#include "shell/loading_icon.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "shell/levelloader.h"

namespace tenfold {

void LoadingIcon::OnEnable() {
    StartSequence(Dots());
}

void LoadingIcon::Update() {
    // At the default 2 turns a second, a 0.05 s frame takes 36 degrees off the angle.
    currentRotation -= rotationSpeed * 360.0f * world().clock.deltaTime();
    // Kept small so a long wait never loses float precision.
    currentRotation = std::fmod(currentRotation, 360.0f);
    transform().SetLocalEulerAngles({0, 0, currentRotation});
}

engine::Sequence LoadingIcon::Dots() {
    for (;;) {
        co_await engine::WaitForSeconds(levelloader::DOT_SECONDS);
        if (auto* text = loadingText.Get()) text->SetText(LoadingDotsText("Loading", numberDot));
        numberDot = NextDotCount(numberDot);
    }
}

} // namespace tenfold
