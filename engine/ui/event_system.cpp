/*
 * Routes pointer events to handlers in the scene and, late in the frame, copies laid-out positions
 * into transforms. Down hit-tests the point, picks the press and drag targets and stores them in
 * pointers_ under the pointer's id; Move and Up work from that entry and do nothing without one.
 * Hit tests walk the registered root canvases, with RaycastAll behind each single-hit query.
 * Targets are held weakly because a handler may destroy them between events. One PointerEventData
 * serves the whole press, so what a handler writes there is seen by later steps.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {

// The first object at or above `from` with an enabled component implementing H.
template <class H> GameObject* FindHandler(GameObject* from) {
    // A disabled handler doesn't end the climb; the search goes on to the parent. A null start
    // gives null.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (auto& c : go.components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return &go;
    }
    return nullptr;
}

// Calls every enabled handler of H on the object; handlers may change the scene meanwhile.
template <class H, class F> void Execute(const Weak<GameObject>& target, F&& call) {
    GameObject* go = target.Get();
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    // Handlers can add or destroy components, which would break iteration over the live list. The
    // weak copy survives that, and the enabled check at call time also skips a component that an
    // earlier handler has just switched off.
    std::vector<Weak<Component>> snapshot;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get())) snapshot.emplace_back(c.get());
    for (auto& w : snapshot) {
        Component* c = w.Get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    }
}

} // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.System<input::InputSystem>()) {}

void EventSystem::RegisterCanvas(Canvas* canvas) {
    Weak<Canvas> w(canvas);
    // Registering twice keeps the first entry and its place, which matters because list order
    // settles ties between canvases with equal sort orders.
    if (std::find(canvases_.begin(), canvases_.end(), w) == canvases_.end()) canvases_.push_back(w);
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase(canvases_, Weak<Canvas>(canvas));
}

std::vector<Canvas*> EventSystem::rootCanvases() const {
    std::vector<Canvas*> out;
    // A destroyed canvas reads null here and is passed over, so a stale entry does no harm before
    // it is erased.
    for (auto& w : canvases_)
        if (Canvas* c = w.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

std::vector<UIHit> EventSystem::RaycastAll(Vector2 screenPixels) const {
    struct Candidate {
        UIHit hit;
        int sortOrder;
        std::size_t order;
    };
    std::vector<Candidate> found;
    // Runs on across all the roots, so among equal sort orders a later canvas beats an earlier
    // one.
    std::size_t order = 0;
    for (Canvas* root : rootCanvases()) {
        const Vector2 point = root->ScreenToCanvas(screenPixels);
        VisitCanvas(*root, [&](const ElementVisit& v) {
            ++order;
            Graphic* g = v.graphic;
            if (!g || !v.rect || !v.group.blocksRaycasts || !g->raycastTarget || !g->enabled()) return;
            // The point goes into the element's own space, so a rotated or scaled rectangle is
            // tested by its true shape. A map with no inverse can't be hit.
            auto inverse = v.toCanvas.Inverse();
            if (inverse && v.localRect.Contains(inverse->Apply(point)))
                found.push_back({{g, &v.object, root}, v.sortOrder, order});
        });
    }
    // Higher sort order first, then the later visit. Hits of (sort 0, visit 2), (sort 1, visit 1)
    // and (sort 0, visit 5) come out as visits 1, 5, 2.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder > b.sortOrder : a.order > b.order;
    });
    std::vector<UIHit> hits;
    hits.reserve(found.size());
    for (auto& c : found) hits.push_back(c.hit);
    return hits;
}

std::optional<UIHit> EventSystem::Raycast(Vector2 screenPixels) const {
    auto hits = RaycastAll(screenPixels);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

GameObject* EventSystem::TopObject(Vector2 screenPixels) const {
    auto hit = Raycast(screenPixels);
    return hit ? hit->object : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // The pointer check comes first, so an unknown id gives false without a raycast.
    return input_.KnowsPointer(pointerId) && Raycast(input_.PointerPosition(pointerId)).has_value();
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

void EventSystem::PreUpdate() {
    // A handler may enqueue more input (a scripted tap); that waits for the next frame.
    auto events = input_.framePointerEvents();
    for (auto& e : events) {
        switch (e.kind) {
        case input::InputEventKind::PointerDown:
            Down(e);
            break;
        case input::InputEventKind::PointerMove:
            Move(e);
            break;
        case input::InputEventKind::PointerUp:
            Up(e);
            break;
        default:
            break;
        }
    }
}

void EventSystem::Down(const input::InputEvent& e) {
    if (pointers_.count(e.pointerId)) Up(e); // a lift we never heard of: close the old press first
    PointerState& s = pointers_[e.pointerId];
    s.data.pointerId = e.pointerId;
    s.data.position = s.data.pressPosition = e.position;
    GameObject* hit = TopObject(e.position);
    s.data.hit = hit;
    // A down handler anywhere up the chain wins over a click handler nearer the hit. The click
    // handler is the fallback, so that an element which handles clicks alone still takes the
    // press.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    s.press = press;
    s.data.pointerPress = press;
    s.drag = FindHandler<IDragHandler>(hit);
    s.data.pointerDrag = s.drag;
    Execute<IPointerDownHandler>(s.press, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
    // Runs before any Move, which gives the drag target its chance to clear useDragThreshold in
    // the shared data.
    Execute<IInitializePotentialDragHandler>(
        s.drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.data); });
}

void EventSystem::Move(const input::InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return; // hovering: nothing is pressed
    PointerState& s = it->second;
    // The delta must be taken before the stored position is overwritten.
    s.data.delta = e.position - s.data.position;
    s.data.position = e.position;
    if (!s.drag.Get()) return;
    if (!s.data.dragging) {
        // Distance is measured from the press point, not from the last move. With a threshold of
        // 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and starts the drag.
        const bool far = (e.position - s.data.pressPosition).Magnitude() >= dragThresholdPixels;
        if (s.data.useDragThreshold && !far) return;
        s.data.dragging = true;
        // When one object takes both press and drag, it keeps the press and gets its pointer-up at
        // the release.
        if (!(s.drag == s.press)) {
            // The drag belongs to something else (a scroll view around a button): the press lets go.
            Execute<IPointerUpHandler>(s.press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.eligibleForClick = false;
            // Cleared only after OnPointerUp, whose handler can still read pointerPress. With
            // press empty, Up sends no second pointer-up.
            s.press = nullptr;
            s.data.pointerPress = nullptr;
        }
        Execute<IBeginDragHandler>(s.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    }
    Execute<IDragHandler>(s.drag, [&](IDragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Up(const input::InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;
    // The entry leaves the map before any handler runs, so during the release pressedObject
    // already gives null for this pointer.
    PointerState s = std::move(it->second);
    pointers_.erase(it);
    s.data.delta = e.position - s.data.position;
    s.data.position = e.position;
    GameObject* hit = TopObject(e.position);
    s.data.hit = hit;
    Execute<IPointerUpHandler>(s.press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    // The click search climbs from whatever lies under the release point. Pressing a button and
    // releasing over its label still finds the button, which matches the press and clicks.
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (s.eligibleForClick && s.press.Get() && s.press.Get() == clickHandler)
        Execute<IPointerClickHandler>(s.press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    // The threshold may never have been crossed; then no begin-drag was sent and no end-drag is
    // due.
    if (s.data.dragging) Execute<IEndDragHandler>(s.drag, [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
}

void EventSystem::LateUpdate() {
    for (Canvas* root : rootCanvases())
        VisitCanvas(*root, [](const ElementVisit& v) {
            // The visit supplies the pivot position, so no rectangle has to work it out again
            // through its parents.
            if (v.rect) v.rect->WriteMirror(v.pivotPosition);
        });
}

bool IsPointerOverUI(World& world, int pointerId) {
    return world.System<EventSystem>().IsPointerOverUI(pointerId);
}

} // namespace engine::ui
