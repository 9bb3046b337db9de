/*
 * Puts four members of each team under the rope object, mirrored about the gap, so moving the rope
 * moves them all. BuildMember makes a member's physics root and its animated model; BuildTeams
 * files the pieces in pullControl's lists, picks the player's own member and adds the effects. It
 * reads the control and rope from the context, so BuildField must have run. The particle effects
 * are set not to play on their own.
 */
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"
#include "minigames/tug_of_war/pull_control.h"
#include "minigames/tug_of_war/tug_animators.h"
#include "minigames/tug_of_war/tug_build.h"
#include "minigames/tug_of_war/tug_names.h"
#include "shell/gamemanager.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"

namespace tenfold::tug {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
static constexpr unsigned PLAYER_TEAM = 0x1F9E89;
static constexpr unsigned OPPONENTS = 0xD62839;
static constexpr float MEMBER_MASS = 40; // a fall's impulse of 200 sends a member off at 5 m/s

// What BuildTeams needs of a finished member. The pointers own nothing: the objects are created in
// the world, and pullControl keeps weak references to the parts.
struct Member {
    engine::GameObject* root;
    engine::physics::Rigidbody* body;
    engine::anim::Animator* animator;
    engine::visual::SkinnedMeshRenderer* shirt;
};

// A member on the rope, facing along `facing` (+1: towards +z); its model leans in its clips.
static Member BuildMember(BuildContext& c, engine::GameObject* parent, const std::string& name, float x,
                          float z, float facing, Color shirtColour, bool player) {
    Member m{};
    m.root = c.world.CreateObject(name, parent);
    m.root->SetTag(player ? PreConsts::TAG_PLAYER : PreConsts::TAG_ENEMY);
    m.root->transform().SetLocalPosition({x, 0, z});
    // The model is built facing +z, so a member who should face -z is turned half round; the
    // player's team passes -1.
    m.root->transform().SetLocalEulerAngles({0, facing > 0 ? 0.0f : 180.0f, 0});
    m.body = m.root->AddComponent<engine::physics::Rigidbody>();
    // Kinematic and without gravity, the body follows the rope and does not drop when it passes
    // the cliff's edge; a fall has to change both settings.
    m.body->isKinematic = true;
    m.body->useGravity = false;
    m.body->mass = MEMBER_MASS;
    auto* box = m.root->AddComponent<engine::physics::BoxCollider>();
    box->isTrigger = true; // solid only once it falls
    // Centred at half its height, so the box stands on the root's origin, from y 0 to 1.8.
    box->center = {0, 0.9f, 0};
    box->size = {0.7f, 1.8f, 0.7f};
    auto* cry = m.root->AddComponent<engine::audio::AudioSource>();
    cry->SetClip("Swoosh");
    m.animator = m.root->AddComponent<engine::anim::Animator>();
    m.animator->SetController(TeamController());

    // The name is what TeamController's curves look for. The collider stays on the root, so
    // leaning or hopping does not shift it.
    engine::GameObject* model = c.world.CreateObject("Model", m.root);
    c.Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, c.paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f}) {
        c.Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.42f, 0.2f},
                c.paint("Trousers", Color::Hex(0x2B2D42)));
        // Both arms reach forward to the rope.
        c.Shape(model, "Arm", PrimitiveType::Capsule, {side * 0.2f, 1.15f, 0.35f}, {0.14f, 0.35f, 0.14f},
                c.paint("Skin", SKIN), {80, 0, 0});
    }
    engine::GameObject* body = c.world.CreateObject("Body", model);
    body->transform().SetLocalPosition({0, 0.98f, 0});
    body->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint(player ? "TeamShirt" : "OpponentShirt", shirtColour));
    m.shirt = skinned;
    return m;
}

// Creates a child that emits only when told to play; looping set to false gives a single
// one-second burst, as the confetti uses.
static engine::visual::ParticleSystem* Effect(engine::GameObject* parent, const char* name, Vector3 at,
                                              Color color, float rate, bool looping = true) {
    engine::GameObject* go = parent->world().CreateObject(name, parent);
    go->transform().SetLocalPosition(at);
    auto* particles = go->AddComponent<engine::visual::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = looping;
    particles->duration = 1.0f;
    particles->rateOverTime = rate;
    particles->startSpeed = 1.5f;
    particles->startSize = 0.15f;
    particles->startLifetime = 1.5f;
    particles->startColor = color;
    particles->coneAngle = 60;
    particles->gravityModifier = 0.2f;
    // About rate * 1.5 particles are alive at once, given their 1.5 s lifetime, so twice the rate
    // leaves room: at 40 a second, 60 of 80.
    particles->maxParticles = static_cast<int>(rate * 2);
    return particles;
}

void BuildTeams(BuildContext& c, Gamemanager& manager) {
    pullControl& control = *c.built.control;
    engine::GameObject* rope = c.built.rope;
    for (int i = 0; i < TEAM_SIZE; ++i) {
        // Gives 3.6, 5.1, 6.6 and 8.1 from the centre, front member first.
        const float offset = FRONT_Z + SPACING * static_cast<float>(i);
        // The player's team faces the gap from +z (towards -z); the opponents face it from -z.
        // Members stand either side of the rope in turn, as a team does.
        const float side = i % 2 == 0 ? -0.3f : 0.3f;
        Member own = BuildMember(c, rope, "Player" + std::to_string(i), side, offset, -1,
                                 Color::Hex(PLAYER_TEAM), true);
        // Both signs are flipped, so the rival with the same index stands on the other side of the
        // rope as well as of the gap.
        Member rival = BuildMember(c, rope, "Enemy" + std::to_string(i), -side, -offset, 1,
                                   Color::Hex(OPPONENTS), false);
        // Filled in step, so the same index means the same member in a team's body and animator
        // lists.
        control.playerRb.emplace_back(own.body);
        control.enemyRb.emplace_back(rival.body);
        control.animatorPlayer.emplace_back(own.animator);
        control.animatorEnemy.emplace_back(rival.animator);
        control.skinnedMeshRenderers.emplace_back(rival.shirt);
        if (i == 0) {
            // The front member is the player, in the worn skin.
            manager.skinnedMesh = own.shirt;
            engine::GameObject* marker = c.world.CreateObject("indicator", own.root);
            c.Shape(marker, "Arrow", PrimitiveType::Box, {0, 2.4f, 0}, {0.3f, 0.3f, 0.08f},
                    c.paint("Indicator", Color::Hex(0x39FF6A)), {0, 0, 45});
        }
    }

    engine::GameObject* opponents = c.world.CreateObject("Opponents", rope);
    // The mean of the members' places, 3.6 + 1.5 * 1.5 = 5.85 behind the centre, puts the snow
    // over the middle of the team.
    opponents->transform().SetLocalPosition({0, 1.5f, -FRONT_Z - SPACING * 1.5f});
    control.snowEffect = Effect(opponents, "snowEffect", {0, 2, 0}, Color::Hex(0xE0F7FF), 40);
    auto* snowSound = opponents->AddComponent<engine::audio::AudioSource>();
    snowSound->SetClip("Swoosh");
    control.snowSound = snowSound;
    engine::GameObject* team = c.world.CreateObject("Team", rope);
    team->transform().SetLocalPosition({0, 0.2f, FRONT_Z + SPACING * 1.5f});
    control.buffEffect = Effect(team, "buffEffect", {0, 0, 0}, Color::Hex(0xFFD166), 30);

    // Child of the team's object, so the confetti goes off over the player's team wherever the
    // rope has carried it.
    engine::GameObject* popObject = c.world.CreateObject("popEffect", team);
    popObject->transform().SetLocalPosition({0, 2.5f, 0});
    auto* pop = popObject->AddComponent<PopEffect>();
    pop->confettiBlast1 = Effect(popObject, "confettiBlast1", {}, Color::Hex(0xEF476F), 60, false);
    pop->confettiBlast2 = Effect(popObject, "confettiBlast2", {}, Color::Hex(0x118AB2), 60, false);
    control.popEffect = pop;
}

} // namespace tenfold::tug
