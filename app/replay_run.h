#pragma once
// Recording a run into a replay file as it goes, and playing a replay back in a session.
#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "app/replay.h"

namespace tenfold {

// Writes `header` (the store as the session found it and the device's local time filled in)
// into `file` now, then every input as it reaches the game, and the end. False, with a
// reason, when the file cannot be written.
bool RecordRun(GameSession& session, const std::filesystem::path& file, Replay header, std::string& error);

// The replay's input takes the place of all other input, frame by frame; the run ends at the
// recorded end.
void PlayReplay(GameSession& session, Replay replay);

} // namespace tenfold
