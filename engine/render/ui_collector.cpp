/*
 * Turns the active UI canvases into one flat list of draw commands. Collect walks the sorted root
 * canvases and gathers an element's particles, images and texts into a Chunk that carries its sort
 * order and clip. The chunks are then stably sorted, and clip commands are written where
 * neighbouring chunks differ. That sort has to come first, because which clips are switched
 * depends on the final order. AddImage and AddText work in the element's local units and reach the
 * canvas through v.toCanvas.
 */
#include "engine/render/ui_collector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/render/flat_text.h"
#include "engine/render/sprite_pictures.h"
#include "engine/render/text_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "engine/visual/particle_system.h"

namespace engine::render {

// Disabled wins over pressed. A white graphic becomes 0.72 grey while pressed with its alpha kept,
// and 0.78 grey at half alpha when disabled.
Color TintForState(Color color, bool pressed, bool disabled) {
    if (disabled) return {color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a * 0.5f};
    if (pressed) return {color.r * 0.72f, color.g * 0.72f, color.b * 0.72f, color.a};
    return color;
}

namespace {

// An area in canvas units. Collect compares clips by value to avoid switching between equal ones.
struct ClipRect {
    float left, bottom, width, height;
    bool operator==(const ClipRect&) const = default;
};

// The commands of one element, kept apart so canvases can be ordered afterwards.
struct Chunk {
    int sortOrder;
    std::optional<ClipRect> clip;
    std::vector<FlatCommand> commands;
};

// The centre and axes are mapped to the canvas while halfSize stays in local units, so scale and
// rotation are carried by the axes alone. Multiplying halfSize by the scale as well would apply it
// twice.
FlatFrame FrameOf(const ui::Affine2& toCanvas, const ui::Rect& local) {
    FlatFrame f;
    f.center = toCanvas.Apply(local.center());
    f.axisX = toCanvas.ApplyVector({1, 0});
    f.axisY = toCanvas.ApplyVector({0, 1});
    f.halfSize = {local.width / 2, local.height / 2};
    return f;
}

HorizontalAlign Horizontal(TextAnchor a) {
    const int column = AnchorColumn(a);
    return column == 0   ? HorizontalAlign::Left
           : column == 2 ? HorizontalAlign::Right
                         : HorizontalAlign::Center;
}

VerticalAlign Vertical(TextAnchor a) {
    const int row = AnchorRow(a);
    return row == 0 ? VerticalAlign::Top : row == 2 ? VerticalAlign::Bottom : VerticalAlign::Middle;
}

// The control on the graphic's own object that tints it: its target graphic, or with
// none set, the object's first graphic.
const ui::Selectable* TintOwner(const GameObject& go, const ui::Graphic& graphic) {
    for (auto* s : go.GetComponents<ui::Selectable>()) {
        ui::Graphic* target = s->targetGraphic.Get();
        // A control aimed at a different graphic does not match, and the search goes on to the
        // next control on the object.
        if (target == &graphic || (!target && go.GetComponent<ui::Graphic>() == &graphic)) return s;
    }
    return nullptr;
}

// Font size, in the text's own units, from which a run is drawn bold even if it does not ask for
// it.
constexpr float BOLD_FROM_SIZE = 48;

// An icon sits on a button body when the body is about square, at this share of its size.
constexpr float ICON_ON_BUTTON = 0.62f;

// Adds the image's own quad and, for a roughly square button body, a second quad with the icon.
// The icon is added last so that it lies over the body.
void AddImage(const ui::ElementVisit& v, const ui::Image& image, const PictureTable& pictures,
              Vector2 canvasSize, Chunk& out) {
    Color color = image.color();
    color.a *= v.group.alpha;
    const ui::Selectable* owner = TintOwner(v.object, image);
    const bool pressed = owner && owner->isPressed();
    const bool disabled = owner && owner->state() == ui::SelectionState::Disabled;
    color = TintForState(color, pressed, disabled);
    const ui::Rect& r = v.localRect;
    // Besides skipping what cannot be seen, this keeps the height from being zero in the aspect
    // division below.
    if (color.a <= 0.0f || r.width <= 0 || r.height <= 0) return;

    const SpritePicture picture =
        image.sprite.empty() ? SpritePicture{} : PictureForSprite(pictures, image.sprite);
    FlatQuad q;
    q.frame = FrameOf(v.toCanvas, r);
    q.color = color;
    q.radius = image.cornerRadius;
    q.shape = picture.buttonBody ? FlatShape::RoundRect : picture.shape;
    // Unrounded elements smaller than the screen get a soft corner: nothing on a phone
    // screen is sharp-edged except the screen.
    if (q.shape == FlatShape::RoundRect && q.radius <= 0) {
        bool fullWidth = r.width >= canvasSize.x * 0.98f;
        bool fullHeight = r.height >= canvasSize.y * 0.98f;
        // The radius is 22% of the shorter side, at most 36: a 200 x 100 element gets 22, a 400 x
        // 300 one gets 36 instead of 66. Spanning 98% of the canvas in one direction is enough to
        // keep square corners, so a full-width bar stays sharp.
        if (!fullWidth && !fullHeight) q.radius = std::min(36.0f, std::min(r.width, r.height) * 0.22f);
    }
    // Turns the quad by rotating its axes: at 90 degrees the new x axis is the old y, and the new
    // y axis is the old x negated. A button body stays upright, and its icon is turned further
    // down instead.
    if (picture.turnDegrees != 0 && !picture.buttonBody) {
        const float a = picture.turnDegrees * DEG2RAD;
        const Vector2 x = q.frame.axisX, y = q.frame.axisY;
        q.frame.axisX = x * std::cos(a) + y * std::sin(a);
        q.frame.axisY = y * std::cos(a) - x * std::sin(a);
    }
    if (image.type == ui::ImageType::Filled) {
        // FillMethod has None besides the image's methods, hence the shift by one. The cast
        // depends on both enums listing the methods in the same order.
        q.fill = static_cast<FillMethod>(static_cast<int>(image.fillMethod) + 1);
        q.fillAmount = image.fillAmount();
        q.fillOrigin = image.fillOrigin;
        q.clockwise = image.fillClockwise;
        // An empty fill ends the whole image, so a button's icon is not drawn either.
        if (q.fillAmount <= 0.0f) return;
    }
    out.commands.emplace_back(q);

    const float aspect = r.width / r.height;
    // The limits are nearly reciprocal, so wide and tall bodies are treated alike: 120 x 100 gives
    // 1.2 and gets an icon, 200 x 100 gives 2 and does not.
    if (picture.buttonBody && picture.shape != FlatShape::RoundRect && aspect > 0.75f && aspect < 1.34f) {
        FlatQuad icon = q;
        icon.shape = picture.shape;
        // The icon starts as a copy of the body, so a partial fill must be cleared or the icon
        // would be cut as well.
        icon.fill = FillMethod::None;
        // A body 100 units wide has a half size of 50, which gives the icon 31, or 62 units
        // across.
        icon.frame.halfSize = q.frame.halfSize * ICON_ON_BUTTON;
        // White replaces the image's own colour, so the icon stands out from the body it lies on.
        icon.color = TintForState(Color(1, 1, 1, color.a), pressed, disabled);
        // The body's axes were left unturned, so the icon's rotation is applied here exactly once.
        if (picture.turnDegrees != 0) {
            const float a = picture.turnDegrees * DEG2RAD;
            const Vector2 x = icon.frame.axisX, y = icon.frame.axisY;
            icon.frame.axisX = x * std::cos(a) + y * std::sin(a);
            icon.frame.axisY = y * std::cos(a) - x * std::sin(a);
        }
        out.commands.emplace_back(icon);
    }
}

void AddText(const ui::ElementVisit& v, const ui::Text& text, TextRasterizer& rasterizer, float ppu,
             Chunk& out) {
    const auto& runs = text.runs();
    if (runs.empty() || v.localRect.width <= 0) return;
    std::vector<TextRun> layoutRuns;
    layoutRuns.reserve(runs.size());
    for (const auto& r : runs) {
        Color c = r.color;
        c.a *= v.group.alpha;
        // A run without a positive size of its own takes the size of the whole text.
        const float size = static_cast<float>(r.size > 0 ? r.size : text.fontSize());
        // Headline sizes read better heavy on a small screen.
        layoutRuns.push_back({r.text, c, size, r.bold || size >= BOLD_FROM_SIZE});
    }
    TextMeasure measure(rasterizer, ppu);
    TextLayoutOptions options{Horizontal(text.alignment), Vertical(text.alignment), true, 1.0f};
    TextBox box{v.localRect.x, v.localRect.y, v.localRect.width, v.localRect.height};
    const ui::Affine2& m = v.toCanvas;
    // Layout happens in local units; the mapped origin and unit axes then place the pieces, so
    // text follows its element's rotation and scale.
    AppendText(out.commands, layoutRuns, box, options, measure,
               {m.Apply({0, 0}), m.ApplyVector({1, 0}), m.ApplyVector({0, 1})});
}

// Effects on a canvas: glowing dots in canvas units.
void AddParticles(const ui::ElementVisit& v, const visual::ParticleSystem& ps, Chunk& out) {
    // Local particles are mapped through the element; for the others the position is used directly
    // as a canvas position.
    const bool local = ps.simulationSpace == visual::SimulationSpace::Local;
    for (const auto& p : ps.particles()) {
        // The square root holds the dot bright for longer: at age 1 of lifetime 4 the fade is 0.75
        // and the alpha factor about 0.87. A lifetime of zero or less means no fading, which also
        // avoids the division.
        float fade = p.lifetime > 0 ? 1.0f - mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        Color color = p.color;
        color.a *= std::sqrt(fade) * v.group.alpha;
        if (color.a <= 0.0f) continue;
        FlatQuad q;
        q.frame.center =
            local ? v.toCanvas.Apply({p.position.x, p.position.y}) : Vector2{p.position.x, p.position.y};
        // SizeAt is used as a diameter. The frame's axes are not set from the element, so its
        // scale does not change the size of a dot.
        q.frame.halfSize = Vector2{1, 1} * (p.SizeAt(ps.endSize) / 2);
        q.color = color;
        q.shape = FlatShape::Glow;
        out.commands.emplace_back(q);
    }
}

// Without an outer clip the new one is taken whole. Spans 0 to 100 and 80 to 130 leave 80 to 100;
// spans that do not meet give a width or height of zero, not a negative one, so such content is
// still clipped away.
std::optional<ClipRect> Intersect(std::optional<ClipRect> a, ClipRect b) {
    if (!a) return b;
    float l = std::max(a->left, b.left), bt = std::max(a->bottom, b.bottom);
    float r = std::min(a->left + a->width, b.left + b.width),
          t = std::min(a->bottom + a->height, b.bottom + b.height);
    return ClipRect{l, bt, std::max(0.0f, r - l), std::max(0.0f, t - bt)};
}

} // namespace

void UiCollector::Collect(World& world, const UiCollectOptions& options, FlatDrawList& out) {
    std::vector<ui::Canvas*> roots;
    for (auto* c : world.FindObjectsOfType<ui::Canvas>())
        if (c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
    // Stable, so canvases with equal sort order keep the order in which the world returned them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](ui::Canvas* a, ui::Canvas* b) { return a->sortOrder < b->sortOrder; });
    // The lowest canvas in sort order sets the units of the whole list. With no canvas, the size
    // the caller put there stays.
    if (!roots.empty()) {
        out.canvasWidth = roots.front()->size().x;
        out.canvasHeight = roots.front()->size().y;
    }
    std::unordered_set<const GameObject*> viewports;
    for (auto* s : world.FindObjectsOfType<ui::ScrollRect>()) {
        // A scroll view without a viewport clips at its own object.
        if (auto* vp = s->viewport.Get())
            viewports.insert(&vp->gameObject());
        else
            viewports.insert(&s->gameObject());
    }
    std::vector<Chunk> chunks;
    for (ui::Canvas* root : roots) {
        Vector2 canvasSize = root->size();
        // The content width takes precedence over the fixed density: 540 pixels across a canvas of
        // 1080 units give 0.5 pixels per unit.
        float ppu = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 1.0f;
        if (options.contentWidthPixels > 0 && canvasSize.x > 0)
            ppu = options.contentWidthPixels / canvasSize.x;
        struct Open {
            const Transform* owner;
            std::optional<ClipRect> clip;
        };
        std::vector<Open> clips;
        ui::VisitCanvas(*root, [&](const ui::ElementVisit& v) {
            // A clip lasts for the subtree of its owner. The first element outside that subtree
            // pops it, which relies on VisitCanvas finishing one subtree before it starts the
            // next.
            const Transform& t = v.object.transform();
            while (!clips.empty() && !t.IsChildOf(*clips.back().owner)) clips.pop_back();
            std::optional<ClipRect> clip = clips.empty() ? std::nullopt : clips.back().clip;
            Chunk chunk{v.sortOrder, clip, {}};
            // Particles are added before the graphics and therefore lie beneath those of the same
            // element.
            for (auto* ps : v.object.GetComponents<visual::ParticleSystem>())
                if (ps->enabled()) AddParticles(v, *ps, chunk);
            for (auto* g : v.object.GetComponents<ui::Graphic>()) {
                if (!g->enabled()) continue;
                if (auto* image = dynamic_cast<ui::Image*>(g))
                    AddImage(v, *image, pictures_, canvasSize, chunk);
                else if (auto* text = dynamic_cast<ui::Text*>(g))
                    AddText(v, *text, rasterizer_, ppu, chunk);
            }
            if (!chunk.commands.empty()) chunks.push_back(std::move(chunk));
            // The clip is pushed after this element's chunk took the outer one, so a viewport's
            // own background is not cut by its own area, just by those around it.
            if (v.rect && viewports.count(&v.object)) {
                auto corners = v.rect->CanvasCorners();
                // Takes the bounds of the corners along the canvas axes; a rotated viewport clips
                // to this larger upright box.
                float l = corners[0].x, b = corners[0].y, r = corners[0].x, tp = corners[0].y;
                for (auto& p : corners) {
                    l = std::min(l, p.x), b = std::min(b, p.y), r = std::max(r, p.x), tp = std::max(tp, p.y);
                }
                clips.push_back({&t, Intersect(clip, {l, b, r - l, tp - b})});
            }
        });
    }
    // Equal sort orders keep the visiting order, which is what puts children over parents.
    std::stable_sort(chunks.begin(), chunks.end(),
                     [](const Chunk& a, const Chunk& b) { return a.sortOrder < b.sortOrder; });

    std::optional<ClipRect> current;
    for (Chunk& c : chunks) {
        // Clips are switched on change only: chunks with clips none, A, A, none produce one switch
        // on before the first A and one off after the second. Going from A to B switches A off
        // first.
        if (c.clip != current) {
            if (current) out.commands.emplace_back(FlatClip{false});
            if (c.clip)
                out.commands.emplace_back(
                    FlatClip{true, c.clip->left, c.clip->bottom, c.clip->width, c.clip->height});
            current = c.clip;
        }
        for (auto& cmd : c.commands) out.commands.push_back(std::move(cmd));
    }
    // Ends the last clip, so commands that a caller appends afterwards are not cut by a scroll
    // view.
    if (current) out.commands.emplace_back(FlatClip{false});
}

} // namespace engine::render
