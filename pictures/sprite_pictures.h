#pragma once
// What the game's sprite names show in the window: its currencies, rewards, buttons and
// boosters, in the renderer's shapes. Only the window hands it to the renderer; the rest
// of the game never sees a renderer type.
#include "engine/render/sprite_pictures.h"

namespace tenfold {

const engine::render::PictureTable& SpritePictures();

} // namespace tenfold
