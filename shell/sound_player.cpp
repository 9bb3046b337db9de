/*
 * Defines the shared `current` reference, which starts out empty.
 */
#include "shell/sound_player.h"

namespace tenfold {

engine::Weak<SoundPlayer> SoundPlayer::current;

} // namespace tenfold
