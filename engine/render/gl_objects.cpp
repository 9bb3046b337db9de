/*
 * Creates GL objects and wraps them in owning handles, and builds programs from source. Each
 * handle keeps the address of the Gl table it was given, so that table must stay in place for as
 * long as the handle lives. BuildProgram compiles both stages through Compile, links them, and
 * returns an empty handle if any step fails.
 */
#include "engine/render/gl_objects.h"

namespace engine::render {

GlBuffer MakeBuffer(const Gl& gl) {
    GLuint id = 0;
    gl.GenBuffers(1, &id);
    return {gl, id};
}

GlVertexArray MakeVertexArray(const Gl& gl) {
    GLuint id = 0;
    gl.GenVertexArrays(1, &id);
    return {gl, id};
}

GlTexture MakeTexture(const Gl& gl) {
    GLuint id = 0;
    gl.GenTextures(1, &id);
    return {gl, id};
}

namespace {

// Returns 0 on failure, after deleting the shader object, so the caller has nothing to release.
// `error` may be null.
GLuint Compile(const Gl& gl, GLenum kind, std::string_view source, std::string* error) {
    GLuint shader = gl.CreateShader(kind);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    GLint length = static_cast<GLint>(source.size());
    gl.ShaderSource(shader, 1, &text, &length);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed so the message is a valid, empty string even if the driver writes nothing; longer
        // logs are cut to fit.
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error)
            *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram BuildProgram(const Gl& gl, std::string_view vertexSource, std::string_view fragmentSource,
                       std::string* error) {
    GLuint vs = Compile(gl, GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return {};
    GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        // The vertex shader is a bare id with no handle, so this early exit has to delete it by
        // hand.
        gl.DeleteShader(vs);
        return {};
    }
    // The handle owns the program from here on, so the return after a failed link deletes it too.
    GlProgram program(gl, gl.CreateProgram());
    gl.AttachShader(program.id(), vs);
    gl.AttachShader(program.id(), fs);
    gl.LinkProgram(program.id());
    // Flagged shaders go with the program.
    gl.DeleteShader(vs);
    // Deleting an attached shader just marks it; GL frees it once the program is gone. Doing this
    // before the link check covers both outcomes.
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program.id(), sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        return {};
    }
    return program;
}

} // namespace engine::render
