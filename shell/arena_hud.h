#pragma once
// The top row of an arena's in-game panel: light plates under the shell's strip holding the
// match clock and a count of who is left.
#include "engine/scene/game_object.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace tenfold {

struct ArenaClock {
    engine::ui::Text* text;
    engine::anim::Animator* flick; // pulses the clock as its time runs out
};

// The clock, centred.
ArenaClock BuildArenaClock(engine::GameObject& panel);

// A gold count beside its caption ("7 ALIVE"), `x` from the centre; returns the count.
engine::ui::Text* BuildArenaCount(engine::GameObject& panel, const char* plateName, const char* countName,
                                  const char* caption, float x);

} // namespace tenfold
