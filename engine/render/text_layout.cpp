/*
 * Turns styled runs into positioned draw commands, measuring in layout units through a rasterizer
 * that works in pixels. Runs are split into words, spaces and line breaks, which are placed into
 * lines whose x positions start at zero. Only when all lines are known can their total height fix
 * the top of the block, and a last pass then moves each part into the box. Here y grows upwards,
 * so lines are laid from the top by subtracting.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

// Rounds to a whole pixel size of at least 1, so a size of 0.3 at one pixel per unit still gives
// 1. Measurements are taken at that rounded size and then divided back into units.
TextStyle TextMeasure::Style(float size, bool bold) const {
    return {std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit_))), bold};
}

float TextMeasure::Width(std::string_view text, float size, bool bold) const {
    return rasterizer_.Width(text, Style(size, bold)) / pixelsPerUnit_;
}

float TextMeasure::Ascent(float size, bool bold) const {
    return rasterizer_.Metrics(Style(size, bold)).ascent / pixelsPerUnit_;
}

float TextMeasure::LineHeight(float size, bool bold) const {
    return rasterizer_.Metrics(Style(size, bold)).lineSkip / pixelsPerUnit_;
}

namespace {

// A word (or the spaces after it) of one run; pieces never cross a run or a line break.
struct Piece {
    std::size_t run;
    std::string text;
    bool space = false;
    bool newline = false;
};

// "Hi  you" gives "Hi", two spaces as one piece, and "you". Only ' ' counts as a space, so a tab
// stays inside its word. A word spread over two runs becomes two pieces, and a wrap may fall
// between them.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                pieces.push_back({r, "", false, true});
                ++i;
                continue;
            }
            bool space = t[i] == ' ';
            std::size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            pieces.push_back({r, t.substr(i, j - i), space, false});
            i = j;
        }
    }
    return pieces;
}

struct Line {
    std::vector<TextDrawCommand> parts;
    float width = 0;
    float ascent = 0;
    float height = 0;
};

} // namespace

std::vector<TextDrawCommand> LayoutText(const std::vector<TextRun>& runs, const TextBox& box,
                                        const TextLayoutOptions& options, const TextMeasure& measure) {
    std::vector<Line> lines(1);
    auto place = [&](const Piece& p) {
        const TextRun& run = runs[p.run];
        Line& line = lines.back();
        float w = measure.Width(p.text, run.size, run.bold);
        line.ascent = std::max(line.ascent, measure.Ascent(run.size, run.bold));
        line.height = std::max(line.height, measure.LineHeight(run.size, run.bold));
        // Neighbours of the same run merge into one texture.
        if (!line.parts.empty() && line.parts.back().color == run.color &&
            line.parts.back().size == run.size && line.parts.back().bold == run.bold) {
            // The joined text is measured afresh because its width need not equal the sum of its
            // pieces. Style alone is compared, so separate runs of equal colour, size and weight
            // merge too.
            line.parts.back().text += p.text;
            line.parts.back().width = measure.Width(line.parts.back().text, run.size, run.bold);
            line.width = line.parts.back().x + line.parts.back().width;
            return;
        }
        line.parts.push_back(
            {p.text, run.size, run.bold, run.color, line.width, 0, w, measure.Ascent(run.size, run.bold)});
        line.width += w;
    };
    // Gives a line without text the height of the run that holds its break, so blank lines still
    // take up room.
    auto emptyLineHeight = [&](std::size_t run) {
        const TextRun& r = runs[std::min(run, runs.size() - 1)];
        return measure.LineHeight(r.size, r.bold);
    };
    // Drops parts made only of spaces, then shortens the last one left, so that unseen spaces do
    // not shift centred or right-aligned text. Ascent and height keep what the dropped parts gave
    // them.
    auto trimTrailingSpace = [&](Line& line) {
        while (!line.parts.empty()) {
            TextDrawCommand& last = line.parts.back();
            std::size_t end = last.text.find_last_not_of(' ');
            if (end == std::string::npos) {
                line.parts.pop_back();
            } else {
                if (end + 1 < last.text.size()) {
                    last.text.resize(end + 1);
                    last.width = measure.Width(last.text, last.size, last.bold);
                }
                break;
            }
        }
        line.width = line.parts.empty() ? 0 : line.parts.back().x + line.parts.back().width;
    };

    std::vector<Piece> pieces = Split(runs);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.newline) {
            if (lines.back().height == 0) lines.back().height = emptyLineHeight(p.run);
            trimTrailingSpace(lines.back());
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        if (p.space && line.parts.empty() && lines.size() > 1 && !pieces[i - 1].newline) continue; // wrapped
        // In a box 100 wide, a line at 60 and a word of 45 make 105, so the word wraps. The 0.01
        // absorbs float rounding when the text fits exactly. Spaces never wrap and may run past
        // the edge until trimmed.
        float w = measure.Width(p.text, runs[p.run].size, runs[p.run].bold);
        // A word that does not fit starts a new line; one longer than the box overflows.
        if (options.wrap && !p.space && !line.parts.empty() && line.width + w > box.width + 0.01f) {
            trimTrailingSpace(line);
            // Growing the vector can leave `line` dangling, so place looks up lines.back() itself.
            lines.emplace_back();
        }
        place(p);
    }
    // Text ending in a line break has an empty last line, which gets its height here. The check
    // for no runs keeps runs.size() - 1 from wrapping around.
    if (lines.back().height == 0 && !runs.empty()) lines.back().height = emptyLineHeight(runs.size() - 1);
    trimTrailingSpace(lines.back());

    float spacing = options.lineSpacing > 0 ? options.lineSpacing : 1.0f;
    float total = 0;
    // Spacing scales every line, the last included, so it also affects middle and bottom
    // alignment.
    for (const Line& l : lines) total += l.height * spacing;
    // With bottom 0, height 100 and a total of 40, Middle gives a top of 70, leaving 30 free above
    // and below. A total above the box height overflows at both ends.
    float top = box.bottom + box.height;
    if (options.vertical == VerticalAlign::Middle)
        top = box.bottom + (box.height + total) / 2;
    else if (options.vertical == VerticalAlign::Bottom)
        top = box.bottom + total;

    std::vector<TextDrawCommand> out;
    float y = top;
    for (Line& l : lines) {
        // Each line's tallest ascent hangs from the line's top.
        float baseline = y - (l.ascent > 0 ? l.ascent : l.height);
        // Goes negative when a line is wider than the box: centred text then spills over both
        // sides, right-aligned text over the left.
        float offset = 0;
        if (options.horizontal == HorizontalAlign::Center)
            offset = (box.width - l.width) / 2;
        else if (options.horizontal == HorizontalAlign::Right)
            offset = box.width - l.width;
        for (TextDrawCommand& c : l.parts) {
            if (c.text.empty()) continue;
            c.x += box.left + offset;
            c.baseline = baseline;
            out.push_back(std::move(c));
        }
        y -= l.height * spacing;
    }
    return out;
}

} // namespace engine::render
