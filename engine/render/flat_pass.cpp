/*
 * Turns a FlatDrawList into batched GL triangle draws. Create builds the programs and the vertex
 * layout once; after that Draw walks the commands in list order, so later ones paint over earlier
 * ones. For each visible quad or text piece, Use selects a program and texture, then AddQuad
 * appends six vertices to vertices_. Flush sends the pending vertices with the program_,
 * boundTexture_ and projection_ in force, so it has to run before any of these, or the scissor
 * rectangle, changes. Programs are looked up by an integer key: small keys index plain_, larger
 * ones pictures_.
 */
#include "engine/render/flat_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/shaders.h"
#include "engine/render/text_texture.h"

namespace engine::render {

std::unique_ptr<FlatPass> FlatPass::Create(const Gl& gl, std::string* error) {
    std::unique_ptr<FlatPass> pass(new FlatPass(gl));
    // The order must match the Plain enum (SOLID, ROUNDED, TEXT), because the index becomes the
    // program key.
    const std::string_view fragments[PLAIN_COUNT] = {
        shaders::FLAT_SOLID_FRAGMENT, shaders::FLAT_ROUNDED_FRAGMENT, shaders::FLAT_TEXT_FRAGMENT};
    for (int i = 0; i < PLAIN_COUNT; ++i)
        if (!Build(gl, pass->plain_[i], fragments[i], error)) return nullptr;
    // Every picture compiles here, so a broken one shows at start-up rather than mid-game.
    for (int shape = static_cast<int>(FlatShape::Disc); shape <= static_cast<int>(FlatShape::Figure); ++shape)
        if (!pass->ShaderFor(PictureKey(static_cast<FlatShape>(shape), false))) {
            // ShaderFor has already logged the driver's message, so the caller gets just the shape
            // number. The loop builds the variants without fill; those with fill are compiled when
            // a command first needs them.
            if (error) *error = "picture " + std::to_string(shape) + " does not build";
            return nullptr;
        }
    pass->buffer_ = MakeBuffer(gl);
    pass->vao_ = MakeVertexArray(gl);
    gl.BindVertexArray(pass->vao_.id());
    gl.BindBuffer(GL_ARRAY_BUFFER, pass->buffer_.id());
    const GLsizei stride = sizeof(Vertex);
    // BuildProgram binds no attribute locations, so these numbers have to agree with the inputs of
    // the shared FLAT_VERTEX source. Each pointer call also records the buffer bound at that
    // moment, which is why buffer_ is bound first.
    auto attribute = [&](GLuint loc, GLint size, std::size_t offset) {
        gl.EnableVertexAttribArray(loc);
        gl.VertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, local));
    attribute(2, 2, offsetof(Vertex, halfSize));
    attribute(3, 4, offsetof(Vertex, color));
    attribute(4, 4, offsetof(Vertex, params));
    attribute(5, 4, offsetof(Vertex, fill));
    attribute(6, 2, offsetof(Vertex, uv));
    gl.BindVertexArray(0);
    // Quads without a bitmap bind this texture, so they share one texture and neighbours with the
    // same program stay in one batch.
    pass->white_ = MakeWhiteTexture(gl);
    return pass;
}

void FlatPass::AddQuad(const FlatFrame& f, const Color& color, const float params[4], const float fill[4],
                       const float uv[4]) {
    // Corners bottom-left, bottom-right, top-right, top-left as two triangles.
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k : order) {
        float lx = sx[k] * f.halfSize.x, ly = sy[k] * f.halfSize.y;
        // The position is in canvas units, while lx and ly travel along unrotated in `local`, so a
        // fragment shader can work in the quad's own space however it is turned.
        Vector2 p = f.center + f.axisX * lx + f.axisY * ly;
        Vertex v{};
        v.position[0] = p.x, v.position[1] = p.y;
        v.local[0] = lx, v.local[1] = ly;
        v.halfSize[0] = f.halfSize.x, v.halfSize[1] = f.halfSize.y;
        v.color[0] = color.r, v.color[1] = color.g, v.color[2] = color.b, v.color[3] = color.a;
        std::copy(params, params + 4, v.params);
        std::copy(fill, fill + 4, v.fill);
        // uv holds left, top, right, bottom. With {0, 0, 1, 1} the bottom corners get v = 1 and
        // the top ones v = 0, which puts a bitmap's first row at the top of a y-up quad.
        v.uv[0] = sx[k] < 0 ? uv[0] : uv[2];
        v.uv[1] = sy[k] < 0 ? uv[3] : uv[1];
        vertices_.push_back(v);
    }
}

bool FlatPass::Build(const Gl& gl, Shader& shader, std::string_view fragment, std::string* error) {
    shader.program = BuildProgram(gl, shaders::FLAT_VERTEX, fragment, error);
    if (!shader.program) return false;
    shader.projection = gl.GetUniformLocation(shader.program.id(), "uProjection");
    // A program that does not use uTexture reports -1 here, and GL ignores uniform writes to -1,
    // so Flush can set it without a check.
    shader.texture = gl.GetUniformLocation(shader.program.id(), "uTexture");
    return true;
}

const FlatPass::Shader* FlatPass::ShaderFor(int key) {
    if (key < PLAIN_COUNT) return &plain_[key];
    // The entry is inserted before it is built, so a failed build leaves one with an empty
    // program. Later calls find it and return null without compiling or logging again. Map nodes
    // do not move, so a returned pointer survives later insertions.
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second.program ? &it->second : nullptr;
    Shader& shader = pictures_[key];
    // Undoes PictureKey: Star (4) with a fill is 100 + 4 * 2 + 1 = 109, and (109 - 100) / 2 gives
    // 4 again, with remainder 1 for the fill.
    const int shape = (key - 100) / 2;
    std::string error;
    if (!Build(gl_, shader, shaders::PictureFragment(shape, (key - 100) % 2 == 1), &error)) {
        Log::Error("render: picture " + std::to_string(shape) + " does not build: " + error);
        return nullptr;
    }
    return &shader;
}

void FlatPass::Use(int key, GLuint texture, PassStats& stats) {
    if (key == program_ && texture == boundTexture_) return;
    // The pending vertices belong to the old program and texture, so they must be drawn before
    // either changes. Call Use before AddQuad, or the quad joins the wrong batch.
    Flush(stats);
    program_ = key;
    boundTexture_ = texture;
}

void FlatPass::Flush(PassStats& stats) {
    if (vertices_.empty()) return;
    const Shader* shader = ShaderFor(program_);
    if (!shader) {
        // Without a program the batch is dropped; left in place, its vertices would be drawn with
        // whatever program comes next.
        vertices_.clear();
        return;
    }
    gl_.UseProgram(shader->program.id());
    gl_.UniformMatrix4fv(shader->projection, 1, GL_FALSE, projection_);
    gl_.Uniform1i(shader->texture, 0);
    gl_.BindTexture(GL_TEXTURE_2D, boundTexture_);
    // BufferData replaces the whole store, so a batch the GPU may still be reading is not
    // overwritten.
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.drawCalls;
    // Six vertices make one quad, so a text piece with a shadow counts as two instances.
    stats.instances += static_cast<int>(vertices_.size() / 6);
    vertices_.clear();
}

PassStats FlatPass::Draw(const FlatDrawList& list, TextCache& texts, const int viewport[4]) {
    PassStats stats;
    if (list.commands.empty() || viewport[2] <= 0 || viewport[3] <= 0) return stats;
    // Bottom is 0 and top is canvasHeight, which keeps y pointing up as in the draw list.
    glm::mat4 projection = glm::ortho(0.0f, list.canvasWidth, 0.0f, list.canvasHeight, -1.0f, 1.0f);
    std::copy(glm::value_ptr(projection), glm::value_ptr(projection) + 16, projection_);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    // Colour is blended with straight alpha. Alpha uses a source factor of GL_ONE, so the target
    // accumulates coverage: 0.5 over an opaque pixel stays 1, where GL_SRC_ALPHA would give 0.75.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.BindVertexArray(vao_.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    // No flush is needed here: the previous Draw ended with one, so vertices_ is empty.
    program_ = SOLID;
    boundTexture_ = white_.id();

    // Scissor rectangles are in window pixels, so clips need this scale plus the viewport origin.
    // A 540 pixel wide viewport on a 1080 unit canvas gives 0.5, and a clip 200 units wide becomes
    // 100 pixels.
    const float unitX = viewport[2] / list.canvasWidth, unitY = viewport[3] / list.canvasHeight;
    std::vector<FlatClip> clips;
    auto applyClip = [&] {
        if (clips.empty()) {
            gl_.Disable(GL_SCISSOR_TEST);
            return;
        }
        // Nested clips intersect.
        float l = clips[0].left, b = clips[0].bottom, r = l + clips[0].width, t = b + clips[0].height;
        for (const auto& c : clips) {
            l = std::max(l, c.left), b = std::max(b, c.bottom);
            r = std::min(r, c.left + c.width), t = std::min(t, c.bottom + c.height);
        }
        int x = viewport[0] + static_cast<int>(std::floor(l * unitX));
        int y = viewport[1] + static_cast<int>(std::floor(b * unitY));
        // Clips that do not overlap give a negative size: 0..100 with 200..300 leaves l = 200 and
        // r = 100. Clamping to 0 hides everything, whereas a negative size is a GL error that
        // would leave the old scissor in force.
        int w = std::max(0, static_cast<int>(std::ceil((r - l) * unitX)));
        int h = std::max(0, static_cast<int>(std::ceil((t - b) * unitY)));
        gl_.Enable(GL_SCISSOR_TEST);
        gl_.Scissor(x, y, w, h);
    };

    const float fullUv[4] = {0, 0, 1, 1};
    for (const FlatCommand& command : list.commands) {
        if (const auto* q = std::get_if<FlatQuad>(&command)) {
            if (q->color.a <= 0.0f) continue;
            const bool plain = q->shape == FlatShape::RoundRect &&
                               (q->fill == FillMethod::None || q->fill == FillMethod::Horizontal ||
                                q->fill == FillMethod::Vertical);
            // Despite the name, this is also true for a picture with a horizontal or vertical
            // fill, since `plain` covers just RoundRect. A RoundRect with a radial fill gets key
            // 101 and is drawn by a picture program.
            const bool radial = q->fill != FillMethod::None && !plain;
            const int key = plain ? (q->radius < 0.5f ? SOLID : ROUNDED) : PictureKey(q->shape, radial);
            Use(key, white_.id(), stats);
            float params[4] = {q->radius, static_cast<float>(q->shape), static_cast<float>(q->fill), 0};
            float fill[4] = {mathf::Clamp01(q->fillAmount), static_cast<float>(q->fillOrigin),
                             q->clockwise ? 1.0f : 0.0f, 0};
            AddQuad(q->frame, q->color, params, fill, fullUv);
        } else if (const auto* t = std::get_if<FlatText>(&command)) {
            if (t->color.a <= 0.0f || t->text.empty()) continue;
            CachedText& cached = texts.Get(t->text, t->style);
            // The texture is fetched before Use, and Flush binds boundTexture_ itself, so a
            // binding changed in between does not affect the pending batch.
            GLuint tex = TextTexture(gl_, cached);
            if (!tex) continue;
            Use(TEXT, tex, stats);
            float w = cached.width * t->unitsPerPixel, h = cached.height * t->unitsPerPixel;
            // AddQuad works from the centre, so step half the width right and half the height
            // down. With upright axes, a 200 by 40 piece at (100, 500) is centred at (200, 480).
            FlatFrame frame{
                t->topLeft + t->axisX * (w / 2) - t->axisY * (h / 2), t->axisX, t->axisY, {w / 2, h / 2}};
            float params[4] = {0, static_cast<float>(FlatShape::Text), 0, 0};
            float fill[4] = {1, 0, 1, 0};
            if (t->shadow > 0) {
                // The shadow is the same bitmap in a dark tint, added first so the text covers it.
                // An offset of 5 moves it 2 units right and 5 down along the text's own axes, and
                // its alpha fades with the text.
                FlatFrame under = frame;
                under.center = under.center + t->axisX * (t->shadow * 0.4f) - t->axisY * t->shadow;
                AddQuad(under, Color(0.08f, 0.04f, 0.18f, 0.55f * t->color.a), params, fill, fullUv);
            }
            AddQuad(frame, t->color, params, fill, fullUv);
        } else if (const auto* c = std::get_if<FlatClip>(&command)) {
            // The scissor applies when a draw is issued, so quads queued under the old clip must
            // go out before it changes.
            Flush(stats);
            if (c->push)
                clips.push_back(*c);
            else if (!clips.empty())
                clips.pop_back();
            applyClip();
        }
    }
    Flush(stats);
    // A push left without its pop would otherwise go on clipping whatever is drawn next.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.BindVertexArray(0);
    // glClear obeys the depth mask, so leaving writes off would stop a later depth clear from
    // working.
    gl_.DepthMask(GL_TRUE);
    return stats;
}

} // namespace engine::render
