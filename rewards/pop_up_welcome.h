#pragma once
// The season welcome, after the season-complete pop-up: it announces the next season while
// the next level scene loads behind it, fades out, and lets that scene in.
#include <memory>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_control.h"

namespace tenfold {

class PopUpWelcome final : public UIControl {
public:
    engine::Weak<engine::ui::Image> image;
    engine::Weak<engine::ui::Text> seasonText;  // "SEASON n"
    engine::Weak<engine::ui::Text> welcomeText; // faded out last
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

protected:
    void OnEnable() override;

private:
    engine::Sequence Welcome();
    bool started_ = false;
    bool faded_ = false;
};

} // namespace tenfold
