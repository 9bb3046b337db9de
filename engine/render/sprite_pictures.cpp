/*
 * Picks a sprite's picture by splitting its name into lower-case words and testing them in a fixed
 * order. Joystick parts return first without consulting the table, then a surface word returns the
 * default rounded rectangle. Only past those two are the button body, the table's shape and the
 * arrow override filled in, so one name can get both a body and a shape.
 */
#include "engine/render/sprite_pictures.h"

#include <cctype>
#include <string>
#include <vector>

namespace engine::render {

namespace {

// "btnClose_2" -> btn, close; "icon-stars" -> icon, stars.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    auto cut = [&] {
        if (!current.empty()) words.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            cut();
            continue;
        }
        bool upper = std::isupper(c);
        bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        // Only a capital after a small letter cuts, so capitals in a row stay joined: "HUDPanel"
        // gives the single word "hudpanel".
        if (upper && afterLower) cut();
        current += static_cast<char>(std::tolower(c));
    }
    cut();
    return words;
}

// One extra "s" is allowed on the word: "stars" matches "star", but "boxes" does not match "box".
bool Names(const std::string& word, std::string_view key) {
    return word == key ||
           (word.size() == key.size() + 1 && word.back() == 's' && word.compare(0, key.size(), key) == 0);
}

bool Has(const std::vector<std::string>& words, std::string_view key) {
    for (const auto& w : words)
        if (Names(w, key)) return true;
    return false;
}

} // namespace

SpritePicture PictureForSprite(const PictureTable& table, std::string_view spriteName) {
    const auto words = Words(spriteName);
    SpritePicture picture;
    // The stick's parts: a ring to push inside and the knob that follows the finger.
    if (Has(words, "joystick")) {
        picture.shape = Has(words, "handle") || Has(words, "knob") ? FlatShape::Disc : FlatShape::Ring;
        return picture;
    }
    for (std::string_view surface : table.surfaces)
        if (Has(words, surface)) return picture;
    picture.buttonBody = Has(words, "btn") || Has(words, "button");
    for (const PictureWord& w : table.words)
        if (Has(words, w.word)) {
            picture.shape = w.shape;
            break;
        }
    // Runs after the table, so an arrow replaces a shape found there; "left" wins over "up" when a
    // name holds both.
    if (Has(words, "arrow")) {
        picture.shape = FlatShape::Play;
        picture.turnDegrees = Has(words, "left")   ? 180.0f
                              : Has(words, "up")   ? 90.0f
                              : Has(words, "down") ? -90.0f
                                                   : 0.0f;
    }
    return picture;
}

} // namespace engine::render
