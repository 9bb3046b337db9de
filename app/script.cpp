/*
 * Reads a script into a list of timed commands, sorted by time. ParseScript cuts the text into
 * lines, drops what follows "#", skips blank lines and gives the rest to ParseLine, which fills
 * one ScriptCommand or returns the problem. The first problem ends the parse with its line number
 * and no commands, so a script is taken whole or not at all. LoadScript does the same from a file,
 * and UnwiredScriptInput answers touches, the joystick and keys with a log warning only.
 */
#include "app/script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/text_file.h"

namespace tenfold {

namespace {

// The words are views into `s`, not copies; ParseLine relies on that to find where the tap name
// starts.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < s.size()) {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
        if (end > at) out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// Drops "\r" at the end too, so files with Windows line ends parse alike.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<float> Number(std::string_view word) {
    auto v = engine::text::ParseDouble(word);
    // Tested as a double before the conversion to float, so an infinite, NaN or huge value is
    // refused.
    if (!v || !std::isfinite(*v) || std::abs(*v) > 1e7) return std::nullopt;
    return static_cast<float>(*v);
}

// The problem with one line, or empty when `out` was filled.
std::string ParseLine(std::string_view line, ScriptCommand& out) {
    // `line` must hold at least one word, as words[0] is read unchecked; ParseScript skips blank
    // lines. On a problem `out` may be half filled, and the caller drops it.
    auto words = Words(line);
    auto time = engine::text::ParseDouble(words[0]);
    // NaN must be refused here: it is not below 0, and it would break the ordering that the sort
    // in ParseScript needs.
    if (!time || !std::isfinite(*time) || *time < 0) return "the time must be a number of seconds, 0 or more";
    out.time = *time;
    if (words.size() < 2) return "a command must follow the time";
    const std::string_view command = words[1];
    const std::size_t args = words.size() - 2;
    // Reads words[from] and words[from + 1] unchecked, so each caller tests `args` first: "1 touch
    // down 540 960" has `args` 3, and its point starts at words[3].
    auto point = [&](std::size_t from, const char* what) -> std::string {
        auto x = Number(words[from]);
        auto y = Number(words[from + 1]);
        if (!x || !y) return std::string(what) + " needs two numbers";
        out.values = {*x, *y};
        out.hasPoint = true;
        return {};
    };
    // In "2 tap Play Button" the command starts at offset 2 and is 3 long, so the rest starts at 5
    // and trims to "Play Button".
    if (command == "tap") {
        // The rest of the line is the name: object names may hold spaces.
        std::string_view rest =
            Trim(line.substr(static_cast<std::size_t>(command.data() + command.size() - line.data())));
        if (rest.empty()) return "tap needs the name of an element";
        out.kind = ScriptCommandKind::Tap;
        out.target = std::string(rest);
        return {};
    }
    if (command == "joystick") {
        if (args != 2) return "joystick needs x and y";
        out.kind = ScriptCommandKind::Joystick;
        if (auto e = point(2, "joystick"); !e.empty()) return e;
        if (std::abs(out.values.x) > 1 || std::abs(out.values.y) > 1)
            return "joystick x and y lie between -1 and 1";
        return {};
    }
    if (command == "touch") {
        if (args < 1) return "touch needs down, move or up";
        const std::string_view phase = words[2];
        if (phase == "down" || phase == "move") {
            out.kind = phase == "down" ? ScriptCommandKind::TouchDown : ScriptCommandKind::TouchMove;
            if (args != 3) return "touch " + std::string(phase) + " needs x and y";
            return point(3, "touch");
        }
        if (phase == "up") {
            out.kind = ScriptCommandKind::TouchUp;
            // Without a point hasPoint is not set here, which tells it apart from an up at 0, 0.
            if (args == 1) return {};
            if (args != 3) return "touch up takes no point or x and y";
            return point(3, "touch");
        }
        return "touch needs down, move or up";
    }
    if (command == "key") {
        if (args != 1) return "key needs one key name";
        out.kind = ScriptCommandKind::Key;
        out.target = std::string(words[2]);
        return {};
    }
    const std::pair<std::string_view, ScriptCommandKind> bare[] = {{"pause", ScriptCommandKind::Pause},
                                                                   {"resume", ScriptCommandKind::Resume},
                                                                   {"quit", ScriptCommandKind::Quit}};
    for (auto& [name, kind] : bare) {
        if (command != name) continue;
        if (args != 0) return std::string(name) + " takes nothing after it";
        out.kind = kind;
        return {};
    }
    return "unknown command " + engine::text::Quoted(command);
}

} // namespace

ScriptResult ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    std::size_t at = 0;
    // `<=` lets the text after the last newline count as a line, even when empty; `at` then
    // becomes size + 1 and the loop ends.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        std::string_view line = raw.substr(0, raw.find('#'));
        line = Trim(line);
        if (line.empty()) continue;
        ScriptCommand command;
        // Blank and comment lines are counted too, so the number matches the file.
        command.line = number;
        command.text = std::string(Trim(raw));
        if (std::string problem = ParseLine(line, command); !problem.empty())
            return {std::nullopt, "line " + std::to_string(number) + ": " + problem + ": " +
                                      engine::text::Quoted(command.text)};
        commands.push_back(std::move(command));
    }
    // Lines run in time order; lines with the same time in the order written.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return {std::move(commands), {}};
}

ScriptResult LoadScript(const std::filesystem::path& path) {
    engine::TextFile file = engine::ReadTextFile(path);
    if (!file.text) return {std::nullopt, std::move(file.error)};
    return ParseScript(*file.text);
}

void UnwiredScriptInput::Touch(ScriptTouch, engine::Vector2) {
    engine::Log::Warning("script: touch input is not wired to the game yet");
}
void UnwiredScriptInput::Joystick(float, float) {
    engine::Log::Warning("script: the joystick is not wired to the game yet");
}
void UnwiredScriptInput::Key(std::string_view) {
    engine::Log::Warning("script: keys are not wired to the game yet");
}

} // namespace tenfold
