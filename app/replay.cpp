/*
 * Writes and reads the text form of a recorded run, one item per line, each starting with a word
 * that says what it is. ReplayHeader gives the settings known at the start; the input, screen and
 * end lines are made one at a time, so they can be added as the run goes on. ParseReplay goes the
 * other way, handing each line to ParseLine, which uses a Reader to take words, numbers and quoted
 * texts from left to right. A problem travels back as a text, empty when all is well, and the
 * first one rejects the whole replay.
 */
#include "app/replay.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/text_file.h"

namespace tenfold {

namespace {

using engine::input::InputEvent;
using engine::input::InputEventKind;

// Must be the first line that is not blank, matched in full. ReplayHeader writes it and
// ParseReplay checks it, so a change here makes earlier recordings unreadable.
constexpr std::string_view MAGIC = "tenfold-replay 1";

// JSON escaping turns a line break inside the text into \n, so a script or services text of many
// lines still fits on one line of the replay. Reader::Quoted undoes it.
std::string Quote(std::string_view s) {
    return nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Shortest text that reads back as the same number.
template <class T> std::string Exact(T v) {
    // The buffer has ample room for the shortest form of a float or double. A float 0.1 is written
    // as 0.1 and must be read back as a float to give the same bits, which is why the readers
    // below ask for the type that was written.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string Point(engine::Vector2 v) {
    return Exact(v.x) + " " + Exact(v.y);
}

// Reads one line's words: plain words, or a JSON string where one is expected.
class Reader {
public:
    // Holds a view, not a copy, so the line's text must outlive the reader. Each read takes its
    // part off the front, which makes the order of the calls the order of the fields.
    explicit Reader(std::string_view rest) : rest_(rest) {}
    std::optional<std::string_view> Word() {
        Skip();
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = rest_.find(' ');
        std::string_view word = rest_.substr(0, end);
        // The space that ends a word stays in place and is skipped by the next read. The last word
        // has none, so the rest becomes empty.
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
        return word;
    }
    template <class T> std::optional<T> Number() {
        auto word = Word();
        if (!word) return std::nullopt;
        T v{};
        auto [end, ec] = std::from_chars(word->data(), word->data() + word->size(), v);
        // The number must fill the whole word: "12x" is refused, and so is "-1" for an unsigned
        // type or a value too large for T. The word is used up even then, so a caller cannot try
        // it again as another type.
        if (ec != std::errc() || end != word->data() + word->size()) return std::nullopt;
        return v;
    }
    std::optional<std::string> Quoted() {
        Skip();
        if (rest_.empty() || rest_.front() != '"') return std::nullopt;
        // The closing quote is the first one not escaped.
        std::size_t at = 1;
        // Starts behind the opening quote and steps over the character after each backslash. In
        // "a\"b" the quote at index 3 is skipped with its backslash at 2, and the one at 5 ends
        // the text, so six characters go to the JSON parser.
        for (; at < rest_.size(); ++at) {
            if (rest_[at] == '\\') {
                ++at;
                continue;
            }
            if (rest_[at] == '"') break;
        }
        // No closing quote before the end of the line; nothing has been taken off yet.
        if (at >= rest_.size()) return std::nullopt;
        // Parsing without exceptions gives a discarded value for a bad escape. That is no string,
        // so the check below covers it.
        auto parsed = nlohmann::json::parse(rest_.substr(0, at + 1), nullptr, false);
        rest_.remove_prefix(at + 1);
        if (!parsed.is_string()) return std::nullopt;
        return parsed.get<std::string>();
    }
    bool AtEnd() {
        Skip();
        return rest_.empty();
    }

private:
    void Skip() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    }
    std::string_view rest_;
};

std::optional<engine::Vector2> ReadPoint(Reader& r) {
    // Both numbers are read before either is tested, so a failed point may already have used up
    // two words.
    auto x = r.Number<float>();
    auto y = r.Number<float>();
    if (!x || !y) return std::nullopt;
    return engine::Vector2{*x, *y};
}

// The problem with an input line's event, or empty when `out` was filled.
std::string ParseEvent(Reader& r, InputEvent& out) {
    auto kind = r.Word();
    if (!kind) return "an input needs its kind";
    if (*kind == "down" || *kind == "move" || *kind == "up") {
        auto id = r.Number<int>();
        if (!id) return "a pointer input needs its pointer id";
        // A release may come without a place. "up 0" is such a release, "up 0 12 30" has one at
        // 12, 30. Only the end of the line tells them apart, so this test must come before the
        // point is read.
        if (*kind == "up" && r.AtEnd()) {
            out = InputEvent::PointerUpInPlace(*id);
            return {};
        }
        auto at = ReadPoint(r);
        if (!at) return "a pointer input needs x and y";
        out = *kind == "down"   ? InputEvent::PointerDown(*at, *id)
              : *kind == "move" ? InputEvent::PointerMove(*at, *id)
                                : InputEvent::PointerUp(*at, *id);
        return {};
    }
    if (*kind == "keydown" || *kind == "keyup") {
        auto key = r.Quoted();
        if (!key) return "a key input needs the key's name in quotes";
        out = *kind == "keydown" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
        return {};
    }
    if (*kind == "joystick") {
        auto axis = r.Quoted();
        // The point is only read when the axis was, so one test of `value` covers both, and the
        // axis can be used below without a test of its own.
        auto value = axis ? ReadPoint(r) : std::nullopt;
        if (!value) return "a joystick input needs the axis in quotes, then x and y";
        out = InputEvent::Joystick(*axis, *value);
        return {};
    }
    return "unknown input " + std::string(*kind);
}

// The problem with one line, or empty when `replay` took it.
std::string ParseLine(std::string_view line, Replay& replay) {
    // A line of a single word has no space: the word is then the whole line and the reader starts
    // out empty, so each kind reports its own missing value.
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    Reader r(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
    // Shared by the kinds that hold one quoted text. `into` is only written on success, and the
    // message names the line's own word.
    auto quoted = [&](std::string& into) -> std::string {
        auto text = r.Quoted();
        if (!text) return std::string(word) + " needs a quoted text";
        into = *text;
        return {};
    };
    if (word == "version") {
        auto v = r.Word();
        if (!v) return "version needs a value";
        // Written and read without quotes, so a version may not contain a space.
        replay.version = std::string(*v);
        return {};
    }
    if (word == "seed") {
        auto v = r.Number<std::uint64_t>();
        if (!v) return "seed needs a whole number";
        replay.seed = *v;
        return {};
    }
    if (word == "services") return quoted(replay.services);
    if (word == "script") return quoted(replay.script);
    if (word == "scene") return quoted(replay.scene);
    if (word == "android-prefs") {
        std::string text;
        if (auto e = quoted(text); !e.empty()) return e;
        // Set even when the quoted text is empty, so an empty preferences file stays different
        // from none at all.
        replay.androidPrefs = text;
        return {};
    }
    if (word == "local-time") {
        engine::text::DateTime& t = replay.localTime;
        // The order of the fields must match the one ReplayHeader writes. A missing number leaves
        // the earlier fields changed, which does no harm because ParseReplay then gives back no
        // replay at all.
        for (int* field : {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second}) {
            auto v = r.Number<int>();
            if (!v) return "local-time needs year, month, day, hour, minute and second";
            *field = *v;
        }
        return {};
    }
    if (word == "autoplay") {
        auto v = r.Word();
        if (!v || (*v != "win" && *v != "lose" && *v != "off" && *v != "unset"))
            return "autoplay is win, lose, off or unset";
        replay.autoplay = std::string(*v);
        return {};
    }
    if (word == "levels") {
        auto v = r.Number<int>();
        if (!v || *v < 1) return "levels needs a whole number, 1 or more";
        replay.levels = *v;
        return {};
    }
    if (word == "seconds") {
        auto v = r.Number<double>();
        if (!v || *v < 0) return "seconds needs a number, 0 or more";
        replay.seconds = *v;
        return {};
    }
    if (word == "store") {
        auto key = r.Quoted();
        // The type is only read once the key was, so a missing type stands for either failure and
        // the key can be used freely afterwards.
        auto type = key ? r.Word() : std::nullopt;
        if (!type) return "store needs the key in quotes and a type";
        // The type word decides how the value is read, and the type stored is the one that was
        // written: 3 as an int and 3 as a float stay two different values.
        if (*type == "int") {
            auto v = r.Number<int>();
            if (!v) return "an int store value needs a whole number";
            replay.store.push_back({*key, *v});
        } else if (*type == "float") {
            auto v = r.Number<float>();
            if (!v) return "a float store value needs a number";
            replay.store.push_back({*key, *v});
        } else if (*type == "string") {
            auto v = r.Quoted();
            if (!v) return "a string store value needs a quoted text";
            replay.store.push_back({*key, *v});
        } else {
            return "a store value is int, float or string";
        }
        return {};
    }
    if (word == "input") {
        ReplayInput input;
        auto frame = r.Number<std::int64_t>();
        if (!frame || *frame < 0) return "input needs its frame";
        input.frame = *frame;
        if (auto e = ParseEvent(r, input.event); !e.empty()) return e;
        // Equal frames are allowed, since several inputs can fall in one frame, and they keep the
        // order of the file. Frames 5, 5, 7 pass; 7, 5 is refused. Readers of the list can
        // therefore walk it once from front to back.
        if (!replay.inputs.empty() && replay.inputs.back().frame > input.frame)
            return "inputs go in the order of their frames";
        replay.inputs.push_back(std::move(input));
        return {};
    }
    if (word == "screen") {
        // Both numbers are read before the test, and neither field is touched unless both are at
        // least 1.
        auto w = r.Number<int>();
        auto h = r.Number<int>();
        if (!w || !h || *w < 1 || *h < 1) return "screen needs its width and height in pixels";
        replay.screenWidth = *w;
        replay.screenHeight = *h;
        return {};
    }
    if (word == "end") {
        auto v = r.Number<std::int64_t>();
        if (!v) return "end needs the frame";
        replay.endFrame = *v;
        return {};
    }
    return "unknown line " + Quote(word);
}

} // namespace

// Optional items are left out when they are not set, and parsing then keeps the defaults of Replay
// for them. The version is written even when empty, though a replay without one cannot be read
// back.
std::string ReplayHeader(const Replay& replay) {
    std::string out = std::string(MAGIC) + "\n";
    out += "version " + replay.version + "\n";
    out += "seed " + std::to_string(replay.seed) + "\n";
    if (!replay.services.empty()) out += "services " + Quote(replay.services) + "\n";
    const engine::text::DateTime& t = replay.localTime;
    out += "local-time " + std::to_string(t.year) + " " + std::to_string(t.month) + " " +
           std::to_string(t.day) + " " + std::to_string(t.hour) + " " + std::to_string(t.minute) + " " +
           std::to_string(t.second) + "\n";
    for (const engine::StoreEntry& e : replay.store) {
        out += "store " + Quote(e.key);
        // An entry holds one of the three types, so just one of these tests adds the type and its
        // value. The type names must stay the ones ParseLine knows.
        if (auto* i = std::get_if<int>(&e.value)) out += " int " + std::to_string(*i);
        if (auto* f = std::get_if<float>(&e.value)) out += " float " + Exact(*f);
        if (auto* s = std::get_if<std::string>(&e.value)) out += " string " + Quote(*s);
        out += "\n";
    }
    // Tested for being set, not for being empty, unlike services, scene and script, where an empty
    // text means there is nothing to write.
    if (replay.androidPrefs) out += "android-prefs " + Quote(*replay.androidPrefs) + "\n";
    out += "autoplay " + replay.autoplay + "\n";
    if (replay.levels) out += "levels " + std::to_string(*replay.levels) + "\n";
    if (replay.seconds) out += "seconds " + Exact(*replay.seconds) + "\n";
    if (!replay.scene.empty()) out += "scene " + Quote(replay.scene) + "\n";
    if (!replay.script.empty()) out += "script " + Quote(replay.script) + "\n";
    return out;
}

// Gives one complete line with its line break, in the field order ParseEvent reads. Inputs must be
// written in the order of their frames, or the parser will refuse the file.
std::string ReplayInputLine(const ReplayInput& input) {
    const InputEvent& e = input.event;
    std::string out = "input " + std::to_string(input.frame) + " ";
    const std::string id = std::to_string(e.pointerId);
    switch (e.kind) {
    case InputEventKind::PointerDown:
        return out + "down " + id + " " + Point(e.position) + "\n";
    case InputEventKind::PointerMove:
        return out + "move " + id + " " + Point(e.position) + "\n";
    case InputEventKind::PointerUp:
        // The position is left out when the event has none, so the short form comes back as a
        // release in place and not as one at 0, 0.
        return out + "up " + id + (e.hasPosition ? " " + Point(e.position) : std::string()) + "\n";
    case InputEventKind::KeyDown:
        return out + "keydown " + Quote(e.name) + "\n";
    case InputEventKind::KeyUp:
        return out + "keyup " + Quote(e.name) + "\n";
    case InputEventKind::Joystick:
        return out + "joystick " + Quote(e.name) + " " + Point(e.value) + "\n";
    }
    // Reached only for a kind outside the cases above.
    return out + "\n";
}

std::string ReplayScreenLine(int widthPixels, int heightPixels) {
    return "screen " + std::to_string(widthPixels) + " " + std::to_string(heightPixels) + "\n";
}

std::string ReplayEndLine(std::int64_t frame) {
    return "end " + std::to_string(frame) + "\n";
}

ReplayResult ParseReplay(std::string_view text) {
    Replay replay;
    int number = 0;
    std::size_t at = 0;
    bool sawMagic = false;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its line break. The position then moves one past the end, which
        // also ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Takes files with Windows line ends. Otherwise the first line would not match, and the
        // last number of a line would carry a stray character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!sawMagic) {
            if (line != MAGIC)
                return {std::nullopt, "line 1: not a replay (it must begin \"tenfold-replay 1\")"};
            sawMagic = true;
            continue;
        }
        if (std::string problem = ParseLine(line, replay); !problem.empty())
            return {std::nullopt, "line " + std::to_string(number) + ": " + problem};
    }
    // Also the answer for a text of nothing but blank lines.
    if (!sawMagic) return {std::nullopt, "the file is empty"};
    // The version is the one item that must be there. A missing end line is no error, so a
    // recording that stopped early can still be read up to its last whole line.
    if (replay.version.empty()) return {std::nullopt, "the replay does not say the version that recorded it"};
    return {std::move(replay), {}};
}

ReplayResult LoadReplay(const std::filesystem::path& path) {
    engine::TextFile file = engine::ReadTextFile(path);
    // A file that cannot be read gives the reader's own message, without a line number. The text
    // is only looked at once it is known to be there.
    if (!file.text) return {std::nullopt, std::move(file.error)};
    return ParseReplay(*file.text);
}

} // namespace tenfold
