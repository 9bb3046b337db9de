#pragma once
// Scripted input: one command a line, each starting with the unscaled game time in
// seconds at which it runs; "#" starts a comment.
//   13.0 tap TapToStartButton     17.5 joystick 0 1      30.0 touch down 540 1200
//   30.5 touch move 600 1100      31.0 touch up          40.0 key P
//   45.0 pause                    47.0 resume            60.0 quit
// The whole file is read and checked before the run starts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tenfold {

enum class ScriptCommandKind { Tap, Joystick, TouchDown, TouchMove, TouchUp, Key, Pause, Resume, Quit };
enum class ScriptTouch { Down, Move, Up };

struct ScriptCommand {
    double time = 0; // unscaled seconds since launch
    ScriptCommandKind kind = ScriptCommandKind::Quit;
    std::string target;     // tap: a name or a path of names; key: the key
    engine::Vector2 values; // joystick x y; touch pixels of the 1080x1920 canvas
    bool hasPoint = false;  // touch up may name its point
    int line = 0;
    std::string text; // the line as written, for messages
};

struct ScriptResult {
    std::optional<std::vector<ScriptCommand>> commands; // in the order they run
    std::string error;                                  // "line N: <problem>: <the line>"
};

ScriptResult ParseScript(std::string_view text);
ScriptResult LoadScript(const std::filesystem::path& path);

// Where the input commands go. The UI and input layers provide the real one; this
// interface keeps the runner independent of them.
class ScriptInput {
public:
    virtual ~ScriptInput() = default;
    // Presses and releases on the centre of the visible, interactable element whose object
    // is named `path` (or matches the path of names from its end). False when there is none.
    virtual bool Tap(std::string_view path) = 0;
    virtual void Touch(ScriptTouch phase, engine::Vector2 canvasPixels) = 0;
    virtual void Joystick(float x, float y) = 0;
    virtual void Key(std::string_view key) = 0;
};

// Until the UI and input are wired in: nothing to tap, input goes nowhere (logged).
class UnwiredScriptInput final : public ScriptInput {
public:
    bool Tap(std::string_view) override { return false; }
    void Touch(ScriptTouch, engine::Vector2) override;
    void Joystick(float, float) override;
    void Key(std::string_view) override;
};

} // namespace tenfold
