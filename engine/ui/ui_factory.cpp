/*
 * Builds UI objects by adding components to a fresh game object, each builder resting on a simpler
 * one. CreateElement makes the object and its RectTransform, CreatePanel and CreateImage extend
 * it, and buttons, blockers and joysticks extend those. An element is created in its parent's
 * world, so only CreateCanvas has to be given one.
 */
#include "engine/ui/ui_factory.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

Canvas* CreateCanvas(World& world, std::string name, int sortOrder) {
    GameObject* go = world.CreateObject(std::move(name));
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

RectTransform* CreateElement(GameObject* parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    GameObject* go = parent->world().CreateObject(std::move(name), parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

RectTransform* CreatePanel(GameObject* parent, std::string name) {
    // The element starts at CreateElement's default size, 100×100, and the stretch then ties it to
    // the parent instead.
    auto* rect = CreateElement(parent, std::move(name));
    rect->StretchToParent();
    return rect;
}

Image* CreateImage(GameObject* parent, std::string name, Vector2 size, Vector2 anchoredPosition,
                   std::string sprite) {
    auto* rect = CreateElement(parent, std::move(name), size, anchoredPosition);
    auto* image = rect->gameObject().AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
}

Text* CreateText(GameObject* parent, std::string name, std::string value, Vector2 size,
                 Vector2 anchoredPosition) {
    auto* rect = CreateElement(parent, std::move(name), size, anchoredPosition);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText(std::move(value));
    return text;
}

Button* CreateButton(GameObject* parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    Image* image = CreateImage(parent, std::move(name), size, anchoredPosition);
    auto* button = image->gameObject().AddComponent<Button>();
    // The button's graphic is the image on its own object, so the touch area and the look are one
    // rectangle.
    button->targetGraphic = image;
    return button;
}

Image* CreateInputBlocker(GameObject* parent, std::string name) {
    auto* rect = CreatePanel(parent, std::move(name));
    auto* image = rect->gameObject().AddComponent<Image>();
    // Clear colour rather than no image: a touch needs a graphic to land on.
    image->SetColor(Color::Clear());
    return image;
}

Joystick* CreateJoystick(GameObject* parent, std::string name, float radius) {
    Image* area = CreateInputBlocker(parent, std::move(name));
    GameObject& go = area->gameObject();
    // A radius of 150 gives a 300×300 background and a 150×150 handle, so the handle is half as
    // wide as its ring.
    Image* background = CreateImage(&go, "Background", {radius * 2, radius * 2}, {}, "joystick_background");
    Image* handle = CreateImage(&background->gameObject(), "Handle", {radius, radius}, {}, "joystick_handle");
    // Both pictures lie over the touch area and would take the touch before it does; with them out
    // of the raycast, the area that carries the Joystick gets it.
    background->raycastTarget = false;
    handle->raycastTarget = false;
    auto* stick = go.AddComponent<Joystick>();
    stick->background = background->rectTransform();
    stick->handle = handle->rectTransform();
    return stick;
}

} // namespace engine::ui
