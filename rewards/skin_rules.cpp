/*
 * Joins two sources: the level manager's table says which skins exist, and Prefs says which are
 * owned and survives the scene. An id doubles as an index into the table, so lookups check its
 * range first.
 */
#include "rewards/skin_rules.h"

#include "engine/core/log.h"
#include "shell/gamemanager.h"
#include "shell/prefs.h"
#include "shell/visual_hooks.h"

namespace tenfold {

bool OwnsSkin(const std::vector<DataSkin>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) && Prefs::GETHAVESKIN(id);
}

bool LoanRunning(std::string_view stored, const engine::text::DateTime& now) {
    if (stored.empty()) return false;
    auto granted = engine::text::DateTime::Parse(stored);
    WARN_RETURN_VALUE_IF(!granted, false,
                         "skin loan: unreadable grant time \"" + std::string(stored) + "\", no loan");
    const long long elapsed = now.ToEpochSeconds() - granted->ToEpochSeconds();
    // The end is inclusive: 86400 seconds after the grant the loan still runs, at 86401 it does
    // not.
    return elapsed >= 0 && elapsed <= SKIN_LOAN_SECONDS;
}

void MarkWorn(std::vector<DataSkin>& table, int id) {
    for (DataSkin& skin : table) skin.skinCurrent = skin.skinUsing = skin.id == id;
}

const DataSkin* SkinOf(const std::vector<DataSkin>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(id)] : nullptr;
}

// The pointer leads into the manager's own vector, so callers fetch it for each action instead of
// keeping it.
std::vector<DataSkin>* SceneSkins() {
    Gamemanager* manager = Gamemanager::ins.Get();
    return manager ? &manager->dataSkins : nullptr;
}

void DressLevelPlayer(const std::shared_ptr<engine::visual::Material>& material) {
    // Scenes without a player body (most menus) simply have nothing to dress.
    if (Gamemanager* manager = Gamemanager::ins.Get()) ApplySkinMaterial(manager->skinnedMesh, material);
}

} // namespace tenfold
