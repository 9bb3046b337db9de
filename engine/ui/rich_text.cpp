/*
 * Turns marked-up text into a list of styled runs. Parser walks the source once: a tag that Tag
 * accepts changes the open-style state and vanishes, while every other byte goes through Append,
 * which gives it the style in force at that moment. Colours and sizes are stacks and bold and
 * italic are counters, each closed on its own, so tags may overlap without nesting properly.
 * ParseColor serves the colour tags and is public as well.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/core/text.h"

namespace engine::ui {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names must be lower case here, since ParseColor lowers its input before comparing.
constexpr std::array<NamedColor, 22> COLOR_NAMES{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},
}};

// Relies on ParseColor to limit the length: eight digits just fill a 32-bit value.
std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned value = 0;
    for (char ch : digits) {
        const int c = std::tolower(static_cast<unsigned char>(ch));
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(nibble);
    }
    return value;
}

// Strips one matching pair; a lone quote or a mismatched pair comes back unchanged.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Style {
    Color color;
    int size;
    int bold = 0;
    int italic = 0;
};

class Parser {
public:
    Parser(Color color, int size) { base_ = {color, size}; }

    // Empties runs_ by moving it out, so a Parser is good for one call.
    std::vector<TextRun> Run(std::string_view s) {
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '<') {
                const std::size_t close = s.find('>', i + 1);
                // A refused tag costs only its '<', which becomes text; scanning resumes at the
                // next byte, so a real tag that follows a stray '<' is still found.
                if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(s[i]);
            ++i;
        }
        return std::move(runs_);
    }

private:
    Style Current() const {
        Style st = base_;
        if (!colors_.empty()) st.color = colors_.back();
        if (!sizes_.empty()) st.size = sizes_.back();
        st.bold = bold_;
        st.italic = italic_;
        return st;
    }

    void Append(char ch) {
        const Style st = Current();
        TextRun want{{}, st.color, st.size, st.bold > 0, st.italic > 0};
        // A run opens only when a byte needs it, so a pair of tags with nothing between leaves no
        // empty run and does not split its neighbours.
        if (runs_.empty() || !SameStyle(runs_.back(), want)) runs_.push_back(std::move(want));
        runs_.back().text.push_back(ch);
    }

    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    }

    // True when the tag was understood and applied.
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        if (tag == "i") return ++italic_, true;
        // Counting keeps the outer bold alive after an inner one closes; at zero the closing tag
        // is refused and stays as text.
        if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
        if (tag == "/i") return italic_ > 0 ? (--italic_, true) : false;
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            auto c = ParseColor(tag.substr(6));
            if (!c) return false;
            colors_.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            auto n = text::ParseInt(Unquote(tag.substr(5)));
            // A size of zero or less refuses the tag, leaving it visible in the text.
            if (!n || *n <= 0) return false;
            sizes_.push_back(*n);
            return true;
        }
        return false;
    }

    template <class T> static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    Style base_{};
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    int bold_ = 0, italic_ = 0;
    std::vector<TextRun> runs_;
};

} // namespace

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.starts_with('#')) {
        auto digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        auto hex = ParseHex(digits);
        if (!hex) return std::nullopt;
        if (digits.size() == 6) return Color::Hex(*hex);
        // With eight digits the low byte is alpha: FF000080 gives colour FF0000 and alpha 128/255,
        // about 0.5.
        return Color::Hex(*hex >> 8, static_cast<float>(*hex & 0xFF) / 255.0f);
    }
    std::string lower(value);
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (auto& named : COLOR_NAMES)
        if (named.name == lower) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, int baseSize) {
    return Parser(baseColor, baseSize).Run(source);
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) out += r.text;
    return out;
}

} // namespace engine::ui
