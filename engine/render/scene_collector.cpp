/*
 * Turns the active objects of a world into the flat lists of a SceneFrame: meshes, lights, sprites
 * and texts, with the camera and the shadow plane. Collect walks the objects once and hands each
 * enabled component to the Add method for its kind. World matrices are cached for the length of
 * one Collect, and the best ground candidate so far is kept in ground_ until the walk ends. Custom
 * meshes are uploaded during the walk through the mesh sink, so GL work can happen here.
 */
#include "engine/render/scene_collector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprite_pictures.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/visual/camera.h"
#include "engine/visual/light.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"
#include "engine/visual/sprite_renderer.h"
#include "engine/visual/text_mesh.h"

namespace engine::render {

namespace {

// The share of a sprite drawn, in degrees (a cool-down ring's progress).
constexpr std::string_view ARC = "_Arc1";

// A default sun for scenes that bring no light: nothing is ever drawn black.
const SceneLight DEFAULT_SUN{true, Vector3{-0.35f, -1.0f, 0.55f}.Normalized(), {}, Color::Hex(0xFFF2DE), 1.0f,
                             10};
constexpr Color DEFAULT_SKY = Color::Hex(0x8FD3FF);
constexpr float TEXT_PIXELS_PER_METRE = 96;
constexpr float MAX_TEXT_PIXELS = 160; // rasterised size of the tallest run
// A TextMesh line of font size 10 and character size 1 is one metre tall.
constexpr float TEXT_METRES_PER_FONT_UNIT = 0.1f;
constexpr int DEFAULT_FONT_SIZE = 13;

Primitive ToPrimitive(visual::PrimitiveType t) {
    switch (t) {
    case visual::PrimitiveType::Box:
        return Primitive::Box;
    case visual::PrimitiveType::Sphere:
        return Primitive::Sphere;
    case visual::PrimitiveType::Capsule:
        return Primitive::Capsule;
    case visual::PrimitiveType::Cylinder:
        return Primitive::Cylinder;
    case visual::PrimitiveType::Plane:
        return Primitive::Plane;
    case visual::PrimitiveType::Quad:
        return Primitive::Quad;
    }
    return Primitive::Box;
}

HorizontalAlign Horizontal(visual::TextAlignment a) {
    return a == visual::TextAlignment::Left    ? HorizontalAlign::Left
           : a == visual::TextAlignment::Right ? HorizontalAlign::Right
                                               : HorizontalAlign::Center;
}

// The anchor's point on a text block of `w` x `h` whose top-left is the origin.
Vector2 AnchorOffset(TextAnchor a, float w, float h) {
    // Columns and rows count half blocks, and y is negative because the block hangs down: column
    // 1, row 1 of a 4 x 2 block is (2, -1).
    return {w * AnchorColumn(a) / 2.0f, -h * AnchorRow(a) / 2.0f};
}

bool UnderCanvas(const GameObject& go) {
    return go.GetComponentInParent<ui::Canvas>() != nullptr;
}

} // namespace

MeshData ToMeshData(const visual::Mesh& mesh) {
    MeshData data;
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    data.vertices.reserve(v.size());
    // Normals are taken only when there is one per vertex; otherwise zeros hold their place until
    // RecalculateNormals fills them.
    for (std::size_t i = 0; i < v.size(); ++i)
        data.vertices.push_back({v[i], n.size() == v.size() ? n[i] : Vector3{}});
    // A negative index wraps to a huge value, which RecalculateNormals and GpuMeshes::Upload both
    // skip as out of range.
    for (int i : mesh.triangles()) data.indices.push_back(static_cast<std::uint32_t>(i));
    if (n.size() != v.size()) RecalculateNormals(data);
    return data;
}

int GpuMeshSink::Custom(const visual::Mesh& mesh) {
    // The counts join the version: a new mesh at a freed one's address is a new mesh.
    std::uint64_t version = mesh.version() * 1000003u ^
                            (static_cast<std::uint64_t>(mesh.vertexCount()) << 32) ^ mesh.triangles().size();
    // The mesh's address is its identity. Capturing it by reference is enough because the build
    // function runs, if at all, before this call returns.
    return meshes_.Custom(&mesh, version, [&] { return ToMeshData(mesh); });
}

// Climbs to the root and caches every matrix on the way, so siblings share their parent's work.
// The cache is keyed by address and holds only while no transform moves.
const glm::mat4& SceneCollector::WorldMatrix(const Transform& t) {
    auto it = matrices_.find(&t);
    if (it != matrices_.end()) return it->second;
    glm::mat4 local = ModelMatrix(t.localPosition(), t.localRotation(), t.localScale());
    // The parent stands on the left, so a point goes through the local matrix first.
    glm::mat4 m = t.parent() ? WorldMatrix(*t.parent()) * local : local;
    return matrices_.emplace(&t, m).first->second;
}

// Adds the object's mesh to the frame and weighs it as the ground for shadows. A skinned renderer
// brings its own mesh; other renderers take it from the MeshFilter on the same object.
void SceneCollector::AddRenderer(GameObject& go, visual::Renderer& r, SceneFrame& out) {
    const visual::Mesh* mesh = nullptr;
    if (auto* skinned = dynamic_cast<visual::SkinnedMeshRenderer*>(&r))
        mesh = skinned->sharedMesh.get();
    else if (auto* filter = go.GetComponent<visual::MeshFilter>())
        mesh = filter->mesh.get();
    if (!mesh || mesh->vertexCount() == 0) return;
    auto primitive = mesh->primitive();
    // Primitives share the fixed ids made at start, so they need no upload and are not subject to
    // the sweep.
    int id = primitive ? meshes_.Primitive(ToPrimitive(*primitive)) : meshes_.Custom(*mesh);
    const auto& material = r.sharedMaterial();
    const glm::mat4& m = WorldMatrix(go.transform());
    out.meshes.push_back({id, m, material ? material->color() : Color::White(), r.castShadows});
    if (!r.receiveShadows) return;
    // The widest thing wider than tall that takes shadows is the ground they fall on.
    const auto& b = mesh->bounds();
    // The first three matrix columns are the object's axes in world space. Scaled by the box's
    // size they are its edges, and summing their absolute parts per axis gives the world extent
    // even when the object is turned. A 10 x 10 plane scaled by 2 spans 20 by 20, an area of 400.
    glm::vec3 ex = glm::vec3(m[0]) * b.size.x, ey = glm::vec3(m[1]) * b.size.y,
              ez = glm::vec3(m[2]) * b.size.z;
    float spanX = std::abs(ex.x) + std::abs(ey.x) + std::abs(ez.x);
    float spanY = std::abs(ex.y) + std::abs(ey.y) + std::abs(ez.y);
    float spanZ = std::abs(ex.z) + std::abs(ey.z) + std::abs(ez.z);
    float area = spanX * spanZ;
    // Rejects anything under 16 square units, such as a 3 x 5 slab, and anything at least as tall
    // as its wider side. On equal areas the first one found stays.
    if (area < 16.0f || spanY >= std::max(spanX, spanZ) || (ground_ && area <= ground_->area)) return;
    glm::vec4 centre = m * glm::vec4(b.center.x, b.center.y, b.center.z, 1.0f);
    // Shadows fall on the top face: a box 1 high centred at y = -0.5 gives 0.
    ground_ = Ground{area, centre.y + spanY / 2};
}

// Emits one soft dot per particle. The transform affects positions only, and only in local
// simulation space; sizes are not scaled by it.
void SceneCollector::AddParticles(GameObject& go, const visual::ParticleSystem& ps, SceneFrame& out) {
    const glm::mat4& m = WorldMatrix(go.transform());
    bool local = ps.simulationSpace == visual::SimulationSpace::Local;
    for (const auto& p : ps.particles()) {
        Vector3 at = p.position;
        if (local) {
            glm::vec4 w = m * glm::vec4(at.x, at.y, at.z, 1.0f);
            at = {w.x, w.y, w.z};
        }
        // A lifetime of zero or less would divide by zero, so such a particle keeps its full
        // colour.
        float fade = p.lifetime > 0 ? 1.0f - mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        Color color = p.color;
        // The square root holds the opacity up for longer: at three quarters of its life a
        // particle has fade 0.25 but still half its alpha.
        color.a *= std::sqrt(fade);
        SpriteQuad q;
        q.center = at;
        const float size = p.SizeAt(ps.endSize);
        q.size = {size, size};
        q.color = color;
        q.shape = SpriteShape::SoftDot;
        out.sprites.push_back(q);
    }
}

void SceneCollector::AddSprite(GameObject& go, const visual::SpriteRenderer& sprite, SceneFrame& out) {
    const Transform& t = go.transform();
    Vector3 s = t.lossyScale();
    SpriteQuad q;
    q.center = t.position();
    // A mirrored object has a negative scale, and a quad's size must not be negative.
    q.size = {std::abs(s.x), std::abs(s.y)};
    q.color = sprite.color;
    // The scene has only two sprite shapes here: a rounded rectangle becomes a square and every
    // other picture a disc.
    q.shape = PictureForSprite(pictures_, sprite.sprite).shape == FlatShape::RoundRect ? SpriteShape::Square
                                                                                       : SpriteShape::Disc;
    q.faceCamera = false;
    q.rotation = t.rotation();
    // Without the property the quad keeps its default arc.
    if (const auto& m = sprite.sharedMaterial; m && m->HasProperty(ARC))
        q.arcDegrees = std::clamp(m->GetFloat(ARC), 0.0f, 360.0f);
    out.sprites.push_back(q);
}

// Lays the text out in metres around the origin, then shifts it so that the anchor point sits on
// the object's position. Runs keep their own sizes, and the whole block shares one pixel density.
void SceneCollector::AddText(GameObject& go, const visual::TextMesh& text, SceneFrame& out) {
    const Transform& t = go.transform();
    const int baseSize = text.fontSize > 0 ? text.fontSize : DEFAULT_FONT_SIZE;
    // Height of the base font: size 20 with character size 0.5 at scale 1 gives 20 * 0.5 * 0.1 = 1
    // metre.
    const float metres = baseSize * text.characterSize * TEXT_METRES_PER_FONT_UNIT * t.lossyScale().y;
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(metres > 0)) return;
    std::vector<TextRun> runs;
    float tallest = 0;
    for (auto& run : ui::ParseRichText(text.text, text.color, baseSize)) {
        float size = metres * static_cast<float>(run.size) / static_cast<float>(baseSize);
        tallest = std::max(tallest, size);
        runs.push_back({run.text, run.color, size, run.bold});
    }
    // Dense enough to be sharp, never so dense that a big sign costs a huge texture.
    const float density = std::min(TEXT_PIXELS_PER_METRE, MAX_TEXT_PIXELS / std::max(tallest, 1e-3f));
    TextMeasure measure(rasterizer_, density);
    // No wrapping: the block is as wide as its longest line, hung from y = 0.
    TextLayoutOptions options{Horizontal(text.alignment), VerticalAlign::Top, false, text.lineSpacing};
    auto lines = LayoutText(runs, {0, -1000, 0, 1000}, options, measure);
    if (lines.empty()) return;
    // The alignment can start each line at a different x, so the block's edges are gathered from
    // all lines.
    float left = lines[0].x, right = left, bottom = 0;
    for (auto& l : lines) {
        left = std::min(left, l.x);
        right = std::max(right, l.x + l.width);
        // A quarter of the size below the baseline leaves room for descenders.
        bottom = std::min(bottom, l.baseline - l.size * 0.25f);
    }
    Vector2 anchor = AnchorOffset(text.anchor, right - left, -bottom);
    for (auto& l : lines) {
        // Removing left puts the block's edge at 0, and removing the anchor offset puts the anchor
        // there instead. A block from x = -2 to 2 anchored in the middle has an offset of 2, so
        // its lines stay where they are.
        l.x -= left + anchor.x;
        l.baseline -= anchor.y;
    }
    // Only position and rotation are passed on, as the scale is already in the line sizes.
    out.texts.push_back({std::move(lines), t.position(), t.rotation(), false, density});
}

// Fills the frame from the world. The lists are appended to and not cleared here, so the frame
// must arrive empty, or old entries would be drawn again and an old light would keep the default
// sun out.
void SceneCollector::Collect(World& world, SceneFrame& out) {
    // Objects move between frames and a freed transform's address can return, so neither the
    // matrices nor the ground may carry over.
    matrices_.clear();
    ground_.reset();
    if (visual::Camera* camera = visual::Camera::Main(world)) {
        out.hasCamera = true;
        const Transform& t = camera->transform();
        out.camera = {
            t.position(),         t.rotation(),         camera->fieldOfView,     camera->nearClipPlane,
            camera->farClipPlane, camera->orthographic, camera->orthographicSize};
        // An untouched camera clears to black; a sky reads better.
        out.background = camera->backgroundColor == Color::Black() ? DEFAULT_SKY : camera->backgroundColor;
        // Fog is the background moved 35% towards white: a channel of 0.6 becomes 0.6 + 0.4 * 0.35
        // = 0.74.
        out.fogColor = Color::Lerp(out.background, Color::White(), 0.35f);
    }
    world.ForEachObject(
        [&](GameObject& go) {
            if (!go.activeInHierarchy()) return;
            for (const auto& owned : go.components()) {
                Component* c = owned.get();
                if (!c->enabled()) continue;
                // The first matching type wins, so a component is handled by one branch at most.
                if (auto* r = dynamic_cast<visual::Renderer*>(c)) {
                    AddRenderer(go, *r, out);
                } else if (auto* light = dynamic_cast<visual::Light*>(c)) {
                    SceneLight l;
                    l.directional = light->type == visual::LightType::Directional;
                    // Direction and position are filled for every light, whatever its type.
                    l.direction = go.transform().forward();
                    l.position = go.transform().position();
                    l.color = light->color;
                    l.intensity = light->intensity;
                    l.range = light->range;
                    out.lights.push_back(l);
                } else if (auto* ps = dynamic_cast<visual::ParticleSystem*>(c)) {
                    if (!UnderCanvas(go)) AddParticles(go, *ps, out); // the UI draws its own effects
                } else if (auto* sprite = dynamic_cast<visual::SpriteRenderer*>(c)) {
                    if (!sprite->sprite.empty() && !UnderCanvas(go)) AddSprite(go, *sprite, out);
                } else if (auto* text = dynamic_cast<visual::TextMesh*>(c)) {
                    if (!text->text.empty()) AddText(go, *text, out);
                }
            }
        },
        false);
    // Decided after the walk, so a scene whose lights are all disabled or inactive gets the sun
    // too.
    if (out.lights.empty()) out.lights.push_back(DEFAULT_SUN);
    // With no ground found the frame keeps the shadow plane it came with.
    if (ground_) out.shadowPlane = ground_->top;
}

} // namespace engine::render
