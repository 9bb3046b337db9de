/*
 * Builds the player and the soldier from primitives, wired up for the duel. Thrower makes what
 * they have in common: the body parts, the arm with the held paper, the template of the flying
 * paper, the cries and the PaperGameEntity that ties them together. BuildPlayer and BuildSoldier
 * then add a torso and an effect of their own. Both fighters use the same blue and red paper
 * materials and aim at c.built.ground, which has to be set before BuildThrowers runs.
 */
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "fighters/audio_entity_name.h"
#include "minigames/paper_flipping/paper.h"
#include "minigames/paper_flipping/paper_animators.h"
#include "minigames/paper_flipping/paper_build.h"
#include "minigames/paper_flipping/paper_game_entity.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"

namespace tenfold::paper {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr float FLYING_MASS = 0.4f; // kilograms: the slam's impulse sends it at 15 m/s
static constexpr Color SKIN = Color::Hex(0xF1C27D);
static constexpr Vector3 SHOULDER{0.28f, 1.38f, 0};
static constexpr Vector3 HAND{0, 0.62f, 0.04f}; // on the arm, where the paper is held

// --- Sound recipes of the paper scene: the throwers' cries ------------------------------
static engine::audio::ClipPtr CryClip(const std::string& name, float pitch) {
    const int total = engine::audio::SAMPLE_RATE / 2;
    std::vector<float> samples(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / engine::audio::SAMPLE_RATE;
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(total);
        // The tone falls because the phase grows as t minus 0.6 t squared: its frequency is pitch
        // times (1 - 1.2t), so a 520 Hz cry ends near 208 Hz after half a second.
        samples[static_cast<std::size_t>(i)] =
            0.5f * fade * std::sin(2 * engine::PI * pitch * (1 - 0.6f * t) * t);
    }
    return std::make_shared<const engine::audio::AudioClip>(name, std::move(samples));
}
// -----------------------------------------------------------------------------------------

struct PaperLooks {
    std::shared_ptr<engine::visual::Material> blue, red;
};

// A paper's look: the folded square and its creases on the face.
static engine::visual::MeshRenderer* PaperShape(BuildContext& c, engine::GameObject* parent,
                                                const std::shared_ptr<engine::visual::Material>& look) {
    engine::GameObject* mesh =
        Solid(parent, "Mesh", PrimitiveType::Box, {}, {PAPER_SIDE, PAPER_SIDE, PAPER_THICKNESS}, look);
    auto crease = c.paint("Crease", Color::Hex(0x3A2A1E));
    // Two bars cross in an X on the face. The 0.002 offset is half their 0.004 depth, so they rest
    // on the surface, and at 1.3 sides they stay short of the square's diagonal of about 1.41.
    for (float angle : {45.0f, -45.0f})
        Solid(parent, "Crease", PrimitiveType::Box, {0, 0, PAPER_THICKNESS / 2 + 0.002f},
              {PAPER_SIDE * 1.3f, 0.02f, 0.004f}, crease, {0, 0, angle});
    // Only the square's renderer goes back, so a change of paper colour leaves the creases as they
    // are.
    return mesh->GetComponent<engine::visual::MeshRenderer>();
}

// The flying paper both throwers share, copied at the first throw.
static ObjectTemplateRef FlyingPaperTemplate(BuildContext& c, PaperLooks looks, bool blue) {
    // Materials are copied into the lambda, not c itself: c belongs to BuildPaperFlipping and is
    // gone once the scene is built, while the template may run later.
    auto crease = c.paint("Crease", Color::Hex(0x3A2A1E));
    return MakeTemplate("PaperInSmash", [looks, blue, crease](engine::GameObject& go) {
        go.SetLayer(go.world().layers.NameToLayer(LAYER_FLYING));
        auto* body = go.AddComponent<engine::physics::Rigidbody>();
        body->mass = FLYING_MASS;
        // Kinematic and without gravity, a new copy stays put until the throw changes that.
        body->isKinematic = true;
        body->useGravity = false;
        // The paper is thin and fast, so a check only at the end of each step could miss the
        // ground it passed through.
        body->collisionDetectionMode = engine::physics::CollisionDetectionMode::Continuous;
        go.AddComponent<engine::physics::BoxCollider>()->size = {PAPER_SIDE, PAPER_SIDE, PAPER_THICKNESS};
        engine::GameObject* mesh =
            Solid(&go, "Mesh", PrimitiveType::Box, {}, {PAPER_SIDE, PAPER_SIDE, PAPER_THICKNESS},
                  blue ? looks.blue : looks.red);
        for (float angle : {45.0f, -45.0f})
            Solid(&go, "Crease", PrimitiveType::Box, {0, 0, PAPER_THICKNESS / 2 + 0.002f},
                  {PAPER_SIDE * 1.3f, 0.02f, 0.004f}, crease, {0, 0, angle});
        auto* paper = go.AddComponent<Paper>();
        paper->mesh = mesh->GetComponent<engine::visual::MeshRenderer>();
        paper->materialBlue = looks.blue;
        paper->materialRed = looks.red;
    });
}

struct ThrowerParts {
    engine::GameObject* root;
    engine::GameObject* model;
    PaperGameEntity* entity;
};

static ThrowerParts Thrower(BuildContext& c, const char* name, float x, float z, PaperLooks looks, bool blue,
                            const std::shared_ptr<engine::visual::Material>& suit) {
    ThrowerParts t{};
    t.root = c.world.CreateObject(name);
    // The yaw set next turns +z towards the origin: for a thrower at x -1, z -1 it is 45 degrees,
    // and for one at 1, 1 it is -135.
    t.root->transform().SetPosition({x, 0, z});
    // Facing the paper on the ground.
    t.root->transform().SetEulerAngles({0, std::atan2(-x, -z) * 180.0f / engine::PI, 0});
    t.root->AddComponent<engine::anim::Animator>()->SetController(ThrowerController());
    t.root->AddComponent<CharacterAnimation>();
    t.model = c.world.CreateObject("Model", t.root);
    Solid(t.model, "Head", PrimitiveType::Sphere, {0, 1.66f, 0}, {0.44f, 0.44f, 0.44f},
          c.paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Solid(t.model, "Leg", PrimitiveType::Capsule, {side * 0.14f, 0.42f, 0}, {0.2f, 0.24f, 0.2f}, suit);
    Solid(t.model, "OtherArm", PrimitiveType::Capsule, {-0.3f, 1.1f, 0}, {0.14f, 0.3f, 0.14f}, suit,
          {0, 0, -12});

    // An empty pivot at the shoulder: turning it swings the sleeve and the held paper together,
    // with the hand further along the same y axis.
    engine::GameObject* arm = c.world.CreateObject("Arm", t.model);
    arm->transform().SetLocalPosition(SHOULDER);
    arm->transform().SetLocalEulerAngles(ARM_REST);
    Solid(arm, "Sleeve", PrimitiveType::Capsule, {0, 0.3f, 0}, {0.14f, 0.3f, 0.14f}, suit);
    engine::GameObject* held = c.world.CreateObject("Paper", arm);
    held->transform().SetLocalPosition(HAND);
    held->transform().SetLocalEulerAngles({0, 0, 0});
    auto* inHand = held->AddComponent<Paper>();
    inHand->mesh = PaperShape(c, held, blue ? looks.blue : looks.red);
    inHand->materialBlue = looks.blue;
    inHand->materialRed = looks.red;

    t.entity = t.root->AddComponent<PaperGameEntity>();
    t.entity->paper = inHand;
    // Called once per thrower, so each has its own template that starts in its own colour.
    t.entity->paperTemplate = FlyingPaperTemplate(c, looks, blue);
    t.entity->target = c.built.ground;
    t.entity->deadEffects.emplace_back(
        Sparks(t.root, "deadEffect", {0, 1.2f, 0}, Color::Hex(0xB00020), 40, 3));

    auto* sounds = t.root->AddComponent<AudioEntity>();
    for (auto [clip, pitch] :
         {std::pair{AudioEntityName::PLAYER_DIE_1, 520.0f}, {AudioEntityName::PLAYER_DIE_2, 440.0f}}) {
        // Each cry gets its own child object and source, so neither has to swap the other's clip
        // out to be played.
        engine::GameObject* speaker = c.world.CreateObject(clip, t.root);
        auto* source = speaker->AddComponent<engine::audio::AudioSource>();
        source->SetClip(CryClip(clip, pitch));
        sounds->audioSources.emplace_back(source);
    }
    t.entity->audioEntity = sounds;
    return t;
}

static PaperGameEntity* BuildPlayer(BuildContext& c, PaperLooks looks) {
    ThrowerParts t =
        Thrower(c, "Player", -THROWER_X, -THROWER_Z, looks, true, c.paint("Shorts", Color::Hex(0x1F3A5F)));
    // Made by hand rather than with Solid, since BuildPaperFlipping looks up Model/Body and wants
    // a skinned renderer on it for the level manager; renaming either object would break that
    // link.
    engine::GameObject* body = c.world.CreateObject("Body", t.model);
    body->transform().SetLocalPosition({0, 1.0f, 0});
    body->transform().SetLocalScale({0.6f, 0.44f, 0.46f});
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint("PlayerDefault", Color::Hex(0x1F9E89)));
    t.entity->masterEffect =
        Sparks(t.root, "masterEffect", {0, 0.2f, 0}, Color::Hex(0xFFD23F), 30, 1.2f, true);
    return t.entity;
}

static PaperGameEntity* BuildSoldier(BuildContext& c, PaperLooks looks) {
    auto suit = c.paint("SoldierRed", Color::Hex(0xD7263D));
    ThrowerParts t = Thrower(c, "Soldier", THROWER_X, THROWER_Z, looks, false, suit);
    // Same place and size as the player's torso, but a plain primitive, as the level manager takes
    // only the player's body.
    Solid(t.model, "Body", PrimitiveType::Capsule, {0, 1.0f, 0}, {0.6f, 0.44f, 0.46f}, suit);
    // The mask over the face, with its mark.
    Solid(t.model, "Mask", PrimitiveType::Sphere, {0, 1.66f, 0.05f}, {0.46f, 0.46f, 0.42f},
          c.paint("Mask", Color::Hex(0x111111)));
    // The mask's front lies at 0.05 + 0.21 = 0.26, where the mark is centred; the quarter turn
    // about x points the disc's flat side forward.
    Solid(t.model, "Mark", PrimitiveType::Cylinder, {0, 1.68f, 0.26f}, {0.12f, 0.01f, 0.12f},
          c.paint("MaskMark", Color::Hex(0xF5F5F5)), {90, 0, 0});
    t.entity->stunEffect = Sparks(t.root, "stunEffect", {0, 2.0f, 0}, Color::Hex(0xFFE066), 24, 0.6f, true);
    return t.entity;
}

void BuildThrowers(BuildContext& c) {
    const PaperLooks looks{c.paint("PaperBlue", Color::Hex(0x2F6FD6)),
                           c.paint("PaperRed", Color::Hex(0xE0433A))};
    c.built.character = BuildPlayer(c, looks);
    c.built.soldier = BuildSoldier(c, looks);
}

} // namespace tenfold::paper
