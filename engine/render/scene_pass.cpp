/*
 * Turns one SceneFrame into OpenGL draw calls, in an order that depth, stencil and blending depend
 * on. Create builds the three programs and the buffers; Draw then runs DrawMeshes and DrawSprites
 * with one shared view-projection matrix. DrawMeshes uploads one instance array holding opaque
 * meshes, shadow casters and transparent meshes back to back, and DrawGroup draws slices of it by
 * offset. Ground meshes mark the stencil, the sky fills what is left, and projected shadows or
 * soft blobs are then blended onto the marked pixels. Sprites and text come last, tested against
 * the mesh depth but not writing it.
 */
#include "engine/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shaders.h"
#include "engine/render/text_texture.h"

namespace engine::render {

namespace {

// Must equal MAX_LIGHTS in MESH_VERTEX, whose uniform arrays have this size. Lights after the
// eighth in the frame's list are left out.
constexpr int MAX_LIGHTS = 8;
constexpr float SHADOW_ALPHA = 0.28f;
constexpr float BLOB_ALPHA = 0.6f;

// One corner of a sprite quad, interleaved as the sprite vertex array reads it. The shape is a
// float because the attributes are set up as floats; the shader rounds it back.
struct SpriteVertex {
    float position[3];
    float uv[2];
    float color[4];
    float shape;
    float arc; // degrees shown, clockwise from the top
};

// Projects onto the plane y = h along the light: shadows stay on the floor.
glm::mat4 Flatten(Vector3 light, float h) {
    Vector3 d = light.Normalized();
    // A low sun would stretch shadows across the scene; keep it at least this steep.
    if (d.y > -0.5f) d = Vector3{d.x, -0.5f, d.z}.Normalized();
    // d.y is negative by now, so the divisions are defined. With d = (0.6, -0.8, 0) and h = 0, sx
    // is -0.75 and the point (2, 3, 1) lands at x = 2 + 0.75 * 3 = 4.25, y = 0. glm indexes
    // columns first, so m[1] holds the factors of y.
    float sx = d.x / d.y, sz = d.z / d.y;
    glm::mat4 m(1.0f);
    m[1][0] = -sx; // x' = x - sx (y - h)
    m[1][1] = 0.0f;
    m[1][2] = -sz;
    m[3][0] = sx * h;
    m[3][1] = h;
    m[3][2] = sz * h;
    return m;
}

void Push(std::vector<SpriteVertex>& out, Vector3 p, float u, float v, Color c, SpriteShape shape,
          float arc) {
    out.push_back({{p.x, p.y, p.z}, {u, v}, {c.r, c.g, c.b, c.a}, static_cast<float>(shape), arc});
}

// Up to 50 triangles are projected as a true outline; a box of 12 triangles has 36 indices and
// qualifies.
constexpr std::size_t PROJECTED_MAX_INDICES = 150;

// Here right and up are half the quad's width and height, so callers halve their sizes first. Two
// triangles share the diagonal from bottom left to top right, and v is 0 on the top edge, which
// the sprite shader relies on.
void PushQuad(std::vector<SpriteVertex>& out, Vector3 c, Vector3 right, Vector3 up, Color color,
              SpriteShape shape, float arc = 360) {
    Vector3 bl = c - right - up, br = c + right - up, tl = c - right + up, tr = c + right + up;
    Push(out, bl, 0, 1, color, shape, arc);
    Push(out, br, 1, 1, color, shape, arc);
    Push(out, tr, 1, 0, color, shape, arc);
    Push(out, bl, 0, 1, color, shape, arc);
    Push(out, tr, 1, 0, color, shape, arc);
    Push(out, tl, 0, 0, color, shape, arc);
}

// A soft dark patch on the ground under a mesh: as wide as its footprint, a little
// towards where the light falls, fainter the higher the mesh floats.
void AddBlob(std::vector<SpriteVertex>& out, const glm::mat4& model, const GpuMesh& mesh, float groundY,
             Vector3 light) {
    // The box starts inside out, so the first corner sets both ends. The bits of corner choose min
    // or max for each axis: 5 is binary 101, giving max x, min y and max z.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec4 p = model * glm::vec4(corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                                        corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                                        corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z, 1.0f);
        lo = glm::min(lo, glm::vec3(p));
        hi = glm::max(hi, glm::vec3(p));
    }
    const float height = std::max(0.0f, lo.y - groundY);
    // A mesh 1.2 above the ground gets 0.6 * 0.6 = 0.36; from 2.25 upwards the fade stops at 0.6 *
    // 0.25 = 0.15, so a high mesh keeps a faint patch.
    const float alpha = BLOB_ALPHA * mathf::Clamp(1.0f - height / 3.0f, 0.25f, 1.0f);
    const Vector3 d = light.Normalized();
    const float lift = std::min((lo.y + hi.y) / 2 - groundY, 1.5f);
    // With d = (0.6, -0.8, 0) and the centre 1 above the ground, the patch moves 0.6 * 0.35 / 0.8,
    // about 0.26, along x. A nearly level or rising light gives no drift, which keeps the divisor
    // away from zero.
    const Vector3 drift = d.y < -0.1f ? Vector3{d.x, 0, d.z} * (lift * 0.35f / -d.y) : Vector3{};
    const Vector3 centre{(lo.x + hi.x) / 2 + drift.x, groundY + 0.01f, (lo.z + hi.z) / 2 + drift.z};
    // These are half sizes, so 0.75 of the width makes the patch 1.5 times as wide as the mesh.
    // The soft dot fades to nothing at its rim and would hardly show past the mesh without that
    // margin.
    const float rx = std::max(0.15f, (hi.x - lo.x) * 0.75f), rz = std::max(0.15f, (hi.z - lo.z) * 0.75f);
    PushQuad(out, centre, {rx, 0, 0}, {0, 0, rz}, Color(0.05f, 0.02f, 0.12f, alpha), SpriteShape::SoftDot);
}

} // namespace

// Returns null at the first program that fails to build, with error handed to BuildProgram for the
// reason; the unique_ptr frees what was made so far. The pass keeps a reference to gl, so gl must
// outlive it.
std::unique_ptr<ScenePass> ScenePass::Create(const Gl& gl, std::string* error) {
    std::unique_ptr<ScenePass> pass(new ScenePass(gl));
    pass->mesh_ = BuildProgram(gl, shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, error);
    if (!pass->mesh_) return nullptr;
    pass->sprite_ = BuildProgram(gl, shaders::SPRITE_VERTEX, shaders::SPRITE_FRAGMENT, error);
    if (!pass->sprite_) return nullptr;
    pass->sky_ = BuildProgram(gl, shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, error);
    if (!pass->sky_) return nullptr;
    pass->skyColor_ = gl.GetUniformLocation(pass->sky_.id(), "uColor");
    // Has no attributes: the sky shader makes its three corners from gl_VertexID.
    pass->skyVao_ = MakeVertexArray(gl);
    GLuint m = pass->mesh_.id(), s = pass->sprite_.id();
    auto& u = pass->u_;
    u.viewProjection = gl.GetUniformLocation(m, "uViewProjection");
    u.flatten = gl.GetUniformLocation(m, "uFlatten");
    u.lightCount = gl.GetUniformLocation(m, "uLightCount");
    u.lightVector = gl.GetUniformLocation(m, "uLightVector");
    u.lightColor = gl.GetUniformLocation(m, "uLightColor");
    u.sky = gl.GetUniformLocation(m, "uSkyColor");
    u.ground = gl.GetUniformLocation(m, "uGroundColor");
    u.camera = gl.GetUniformLocation(m, "uCameraPosition");
    u.fog = gl.GetUniformLocation(m, "uFog");
    u.shadow = gl.GetUniformLocation(m, "uShadowColor");
    u.spriteViewProjection = gl.GetUniformLocation(s, "uViewProjection");
    u.spriteTexture = gl.GetUniformLocation(s, "uTexture");
    pass->instanceBuffer_ = MakeBuffer(gl);
    pass->spriteBuffer_ = MakeBuffer(gl);
    pass->spriteVao_ = MakeVertexArray(gl);
    gl.BindVertexArray(pass->spriteVao_.id());
    // VertexAttribPointer stores the buffer bound at that moment in the vertex array, so this
    // binding must come first. Later uploads into the same buffer need no new pointers.
    gl.BindBuffer(GL_ARRAY_BUFFER, pass->spriteBuffer_.id());
    const GLsizei stride = sizeof(SpriteVertex);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, shape)));
    gl.EnableVertexAttribArray(4);
    gl.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, arc)));
    gl.BindVertexArray(0);
    pass->white_ = MakeWhiteTexture(gl);
    return pass;
}

// A size of zero draws nothing, which also keeps the aspect ratio from dividing by zero. Without a
// camera there is just the sky. Meshes go before sprites because sprites blend over them and are
// hidden by their depth.
PassStats ScenePass::Draw(const SceneFrame& frame, GpuMeshes& meshes, TextCache& texts, int width,
                          int height) {
    PassStats stats;
    if (width <= 0 || height <= 0) return stats;
    if (!frame.hasCamera) {
        DrawSky(frame.background, stats);
        return stats;
    }
    glm::mat4 viewProjection =
        ProjectionMatrix(frame.camera, static_cast<float>(width) / height) * ViewMatrix(frame.camera);
    DrawMeshes(frame, meshes, viewProjection, stats);
    DrawSprites(frame, texts, viewProjection, stats);
    return stats;
}

// The sky lies at depth 1, equal to a cleared depth buffer, so the test must be less-or-equal. It
// leaves its own program bound and blending, culling and stencil off; a caller that goes on
// drawing has to set these again.
void ScenePass::DrawSky(Color color, PassStats& stats) {
    gl_.UseProgram(sky_.id());
    gl_.Uniform3f(skyColor_, color.r, color.g, color.b);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_STENCIL_TEST);
    gl_.BindVertexArray(skyVao_.id());
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Draws count instances starting at first in instanceBuffer_, which must already be filled, with
// the mesh program in use. The start is put into the attribute offsets: an Instance is 20 floats
// or 80 bytes, so first = 3 begins at byte 240 and its matrix column 2 at 272. Locations 2 to 5
// take the matrix columns and 6 the colour; divisor 1 advances them once per instance.
void ScenePass::DrawGroup(const GpuMesh& mesh, std::size_t first, std::size_t count, PassStats& stats) {
    if (count == 0 || mesh.indexCount == 0) return;
    gl_.BindVertexArray(mesh.vao.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    const GLsizei stride = sizeof(Instance);
    const std::size_t base = first * sizeof(Instance);
    for (int column = 0; column < 4; ++column) {
        GLuint loc = 2 + column;
        gl_.EnableVertexAttribArray(loc);
        gl_.VertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
        gl_.VertexAttribDivisor(loc, 1);
    }
    gl_.EnableVertexAttribArray(6);
    gl_.VertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    gl_.VertexAttribDivisor(6, 1);
    gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(count);
}

void ScenePass::DrawMeshes(const SceneFrame& frame, GpuMeshes& meshes, const glm::mat4& viewProjection,
                           PassStats& stats) {
    const auto& list = frame.meshes;
    if (list.empty()) {
        DrawSky(frame.background, stats);
        return;
    }
    // Opaque instances grouped by mesh, receivers of shadows apart; then transparent ones
    // one at a time from far to near.
    std::vector<std::size_t> opaque, clear;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Instances with an unknown mesh number are dropped here, so the later calls to meshes.Get
        // stay in range. Fully clear instances go too, and neither kind casts a shadow.
        if (list[i].mesh < 0 || static_cast<std::size_t>(list[i].mesh) >= meshes.count()) continue;
        if (list[i].color.a <= 0.0f) continue;
        (list[i].color.a < 0.999f ? clear : opaque).push_back(i);
    }
    const float shadowY = frame.shadowPlane.value_or(0.0f);
    // Tells whether a mesh is ground: the top centre of its bounds, moved to world space, must lie
    // within 0.05 of the shadow plane. With the plane at 0, a top at 0.03 counts and one at 0.2
    // does not.
    auto receives = [&](const MeshInstance& m) {
        if (!frame.shadowPlane) return false;
        const GpuMesh& g = meshes.Get(m.mesh);
        glm::vec4 top = m.model * glm::vec4((g.boundsMin.x + g.boundsMax.x) / 2, g.boundsMax.y,
                                            (g.boundsMin.z + g.boundsMax.z) / 2, 1.0f);
        return std::abs(top.y - shadowY) < 0.05f;
    };
    // Worked out once per instance, so the sort below compares stored flags and does not repeat
    // the matrix work.
    std::vector<char> receiver(list.size(), 0);
    for (std::size_t i : opaque) receiver[i] = receives(list[i]);
    // Puts receivers first and equal meshes side by side, so that each run can be one instanced
    // draw.
    std::stable_sort(opaque.begin(), opaque.end(), [&](std::size_t a, std::size_t b) {
        if (receiver[a] != receiver[b]) return receiver[a] > receiver[b];
        return list[a].mesh < list[b].mesh;
    });
    Vector3 eye = frame.camera.position;
    // Uses the instance's origin, from the translation column, and the squared distance, which
    // sorts the same way without a square root.
    auto distance = [&](std::size_t i) {
        glm::vec4 c = list[i].model[3];
        return (Vector3{c.x, c.y, c.z} - eye).SqrMagnitude();
    };
    std::sort(clear.begin(), clear.end(),
              [&](std::size_t a, std::size_t b) { return distance(a) > distance(b); });

    // Instance data: opaque in group order, then shadow casters, then transparent.
    std::vector<std::size_t> casters;
    // The first directional light casts the shadows. With none, sun stays null and casters stays
    // empty, so shadows become blobs straight below.
    const SceneLight* sun = nullptr;
    for (const auto& l : frame.lights)
        if (l.directional) {
            sun = &l;
            break;
        }
    // Boxes and flat things cast their true outline; rounder, finer meshes a soft blob,
    // which costs one quad instead of hundreds of flattened triangles.
    std::vector<SpriteVertex> blobs;
    if (frame.shadowPlane)
        for (std::size_t i : opaque) {
            // The ground does not shadow itself, and a mesh whose origin is at or below the plane
            // is skipped, since there is nothing beneath it to darken.
            if (!list[i].castShadow || receiver[i] || list[i].model[3].y <= shadowY + 0.01f) continue;
            const GpuMesh& g = meshes.Get(list[i].mesh);
            if (sun && static_cast<std::size_t>(g.indexCount) <= PROJECTED_MAX_INDICES)
                casters.push_back(i);
            else
                AddBlob(blobs, list[i].model, g, shadowY, sun ? sun->direction : Vector3::Down());
        }
    std::sort(casters.begin(), casters.end(),
              [&](std::size_t a, std::size_t b) { return list[a].mesh < list[b].mesh; });

    // The three add loops fix the offsets used when drawing: opaque starts at 0, casters at
    // opaque.size(), transparent after both. A caster is stored twice, once to be drawn and once
    // to be flattened.
    instances_.clear();
    auto add = [&](std::size_t i) {
        Instance in;
        std::memcpy(in.model, glm::value_ptr(list[i].model), sizeof in.model);
        const Color& c = list[i].color;
        in.color[0] = c.r, in.color[1] = c.g, in.color[2] = c.b, in.color[3] = c.a;
        instances_.push_back(in);
    };
    for (std::size_t i : opaque) add(i);
    for (std::size_t i : casters) add(i);
    for (std::size_t i : clear) add(i);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                   instances_.data(), GL_STREAM_DRAW);

    gl_.UseProgram(mesh_.id());
    gl_.UniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glm::mat4 identity(1.0f);
    gl_.UniformMatrix4fv(u_.flatten, 1, GL_FALSE, glm::value_ptr(identity));
    float vectors[MAX_LIGHTS * 4] = {}, colors[MAX_LIGHTS * 4] = {};
    int count = 0;
    for (const auto& l : frame.lights) {
        if (count == MAX_LIGHTS) break;
        // The shader wants the direction towards the light, so a sun shining along (0, -1, 0) is
        // sent as (0, 1, 0) with w 0. A point light sends its position with w 1.
        Vector3 v = l.directional ? (-l.direction).Normalized() : l.position;
        float* vp = vectors + count * 4;
        vp[0] = v.x, vp[1] = v.y, vp[2] = v.z, vp[3] = l.directional ? 0.0f : 1.0f;
        float* cp = colors + count * 4;
        cp[0] = l.color.r * l.intensity, cp[1] = l.color.g * l.intensity, cp[2] = l.color.b * l.intensity;
        cp[3] = l.range;
        ++count;
    }
    gl_.Uniform1i(u_.lightCount, count);
    gl_.Uniform4fv(u_.lightVector, MAX_LIGHTS, vectors);
    gl_.Uniform4fv(u_.lightColor, MAX_LIGHTS, colors);
    gl_.Uniform3f(u_.sky, frame.skyAmbient.r, frame.skyAmbient.g, frame.skyAmbient.b);
    gl_.Uniform3f(u_.ground, frame.groundAmbient.r, frame.groundAmbient.g, frame.groundAmbient.b);
    gl_.Uniform3f(u_.camera, eye.x, eye.y, eye.z);
    gl_.Uniform4f(u_.fog, frame.fogColor.r, frame.fogColor.g, frame.fogColor.b, frame.fogDensity);
    // Alpha 0 tells the fragment shader to use the lit colour.
    gl_.Uniform4f(u_.shadow, 0, 0, 0, 0);

    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_TRUE);
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    gl_.Disable(GL_BLEND);

    // Receivers mark the stencil so shadows fall only on the ground, never in the air.
    std::size_t at = 0;
    while (at < opaque.size()) {
        std::size_t end = at;
        while (end < opaque.size() && list[opaque[end]].mesh == list[opaque[at]].mesh &&
               receiver[opaque[end]] == receiver[opaque[at]])
            ++end;
        // Writes 1 where the ground is visible. A mesh drawn later in front leaves that 1 in
        // place, but its nearer depth then rejects the shadow there.
        if (receiver[opaque[at]]) {
            gl_.Enable(GL_STENCIL_TEST);
            gl_.StencilFunc(GL_ALWAYS, 1, 0xFF);
            gl_.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        } else {
            gl_.Disable(GL_STENCIL_TEST);
        }
        DrawGroup(meshes.Get(list[opaque[at]].mesh), at, end - at, stats);
        at = end;
    }
    gl_.Disable(GL_STENCIL_TEST);
    // Drawn after the opaque meshes so covered pixels are rejected by depth, and before anything
    // blended, which needs the sky already behind it.
    DrawSky(frame.background, stats);
    // DrawSky switched the program and turned culling off.
    gl_.UseProgram(mesh_.id());
    gl_.Enable(GL_CULL_FACE);

    gl_.Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.28 over 1 gives 0.28 + 1
    // * 0.72 = 1.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!casters.empty()) {
        // sun is not null here, since casters is filled only when there is one.
        glm::mat4 flatten = Flatten(sun->direction, shadowY);
        gl_.UniformMatrix4fv(u_.flatten, 1, GL_FALSE, glm::value_ptr(flatten));
        gl_.Uniform4f(u_.shadow, 0.05f, 0.02f, 0.12f, SHADOW_ALPHA);
        gl_.Disable(GL_CULL_FACE); // flattened, the winding is meaningless
        gl_.DepthMask(GL_FALSE);
        // The shadows lie in the same plane as the ground; the negative offset pulls them slightly
        // nearer so they pass the depth test without flicker.
        gl_.Enable(GL_POLYGON_OFFSET_FILL);
        gl_.PolygonOffset(-2.0f, -2.0f);
        // Each ground pixel darkens once however many shadows overlap on it.
        gl_.Enable(GL_STENCIL_TEST);
        gl_.StencilFunc(GL_EQUAL, 1, 0xFF);
        // The first shadow on a pixel finds 1 and raises it to 2, so a second one fails the equal
        // test.
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        std::size_t base = opaque.size();
        for (std::size_t a = 0; a < casters.size();) {
            std::size_t b = a;
            while (b < casters.size() && list[casters[b]].mesh == list[casters[a]].mesh) ++b;
            DrawGroup(meshes.Get(list[casters[a]].mesh), base + a, b - a, stats);
            a = b;
        }
        gl_.Disable(GL_STENCIL_TEST);
        gl_.Disable(GL_POLYGON_OFFSET_FILL);
        // Both uniforms must go back, or the transparent meshes below would be flattened and drawn
        // in the shadow colour.
        gl_.UniformMatrix4fv(u_.flatten, 1, GL_FALSE, glm::value_ptr(identity));
        gl_.Uniform4f(u_.shadow, 0, 0, 0, 0);
        gl_.Enable(GL_CULL_FACE);
    }
    if (!blobs.empty()) {
        gl_.UseProgram(sprite_.id());
        gl_.UniformMatrix4fv(u_.spriteViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        gl_.Uniform1i(u_.spriteTexture, 0);
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindTexture(GL_TEXTURE_2D, white_.id());
        gl_.Disable(GL_CULL_FACE);
        gl_.DepthMask(GL_FALSE);
        gl_.Enable(GL_POLYGON_OFFSET_FILL);
        gl_.PolygonOffset(-2.0f, -2.0f);
        gl_.Enable(GL_STENCIL_TEST);
        // Blobs land on ground that no projected shadow has raised to 2. The value is kept, so
        // overlapping blobs do add up.
        gl_.StencilFunc(GL_EQUAL, 1, 0xFF);
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        gl_.BindVertexArray(spriteVao_.id());
        gl_.BindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.id());
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blobs.size() * sizeof(SpriteVertex)),
                       blobs.data(), GL_STREAM_DRAW);
        gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blobs.size()));
        ++stats.drawCalls;
        gl_.Disable(GL_STENCIL_TEST);
        gl_.Disable(GL_POLYGON_OFFSET_FILL);
        gl_.Enable(GL_CULL_FACE);
        gl_.UseProgram(mesh_.id());
    }

    // Transparent meshes test depth but do not write it, so one cannot hide another behind it.
    // They are drawn singly to keep the far-to-near order, even where neighbours share a mesh.
    gl_.DepthMask(GL_FALSE);
    std::size_t base = opaque.size() + casters.size();
    for (std::size_t k = 0; k < clear.size(); ++k)
        DrawGroup(meshes.Get(list[clear[k]].mesh), base + k, 1, stats);
    // A depth clear obeys this mask too, so it must be on again for the next frame.
    gl_.DepthMask(GL_TRUE);
    gl_.BindVertexArray(0);
}

// Draws sprites in one batch from far to near, then text piece by piece, because each piece binds
// its own texture. Quads are turned on the CPU: camera-facing ones use the camera's axes, others
// their own rotation.
void ScenePass::DrawSprites(const SceneFrame& frame, TextCache& texts, const glm::mat4& viewProjection,
                            PassStats& stats) {
    if (frame.sprites.empty() && frame.texts.empty()) return;
    Quaternion view = frame.camera.rotation.Normalized();
    Vector3 camRight = view * Vector3::Right(), camUp = view * Vector3::Up();
    Vector3 eye = frame.camera.position;

    std::vector<std::size_t> order(frame.sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return (frame.sprites[a].center - eye).SqrMagnitude() >
               (frame.sprites[b].center - eye).SqrMagnitude();
    });
    std::vector<SpriteVertex> vertices;
    vertices.reserve(order.size() * 6);
    for (std::size_t i : order) {
        const SpriteQuad& s = frame.sprites[i];
        Vector3 right, up;
        if (s.faceCamera) {
            // Rolls about the viewing axis, so the quad spins on screen while still facing the
            // camera.
            Quaternion roll = Quaternion::AngleAxis(s.rollDegrees, view * Vector3::Forward());
            right = roll * camRight;
            up = roll * camUp;
        } else {
            right = s.rotation * Vector3::Right();
            up = s.rotation * Vector3::Up();
        }
        PushQuad(vertices, s.center, right * (s.size.x / 2), up * (s.size.y / 2), s.color, s.shape,
                 s.arcDegrees);
    }

    gl_.UseProgram(sprite_.id());
    gl_.UniformMatrix4fv(u_.spriteViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.Uniform1i(u_.spriteTexture, 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    gl_.BindVertexArray(spriteVao_.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.id());
    if (!vertices.empty()) {
        gl_.BindTexture(GL_TEXTURE_2D, white_.id());
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                       vertices.data(), GL_STREAM_DRAW);
        gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++stats.drawCalls;
    }
    // World text: one quad per laid-out piece, each with its own cached texture.
    for (const WorldText& t : frame.texts) {
        Quaternion rot = t.faceCamera ? view : t.rotation;
        Vector3 right = rot * Vector3::Right(), up = rot * Vector3::Up();
        for (const TextDrawCommand& c : t.lines) {
            // Rounds the letter height to whole pixels, at least 1: size 0.25 at 100 pixels per
            // metre asks for 25.
            TextStyle style{std::max(1, static_cast<int>(std::lround(c.size * t.pixelsPerMetre))), c.bold};
            CachedText& cached = texts.Get(c.text, style);
            GLuint tex = TextTexture(gl_, cached);
            if (!tex) continue;
            // Converts the picture back to world size: 200 pixels at 100 per metre is 2 metres.
            float w = cached.width / t.pixelsPerMetre, h = cached.height / t.pixelsPerMetre;
            // Lines are placed by their baseline, so the ascent is added to reach the top edge;
            // half the size then leads to the centre that PushQuad expects.
            Vector3 topLeft = t.position + right * c.x + up * (c.baseline + c.ascent);
            Vector3 centre = topLeft + right * (w / 2) - up * (h / 2);
            vertices.clear();
            PushQuad(vertices, centre, right * (w / 2), up * (h / 2), c.color, SpriteShape::Text);
            gl_.BindTexture(GL_TEXTURE_2D, tex);
            gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                           vertices.data(), GL_STREAM_DRAW);
            gl_.DrawArrays(GL_TRIANGLES, 0, 6);
            ++stats.drawCalls;
        }
    }
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
}

} // namespace engine::render
