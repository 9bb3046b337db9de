#pragma once
// Builds the bridge for the glass level counter: the rows of two or three panels under
// `glassParent` (one every `glassOffset` of local z), a light per row, a ray per column,
// the end platform moved to follow the last row, and the camera set-up for the width.
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/glass_bridge/glass_box.h"

namespace tenfold {

class GlassGameLevelController final : public engine::Component {
public:
    engine::Weak<engine::GameObject> glassParent;
    engine::Weak<engine::GameObject> lightParent;
    engine::Weak<engine::GameObject> rayParent;
    engine::Weak<engine::GameObject> endTf; // the end platform
    // Row templates: each makes its object a row and adds a CoupleGlass (or TripleGlass) to it.
    engine::Template coupleGlass;
    engine::Template tripleGlass;
    engine::Template lightCouple;
    engine::Template lightTriple;
    engine::Template ray;
    engine::Vector3 rayPosition{0, 0, -10.8f}; // the ray template's own local position
    engine::Weak<engine::GameObject> cam2;
    engine::Weak<engine::GameObject> cam3;

    int numberGlass = 6; // rows before the level's additions
    int numberGlassAdd = 0;
    float glassOffset = -3.5f; // local z from one row to the next
    int numberRay = 2;         // columns per row

    // Builds the rows once: every row but the last into `glass`, the last into `final`.
    void SpawnGlass(std::vector<GlassBox>& glass, std::vector<GlassBox>& final);

private:
    engine::GameObject* Make(const engine::Template& templ, const engine::Weak<engine::GameObject>& parent,
                             const std::string& name, engine::Vector3 local);
    bool spawned_ = false;
};

} // namespace tenfold
