/*
 * Opens with a sound, the money and season texts, looping confetti and a sequence that drops
 * money. The sequence takes pieces from the pool and books a timed return for each one; falling_
 * rises on the take and drops on the return, which holds the rain to its cap. Continue leads to
 * the welcome pop-up or straight to the next level.
 */
#include "shell/pop_up_complete.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/sound_player.h"

namespace tenfold {

void PopUpComplete::Start() {
    if (auto* b = continueButton.Get()) b->onClick.AddListener(this, &PopUpComplete::OnContinueButtonClick);
}

void PopUpComplete::OnEnable() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_Complete);
    Prefs::SetSAVE_SHOW_SEASON(true);
    if (auto* t = currentMoneyText.Get()) t->SetText(std::to_string(Prefs::SAVEMONEY()));
    // Whole-number division: 10 to 19 read as season 1, and 20 as season 2.
    if (auto* t = seasonText.Get()) t->SetText("SEASON " + std::to_string(Prefs::SAVELEVELSHOW() / 10));
    if (auto* effect = popEffect.Get()) effect->PlayPopEffect(true);
    // A rain left from an earlier showing is stopped before the new one starts.
    StopSequence(corSpawnMoney);
    corSpawnMoney = StartSequence(SpawnMoney());
}

engine::Sequence PopUpComplete::SpawnMoney() {
    ItemPoolManager* money = pool.Get();
    // Leaving here on an empty list keeps the random index below from being drawn out of no
    // positions.
    if (!money || listSpawnPos.empty()) co_return;
    auto& random = world().random;
    while (true) {
        if (falling_ < maxMoneyPieces) {
            if (ItemPool* piece = money->GetInstance(moneyTemplate)) {
                ++falling_;
                const auto& at = listSpawnPos[static_cast<std::size_t>(
                    random.Range(0, static_cast<int>(listSpawnPos.size())))];
                piece->transform().SetLocalPosition(at);
                piece->transform().SetRotation(engine::Quaternion::Euler(
                    random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)));
                engine::Weak<ItemPool> weak(piece);
                Invoke("ReturnMoney" + std::to_string(++spawned_), moneyLifetime, [this, weak] {
                    // Counted down even if the piece is already destroyed, or its place under the
                    // cap would stay taken.
                    --falling_;
                    if (ItemPool* p = weak.Get()) p->ReturnToPool();
                });
            }
        }
        co_await engine::WaitForSeconds(random.Range(0.2f, 1.0f));
    }
}

void PopUpComplete::OnContinueButtonClick() {
    SoundPlayer* sound = SoundPlayer::Get();
    if (sound) {
        sound->Click();
        sound->StopOther(PreConsts::SOUND_Complete);
    }
    if (auto* welcome = popupWelcome.Get()) {
        welcome->Show(true);
        Show(false);
        return;
    }
    // No welcome pop-up in this scene: the next season starts at once.
    Show(false);
    UIControl::NextLevel();
}

} // namespace tenfold
