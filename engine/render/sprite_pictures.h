#pragma once
// Sprites are names only: the renderer draws a simple procedural picture for the names a
// picture table recognises and a coloured rounded rectangle otherwise. The table is the
// game's; the reading of names is the renderer's.
#include <span>
#include <string_view>

#include "engine/render/draw_lists.h"

namespace engine::render {

struct SpritePicture {
    FlatShape shape = FlatShape::RoundRect; // the picture; RoundRect when none is known
    bool buttonBody = false;                // "btn_..." names: a rounded body, the picture on it
    float turnDegrees = 0;                  // arrows are the play mark turned
};

struct PictureWord {
    std::string_view word;
    FlatShape shape;
};

// Words to pictures, checked in order: the first word listed that a name holds decides.
// Surfaces ("panel", "bg"...) are what other things sit on: never a picture, whatever
// else the name says. Views into static tables.
struct PictureTable {
    std::span<const PictureWord> words;
    std::span<const std::string_view> surfaces;
};

// By the words of the name (split at punctuation, digits and camel case, plurals
// allowed). With every table: the joystick's parts are a ring and a disc, "btn" and
// "button" names have a body, "arrow" names are the play mark turned by "left", "up"
// or "down".
SpritePicture PictureForSprite(const PictureTable& table, std::string_view spriteName);

} // namespace engine::render
