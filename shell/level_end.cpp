/*
 * Ends a level through the current manager, sound player and result screens, each looked up at the
 * call and skipped when missing.
 */
#include "shell/level_end.h"

#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

void HideLevelMap() {
    if (Gamemanager* manager = Gamemanager::ins.Get())
        if (engine::GameObject* map = manager->map.Get()) map->SetActive(false);
}

void StopAllSounds() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopAllSound();
}

void PlayWinSounds() {
    if (SoundPlayer* sound = SoundPlayer::Get()) {
        sound->PlayOther(PreConsts::SOUND_WINCONDITIONS);
        sound->StopOther(PreConsts::SOUND_RUNNING);
    }
}

// gameOver is set at once, not after the delay, and even when there is no win screen to open.
void ShowWin(float delaySeconds) {
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->gameOver = true;
    if (UIManager* ui = UIManager::ins.Get())
        if (WinUI* win = ui->winUI.Get()) win->Win(delaySeconds);
}

// gameOver is set but not tested, so the caller decides on one outcome and calls only that
// function.
void ShowLose(float delaySeconds) {
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->gameOver = true;
    if (UIManager* ui = UIManager::ins.Get())
        if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(delaySeconds);
}

} // namespace tenfold
