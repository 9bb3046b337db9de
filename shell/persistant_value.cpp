#include "shell/persistant_value.h"

#include "shell/gamemanager.h"
#include "shell/prefs.h"

namespace tenfold {

void PersistantValue::Awake() {
    KorvaSingleton::Awake();
    if (!IsTheInstance()) return;
    // On game time: a paused minigame or the consent step fill nothing.
    InvokeRepeating("ClaimGoldToPig", 0.0f, 1.0f, [this] { ClaimGoldToPig(); });
}

void PersistantValue::ClaimGoldToPig() {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (manager && manager->startLevel && !manager->practice) Prefs::AddSAVEPIGBANK(1);
}

} // namespace tenfold
