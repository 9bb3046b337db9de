#pragma once
// Small builders for the shell screens' elements, so each screen reads as its layout.
// Sizes and positions are canvas units (1080×1920), positions from the parent's centre.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tenfold::layout {

inline constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.7f};
inline constexpr engine::Color PANEL{0.13f, 0.15f, 0.22f, 1.0f};
inline constexpr engine::Color ACCENT{0.98f, 0.27f, 0.45f, 1.0f}; // pink, the buttons
inline constexpr engine::Color GOLD{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Color GREEN{0.2f, 0.8f, 0.45f, 1.0f};
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color REMINDER{0.95f, 0.15f, 0.15f, 1.0f};

// A screen: an element that fills its parent, starting hidden.
engine::GameObject* Screen(engine::GameObject* parent, std::string name);
// A full-screen picture behind a pop-up that also keeps touches from the screen below.
engine::ui::Image* Backdrop(engine::GameObject* parent, engine::Color color = DIM);
engine::ui::Text* Label(engine::GameObject* parent, std::string name, std::string text, engine::Vector2 size,
                        engine::Vector2 position, int fontSize = 56, engine::Color color = WHITE);
engine::ui::Image* Picture(engine::GameObject* parent, std::string name, std::string sprite,
                           engine::Vector2 size, engine::Vector2 position, engine::Color color = WHITE);
engine::ui::Button* RoundedButton(engine::GameObject* parent, std::string name, std::string sprite,
                                  engine::Vector2 size, engine::Vector2 position,
                                  engine::Color color = ACCENT);
// A button's caption; it does not catch touches, so the button under it takes them.
engine::ui::Text* Caption(engine::ui::Button* button, std::string name, std::string text, int fontSize = 56);

} // namespace tenfold::layout
