/*
 * Runs two sequences side by side: one cycles the dots, the other starts the scene load, fills the
 * bar and then offers the app-open ad. With or without an ad, a load that did start leads on to
 * Callback, whose own sequence opens the activation gate. The gate is shut right after the load
 * begins, so the new scene cannot take over before Callback has run.
 */
#include "shell/levelloader.h"

#include "ads/manager_ads.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/level_cycle.h"
#include "shell/opening_scene.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"

namespace tenfold {

using engine::Log;

std::string LoadingDotsText(std::string_view word, int count) {
    // An out-of-range count becomes 1, not the nearest bound: 7 shows one dot, not three.
    if (count < 1 || count > 3) count = 1;
    return std::string(word) + std::string(static_cast<std::size_t>(count), '.');
}

int NextDotCount(int count) {
    return count >= 1 && count < 3 ? count + 1 : 1;
}

void levelloader::Start() {
    // A counter outside the cycle would name no scene and keep the game here for good.
    const int level = Prefs::SAVELEVEL();
    if (level < 1 || level > LEVEL_COUNT) {
        if (level != 0)
            Log::Warning("loading: level " + std::to_string(level) + " is outside 1..10; starting at 1");
        Prefs::SetSAVELEVEL(1);
    }
    if (Prefs::SAVELEVELSHOW() < 1) Prefs::SetSAVELEVELSHOW(1);
    // LoadLevel may use SAVELEVEL as a build index, so the counters are put right before it
    // starts.
    StartSequence(Dots());
    StartSequence(LoadLevel());
}

engine::Sequence levelloader::Dots() {
    for (;;) {
        co_await engine::WaitForSeconds(DOT_SECONDS);
        if (auto* text = loadingText.Get()) text->SetText(LoadingDotsText("LOADING", numberDot));
        numberDot = NextDotCount(numberDot);
    }
}

engine::Sequence levelloader::LoadLevel() {
    const OpeningScene* opening = world().FindSystem<OpeningScene>();
    asyncOperation = opening && !opening->name.empty() ? world().scenes.LoadSceneAsync(opening->name)
                                                       : world().scenes.LoadSceneAsync(Prefs::SAVELEVEL());
    if (!asyncOperation) co_return; // the scene manager said why
    asyncOperation->allowSceneActivation = false;
    float x = 0;
    // The bar shows elapsed time, not load progress: 2 s into the default 8 s it stands at 0.25. A
    // minLoadTime of 0 skips the loop, and with it the division.
    while (x < minLoadTime) {
        co_await engine::WaitForEndOfFrame();
        if (auto* bar = imgLoading.Get()) bar->SetFillAmount(x / minLoadTime);
        x += world().clock.deltaTime();
    }
    auto* ads = ManagerAds::ins.Get();
    if (!ads) {
        Callback();
        co_return;
    }
    ads->HideMRecAds();
    if (ads->IsOpenAdReady()) {
        engine::Weak<levelloader> self(this);
        // Set before the ad is shown, and through a weak reference, since the loader may be gone
        // when the ad reports back.
        ads->onShowOpenAds = [self] {
            if (auto* loader = self.Get()) loader->Callback();
        };
        ads->ShowOpenAd();
    } else {
        Callback();
    }
}

void levelloader::Callback() {
    if (called_) return; // the ad manager's watchdog and a late close may both call
    called_ = true;
    StartSequence(ActivationWait());
    CheckInternet();
}

engine::Sequence levelloader::ActivationWait() {
    // The copy shares ownership, so the operation outlives the waits below.
    auto op = asyncOperation;
    if (!op) co_return;
    while (!op->isDone()) {
        if (op->progress() >= 0.9f) {
            op->allowSceneActivation = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void levelloader::CheckInternet() {
    auto& services = world().System<engine::services::PlatformServices>();
    const bool reachable =
        services.device().internetReachability() != engine::services::NetworkReachability::NotReachable;
    services.analytics().LogEvent(std::string(PreConsts::FB_INTERNET_CHECK_) +
                                  (reachable ? "TRUE" : "FALSE") + "_START");
}

} // namespace tenfold
