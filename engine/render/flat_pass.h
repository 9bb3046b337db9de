#pragma once
// Draws a FlatDrawList over the content area: every quad in one vertex stream, split only
// where a text texture or a clip changes.
#include <map>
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
    // The cheapest program that draws a command: a plain one, or the program of one picture.
    enum Plain { SOLID, ROUNDED, TEXT, PLAIN_COUNT };
    static int PictureKey(FlatShape shape, bool fills) {
        return 100 + static_cast<int>(shape) * 2 + (fills ? 1 : 0);
    }
    struct Shader {
        GlProgram program;
        GLint projection = -1, texture = -1;
    };
    static bool Build(const Gl& gl, Shader& shader, std::string_view fragment, std::string* error);
    const Shader* ShaderFor(int key);
    void AddQuad(const FlatFrame& frame, const Color& color, const float params[4], const float fill[4],
                 const float uv[4]);
    // Flushes first when the program or the texture changes.
    void Use(int key, GLuint texture, PassStats& stats);
    void Flush(PassStats& stats);

    const Gl& gl_;
    Shader plain_[PLAIN_COUNT];
    std::map<int, Shader> pictures_; // built on first use
    GlBuffer buffer_;
    GlVertexArray vao_;
    GlTexture white_;
    int program_ = SOLID;
    GLuint boundTexture_ = 0;
    std::vector<Vertex> vertices_;
    float projection_[16] = {};
};

} // namespace engine::render
