/*
 * Works out where the player stands in the cycle of levels and records a passed one. The index
 * functions and the key lookup only compute; all writing to the store happens under AdvanceLevel.
 */
#include "shell/level_cycle.h"

#include <string>

#include "engine/core/log.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"

namespace tenfold {

int NextLevelIndex(int level) {
    // The upper test is strict, unlike the one in ValidLevelIndex: 9 gives 10, but 10 wraps to 1,
    // while there 10 is still a scene to load.
    return level >= 1 && level < LEVEL_COUNT ? level + 1 : 1;
}

int ValidLevelIndex(int level) {
    return level >= 1 && level <= LEVEL_COUNT ? level : 1;
}

const char* StageCounterKey(Stages stage) {
    switch (stage) {
    case Stages::green:
        return PreConsts::SAVE_LEVEL_GREEN_RED;
    case Stages::candy:
        return PreConsts::SAVE_LEVEL_CANDY;
    case Stages::pull:
        return PreConsts::SAVE_LEVEL_TUG;
    case Stages::glass:
        return PreConsts::SAVE_LEVEL_GLASS;
    case Stages::bomb:
        return PreConsts::SAVE_LEVEL_BOMB;
    case Stages::survival:
        return PreConsts::SAVE_LEVEL_SURVIVAL;
    case Stages::jumping:
        return PreConsts::SAVE_LEVEL_JUMPING;
    case Stages::hideandseek:
        return PreConsts::SAVE_LEVEL_HIDE_AND_SEEK;
    case Stages::marble:
        return PreConsts::SAVE_LEVEL_MARBLE;
    case Stages::paper:
        return PreConsts::SAVE_LEVEL_PAPER;
    }
    // Reached only by a value that matches no case; it shares the green level's key.
    return PreConsts::SAVE_LEVEL_GREEN_RED;
}

static void AddOwnLevel(Stages stage) {
    switch (stage) {
    case Stages::green:
        Prefs::AddSAVELEVELGREENRED(1);
        return;
    case Stages::candy:
        Prefs::AddSAVELEVELCANDY(1);
        return;
    case Stages::pull:
        Prefs::AddSAVELEVELTUG(1);
        return;
    case Stages::glass:
        Prefs::AddSAVELEVELGLASS(1);
        return;
    case Stages::bomb:
        Prefs::AddSAVELEVELBOMB(1);
        return;
    case Stages::survival:
        Prefs::AddSAVELEVELSURVIVAL(1);
        return;
    case Stages::jumping:
        Prefs::AddSAVELEVELJUMPING(1);
        return;
    case Stages::hideandseek:
        Prefs::AddSAVELEVELHIDEANDSEEK(1);
        return;
    case Stages::marble:
        Prefs::AddSAVELEVELMARBEL(1);
        return;
    case Stages::paper:
        Prefs::AddSAVELEVELPAPER(1);
        return;
    }
    // Unlike the key lookup, an unmatched value falls back to no other counter: nothing is added
    // and a warning is logged.
    engine::Log::Warning("level advance: no own counter for minigame " +
                         std::to_string(static_cast<int>(stage)));
}

void AdvanceLevel(Stages stage) {
    AddOwnLevel(stage);
    // The next index follows the stored one, not `stage`. After the tenth level the index returns
    // to 1 while the day goes on, say from 10 to 11.
    Prefs::SetSAVELEVEL(NextLevelIndex(Prefs::SAVELEVEL()));
    Prefs::AddSAVELEVELSHOW(1);
}

} // namespace tenfold
