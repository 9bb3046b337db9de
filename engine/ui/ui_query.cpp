/*
 * Looks up UI elements by a path of names, reports their state and taps them. Candidates gathers
 * the matches and FindElement picks one of them, which the path overloads hand on to the element
 * overloads. Tap makes its own choice from the same candidates and passes it to TapElement, which
 * checks what lies over the centre before queuing a press. Nothing is kept between calls, so a
 * lookup visits the world's objects afresh.
 */
#include "engine/ui/ui_query.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_covers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

bool IsElement(const GameObject& go) {
    return go.GetComponent<RectTransform>() && go.GetComponentInParent<Canvas>();
}

namespace {

// Empty pieces are dropped: "/Menu//Start/" gives Menu and Start, while "" and "/" give nothing.
// The pieces are views into `path`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > at) parts.push_back(path.substr(at, end - at));
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    return parts;
}

// Climbs from the object while reading the names from last to first, with no gaps allowed:
// "Menu/Start" matches Canvas/Menu/Start but not Menu/Row/Start. An empty list would match
// anything, which is why the callers turn it away first.
bool Matches(const GameObject& go, const std::vector<std::string_view>& parts) {
    const Transform* t = &go.transform();
    for (std::size_t i = parts.size(); i-- > 0; t = t->parent())
        if (!t || t->gameObject().name() != parts[i]) return false;
    return true;
}

std::vector<GameObject*> Candidates(World& world, std::string_view path) {
    std::vector<GameObject*> out;
    const auto parts = Split(path);
    if (parts.empty()) return out;
    world.VisitObjects([&](GameObject& go) {
        // The name is compared before the component lookups and the climb, so objects with another
        // name cost little.
        if (!go.IsDestroyed() && go.name() == parts.back() && IsElement(go) && Matches(go, parts))
            out.push_back(&go);
    });
    return out;
}

bool CanvasesEnabled(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

bool CatchesTouches(const GameObject& go) {
    for (auto* g : go.GetComponentsInChildren<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}

// The climb starts at the hit object itself, so a hit on a button's label counts as a hit on the
// button.
bool Reaches(const GameObject& hit, const GameObject& element) {
    for (const Transform* t = &hit.transform(); t; t = t->parent())
        if (&t->gameObject() == &element) return true;
    return false;
}

} // namespace

bool IsVisible(const GameObject& element) {
    if (element.IsDestroyed() || !element.activeInHierarchy()) return false;
    auto* rect = element.GetComponent<RectTransform>();
    Canvas* root = rect ? rect->rootCanvas() : nullptr;
    if (!root || !CanvasesEnabled(element)) return false;
    // Only group alpha counts here, not the graphic's own colour, so a clear input blocker can
    // still be visible in this sense.
    if (EffectiveGroup(element).alpha <= 0) return false;
    const Rect bounds = rect->CanvasBounds();
    return bounds.Overlaps(root->canvasRect());
}

bool IsInteractable(const GameObject& element) {
    if (element.IsDestroyed() || !element.activeInHierarchy()) return false;
    // A control answers for itself; the group and touch checks below are for elements without a
    // Selectable.
    if (auto* control = element.GetComponent<Selectable>()) return control->IsInteractable();
    return EffectiveGroup(element).interactable && EffectiveGroup(element).blocksRaycasts &&
           CatchesTouches(element);
}

// Falls back in three steps: the first visible match, the first active one, then the first of all
// even if inactive. Null means that no element matched.
GameObject* FindElement(World& world, std::string_view path) {
    auto found = Candidates(world, path);
    for (auto* go : found)
        if (IsVisible(*go)) return go;
    for (auto* go : found)
        if (go->activeInHierarchy()) return go;
    return found.empty() ? nullptr : found.front();
}

bool IsVisible(World& world, std::string_view path) {
    GameObject* go = FindElement(world, path);
    return go && IsVisible(*go);
}

bool IsInteractable(World& world, std::string_view path) {
    GameObject* go = FindElement(world, path);
    return go && IsInteractable(*go);
}

std::optional<std::string> TextOf(World& world, std::string_view path) {
    GameObject* go = FindElement(world, path);
    if (!go) return std::nullopt;
    const Text* text = go->GetComponent<Text>();
    if (!text) text = go->GetComponentInChildren<Text>(true);
    if (!text) return std::nullopt;
    return text->plainText();
}

std::optional<Vector2> CenterOf(World& world, std::string_view path) {
    GameObject* go = FindElement(world, path);
    if (!go) return std::nullopt;
    // Candidates accepts only objects with a RectTransform, so the pointer needs no check.
    return go->GetComponent<RectTransform>()->CanvasCenter();
}

// Unlike FindElement, this passes over a visible match that cannot be pressed. With two "Start"
// buttons, the first visible but disabled, the second gets the tap, while IsInteractable by path
// would report on the first.
bool Tap(World& world, std::string_view path) {
    GameObject* target = nullptr;
    for (auto* go : Candidates(world, path))
        if (IsVisible(*go) && IsInteractable(*go)) {
            target = go;
            break;
        }
    if (!target) {
        Log::Warning("tap " + std::string(path) + ": nothing by that name is visible and interactable");
        return false;
    }
    return TapElement(world, *target, path);
}

bool MatchesPath(const GameObject& go, std::string_view path) {
    const auto parts = Split(path);
    return !parts.empty() && Matches(go, parts);
}

bool TapElement(World& world, GameObject& target, std::string_view path) {
    if (IsCovered(target)) {
        Log::Warning("tap " + std::string(path) + ": covered by an ad box");
        return false;
    }
    // The target must have a RectTransform under a root canvas, which IsVisible has already
    // established for Tap; other callers have to ensure it.
    auto* rect = target.GetComponent<RectTransform>();
    const Vector2 pixels = rect->rootCanvas()->CanvasToScreen(rect->CanvasCenter());
    auto hit = world.System<EventSystem>().Raycast(pixels);
    if (!hit || !Reaches(*hit->object, target)) {
        Log::Warning("tap " + std::string(path) +
                     (hit ? ": covered by " + hit->object->name()
                          : std::string(": nothing at its centre takes a touch")));
        return false;
    }
    auto& input = world.System<input::InputSystem>();
    // Press and release share one free pointer id, so they pair up and do not mix with a finger
    // already down. True means the press was queued, not that the element has reacted.
    const int finger = input.FreePointerId();
    input.InjectPointerDown(pixels, finger);
    input.InjectPointerUp(pixels, finger);
    return true;
}

} // namespace engine::ui
