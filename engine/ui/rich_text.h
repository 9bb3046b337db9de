#pragma once
// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (quotes allowed),
// <size=N>, <b> and <i>, each closed by its own </tag>. A tag that does not parse,
// or a closing tag with nothing open, stays in the text as written; an unclosed
// tag runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Runs of equal style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, int baseSize);
std::string PlainText(const std::vector<TextRun>& runs);
// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange", ...), quotes allowed.
std::optional<Color> ParseColor(std::string_view value);

} // namespace engine::ui
