#pragma once
// What the parts of the paper scene builder share while they build.
#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "minigames/paper_flipping/paper_looks.h"
#include "minigames/paper_flipping/paper_scene.h"

namespace tenfold::paper {

// The ground paper lies at the origin; the throwers face each other across it on z.
inline constexpr float THROWER_Z = 1.15f;
inline constexpr float THROWER_X = 0.5f;        // to one side, so the player never hides the paper
inline constexpr float PAPER_SIDE = 0.36f;      // metres, the folded square
inline constexpr float PAPER_THICKNESS = 0.03f; // metres
// Face up: the paper's face (local z) points up. Face down reads 90° about x.
inline constexpr engine::Vector3 FACE_UP{270, 0, 0};

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    Paints paint;
    PaperScene built;
};

void BuildField(BuildContext& c);
void BuildThrowers(BuildContext& c);
void BuildCamera(BuildContext& c);
void BuildClosing(BuildContext& c);

} // namespace tenfold::paper
