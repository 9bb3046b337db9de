/*
 * Turns input events into state that the rest of the program polls. PreUpdate takes the queue, or
 * a source's events in its place, shows each event to the tap, drops what a blocker covers and
 * applies the rest in order. Presses and releases are stored as frame numbers, so the down and up
 * queries compare a stamp with the clock's current frame and need no reset. On-screen controls
 * write buttons and joysticks directly, without the queue.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"

namespace engine::input {

namespace {

// Letters are case-blind so that a script's "key p" and a window's "P" are one key.
std::string CanonicalKey(std::string_view key) {
    // Only one-character names change: "p" becomes "P", while "Space" or "Left" must match
    // exactly. The cast is needed because toupper is undefined for negative char values.
    std::string out(key);
    if (out.size() == 1) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Shortens only what is longer than 1: (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4) keeps
// its length of 0.5.
Vector2 ClampLength(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1.0f ? v / length : v;
}

} // namespace

// A repeated value leaves the stamps alone, so a key-down repeated while the key is held is no
// second press: down at frame 10 and again at 11 keeps downFrame at 10.
void InputSystem::Button::Set(bool value, std::int64_t frame) {
    if (value == held) return;
    held = value;
    (value ? downFrame : upFrame) = frame;
}

InputSystem::InputSystem(World& world) : world_(world), screen_(world.System<Screen>()) {
    bindings_["Jump"] = {"Space"};
}

std::int64_t InputSystem::frame() const {
    return world_.clock.frameCount();
}

// What a covered screen swallows: anything that begins a press or a deflection.
static bool Starts(const InputEvent& e) {
    switch (e.kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::KeyDown:
        return true;
    case InputEventKind::Joystick:
        // A stick returning to (0, 0) is a release, so it gets through a covered screen.
        return e.value != Vector2{};
    default:
        return false;
    }
}

void InputSystem::Enqueue(InputEvent event) {
    queue_.push_back(std::move(event));
}

void InputSystem::InjectKey(const std::string& key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}

void InputSystem::PreUpdate() {
    appliedFrame_ = frame();
    framePointerEvents_.clear();
    // Touches lifted last frame are gone now; the rest remember where they were.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    // Must run before the new events are applied, so that GetTouch's delta covers this frame's
    // movement alone.
    for (auto& p : pointers_) p.lastFramePosition = p.position;
    // The queue is emptied before any callback runs, so an event enqueued by the source, tap or
    // blocker waits for the next PreUpdate instead of growing the batch being walked.
    auto batch = std::move(queue_);
    queue_.clear();
    if (source_) batch = source_(appliedFrame_);
    if (tap_)
        for (const auto& event : batch) tap_(appliedFrame_, event);
    // Asked once, so one answer holds for the whole batch. The tap has already heard the events
    // dropped here.
    const bool covered = blocked();
    for (auto& event : batch)
        if (!covered || !Starts(event)) Apply(event);
}

void InputSystem::Apply(InputEvent& e) {
    const std::int64_t now = appliedFrame_;
    switch (e.kind) {
    case InputEventKind::PointerDown: {
        Pointer* p = FindPointer(e.pointerId);
        if (!p) {
            // Both positions start equal, so a new touch has no delta unless it also moves in this
            // frame.
            pointers_.push_back({e.pointerId, false, e.position, e.position, -1, -1});
            p = &pointers_.back();
        }
        p->held = true;
        p->position = e.position;
        p->downFrame = now;
        break;
    }
    case InputEventKind::PointerMove:
        // A move without a press, such as a hovering mouse, creates no touch, but it still updates
        // the last known position and joins the frame's pointer events below.
        if (Pointer* p = FindPointer(e.pointerId); p && p->held) p->position = e.position;
        break;
    case InputEventKind::PointerUp: {
        Pointer* p = FindPointer(e.pointerId);
        if (!p || !p->held) return; // a lift with no press behind it means nothing
        // The event itself is filled in, which is why Apply takes a non-const reference: the copy
        // stored below then has a real position.
        if (!e.hasPosition) e.position = p->position;
        p->position = e.position;
        // The record stays listed until the next PreUpdate, so this frame's queries can still see
        // the lift.
        p->held = false;
        p->upFrame = now;
        e.hasPosition = true;
        break;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        keys_[CanonicalKey(e.name)].Set(e.kind == InputEventKind::KeyDown, now);
        return;
    case InputEventKind::Joystick:
        SetJoystickAxis(e.name, e.value);
        return;
    }
    lastPositions_[e.pointerId] = e.position;
    if (e.pointerId == 0) primaryPosition_ = e.position;
    framePointerEvents_.push_back(e);
}

// The result points into a vector: adding or erasing a pointer can invalidate it, so don't keep
// it.
InputSystem::Pointer* InputSystem::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

const InputSystem::Pointer* InputSystem::FindPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool InputSystem::GetMouseButtonDown(int button) const {
    const Pointer* p = button == 0 ? FindPointer(0) : nullptr;
    return p && p->downFrame == frame();
}

bool InputSystem::GetMouseButton(int button) const {
    const Pointer* p = button == 0 ? FindPointer(0) : nullptr;
    return p && p->held;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    const Pointer* p = button == 0 ? FindPointer(0) : nullptr;
    return p && p->upFrame == frame();
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Warning("GetTouch(" + std::to_string(index) + "): only " + std::to_string(touchCount()) +
                     " touches this frame");
        return {};
    }
    const Pointer& p = pointers_[static_cast<std::size_t>(index)];
    Touch t{p.id, p.position, p.position - p.lastFramePosition, TouchPhase::Stationary};
    // The press is tested first, so a touch that goes down and up within one frame reads as Began.
    if (p.downFrame == frame())
        t.phase = TouchPhase::Began;
    else if (p.upFrame == frame())
        t.phase = TouchPhase::Ended;
    else if (!(p.position == p.lastFramePosition))
        t.phase = TouchPhase::Moved;
    return t;
}

bool InputSystem::IsPointerDown(int pointerId) const {
    const Pointer* p = FindPointer(pointerId);
    return p && p->held;
}

Vector2 InputSystem::PointerPosition(int pointerId) const {
    auto it = lastPositions_.find(pointerId);
    return it == lastPositions_.end() ? Vector2{} : it->second;
}

// Tells a pointer last seen at (0, 0) from one never seen, which PointerPosition reports alike.
bool InputSystem::KnowsPointer(int pointerId) const {
    return lastPositions_.count(pointerId) > 0;
}

int InputSystem::FreePointerId() const {
    // Replays the queue's downs and ups on top of the applied state.
    std::set<int> busy;
    for (auto& p : pointers_)
        if (p.held) busy.insert(p.id);
    // Queue order matters. With 0 held, a queued lift of 0 and a queued press of 1 leave only 1
    // busy, so the answer is 0.
    for (auto& e : queue_) {
        if (e.kind == InputEventKind::PointerDown) busy.insert(e.pointerId);
        if (e.kind == InputEventKind::PointerUp) busy.erase(e.pointerId);
    }
    int id = 0;
    while (busy.count(id)) ++id;
    return id;
}

const InputSystem::Button* InputSystem::FindKey(std::string_view key) const {
    auto it = keys_.find(CanonicalKey(key));
    return it == keys_.end() ? nullptr : &it->second;
}

bool InputSystem::GetKeyDown(std::string_view key) const {
    const Button* b = FindKey(key);
    return b && b->Down(frame());
}

bool InputSystem::GetKey(std::string_view key) const {
    const Button* b = FindKey(key);
    return b && b->held;
}

bool InputSystem::GetKeyUp(std::string_view key) const {
    const Button* b = FindKey(key);
    return b && b->Up(frame());
}

Vector2 InputSystem::KeyboardMovement() const {
    auto held = [&](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel: D and A together give 0 on x.
    Vector2 v{static_cast<float>(held("D", "Right")) - static_cast<float>(held("A", "Left")),
              static_cast<float>(held("W", "Up")) - static_cast<float>(held("S", "Down"))};
    // Only diagonals need scaling: W and D give (1, 1), which becomes about (0.71, 0.71).
    return v.x != 0 && v.y != 0 ? v.Normalized() : v;
}

Vector2 InputSystem::GetAxis(std::string_view axis) const {
    if (axis == "movement") {
        Vector2 stick = JoystickAxis(axis);
        return stick == Vector2{} ? KeyboardMovement() : stick;
    }
    // An axis becomes known once SetJoystickAxis has stored it, and stays known after the stick
    // returns to zero.
    if (joysticks_.count(axis)) return JoystickAxis(axis);
    WarnOnce("unknown input axis " + std::string(axis));
    return {};
}

float InputSystem::GetAxisValue(std::string_view axis) const {
    if (axis == "Horizontal") return GetAxis("movement").x;
    if (axis == "Vertical") return GetAxis("movement").y;
    WarnOnce("unknown input axis " + std::string(axis));
    return 0.0f;
}

bool InputSystem::GetButtonDown(std::string_view button) const {
    auto v = virtualButtons_.find(button);
    if (v != virtualButtons_.end() && v->second.Down(frame())) return true;
    auto b = bindings_.find(button);
    if (b != bindings_.end())
        for (auto& key : b->second)
            if (GetKeyDown(key)) return true;
    return false;
}

bool InputSystem::GetButton(std::string_view button) const {
    auto v = virtualButtons_.find(button);
    if (v != virtualButtons_.end() && v->second.held) return true;
    auto b = bindings_.find(button);
    if (b != bindings_.end())
        for (auto& key : b->second)
            if (GetKey(key)) return true;
    return false;
}

// With several sources feeding one button, the release is reported when the last one lets go:
// lifting Space while an on-screen button still holds "Jump" gives false.
bool InputSystem::GetButtonUp(std::string_view button) const {
    if (GetButton(button)) return false; // still held through another source
    auto v = virtualButtons_.find(button);
    if (v != virtualButtons_.end() && v->second.Up(frame())) return true;
    auto b = bindings_.find(button);
    if (b != bindings_.end())
        for (auto& key : b->second)
            if (GetKeyUp(key)) return true;
    return false;
}

void InputSystem::BindKey(std::string button, std::string key) {
    auto& keys = bindings_[std::move(button)];
    // Made canonical before the search, so binding "w" and then "W" stores one key.
    key = CanonicalKey(key);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
}

void InputSystem::SetVirtualButton(const std::string& button, bool held) {
    // Stamped with the current frame, so a query made after this call sees the press in the same
    // frame.
    virtualButtons_[button].Set(held, frame());
}

void InputSystem::SetJoystickAxis(const std::string& axis, Vector2 output) {
    // Each axis is limited before the length is: (3, 0.5) becomes (1, 0.5), then about (0.89,
    // 0.45).
    output = {mathf::Clamp(output.x, -1, 1), mathf::Clamp(output.y, -1, 1)};
    if (!std::isfinite(output.x) || !std::isfinite(output.y)) output = {};
    joysticks_[axis] = ClampLength(output);
}

Vector2 InputSystem::JoystickAxis(std::string_view axis) const {
    auto it = joysticks_.find(axis);
    return it == joysticks_.end() ? Vector2{} : it->second;
}

void InputSystem::SetScreenSize(Vector2 pixels) {
    // The negated test also rejects NaN, for which every comparison is false.
    if (!(pixels.x > 0 && pixels.y > 0)) {
        Log::Warning("SetScreenSize: a screen needs a positive width and height");
        return;
    }
    screen_.SetSize(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
}

void InputSystem::WarnOnce(std::string_view what) const {
    // insert reports whether the text was new, so a query polled each frame logs a given message
    // once. warned_ is mutable because those queries are const.
    if (warned_.insert(std::string(what)).second) Log::Warning(what);
}

} // namespace engine::input
