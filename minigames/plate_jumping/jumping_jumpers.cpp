/*
 * Assembles the jumpers out of primitive shapes and wires up the match that runs them. The player
 * is built at once, while the bots exist only as a template stored in the match, applied to
 * whichever object it is handed. Both go through JumperParts for the same body, effects, sounds
 * and shove volume, then add their own clothes, tag, layer and game component. BuildJumpers has to
 * run before BuildMatch, because the match takes the player from the build context, along with the
 * plates, screens and textures.
 */
#include <iterator>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_recipe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "fighters/audio_entity.h"
#include "fighters/character_animation.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/plate_jumping/jumping_animators.h"
#include "minigames/plate_jumping/jumping_build.h"
#include "minigames/plate_jumping/jumping_game_character.h"
#include "minigames/plate_jumping/jumping_game_enemy.h"
#include "minigames/plate_jumping/jumping_game_manager.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"

namespace tenfold::jumping {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
// Shirts of the crowd, none of them the player's teal; later bots take them again, darker.
static constexpr unsigned SHIRTS[] = {0xE63946, 0x457B9D, 0xF4A261, 0x8E44AD, 0xF1C40F, 0x34495E,
                                      0xE76F51, 0x3A86FF, 0xFF70A6, 0x8D99AE, 0x6A994E, 0xBC4749};

// The sound of a jumper dropping off the plates; the game's clip table has none.
static engine::audio::ClipPtr FallClip() {
    // A local static, so the clip is synthesized on the first call and the same one serves every
    // jumper after that.
    static const engine::audio::ClipPtr clip = engine::audio::Synthesize(
        {AudioEntityName::FALL, engine::audio::Voicing::Chirp, 0.8f, 900, 180, 0.6f});
    return clip;
}

// Gives the jumper one audio source per sound and lists them in the bank in the order of the names
// below. With a source each, a landing does not have to take over the source that carries the
// running loop.
static void SoundBank(engine::GameObject& root) {
    auto* bank = root.AddComponent<AudioEntity>();
    for (const char* name :
         {AudioEntityName::RUN, AudioEntityName::PUNCH, AudioEntityName::LAND, AudioEntityName::FALL}) {
        auto* source = root.AddComponent<engine::audio::AudioSource>();
        // This compares pointers, not text, so the list above must be made of these very
        // constants. A copy of the same word would miss this branch and be set by name, which the
        // clip table cannot answer for the fall.
        if (name == AudioEntityName::FALL)
            source->SetClip(FallClip());
        else
            source->SetClip(name);
        // Running lasts as long as the jumper moves, so it loops; the other three sounds are
        // single events.
        source->loop = name == AudioEntityName::RUN;
        source->spatialBlend = 1;
        bank->audioSources.emplace_back(source);
    }
}

// The body, the animator, the effects, the feet and the shove volume every jumper has, and
// the model's head and legs; returns the model.
static engine::GameObject* JumperParts(engine::visual::MaterialPalette& paint, engine::GameObject& root,
                                       JumpingGameTriggerAttack*& shove) {
    engine::World& world = root.world();
    auto* body = root.AddComponent<engine::physics::CharacterController>();
    // Half of the 1.8 height, so the capsule reaches from 0 to 1.8 and the root's origin lies at
    // the soles. The heights of the other parts are measured from there.
    body->center = {0, 0.9f, 0};
    body->radius = 0.45f;
    body->height = 1.8f;
    root.AddComponent<engine::anim::Animator>()->SetController(JumperController());
    root.AddComponent<CharacterAnimation>();
    auto* effects = root.AddComponent<SurvivalGameEntityParticle>();
    effects->pushEffect =
        Burst(&root, "pushEffect", {0, 1.2f, 0}, Color::Hex(0xFFF3B0), 24, 4.0f, 0.16f, 0.35f);
    effects->bloodSplashEffect =
        Burst(&root, "bloodSplashEffect", {0, 1.0f, 0}, Color::Hex(0xC1121F), 36, 5.0f, 0.2f, 0.6f);
    // Lower, slower and larger than the splash, with twice its life, so it lingers around the feet
    // after the splash has gone.
    effects->bloodPoolEffect =
        Burst(&root, "bloodPoolEffect", {0, 0.2f, 0}, Color::Hex(0x780000), 20, 1.5f, 0.35f, 1.2f);
    SoundBank(root);
    // Sits 0.05 below the soles. BuildPlayer and BuildBot find it again by this name, so a rename
    // has to be made in all three places.
    world.CreateObject("groundCheck", &root)->transform().SetLocalPosition({0, -0.05f, 0});

    engine::GameObject* reach = world.CreateObject("jgTriggerAttack", &root);
    // With the 0.9 depth set below, the volume covers z from 0.3 to 1.2. It starts inside the 0.45
    // body radius, so there is no gap in front of the chest where a close opponent would be
    // missed.
    reach->transform().SetLocalPosition({0, 0.9f, 0.75f});
    auto* carrier = reach->AddComponent<engine::physics::Rigidbody>();
    // Kinematic and without gravity, the carrier follows its parent instead of falling away from
    // the jumper as a simulated body would.
    carrier->isKinematic = true;
    carrier->useGravity = false;
    auto* volume = reach->AddComponent<engine::physics::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1.1f, 1.4f, 0.9f};
    // Handed back through the reference parameter, since the return value is already taken by the
    // model.
    shove = reach->AddComponent<JumpingGameTriggerAttack>();

    engine::GameObject* model = world.CreateObject("Model", &root);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f},
              paint("Shoes", Color::Hex(0x2B2D42)));
    return model;
}

static void BuildPlayer(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* root = world.CreateObject("Player", c.built.map);
    root->SetTag(PreConsts::TAG_PLAYER);
    // The layer must have been defined by then; BuildPlateJumping does so before it calls any
    // builder.
    root->SetLayer(world.layers.NameToLayer(LAYER_CHARACTER));
    JumpingGameTriggerAttack* shove = nullptr;
    engine::GameObject* model = JumperParts(*c.paint, *root, shove);
    auto teal = c.Paint("PlayerDefault", Color::Hex(0x1F9E89));
    // Same place and size as a bot's body, but put together by hand because it carries a
    // SkinnedMeshRenderer, where Shape places a plain primitive.
    engine::GameObject* shirt = world.CreateObject("Body", model);
    shirt->transform().SetLocalPosition({0, 0.98f, 0});
    shirt->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = shirt->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(teal);
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Arm", PrimitiveType::Capsule, {side * 0.38f, 1.05f, 0}, {0.16f, 0.25f, 0.16f}, teal);
    // The marker over the player's head, turned to the camera each frame.
    engine::GameObject* arrow = world.CreateObject("arrowOnHead", root);
    arrow->transform().SetLocalPosition({0, 2.7f, 0});
    // Turned 45 degrees about z, the flat box shows as a diamond standing on its corner.
    Shape(arrow, "Arrow", PrimitiveType::Box, {0, 0, 0}, {0.4f, 0.4f, 0.08f},
          c.Paint("Arrow", Color::Hex(0x39FF6A)), {0, 0, 45});

    auto* player = root->AddComponent<JumpingGameCharacter>();
    // Relies on JumperParts having made the child already; the result of Find is dereferenced
    // without a check.
    player->groundCheck = &root->transform().Find("groundCheck")->gameObject();
    player->jgTriggerAttack = shove;
    player->arrowOnHead = arrow;
    // Read later by BuildMatch and, in BuildPlateJumping, by the handover to the level manager.
    c.built.player = player;
}

static void BuildBot(engine::visual::MaterialPalette& paint, engine::GameObject& root, int index) {
    engine::World& world = root.world();
    root.SetTag(PreConsts::TAG_ENEMY);
    root.SetLayer(world.layers.NameToLayer(LAYER_ENEMY));
    constexpr int shirts = static_cast<int>(std::size(SHIRTS));
    Color shirt = Color::Hex(SHIRTS[index % shirts]);
    // The second pass through the list is darkened: bot 0 wears the first colour as it is, while
    // bot 12 wears it at 0.7 of each channel, under the material name Shirt12.
    if (index >= shirts) shirt = {shirt.r * 0.7f, shirt.g * 0.7f, shirt.b * 0.7f, 1};
    auto look = paint("Shirt" + std::to_string(index % (2 * shirts)), shirt);
    JumpingGameTriggerAttack* shove = nullptr;
    engine::GameObject* model = JumperParts(paint, root, shove);
    Shape(model, "Body", PrimitiveType::Capsule, {0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}, look);
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Arm", PrimitiveType::Capsule, {side * 0.38f, 1.05f, 0}, {0.16f, 0.25f, 0.16f}, look);
    auto* bot = root.AddComponent<JumpingGameEnemy>();
    bot->groundCheck = &root.transform().Find("groundCheck")->gameObject();
    bot->jgTriggerAttack = shove;
}

void BuildJumpers(BuildContext& c) {
    BuildPlayer(c);
}

void BuildMatch(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("JumpingGameManager", c.built.map);
    auto* match = go->AddComponent<JumpingGameManager>();
    match->platesManager = c.built.plates;
    for (ScreenController* screen : c.built.screens) match->screenControllers.emplace_back(screen);
    match->character = c.built.player;
    match->jumpingGameTextures = c.built.textures;
    // The template outlives the build context, a local of BuildPlateJumping, so it captures the
    // shared palette and not the context. The counter is shared as well: copies of the function
    // keep counting together, and successive bots get successive shirts.
    match->enemyTemplate = [paint = c.paint, made = std::make_shared<int>(0)](engine::GameObject& root) {
        BuildBot(*paint, root, (*made)++);
    };
    engine::GameObject* pop = c.world.CreateObject("popEffect", go);
    // Set in world space, three units above the origin around which the plates are laid out. The
    // two directional bursts sit 4 units to either side of it.
    pop->transform().SetPosition({0, 3, 0});
    auto* confetti = pop->AddComponent<PopEffect>();
    confetti->confettiBlast1 = Burst(pop, "confettiBlast1", {}, Color::Hex(0xEF476F), 60, 9, 0.2f, 1.6f);
    confetti->confettiBlast2 = Burst(pop, "confettiBlast2", {}, Color::Hex(0x118AB2), 60, 9, 0.2f, 1.6f);
    confetti->confettiDirectional1 =
        Burst(pop, "confettiDirectional1", {-4, 0, 0}, Color::Hex(0xFFD166), 40, 11, 0.18f, 1.6f);
    confetti->confettiDirectional2 =
        Burst(pop, "confettiDirectional2", {4, 0, 0}, Color::Hex(0x06D6A0), 40, 11, 0.18f, 1.6f);
    match->popEffect = confetti;
    c.built.match = match;
}

} // namespace tenfold::jumping
