#include "pictures/sprite_pictures.h"

#include <string_view>

namespace tenfold {

namespace {

using engine::render::FlatShape;
using engine::render::PictureWord;

// Checked in order: the first word listed that the name holds decides.
constexpr PictureWord WORDS[] = {
    // First: a skin's picture names its colour, which may also be a currency ("figure_gold").
    {"figure", FlatShape::Figure},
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
    // Slow down and extra time both speak of time: the hourglass and the clock tell them apart.
    {"slowdown", FlatShape::Hourglass},
    {"slow", FlatShape::Hourglass},
    {"hourglass", FlatShape::Hourglass},
    {"extratime", FlatShape::Clock},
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

// Names of surfaces that other things sit on: never a picture, whatever else they say.
constexpr std::string_view SURFACES[] = {"panel", "bg",  "background", "frame",
                                         "bar",   "box", "board",      "popup"};

} // namespace

const engine::render::PictureTable& SpritePictures() {
    static const engine::render::PictureTable table{WORDS, SURFACES};
    return table;
}

} // namespace tenfold
