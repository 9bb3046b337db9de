#pragma once
// How a round of the duel ends for the player.
namespace tenfold {

enum class PaperGameResult { LOSE = 0, DRAW = 1, WIN = 2 };

// Only the player passing wins, only the soldier passing loses; both or neither is a draw.
constexpr PaperGameResult RoundOutcome(bool playerPassed, bool soldierPassed) {
    if (playerPassed == soldierPassed) return PaperGameResult::DRAW;
    return playerPassed ? PaperGameResult::WIN : PaperGameResult::LOSE;
}

} // namespace tenfold
