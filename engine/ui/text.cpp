/*
 * Holds a label's source text and settings and parses them lazily: setters only clear parsed_, and
 * the getters call Parse, which rebuilds runs_ and plain_ together.
 */
#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::ui {

void Text::SetText(std::string value) {
    text_ = std::move(value);
    parsed_ = false;
}

void Text::SetFontSize(int size) {
    // A refused size keeps the old one.
    if (size <= 0) {
        Log::Warning("Text " + gameObject().name() + ": font size must be above 0, not " +
                     std::to_string(size));
        return;
    }
    fontSize_ = size;
    parsed_ = false;
}

void Text::SetRichText(bool on) {
    richText_ = on;
    parsed_ = false;
}

void Text::Parse() const {
    // Runs carry the base colour, so a colour change re-parses too.
    if (parsed_ && parsedColor_ == color()) return;
    // With rich text off, the whole text becomes one run, tags included; empty text gives no runs.
    if (richText_)
        runs_ = ParseRichText(text_, color(), fontSize_);
    else
        runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, color(), fontSize_}};
    plain_ = PlainText(runs_);
    parsedColor_ = color();
    parsed_ = true;
}

const std::string& Text::plainText() const {
    Parse();
    return plain_;
}

const std::vector<TextRun>& Text::runs() const {
    Parse();
    return runs_;
}

} // namespace engine::ui
