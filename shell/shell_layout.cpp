/*
 * Builds single UI elements through the engine's factory and applies the shell's look on top:
 * colour, font size, corner radius and whether touches are caught. Each builder attaches its
 * element to the given parent and returns a plain pointer, which the caller uses to nest more
 * elements or to fill a component's fields. Caption goes through Label, so it takes its colour and
 * touch behaviour from there.
 */
#include "shell/shell_layout.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace tenfold::layout {

namespace ui = engine::ui;

engine::GameObject* Screen(engine::GameObject* parent, std::string name) {
    auto* rect = ui::CreatePanel(parent, std::move(name));
    // A caller that wants the screen visible at once must activate it itself, as
    // BuildGamePlayScreen does with its start panel.
    rect->gameObject().SetActive(false);
    return &rect->gameObject();
}

ui::Image* Backdrop(engine::GameObject* parent, engine::Color color) {
    ui::Image* image = ui::CreateInputBlocker(parent, "Backdrop");
    image->SetColor(color);
    return image;
}

ui::Text* Label(engine::GameObject* parent, std::string name, std::string text, engine::Vector2 size,
                engine::Vector2 position, int fontSize, engine::Color color) {
    ui::Text* label = ui::CreateText(parent, std::move(name), std::move(text), size, position);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

ui::Image* Picture(engine::GameObject* parent, std::string name, std::string sprite, engine::Vector2 size,
                   engine::Vector2 position, engine::Color color) {
    ui::Image* image = ui::CreateImage(parent, std::move(name), size, position, std::move(sprite));
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

ui::Button* RoundedButton(engine::GameObject* parent, std::string name, std::string sprite,
                          engine::Vector2 size, engine::Vector2 position, engine::Color color) {
    ui::Button* button = ui::CreateButton(parent, std::move(name), size, position);
    // If the button has no image, sprite and colour are left unapplied.
    if (auto* image = button->gameObject().GetComponent<ui::Image>()) {
        image->sprite = std::move(sprite);
        image->SetColor(color);
        // A fifth of the shorter side: a 620×200 button gets a radius of 40, a 120×120 one 24.
        image->cornerRadius = 0.2f * (size.y < size.x ? size.y : size.x);
    }
    return button;
}

ui::Text* Caption(ui::Button* button, std::string name, std::string text, int fontSize) {
    auto* rect = button->gameObject().GetComponent<ui::RectTransform>();
    // The caption is as large as its button and centred on it.
    return Label(&button->gameObject(), std::move(name), std::move(text),
                 rect ? rect->sizeDelta() : engine::Vector2{}, {}, fontSize);
}

} // namespace tenfold::layout
