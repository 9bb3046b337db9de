#pragma once
// Every write is already committed; a flush also checkpoints the journal into the main
// file, so what the player did survives a power loss once the game goes to the background.
#include "engine/scene/component.h"
#include "shell/prefs.h"

namespace tenfold {

class FlushStoreOnPause final : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override {
        if (paused) Prefs::Flush();
    }
    void OnApplicationQuit() override { Prefs::Flush(); }
};

} // namespace tenfold
