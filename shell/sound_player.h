#pragma once
// What the shell asks of the game's sound player. The audio subsystem implements it and
// registers its one instance in `current`; until then every request is silent, so the
// screens run the same with or without sound.
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace tenfold {

class SoundPlayer : public engine::Component {
public:
    // The registered player; reads as none once it is destroyed.
    static engine::Weak<SoundPlayer> current;
    static SoundPlayer* Get() { return current.Get(); }

    virtual void Click() = 0;
    virtual void PlayOther(std::string_view name) = 0; // a one-shot or bed by name
    virtual void StopOther(std::string_view name) = 0;
    virtual void StopAllSound() = 0;
    virtual void PlayBackGround() = 0;
    virtual void StopBackGround() = 0;
    virtual void PlayWinBG() = 0;
    virtual void StopWinBackGround() = 0;
    virtual void PlayLoseBG() = 0;
    virtual void StopLoseBackGround() = 0;
    virtual void MuteSound(bool muted) = 0; // the music sources
    virtual void MuteSFX(bool muted) = 0;   // the effect sources
};

} // namespace tenfold
