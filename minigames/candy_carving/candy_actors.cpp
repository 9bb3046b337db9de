/*
 * Builds the two characters from primitive shapes and connects them to the code that drives them.
 * Figure gives both the same skeleton, a root with a "Model" child, and the two builders then add
 * clothes, components and effects. The guard is published through the shared build context, and
 * the player through the level manager. The guard has to exist first, because building the player
 * stores the win effect on him.
 */
#include "engine/anim/animator.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"
#include "minigames/candy_carving/candy_animators.h"
#include "minigames/candy_carving/candy_build.h"
#include "minigames/candy_carving/candy_player.h"
#include "minigames/candy_carving/candy_soilder.h"
#include "shell/gamemanager.h"
#include "shell/pop_effect.h"

namespace tenfold::candy {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);

// The root holds the place and facing, while the visible parts hang under "Model". The animation
// clips move "Model", so a hop or a fall is relative to the root and leaves the character's
// position in the room alone.
static engine::GameObject* Figure(BuildContext& c, const char* name, Vector3 at, float yaw,
                                  const std::shared_ptr<engine::visual::Material>& clothes) {
    engine::GameObject* root = c.world.CreateObject(name);
    root->transform().SetPosition(at);
    root->transform().SetEulerAngles({0, yaw, 0});
    engine::GameObject* model = c.world.CreateObject("Model", root);
    engine::visual::PlacePrimitive(model, "Head", PrimitiveType::Sphere, {{0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}},
                                   c.paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        engine::visual::PlacePrimitive(model, "Leg", PrimitiveType::Capsule,
                                       {{side * 0.15f, 0.4f, 0}, {0.2f, 0.42f, 0.2f}}, clothes);
    return root;
}

// Makes an emitter that stays silent until something calls Play. With a zero rate over time, its
// particles come from the single burst at time 0.
static engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, Vector3 at,
                                             Color color, int count) {
    engine::GameObject* go = parent->world().CreateObject(name, parent);
    go->transform().SetLocalPosition(at);
    auto* p = go->AddComponent<engine::visual::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.2f;
    p->rateOverTime = 0;
    p->bursts = {{0, count}};
    p->startSpeed = 3;
    p->startSize = 0.12f;
    p->startLifetime = 1.0f;
    p->startColor = color;
    p->coneAngle = 50;
    p->gravityModifier = 0.6f;
    // Room for two full bursts, so a replay within the one-second lifetime is not starved: the
    // blood effect emits 40 and may hold 80.
    p->maxParticles = count * 2;
    p->simulationSpace = engine::visual::SimulationSpace::World;
    return p;
}

static void BuildGuard(BuildContext& c) {
    auto suit = c.paint("GuardSuit", Color::Hex(0xE0457B));
    engine::GameObject* guard = Figure(c, "candySoilder", GUARD_AT, 180, suit);
    engine::GameObject* model =
        guard->transform().Find("Model") ? &guard->transform().Find("Model")->gameObject() : guard;
    engine::visual::PlacePrimitive(model, "Body", PrimitiveType::Capsule,
                                   {{0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}}, suit);
    // The black mask with its white symbol.
    engine::visual::PlacePrimitive(model, "Mask", PrimitiveType::Sphere,
                                   {{0, 1.62f, 0.05f}, {0.52f, 0.52f, 0.5f}},
                                   c.paint("Mask", Color::Hex(0x111111)));
    engine::visual::PlacePrimitive(model, "Symbol", PrimitiveType::Box,
                                   {{0, 1.64f, 0.3f}, {0.16f, 0.16f, 0.02f}},
                                   c.paint("Symbol", Color::Hex(0xFFFFFF)));
    // The pivot sits at the shoulder and the arm and gun hang below it, so turning this one object
    // swings both. The "Fire" clip finds it by the path "Model/GunArm", so the name and the parent
    // must stay in step with that path.
    engine::GameObject* arm = c.world.CreateObject("GunArm", model);
    arm->transform().SetLocalPosition({0.32f, 1.3f, 0});
    engine::visual::PlacePrimitive(arm, "Arm", PrimitiveType::Capsule, {{0, -0.3f, 0}, {0.14f, 0.32f, 0.14f}},
                                   suit);
    engine::visual::PlacePrimitive(arm, "Gun", PrimitiveType::Box, {{0, -0.62f, 0.12f}, {0.1f, 0.12f, 0.4f}},
                                   c.paint("Gun", Color::Hex(0x222222)));

    auto* soldier = guard->AddComponent<candySoilder>();
    auto* animator = guard->AddComponent<engine::anim::Animator>();
    animator->SetController(GuardController());
    soldier->anim = animator;
    auto flash = c.paint("Flash", Color::Hex(0xFFE066));
    // The second flash sits further along the barrel and is smaller: z goes from 0.4 to 0.52, and
    // the size from 0.22 to 0.22 * 0.7 = 0.154.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* effect =
            engine::visual::PlacePrimitive(arm, i == 0 ? "gunEffect1" : "gunEffect2", PrimitiveType::Sphere,
                                           {{0, -0.62f, 0.4f + 0.12f * static_cast<float>(i)},
                                            Vector3{0.22f, 0.22f, 0.22f} * (1.0f - 0.3f * i)},
                                           flash);
        // Kept hidden until candySoilder::Shot switches both flashes on.
        effect->SetActive(false);
        (i == 0 ? soldier->gunEffect1 : soldier->gunEffect2) = effect;
    }
    // The player, box and camera builders dereference this pointer without checking it, so they
    // must run after this point.
    c.guard = soldier;
}

static void BuildPlayer(BuildContext& c, Gamemanager& manager) {
    engine::GameObject* root = Figure(c, "Player", PLAYER_AT, 0, c.paint("Shoes", Color::Hex(0xF5F5F5)));
    // Relies on Figure having created a child with exactly this name; the result is not checked.
    engine::GameObject* model = &root->transform().Find("Model")->gameObject();
    engine::GameObject* body = c.world.CreateObject("Body", model);
    body->transform().SetLocalPosition({0, 0.98f, 0});
    body->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    // The torso is a skinned renderer instead of a plain primitive because it is handed to the
    // manager's skinnedMesh below.
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint("PlayerDefault", Color::Hex(0x1F9E89)));
    auto* sitter = root->AddComponent<CandyPlayer>();
    auto* animator = root->AddComponent<engine::anim::Animator>();
    animator->SetController(SitterController());
    sitter->anim = animator;
    sitter->particleBlood = Burst(root, "particleBlood", {0, 1.1f, 0}, Color::Hex(0xB00020), 40);
    // candySoilder::Player casts this back to CandyPlayer to reach the animator and the blood
    // effect, so another kind of runner here would get no victory, death or blood.
    manager.player = sitter;
    manager.skinnedMesh = skinned;

    // Attached to the root and not to "Model", so the victory hop does not carry the confetti
    // along. At 2.4 m it is above the head, whose top is at 1.62 + 0.25 = 1.87 m.
    engine::GameObject* popObject = c.world.CreateObject("popEffect", root);
    popObject->transform().SetLocalPosition({0, 2.4f, 0});
    auto* pop = popObject->AddComponent<PopEffect>();
    pop->confettiBlast1 = Burst(popObject, "confettiBlast1", {}, Color::Hex(0xEF476F), 60);
    pop->confettiBlast2 = Burst(popObject, "confettiBlast2", {}, Color::Hex(0x118AB2), 60);
    // candySoilder::CheckWin plays this when the last fragment is gone.
    c.guard->popEffect = pop;
}

void BuildActors(BuildContext& c, Gamemanager& manager) {
    BuildGuard(c);
    BuildPlayer(c, manager);
}

} // namespace tenfold::candy
