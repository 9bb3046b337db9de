#pragma once
// The run-wide counters the shell screens share, and the piggy bank that fills with play
// time. One instance for the whole run, kept across scene loads.
#include "framework/korva_singleton.h"

namespace tenfold {

class PersistantValue final : public KorvaSingleton<PersistantValue> {
public:
    PersistantValue() { dontDestroyOnLoad = true; }

    // While false every tap on play logs reachability; while true only a change is logged.
    bool isCheckedInternet = false;
    bool lastCheckInternetInGame = false; // reachability seen at the last tap on play
    int countGamePlayed = 0;              // levels started in this run; not stored

    // One coin into the piggy bank while the current level is being played.
    void ClaimGoldToPig();

protected:
    void Awake() override;
};

} // namespace tenfold
