#pragma once
// Base of the shell screens: the day and coin texts, and the level-advance rule the result
// screens share.
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tenfold {

class UIControl : public engine::Component {
public:
    engine::Weak<engine::ui::Text> textLevel; // "DAY n"; may be empty
    engine::Weak<engine::ui::Text> textMoney; // coins; may be empty

    // Activates or deactivates the screen's own object.
    virtual void Show(bool value);
    virtual void UpdateLevelAndMoney();
    // Counts this scene's level as passed: own counter, next build index, day.
    virtual void SaveNextLevel();
    // Time scale back to 1 and the scene of the stored build index in place of this one.
    virtual void NextLevel();
};

} // namespace tenfold
