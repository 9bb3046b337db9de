#pragma once
// What the follow camera's paper-game animation events act on: the paper-flipping manager
// carries this beside its component base.
namespace tenfold {

class PaperCameraTarget {
public:
    virtual ~PaperCameraTarget() = default;
    bool readyState = false;
    bool isPlayerTurn = false;
    virtual void TurnToPlayerTurn() = 0;
};

} // namespace tenfold
