#pragma once
// A text on a canvas. With rich text on (the default), tags are parsed into runs once
// per change; plainText() is what a reader sees, with the tags gone.
#include <string>
#include <vector>

#include "engine/core/text_anchor.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

using engine::TextAnchor;

class Text final : public Graphic {
public:
    // Labels let touches through to what lies under them (the 3D view, or their button),
    // unless a scene asks otherwise.
    Text() { raycastTarget = false; }

    std::string font = "DejaVuSans";
    TextAnchor alignment = TextAnchor::MiddleCenter;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool richText() const { return richText_; }
    void SetRichText(bool on);

    const std::string& plainText() const;
    const std::vector<TextRun>& runs() const;

private:
    void Parse() const;

    std::string text_;
    int fontSize_ = 40;
    bool richText_ = true;
    mutable bool parsed_ = false;
    mutable Color parsedColor_;
    mutable std::vector<TextRun> runs_;
    mutable std::string plain_;
};

} // namespace engine::ui
