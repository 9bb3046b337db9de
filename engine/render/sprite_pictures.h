#pragma once
// Sprites are names only: the renderer draws a simple procedural picture for the names
// it recognises (a coin, a star, a gift...) and a coloured rounded rectangle otherwise.
#include <string_view>

#include "engine/render/draw_lists.h"

namespace engine::render {

struct SpritePicture {
    FlatShape shape = FlatShape::RoundRect; // the picture; RoundRect when none is known
    bool buttonBody = false;                // "btn_..." names: a rounded body, the picture on it
    float turnDegrees = 0;                  // arrows are the play mark turned
};

// By the words of the name (split at punctuation, digits and camel case, plurals
// allowed): "icon_coins" and "CoinBig" are coins, "btn_close" a button with a cross;
// surfaces ("panel_settings", "ui/bar_fill") are plain rounded rectangles.
SpritePicture PictureForSprite(std::string_view spriteName);

} // namespace engine::render
