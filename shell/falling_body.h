#pragma once
// A body that falls with physics in place of a character's animated figure at its death:
// torso, head and legs (and arms, if the figure has them) as boxes and a sphere on Bullet,
// head and arms on ball joints, legs on hinges. It is built where the figure stands, in its
// materials, and wears the figure's looks; the figure itself is the caller's to hide.
//
// It lies on FALLING_BODY_LAYER, "Ignore Raycast", which no game object uses: kept clear of
// every other layer and left out of the default ray mask, no actor, trigger or probe of the
// game ever meets it. It stands on a floor of its own at the figure's feet, sleeps once it
// comes to rest and goes with the scene.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class World;
} // namespace engine
namespace engine::physics {
class Rigidbody;
}
namespace engine::visual {
class Material;
}

namespace tenfold {

inline constexpr int FALLING_BODY_LAYER = 2;

// Keeps FALLING_BODY_LAYER clear of every other layer. Setting the matrix makes the physics
// sort its pairs again, so the program does it once before any scene is built; the builder
// does it too (for tests), only when it is not done yet.
void ReserveFallingBodyLayer(engine::World& world);

struct FallingBodyLook {
    std::shared_ptr<engine::visual::Material> head, torso, legs;
    std::shared_ptr<engine::visual::Material> arms; // none: the figure has no arms

    // The materials of a figure whose parts are named "Head", "Body", "Leg" (and "Arm").
    static FallingBodyLook Of(const engine::GameObject& figure);
};

// Marks a falling body's root, so a scene can count its bodies.
class FallingBody final : public engine::Component {
public:
    std::vector<engine::Weak<engine::physics::Rigidbody>> parts; // torso first

    // The scene's bodies so far.
    static int CountIn(engine::World& world);
};

// A falling body under `parent` (none: a root object of the scene being built), its feet at `feet` (world),
// facing `rotation`'s forward, dynamic and at rest.
FallingBody& BuildFallingBody(engine::World& world, engine::GameObject* parent, engine::Vector3 feet,
                              engine::Quaternion rotation, const FallingBodyLook& look);

// `figure` falls as a body where `stand` stands (under the same parent), knocked by
// `headSpeed`; the figure is hidden. None when the figure is already hidden.
FallingBody* ReplaceFigure(engine::GameObject& figure, const engine::Transform& stand,
                           engine::Vector3 headSpeed);

// The same for a character whose figure is its child "Model".
FallingBody* FallInPlace(engine::GameObject& character, engine::Vector3 headSpeed);

// Sends the parts off as a blow to the chest does: the higher a part, the faster it goes,
// `headSpeed` metres per second at the head, so the body topples the way it is hit.
void Knock(std::span<const engine::Weak<engine::physics::Rigidbody>> parts, engine::Vector3 feet,
           engine::Vector3 headSpeed);

} // namespace tenfold
