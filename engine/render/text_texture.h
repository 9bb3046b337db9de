#pragma once
// Cached text lines become single-channel textures the first time they are drawn.
#include "engine/render/gl.h"
#include "engine/render/text_cache.h"

namespace engine::render {

// The line's texture, uploaded on first use; 0 for an empty line or one too long for a
// texture of this driver.
GLuint TextTexture(const Gl& gl, CachedText& text);

// A 1x1 opaque texel for quads that sample nothing.
GlTexture MakeWhiteTexture(const Gl& gl);

} // namespace engine::render
