/*
 * Describes the UI as one JSON object per line, for each live object that has a rectangle and
 * belongs to a canvas. UIDumpLines gathers the fields, Line formats them and WriteUIDump puts the
 * result in a file.
 */
#include "engine/ui/ui_dump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_covers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"

namespace engine::ui {

namespace {

// Names from the root down, joined by slashes, such as Canvas/Panel/Button.
std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The command line's JSON style: a space after each colon and comma.
std::string Line(const nlohmann::ordered_json& object) {
    std::string out = "{";
    bool first = true;
    for (auto& [key, value] : object.items()) {
        if (!first) out += ", ";
        first = false;
        // Text from scene data may not be valid UTF-8: replace, never throw.
        constexpr auto replace = nlohmann::json::error_handler_t::replace;
        // An indent of -1 keeps each value on one line, and JSON escapes line breaks in text, so
        // one object stays one line.
        out += nlohmann::json(key).dump(-1, ' ', false, replace) + ": " + value.dump(-1, ' ', false, replace);
    }
    return out + "}";
}

} // namespace

std::vector<std::string> UIDumpLines(World& world) {
    std::vector<std::string> lines;
    world.ForEachObject([&](GameObject& go) {
        if (go.IsDestroyed() || !go.GetComponent<RectTransform>() || !go.GetComponentInParent<Canvas>())
            return;
        nlohmann::ordered_json line;
        line["path"] = PathOf(go);
        line["visible"] = IsVisible(go);
        if (auto* text = go.GetComponent<Text>()) line["text"] = text->plainText();
        if (go.GetComponent<Selectable>()) {
            // A control under an ad box cannot be pressed, however ready it is.
            const bool covered = line["visible"].get<bool>() && IsCovered(go);
            line["interactable"] = IsInteractable(go) && !covered;
            if (covered) line["covered"] = true;
        }
        lines.push_back(Line(line));
    });
    return lines;
}

bool WriteUIDump(World& world, const std::filesystem::path& file) {
    // Binary mode keeps line ends as a bare newline on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (auto& line : UIDumpLines(world)) out << line << '\n';
    // Flushing first makes a failed write show in the stream state returned below.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace engine::ui
