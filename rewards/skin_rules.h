#pragma once
// What the shop and the wheel agree on about skins: ownership as stored, the one-day loan of
// every skin, which record is marked worn, and dressing the level's player.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "shell/data_skin.h"

namespace tenfold {

inline constexpr long long SKIN_LOAN_SECONDS = 24 * 60 * 60;

// Stored ownership of a skin that is in the table; an id outside it is never owned.
bool OwnsSkin(const std::vector<DataSkin>& table, int id);
// Whether a loan granted at `stored` ("yyyy-MM-dd HH:mm") still runs at `now`: at most 24
// hours ago. An empty or unreadable time, or one in the future, is no loan.
bool LoanRunning(std::string_view stored, const engine::text::DateTime& now);
// Clears the worn marks of every entry and sets both on `id` (none when it is outside).
void MarkWorn(std::vector<DataSkin>& table, int id);
// The record of `id`, or none.
const DataSkin* SkinOf(const std::vector<DataSkin>& table, int id);
// The level manager's table, or none when the scene has no manager.
std::vector<DataSkin>* SceneSkins();
// Puts the skin's material on the level's player, when the scene has one.
void DressLevelPlayer(const std::shared_ptr<engine::visual::Material>& material);

} // namespace tenfold
