/*
 * Prepares the thrown weapons and the pickups as templates, and the pools that produce them. The
 * lambdas describe how one instance is put together: a moving trigger, its weapon models and the
 * behaviour component. BuildWeapons stores the templates in the context and hangs the pools under
 * the map, which must exist by then.
 */
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "minigames/survival/stone.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_game_item.h"
#include "minigames/survival/survival_game_item_manager.h"
#include "minigames/survival/survival_looks.h"
#include "minigames/survival/weapon_pool.h"

namespace tenfold::survival {

using engine::Vector3;

// A trigger that moves: it needs a body of its own to meet the fighters' movers.
static void MovingTrigger(engine::GameObject& go, float radius) {
    // Kinematic and without gravity, the body moves just where code puts it, while the trigger
    // reports contacts without pushing.
    auto* body = go.AddComponent<engine::physics::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = go.AddComponent<engine::physics::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
}

static ObjectTemplateRef Flying(BuildContext& c, AblityType type) {
    // The lambda holds its own shared pointer, so the palette lives as long as the template needs
    // it, even after the context is gone.
    auto paint = c.paint;
    const bool axe = type == AblityType::Axe;
    return MakeTemplate(axe ? "Axe" : "Stone", [paint, axe, type](engine::GameObject& go) {
        go.SetLayer(go.world().layers.NameToLayer(LAYER_WEAPON));
        MovingTrigger(go, axe ? 0.35f : 0.25f);
        WeaponModel(*paint, &go, type, axe ? 1.3f : 1.2f);
        if (axe)
            go.AddComponent<Axe>();
        else
            go.AddComponent<Stone>();
    });
}

void BuildWeapons(BuildContext& c) {
    c.knife = Flying(c, AblityType::Knife);
    c.axe = Flying(c, AblityType::Axe);
    auto paint = c.paint;
    // Radius 0.3: with a mover's 0.4 it stays clear of a weapon dropped 0.75 behind.
    c.pickup = MakeTemplate("SurvivalGameItem", [paint](engine::GameObject& go) {
        MovingTrigger(go, 0.3f);
        auto* item = go.AddComponent<SurvivalGameItem>();
        // The index is also the enum value, so weapon[1] is the axe. All three models start
        // inactive.
        for (int i = 0; i < ABLITY_COUNT; ++i) {
            engine::GameObject* model = WeaponModel(*paint, &go, static_cast<AblityType>(i), 1.4f);
            model->transform().SetLocalEulerAngles({0, 35, 20});
            model->SetActive(false);
            item->weapon[static_cast<std::size_t>(i)] = model;
        }
    });

    engine::GameObject* pools = c.world.CreateObject("WeaponPool", c.built.map);
    auto* weapons = pools->AddComponent<WeaponPool>();
    weapons->stonePoolManager = c.world.CreateObject("StonePool", pools)->AddComponent<ItemPoolManager>();
    weapons->axePoolManager = c.world.CreateObject("AxePool", pools)->AddComponent<ItemPoolManager>();

    engine::GameObject* items = c.world.CreateObject("SurvivalGameItemManager", c.built.map);
    // SurvivalGameItemManager finds its pool with GetComponent, so both must sit on this object.
    items->AddComponent<ItemPoolManager>();
    items->AddComponent<SurvivalGameItemManager>()->itemTemplate = c.pickup;
}

} // namespace tenfold::survival
