#pragma once
// A replay: everything that decides a run, in one text file. The build's version, the seed,
// the services file, the device's local time at launch, the settings store and the
// Android-side preferences as the run found them, the run's options (autoplay, levels,
// seconds, scene, the script's text), and every input event as it reached the game, with
// the frame it was applied in. Played again, the recorded input takes the place of all
// other input (the autopilot and the script still run, so their log lines come out the
// same, but what they press goes nowhere), and the run gives the same log.txt and
// analytics.jsonl to the byte.
//
//   tenfold-replay 1
//   version 0.1.0
//   seed 7
//   input 812 down 0 540 960
//   end 2400
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/input/input_event.h"
#include "engine/store/settings_store.h"

namespace tenfold {

struct ReplayInput {
    std::int64_t frame = 0;
    engine::input::InputEvent event;
};

struct Replay {
    std::string version;
    std::uint64_t seed = 0;
    std::string services; // the services file's text; empty: none was given
    engine::text::DateTime localTime;
    std::vector<engine::StoreEntry> store;
    std::optional<std::string> androidPrefs; // the file's text; none: there was no file
    std::string autoplay = "unset";          // win, lose, off or unset
    std::optional<int> levels;
    std::optional<double> seconds;
    std::string scene;
    std::string script;                    // the script file's text; empty: none was given
    int screenWidth = 0, screenHeight = 0; // pixels, as at the first frame; 0: not recorded
    std::vector<ReplayInput> inputs;
    std::optional<std::int64_t> endFrame; // none: the recording stopped before the run ended
};

// Every line but the inputs and the end, which follow as the run goes on.
std::string ReplayHeader(const Replay& replay);
std::string ReplayScreenLine(int widthPixels, int heightPixels);
std::string ReplayInputLine(const ReplayInput& input);
std::string ReplayEndLine(std::int64_t frame);

struct ReplayResult {
    std::optional<Replay> replay;
    std::string error; // "line N: <problem>"
};
ReplayResult ParseReplay(std::string_view text);
ReplayResult LoadReplay(const std::filesystem::path& path);

} // namespace tenfold
