#pragma once
// The loading scene: makes the progression counters valid, loads the level scene of
// `SAVELEVEL` in the background behind a closed gate while the bar fills for at least
// `minLoadTime` seconds, gives the app-open ad its chance, then lets the level in.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace tenfold {

// `word` followed by `count` dots, the count held to 1..3.
std::string LoadingDotsText(std::string_view word, int count);
// The count after `count`: 1, 2, 3, 1, ...
int NextDotCount(int count);

class levelloader final : public engine::Component {
public:
    static constexpr float DOT_SECONDS = 0.35f;

    engine::Weak<engine::ui::Image> slider; // set per scene; not driven
    engine::Weak<engine::ui::Image> imgLoading;
    engine::Weak<engine::ui::Text> loadingText;
    int numberDot = 1;
    float minLoadTime = 8.0f;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    // Runs once, after the minimum time and the app-open ad: opens the gate, logs reachability.
    void Callback();
    void CheckInternet();

protected:
    void Start() override;

private:
    engine::Sequence Dots();
    engine::Sequence LoadLevel();
    engine::Sequence ActivationWait();
    bool called_ = false;
};

} // namespace tenfold
