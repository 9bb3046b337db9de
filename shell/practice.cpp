/*
 * Maps a stage to its practice scene and tells whether the current run is practice. A stage with
 * no such scene gives nullptr, which callers must check; no manager counts as not practising.
 */
#include "shell/practice.h"

#include "shell/gamemanager.h"

namespace tenfold {

const char* PracticeSceneName(Stages stage) {
    switch (stage) {
    case Stages::survival:
        return "Survival Game";
    case Stages::bomb:
        return "Bomb Game";
    case Stages::jumping:
        return "Jumping Game";
    case Stages::hideandseek:
        return "HideAndSeek Game";
    case Stages::marble:
        return "Marble Game";
    default:
        return nullptr;
    }
}

bool InPractice() {
    const Gamemanager* manager = Gamemanager::ins.Get();
    return manager && manager->practice;
}

} // namespace tenfold
