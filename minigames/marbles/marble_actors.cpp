/*
 * Builds the actors of the marbles scene from primitives, bursts and components: the marble
 * templates with their factory and aiming preview, the thrower, the guard and the camera rig. The
 * Build functions take their parent object from c.built.map and leave their results in c.built or
 * in the manager's fields, through which the parts reach one another. The marbles, the thrower and
 * the guard are wired into c.built.manager, so manager and map must be set before these functions
 * run. Object names matter as well: the animation clips and the autopilot find Model, Arm, Gun and
 * Hand by path.
 */
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/renderer.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/audio_entity.h"
#include "fighters/audio_entity_name.h"
#include "fighters/camera_follow.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_animators.h"
#include "minigames/marbles/marble_build.h"
#include "minigames/marbles/marble_entity_manager.h"
#include "minigames/marbles/marble_game_character.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_game_soldier.h"
#include "minigames/marbles/marble_names.h"
#include "minigames/marbles/marble_trajectory.h"
#include "shell/main_camera.h"
#include "shell/pop_effect.h"

namespace tenfold::marbles {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
// BuildMarbles makes one template for each entry, so a colour added here adds another marble to
// the factory's list.
static constexpr unsigned MARBLE_COLOURS[] = {0x3A86FF, 0xE63946, 0x06D6A0, 0xFFBE0B, 0x8338EC};

// The index must be a valid position in MARBLE_COLOURS; it also goes into the paint's name, which
// gives each colour a paint of its own.
static ObjectTemplateRef MarbleTemplate(BuildContext& c, int index) {
    auto glass = c.paint("Marble" + std::to_string(index), Color::Hex(MARBLE_COLOURS[index]));
    const int layer = c.world.layers.NameToLayer(LAYER_CHARACTER);
    // The paint and the layer are captured as copies, so the builder keeps no reference to the
    // context or to this function's locals.
    return MakeTemplate("Marble", [glass, layer](engine::GameObject& go) {
        go.SetLayer(layer);
        auto* sphere = go.AddComponent<engine::physics::SphereCollider>();
        sphere->radius = MARBLE_RADIUS;
        auto* body = go.AddComponent<engine::physics::Rigidbody>();
        body->mass = 1; // the preview's launch speed is the impulse
        // Kinematic and without gravity, a new marble stays where it is put until Marble::Shoot
        // reverses both settings.
        body->isKinematic = true;
        body->useGravity = false;
        body->sleepThreshold = 0;
        go.AddComponent<Marble>();
        // The visible sphere is a child scaled to the diameter, twice the collider's radius, so
        // that what is seen matches what collides.
        Shape(&go, "Glass", PrimitiveType::Sphere, {}, Vector3::One() * (MARBLE_RADIUS * 2), glass);
    });
}

void BuildMarbles(BuildContext& c) {
    MarbleGameManager* manager = c.built.manager;
    engine::GameObject* factoryObject = c.world.CreateObject("MarbleEntityManager", c.built.map);
    auto* factory = factoryObject->AddComponent<MarbleEntityManager>();
    factory->spawnPosition = SPAWN_POSITION;
    for (int i = 0; i < static_cast<int>(std::size(MARBLE_COLOURS)); ++i)
        factory->marbles.push_back(MarbleTemplate(c, i));
    manager->marbleEntityManager = factory;

    // The preview stands unrotated like the marbles, so its axes are theirs.
    engine::GameObject* previewObject = c.world.CreateObject("MarbleTrajectory", c.built.map);
    auto* preview = previewObject->AddComponent<MarbleTrajectory>();
    auto dotLook = c.paint("Dot", Color{1, 1, 1, 0.9f});
    // Only the look of one dot is defined here; the preview component gets the template and makes
    // its own dots from it.
    preview->trajctoryObject = MakeTemplate("TrajectoryDot", [dotLook](engine::GameObject& go) {
        Shape(&go, "Dot", PrimitiveType::Sphere, {}, Vector3::One() * 0.14f, dotLook);
    });
    c.built.trajectory = preview;

    engine::GameObject* effects = c.world.CreateObject("Effects", c.built.map);
    manager->holeInEffect =
        Burst(effects, "holeInEffect", {0, 0, 0}, Color::Hex(0xFFD166), 40, 3.5f, 0.1f, 0.7f);
}

// A short falling groan for the thrower's death, generated so every run sounds the same.
static engine::audio::ClipPtr GroanClip(const std::string& name, float startHz) {
    // Six tenths of the sample rate is 0.6 seconds of sound; multiplying before dividing keeps the
    // integer arithmetic from losing the fraction.
    const int total = engine::audio::SAMPLE_RATE * 6 / 10;
    std::vector<float> samples(static_cast<std::size_t>(total));
    double phase = 0;
    for (int i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / total;
        // The pitch falls steadily to half its start, so 420 Hz is 315 Hz midway and nears 210 Hz
        // at the end. Adding up the phase step by step keeps the wave continuous while its
        // frequency changes; computing it afresh from the current frequency would bend the pitch
        // wrongly.
        phase += 2 * engine::PI * (startHz * (1 - 0.5f * t)) / engine::audio::SAMPLE_RATE;
        // The volume falls in a straight line from 0.4 to almost nothing, so the clip ends without
        // a click.
        samples[static_cast<std::size_t>(i)] = 0.4f * static_cast<float>(std::sin(phase)) * (1 - t);
    }
    return std::make_shared<const engine::audio::AudioClip>(name, std::move(samples));
}

static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float angle, bool directional) {
    auto* burst =
        Burst(parent, name, {0, 0, 0}, color, directional ? 40 : 60, directional ? 9 : 6, 0.18f, 1.6f);
    // An x angle of -90 turns the burst's forward axis straight up, while -60 leaves it leaning 30
    // degrees from the vertical, towards the yaw in angle. The two directional bursts use -40 and
    // +40 and so lean to opposite sides.
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, angle, 0});
    burst->coneAngle = directional ? 20 : 70;
    burst->gravityModifier = 0.4f;
    return burst;
}

void BuildThrower(BuildContext& c) {
    engine::GameObject* root = c.world.CreateObject("Thrower", c.built.map);
    root->transform().SetPosition({0, 0, -0.35f});
    engine::GameObject* model = c.world.CreateObject("Model", root);
    engine::GameObject* body = c.world.CreateObject("Body", model);
    // Local heights are measured from the model's origin at the feet, which is also the point the
    // dance and death clips turn it about.
    body->transform().SetLocalPosition({0, 0.98f, 0});
    body->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint("PlayerDefault", Color::Hex(0x1F9E89)));
    // Hands the body's renderer on to whoever needs the thrower's outfit after this function has
    // ended.
    c.built.body = skinned;
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, c.paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f},
              c.paint("Shoes", Color::Hex(0xF5F5F5)));
    // The throwing arm reaches forward; its hand is where each marble waits.
    engine::GameObject* arm = c.world.CreateObject("Arm", model);
    // The arm's origin acts as the shoulder: the throw clip rotates this object, and the sleeve
    // and hand swing with it.
    arm->transform().SetLocalPosition({0, 1.32f, 0.05f});
    Shape(arm, "Sleeve", PrimitiveType::Capsule, {0, 0.12f, 0.32f}, {0.16f, 0.3f, 0.16f},
          c.paint("PlayerDefault", Color::Hex(0x1F9E89)))
        ->transform()
        .SetLocalEulerAngles({80, 0, 0});
    engine::GameObject* hand = c.world.CreateObject("Hand", arm);
    // A world position, set after the root, model and arm are in place, so the hand lands exactly
    // on the spawn point despite the root's offset of -0.35. The throw clip has the arm back at
    // zero rotation when it releases, which brings the hand back here. The autopilot also measures
    // its throws from this object.
    hand->transform().SetPosition(SPAWN_POSITION);

    auto* animator = root->AddComponent<engine::anim::Animator>();
    animator->SetController(ThrowerController());
    auto* thrower = root->AddComponent<MarbleGameCharacter>();
    auto* sounds = root->AddComponent<AudioEntity>();
    // Each death sound gets an audio source of its own on the root; the second starts lower, at
    // 360 Hz, and falls towards 180 Hz.
    for (auto [name, hz] :
         {std::pair{AudioEntityName::PLAYER_DIE_1, 420.0f}, {AudioEntityName::PLAYER_DIE_2, 360.0f}}) {
        auto* source = root->AddComponent<engine::audio::AudioSource>();
        source->SetClip(GroanClip(name, hz));
        sounds->audioSources.emplace_back(source);
    }
    thrower->audioEntity = sounds;
    // Both effects hang on the root and not on the model, so they keep their place while the death
    // clip tips the model over.
    thrower->effect1 = Burst(root, "effect1", {0, 1.1f, 0}, Color::Hex(0xB00020), 40, 3, 0.12f, 0.8f);
    thrower->effect2 = Burst(root, "effect2", {0, 1.5f, 0}, Color::Hex(0x7A0010), 20, 2, 0.16f, 1.0f);
    c.built.manager->character = thrower;

    engine::GameObject* popObject = c.world.CreateObject("popEffect", root);
    popObject->transform().SetLocalPosition({0, 2.2f, 0});
    auto* pop = popObject->AddComponent<PopEffect>();
    pop->confettiDirectional1 = Confetti(popObject, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    pop->confettiDirectional2 = Confetti(popObject, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    pop->confettiBlast1 = Confetti(popObject, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    pop->confettiBlast2 = Confetti(popObject, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    c.built.manager->popEffect = pop;
}

void BuildGuard(BuildContext& c) {
    engine::GameObject* root = c.world.CreateObject("Guard", c.built.map);
    root->transform().SetPosition({1.7f, -0.6f, BOARD_FAR_Z + 1.0f}); // on the yard
    // At 180 degrees the guard would look straight back along the board; the extra 15 turn him
    // towards -x, where the thrower stands as seen from x = 1.7.
    root->transform().SetEulerAngles({0, 195, 0}); // across the board, watching the thrower
    engine::GameObject* model = c.world.CreateObject("Model", root);
    auto suit = c.paint("GuardSuit", Color::Hex(0xE5386D));
    Shape(model, "Body", PrimitiveType::Capsule, {0, 1.0f, 0}, {0.7f, 0.55f, 0.55f}, suit);
    Shape(model, "Mask", PrimitiveType::Sphere, {0, 1.7f, 0}, {0.5f, 0.5f, 0.5f},
          c.paint("Mask", Color::Hex(0x111111)));
    // A cylinder flattened to a thin disc and tipped by 90 degrees, so that its round face points
    // forwards from the mask.
    Shape(model, "Sign", PrimitiveType::Cylinder, {0, 1.72f, 0.24f}, {0.18f, 0.01f, 0.18f},
          c.paint("Sign", Color::Hex(0xFFFFFF)))
        ->transform()
        .SetLocalEulerAngles({90, 0, 0});
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.22f, 0.22f, 0.22f}, suit);
    engine::GameObject* gun = c.world.CreateObject("Gun", model);
    gun->transform().SetLocalPosition({0.3f, 1.2f, 0.3f});
    Shape(gun, "Barrel", PrimitiveType::Box, {0, 0, 0.25f}, {0.1f, 0.12f, 0.6f},
          c.paint("Gun", Color::Hex(0x222222)));

    auto* animator = root->AddComponent<engine::anim::Animator>();
    animator->SetController(GuardController());
    auto* guard = root->AddComponent<MarbleGameSoldier>();
    guard->animator = animator;
    // The barrel, 0.6 long and centred at 0.25, ends at 0.55, so effects at 0.6 start just beyond
    // the muzzle. As children of the gun they follow its recoil.
    guard->effect1 = Burst(gun, "muzzleFlash", {0, 0, 0.6f}, Color::Hex(0xFFE066), 30, 6, 0.12f, 0.25f);
    guard->effect2 = Burst(gun, "smoke", {0, 0, 0.6f}, Color::Hex(0xBBBBBB), 20, 1.5f, 0.2f, 0.8f);
    c.built.manager->soldier = guard;
}

void BuildCamera(BuildContext& c) {
    // The main camera and the rig's virtual camera both use a field of view of 55; change them
    // together, or the view will zoom when one takes over from the other.
    BuildMainCamera(c.world, Color::Hex(0x9BD4F5), 55, {engine::visual::BlendStyle::EaseInOut, 1.0f});

    engine::GameObject* rig = c.world.CreateObject("CameraFollow", c.built.map);
    rig->transform().SetLocalPosition(CAMERA_AIM);
    rig->transform().SetLocalEulerAngles(CAMERA_AIM_ANGLES);
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = 55;
    rig->AddComponent<engine::anim::Animator>()->SetController(MarbleCameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::marble;
    // Despite its name, preferredViewingAngle receives the position, while preferredRotation
    // receives the angles. The rig's starting pose and the last key of the camera's Marble clip
    // use the same two constants, so all three agree.
    follow->preferredRotation = CAMERA_AIM_ANGLES;
    follow->preferredViewingAngle = CAMERA_AIM;
    c.built.camera = follow;
}

} // namespace tenfold::marbles
