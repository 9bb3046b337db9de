#pragma once
// Builders for UI elements, for scene builders and tests. Each returns the new
// element's main component; sizes and positions are canvas units.
//   auto* canvas = ui::CreateCanvas(world);
//   auto* play = ui::CreateButton(canvas, "TapToStartButton", {400, 160}, {0, -600});
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class Joystick;
class RectTransform;
class Text;

// A root canvas scaled from 1080×1920 (Expand), with its object named `name`.
Canvas* CreateCanvas(World& world, std::string name = "Canvas", int sortOrder = 0);
RectTransform* CreateElement(GameObject* parent, std::string name, Vector2 size = {100, 100},
                             Vector2 anchoredPosition = {});
// The element fills its parent.
RectTransform* CreatePanel(GameObject* parent, std::string name);
Image* CreateImage(GameObject* parent, std::string name, Vector2 size = {100, 100},
                   Vector2 anchoredPosition = {}, std::string sprite = {});
Text* CreateText(GameObject* parent, std::string name, std::string text, Vector2 size = {400, 80},
                 Vector2 anchoredPosition = {});
// An image that is also a button.
Button* CreateButton(GameObject* parent, std::string name, Vector2 size = {300, 120},
                     Vector2 anchoredPosition = {});
// A transparent image over the whole parent: it catches every touch that reaches it.
Image* CreateInputBlocker(GameObject* parent, std::string name = "InputBlocker");
// A dynamic joystick whose touch area fills the parent; the background has `radius`.
Joystick* CreateJoystick(GameObject* parent, std::string name = "Joystick", float radius = 150);

} // namespace engine::ui
