#pragma once
// Owning handles for GL objects: each deletes its object through the table it was made
// with. The context must outlive them; the renderer owns both in that order.
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/gl.h"

namespace engine::render {

template <class Traits> class GlHandle {
public:
    GlHandle() = default;
    GlHandle(const Gl& gl, GLuint id) : gl_(&gl), id_(id) {}
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& o) noexcept : gl_(o.gl_), id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            gl_ = o.gl_;
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~GlHandle() { Reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ && gl_) Traits::Delete(*gl_, id_);
        id_ = 0;
    }

private:
    const Gl* gl_ = nullptr;
    GLuint id_ = 0;
};

struct BufferTraits {
    static void Delete(const Gl& gl, GLuint id) { gl.DeleteBuffers(1, &id); }
};
struct VertexArrayTraits {
    static void Delete(const Gl& gl, GLuint id) { gl.DeleteVertexArrays(1, &id); }
};
struct TextureTraits {
    static void Delete(const Gl& gl, GLuint id) { gl.DeleteTextures(1, &id); }
};
struct ProgramTraits {
    static void Delete(const Gl& gl, GLuint id) { gl.DeleteProgram(id); }
};

using GlBuffer = GlHandle<BufferTraits>;
using GlVertexArray = GlHandle<VertexArrayTraits>;
using GlTexture = GlHandle<TextureTraits>;
using GlProgram = GlHandle<ProgramTraits>;

GlBuffer MakeBuffer(const Gl& gl);
GlVertexArray MakeVertexArray(const Gl& gl);
GlTexture MakeTexture(const Gl& gl);

// Compiles and links GLSL ES 3.00 sources. On failure the driver's message is in `error`
// and the handle is empty.
GlProgram BuildProgram(const Gl& gl, std::string_view vertexSource, std::string_view fragmentSource,
                       std::string* error);

} // namespace engine::render
