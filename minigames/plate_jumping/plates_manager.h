#pragma once
// The grid of plates and the round's pictures on them. Plates are made from `plateTemplate`
// as children of this object, in generation order (index = column × height + row), with
// their centres `plateSize` apart around the origin.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "minigames/plate_jumping/jumping_game_textures.h"
#include "minigames/plate_jumping/plate.h"

namespace tenfold {

class PlatesManager final : public engine::Component {
public:
    std::vector<engine::Weak<Plate>> plates;
    std::function<void(engine::GameObject&)> plateTemplate; // adds the Plate and its looks
    float plateSize = 7.5f;                                 // metres, centre to centre
    int result = 0;                                         // the round's target picture

    void GeneratePlate(int width, int height);
    // Every plate gets a picture other than `result`, none more than `maxSamePlateResult` + 1
    // times; then `numberTruePlate` distinct plates among the first nine get `result`.
    void SetPlateValue(int numberTruePlate, int maxSamePlateResult, int result,
                       const std::vector<JumpingPicture>& listSprite);
    void ShowRandomPlates(int numberPlates);
    // Every plate whose picture is not the target disappears.
    void ShowResult();
    void ActiveAllPlate();
    void SetActivePlateText(bool active);

    std::vector<Plate*> GetRandomPlate(int number);
    std::vector<int> GetRanDomPlateIndexList(int numberPlate);
    std::vector<engine::Vector3> GetTargetPositionList() const;
    int GetNumberPlate() const { return static_cast<int>(plates.size()); }
    int GetResult() const { return result; }
};

} // namespace tenfold
