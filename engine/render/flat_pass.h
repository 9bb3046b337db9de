#pragma once
// Draws a FlatDrawList over the content area: every quad in one vertex stream, split only
// where a text texture or a clip changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_lists.h"
#include "engine/render/gl_objects.h"
#include "engine/render/scene_pass.h"
#include "engine/render/text_cache.h"

namespace engine::render {

class FlatPass {
public:
    static std::unique_ptr<FlatPass> Create(const Gl& gl, std::string* error);

    // `viewport` is the content's GL viewport (x, y from the bottom left, width, height).
    PassStats Draw(const FlatDrawList& list, TextCache& texts, const int viewport[4]);

private:
    explicit FlatPass(const Gl& gl) : gl_(gl) {}
    struct Vertex {
        float position[2];
        float local[2];
        float halfSize[2];
        float color[4];
        float params[4]; // radius, shape, fill method
        float fill[4];   // amount, origin, clockwise
        float uv[2];
    };
    void AddQuad(const FlatFrame& frame, const Color& color, const float params[4], const float fill[4],
                 const float uv[4]);
    void Flush(PassStats& stats);

    const Gl& gl_;
    GlProgram program_;
    GlBuffer buffer_;
    GlVertexArray vao_;
    GlTexture white_;
    GLuint boundTexture_ = 0;
    std::vector<Vertex> vertices_;
    GLint projection_ = -1, texture_ = -1;
};

} // namespace engine::render
