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
    {"coin", FlatShape::Coin},      {"money", FlatShape::Coin},   {"gold", FlatShape::Coin},
    {"star", FlatShape::Star},      {"gift", FlatShape::Gift},    {"present", FlatShape::Gift},
    {"daily", FlatShape::Gift},     {"heart", FlatShape::Heart},  {"rate", FlatShape::Heart},
    {"close", FlatShape::Cross},    {"cross", FlatShape::Cross},  {"exit", FlatShape::Cross},
    {"check", FlatShape::Check},    {"tick", FlatShape::Check},   {"lock", FlatShape::Lock},
    {"video", FlatShape::Video},    {"ad", FlatShape::Video},     {"reward", FlatShape::Video},
    {"rewarded", FlatShape::Video}, {"setting", FlatShape::Gear}, {"gear", FlatShape::Gear},
    {"option", FlatShape::Gear},    {"play", FlatShape::Play},    {"glow", FlatShape::Glow},
    {"shine", FlatShape::Glow},     {"ring", FlatShape::Ring},    {"outline", FlatShape::Ring},
    {"handle", FlatShape::Disc},    {"knob", FlatShape::Disc},    {"joystick", FlatShape::Ring},
    {"circle", FlatShape::Disc},    {"dot", FlatShape::Disc},     {"ball", FlatShape::Disc},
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

} // namespace

FlatShape PictureForSprite(std::string_view spriteName) {
    const auto words = Words(spriteName);
    for (const Word& w : WORDS)
        for (const auto& word : words)
            if (Names(word, w.word)) return w.shape;
    return FlatShape::RoundRect;
}

} // namespace engine::render
