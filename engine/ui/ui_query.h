#pragma once
// Reading and driving the UI the way a test, a script or an autopilot does. Elements
// are found by name or by a path of names matched from the end ("Menu/Start"),
// among the UI elements (objects with a RectTransform under a canvas) of the open
// scenes; where several match, a visible one is preferred, then an active one.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::ui {

GameObject* FindElement(World& world, std::string_view path);

// Active in the hierarchy, under an enabled canvas, not faded out by a canvas group,
// and at least partly on the screen.
bool IsVisible(const GameObject& element);
bool IsVisible(World& world, std::string_view path);
// The plain text (tags stripped) of the element's own text, else of its first text below.
std::optional<std::string> TextOf(World& world, std::string_view path);
// A control (button, toggle) that would act on a press now; other elements are
// interactable when their canvas groups allow it and something in them catches touches.
bool IsInteractable(const GameObject& element);
bool IsInteractable(World& world, std::string_view path);
// The centre of the element's rectangle, in its root canvas's units.
std::optional<Vector2> CenterOf(World& world, std::string_view path);

// Presses and releases the pointer on the centre of the matching element that is
// visible and interactable, through the input queue a finger's touch takes (it lands at
// the next frame). False, with a warning, when there is none, when it meets a screen
// cover (an ad box), or when something else covers its centre and would take the touch
// instead.
bool Tap(World& world, std::string_view path);

// The pieces of the lookups above, for callers that keep their own index of objects by
// name: whether `go` is a UI element, and whether it matches a path of names from its end.
bool IsElement(const GameObject& go);
bool MatchesPath(const GameObject& go, std::string_view path);
// Tap on `target` itself (visible and interactable, as Tap chooses it); `path` names it in
// the warnings.
bool TapElement(World& world, GameObject& target, std::string_view path);

} // namespace engine::ui
