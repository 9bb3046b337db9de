#include "engine/render/sprite_pictures.h"

#include <cctype>
#include <string>
#include <vector>

namespace engine::render {

namespace {

struct Word {
    std::string_view word;
    FlatShape shape;
};

// Checked in order: the first word listed that the name holds decides.
constexpr Word WORDS[] = {
    {"coin", FlatShape::Coin},
    {"money", FlatShape::Coin},
    {"gold", FlatShape::Coin},
    {"star", FlatShape::Star},
    {"gift", FlatShape::Gift},
    {"present", FlatShape::Gift},
    {"daily", FlatShape::Gift},
    {"heart", FlatShape::Heart},
    {"rate", FlatShape::Heart},
    {"close", FlatShape::Cross},
    {"cross", FlatShape::Cross},
    {"crossed", FlatShape::Cross},
    {"mute", FlatShape::Cross},
    {"exit", FlatShape::Cross},
    {"check", FlatShape::Check},
    {"tick", FlatShape::Check},
    {"lock", FlatShape::Lock},
    {"video", FlatShape::Video},
    {"ad", FlatShape::Video},
    {"rewarded", FlatShape::Video},
    {"setting", FlatShape::Gear},
    {"gear", FlatShape::Gear},
    {"option", FlatShape::Gear},
    {"spin", FlatShape::Wheel},
    {"wheel", FlatShape::Wheel},
    {"shop", FlatShape::Bag},
    {"store", FlatShape::Bag},
    {"music", FlatShape::Note},
    {"sound", FlatShape::Speaker},
    {"audio", FlatShape::Speaker},
    {"skip", FlatShape::Skip},
    {"retry", FlatShape::Retry},
    {"replay", FlatShape::Retry},
    {"restart", FlatShape::Retry},
    {"wait", FlatShape::Ring},
    {"spinner", FlatShape::Ring},
    {"play", FlatShape::Play},
    {"arrow", FlatShape::Play},
    {"glow", FlatShape::Glow},
    {"shine", FlatShape::Glow},
    {"ring", FlatShape::Ring},
    {"outline", FlatShape::Ring},
    {"handle", FlatShape::Disc},
    {"knob", FlatShape::Disc},
    {"joystick", FlatShape::Ring},
    {"circle", FlatShape::Disc},
    {"dot", FlatShape::Disc},
    {"ball", FlatShape::Disc},
    {"shield", FlatShape::Shield},
    {"speed", FlatShape::Bolt},
    {"flash", FlatShape::Bolt},
    {"extratime", FlatShape::Clock},
    {"slowdown", FlatShape::Clock},
    {"time", FlatShape::Clock},
    {"clock", FlatShape::Clock},
    {"show", FlatShape::Eye},
    {"showpath", FlatShape::Eye},
    {"eye", FlatShape::Eye},
    {"freeze", FlatShape::Snowflake},
    {"ice", FlatShape::Snowflake},
    {"revive", FlatShape::Heart},
    {"marble", FlatShape::Disc},
    {"blackhole", FlatShape::Ring},
    // Any other power-up is a star.
    {"booster", FlatShape::Star},
};

// "btnClose_2" -> btn, close; "icon-coins" -> icon, coins.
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
        if (upper && afterLower) cut();
        current += static_cast<char>(std::tolower(c));
    }
    cut();
    return words;
}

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

// Names of surfaces that other things sit on: never a picture, whatever else they say.
constexpr std::string_view SURFACES[] = {"panel", "bg",  "background", "frame",
                                         "bar",   "box", "board",      "popup"};

SpritePicture PictureForSprite(std::string_view spriteName) {
    const auto words = Words(spriteName);
    SpritePicture picture;
    // The stick's parts: a ring to push inside and the knob that follows the finger.
    if (Has(words, "joystick")) {
        picture.shape = Has(words, "handle") || Has(words, "knob") ? FlatShape::Disc : FlatShape::Ring;
        return picture;
    }
    for (auto surface : SURFACES)
        if (Has(words, surface)) return picture;
    picture.buttonBody = Has(words, "btn") || Has(words, "button");
    for (const Word& w : WORDS)
        if (Has(words, w.word)) {
            picture.shape = w.shape;
            break;
        }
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
