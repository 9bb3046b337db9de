/*
 * Uploads one-byte coverage bitmaps as red-channel textures, filtered linearly and clamped at the
 * edges. A cached line keeps its texture handle, so later calls return the id without another
 * upload.
 */
#include "engine/render/text_texture.h"

namespace engine::render {

namespace {
void Parameters(const Gl& gl) {
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps: without this
    // the texture would be incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
} // namespace

GLuint TextTexture(const Gl& gl, CachedText& text) {
    if (text.texture) return text.texture.id();
    if (text.width <= 0 || text.height <= 0) return 0;
    // A line longer than the driver's largest texture is not drawn rather than drawn wrong.
    GLint largest = 0;
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (text.width > largest || text.height > largest) return 0;
    text.texture = MakeTexture(gl);
    gl.BindTexture(GL_TEXTURE_2D, text.texture.id());
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, text.width, text.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                  text.bitmap.coverage.data());
    Parameters(gl);
    // The GPU holds it now.
    text.bitmap.coverage = {};
    return text.texture.id();
}

GlTexture MakeWhiteTexture(const Gl& gl) {
    GlTexture t = MakeTexture(gl);
    const unsigned char white = 255;
    gl.BindTexture(GL_TEXTURE_2D, t.id());
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
    Parameters(gl);
    return t;
}

} // namespace engine::render
