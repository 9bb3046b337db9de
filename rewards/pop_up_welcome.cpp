/*
 * Plays the season welcome as one timed sequence: it names the season, starts loading the next
 * level with its activation held back, fades everything out and then lets the scene in. Welcome
 * waits on faded_, which the last fade sets when it completes.
 */
#include "rewards/pop_up_welcome.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"
#include "rewards/reward_sounds.h"
#include "shell/level_cycle.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"

namespace tenfold {

void PopUpWelcome::OnEnable() {
    // Shown once: a second showing would start a second load.
    if (started_) return;
    started_ = true;
    StartSequence(Welcome());
}

engine::Sequence PopUpWelcome::Welcome() {
    PlaySound(PreConsts::SOUND_Swoosh);
    co_await engine::WaitForSeconds(2.0f);
    // Whole-number division groups the levels by ten: a stored 19 gives season 2, a stored 20
    // gives season 3.
    if (auto* t = seasonText.Get()) t->SetText("SEASON " + std::to_string(Prefs::SAVELEVELSHOW() / 10 + 1));
    const int stored = Prefs::SAVELEVEL();
    const int level = ValidLevelIndex(stored);
    if (level != stored) {
        // A bad index would never load, and the welcome would wait for ever.
        engine::Log::Warning("PopUpWelcome: stored level " + std::to_string(stored) +
                             " names no scene; loading " + std::to_string(level));
        Prefs::SetSAVELEVEL(level);
    }
    asyncLoad = world().scenes.LoadSceneAsync(level);
    // Without this the new scene could come in while the welcome is still on screen.
    if (asyncLoad) asyncLoad->allowSceneActivation = false;
    for (int i = 0; i < 3; ++i) {
        PlaySound(PreConsts::SOUND_RISE_TEXT);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (auto* g = image.Get()) engine::ui::Fade(*g, 0, 1.0f);
    if (auto* g = seasonText.Get()) engine::ui::Fade(*g, 0, 1.0f);
    engine::Weak<PopUpWelcome> self(this);
    // With no welcome text there is no fade to report back, so the flag is set directly; otherwise
    // the wait below would never end.
    if (auto* g = welcomeText.Get())
        engine::ui::Fade(*g, 0, 1.0f).OnComplete([self] {
            if (PopUpWelcome* welcome = self.Get()) welcome->faded_ = true;
        });
    else
        faded_ = true;
    co_await engine::WaitUntil([this] { return faded_; });
    if (!asyncLoad) {
        engine::Log::Warning("PopUpWelcome: the next level could not load in the background; loading it now");
        UIControl::NextLevel();
        co_return;
    }
    // Activation is still held back here, so the wait is for 0.9 and not for full progress.
    co_await engine::WaitUntil([this] { return !asyncLoad || asyncLoad->progress() >= 0.9f; });
    asyncLoad->allowSceneActivation = true;
}

} // namespace tenfold
