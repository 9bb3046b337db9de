#pragma once
// One row of the bridge: its panels in column order (two for a couple row, three for a
// triple row). Each panel's children are its shards. The row templates tag every panel
// "break"; the path retags the safe ones.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

struct GlassBox {
    std::vector<engine::Weak<engine::GameObject>> glass; // the panels
};

// The two-panel row template.
class CoupleGlass : public engine::Component {
public:
    GlassBox glassBoxes;
};

// The three-panel row template.
class TripleGlass final : public CoupleGlass {};

} // namespace tenfold
