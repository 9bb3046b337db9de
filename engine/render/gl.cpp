/*
 * Fills a Gl table by asking the given loader for each symbol in TENFOLD_GL_FUNCTIONS, and gives
 * up at the first one that comes back null.
 */
#include "engine/render/gl.h"

namespace engine::render {

std::optional<Gl> Gl::Load(ProcLoader load, std::string* missing) {
    Gl gl;
// The symbol is turned into a string for the lookup, and its pointer is cast to the member's own
// type. The early return sits inside the expansion, so a partly filled table does not reach the
// caller, and `missing` is written on failure alone.
#define TENFOLD_GL_LOAD(type, member, symbol)                                                                \
    gl.member = reinterpret_cast<type>(load(#symbol));                                                       \
    if (!gl.member) {                                                                                        \
        if (missing) *missing = #symbol;                                                                     \
        return std::nullopt;                                                                                 \
    }
    // Symbols are requested in list order, so `missing` depends on that order when several are
    // absent.
    TENFOLD_GL_FUNCTIONS(TENFOLD_GL_LOAD)
#undef TENFOLD_GL_LOAD
    return gl;
}

} // namespace engine::render
