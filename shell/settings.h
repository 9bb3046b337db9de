#pragma once
// The settings panel: the music toggle over SAVESOUND and the sound-effects toggle over
// SAVEVIBRATE (the key's name says vibrate; it silences the effects).
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace tenfold {

class Settings final : public engine::Component {
public:
    engine::Weak<engine::ui::Image> imgSound;      // shown while the music plays
    engine::Weak<engine::ui::Image> imgVibrate;    // shown while the effects play
    engine::Weak<engine::GameObject> imgMuteSound; // the crossed-out marks
    engine::Weak<engine::GameObject> imgMuteVibrate;

    void SaveSound();
    void SaveVibrate();
    void HideSettings();

protected:
    void OnEnable() override;
};

} // namespace tenfold
