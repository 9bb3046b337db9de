#pragma once
// How a fighter uses its weapon. `Ablity` on the fighter holds one weapon-use component per
// kind (indexed by AblityType) on its hand point, a grandchild of the fighter: `ThrowStone`
// throws a knife, `ReleaseAxe` an axe, `Spear` thrusts its hit volume ahead for two physics
// steps and kills the first fighter in it.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framework/object_template.h"
#include "minigames/survival/survival_names.h"

namespace tenfold {

class ItemPool;

class Ablities : public engine::Component {
public:
    engine::Weak<engine::GameObject> targetTf;
    engine::Vector3 targetVector;
    virtual void DoAblity() {}

protected:
    // The fighter: the hand point's grandparent.
    engine::GameObject* Fighter() const;
};

class ThrowStone : public Ablities {
public:
    ObjectTemplateRef stoneTf; // the thrown weapon
    void DoAblity() override;

protected:
    virtual ItemPool* Take();
    virtual float Lift() const { return 0.75f; } // metres above the hand
};

class ReleaseAxe final : public ThrowStone {
protected:
    ItemPool* Take() override;
    float Lift() const override { return 0.5f; }
};

class Spear final : public Ablities {
public:
    engine::Weak<engine::GameObject> owner;
    engine::Vector3 halfExtents{0.5f, 1.0f, 1.75f}; // the hit volume, centred ahead of the fighter
    float reach = 1.75f;                            // metres from the fighter to the volume's centre
    bool volumeEnabled = false;                     // while the thrust lasts
    void DoAblity() override;

protected:
    void Start() override;

private:
    engine::Sequence Thrust();
};

class Ablity final : public engine::Component {
public:
    std::array<engine::Weak<Ablities>, ABLITY_COUNT> ablities;
    AblityType currentAblity = AblityType::Axe;

    // Uses the held weapon on `target`.
    void DoAblity(engine::GameObject* target);
};

} // namespace tenfold
