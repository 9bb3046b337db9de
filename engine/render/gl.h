/*
 * Defines the table of GL function pointers through which the renderer makes its calls.
 * TENFOLD_GL_FUNCTIONS is the single list behind it: expanded once inside Gl it declares the
 * members, and expanded again in Gl::Load it looks up the same symbols, so the two cannot drift
 * apart. Load has to succeed before a member is called. GL_GLES_PROTOTYPES must be set before
 * gl3.h is included, because the header then leaves out the function prototypes but still supplies
 * the pointer types and constants used here.
 */
#pragma once
// The OpenGL ES 3.0 functions the renderer calls, loaded at run time into a table of our
// own so that nothing links a GL library directly (the same table works on phones).
// Only ES 3.0 entry points are listed: no desktop-only GL anywhere.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

#include <optional>
#include <string>

namespace engine::render {

// X(type, member, symbol)
#define TENFOLD_GL_FUNCTIONS(X)                                                                              \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                            \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                                      \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                               \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                                  \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                        \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                         \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf, glClearDepthf)                                                      \
    X(PFNGLCLEARSTENCILPROC, ClearStencil, glClearStencil)                                                   \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                     \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                  \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                                    \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                            \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                            \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                               \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                            \
    X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                                                            \
    X(PFNGLSTENCILFUNCPROC, StencilFunc, glStencilFunc)                                                      \
    X(PFNGLSTENCILOPPROC, StencilOp, glStencilOp)                                                            \
    X(PFNGLSTENCILMASKPROC, StencilMask, glStencilMask)                                                      \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, glPolygonOffset)                                                \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                      \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                         \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                                     \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                      \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                       \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                                 \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                    \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                 \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                            \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                            \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                                            \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                            \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                                            \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv, glUniform3fv)                                                         \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                       \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                         \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                         \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                          \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                 \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                          \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                  \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                              \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)                              \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                         \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                   \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)                        \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                             \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                      \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                         \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)

// One loaded function table. Copyable: it is plain function pointers.
struct Gl {
// Turns one list entry into a field: (PFNGLCLEARPROC, Clear, glClear) becomes `PFNGLCLEARPROC
// Clear = nullptr;`. The symbol is needed for loading and is unused here. The null default is what
// a Gl holds until Load has filled it, and calling through it then is undefined behaviour.
#define TENFOLD_GL_MEMBER(type, member, symbol) type member = nullptr;
    // To add a function, add one line to the list; the field and its lookup both follow from it.
    // The new symbol also becomes mandatory, since Load returns nothing if any entry is missing,
    // so an optional extension function does not belong in the list. The type must match the
    // symbol's real signature, because Load casts the raw pointer and the compiler cannot check
    // it.
    TENFOLD_GL_FUNCTIONS(TENFOLD_GL_MEMBER)
#undef TENFOLD_GL_MEMBER

    using ProcLoader = void* (*)(const char* symbol);
    // Every function, or none: `missing` names the first symbol the driver lacks.
    static std::optional<Gl> Load(ProcLoader load, std::string* missing = nullptr);
};

} // namespace engine::render
