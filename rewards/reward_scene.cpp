/*
 * Builds the reward screens and pop-ups and hands them to the shell objects that open them. The
 * skin table is set first, so the level manager gets it even when there is no canvas or pop-up
 * layer and nothing else is built.
 */
#include "rewards/reward_scene.h"

#include "rewards/pop_up_daily.h"
#include "rewards/pop_up_rate.h"
#include "rewards/pop_up_welcome.h"
#include "rewards/shop_skin_ui.h"
#include "rewards/skin_table.h"
#include "rewards/spin_ui.h"
#include "shell/gamemanager.h"
#include "shell/pop_up_complete.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

void InstallRewards(ShellScene& shell) {
    if (shell.gamemanager) shell.gamemanager->dataSkins = SkinTable();
    if (!shell.canvas || !shell.popUp) return;
    SpinUI* spin = BuildSpinScreen(shell.canvas);
    ShopSkinUI* shop = BuildShopScreen(shell.canvas);
    // Done after both screens are built, because each is added to the canvas behind which the
    // pop-up layer would otherwise fall.
    shell.popUp->transform().SetAsLastSibling(); // the pop-ups stay over every screen
    // Pop-ups go over the screens, in the order they can stack.
    PopUpDaily* daily = BuildDailyPopUp(shell.popUp);
    PopUpRate* rate = BuildRatePopUp(shell.popUp);
    PopUpWelcome* welcome = BuildWelcomePopUp(shell.popUp);
    if (UIManager* ui = shell.uiManager) {
        ui->spinUI = spin;
        ui->shopSkinUI = shop;
        ui->popUpDaily = daily;
    }
    if (shell.winUI) shell.winUI->popUpRate = rate;
    if (shell.popUpComplete) shell.popUpComplete->popupWelcome = welcome;
}

} // namespace tenfold
