/*
 * Builds the people of the hide-and-seek level out of primitives and components: the player at
 * once, bots and seekers through templates handed to the entity manager. Player and bots share
 * HiderParts for body, contact volume, effects and punch box, then add their own torso, sounds and
 * controlling component. Seekers are put together separately, with a vision cone and a wider body.
 * BuildActors is the way in; it needs the map object, the spawn points and the named layers to be
 * ready in the context and world.
 */
#include <cassert>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "fighters/audio_entity.h"
#include "fighters/bomb_game_entity_particle.h"
#include "fighters/character_animation.h"
#include "fighters/punch_hit_box.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_and_seek_entity_manager.h"
#include "minigames/hide_and_seek/hide_and_seek_game_boss.h"
#include "minigames/hide_and_seek/hide_and_seek_game_enemy.h"
#include "minigames/hide_and_seek/hide_animators.h"
#include "minigames/hide_and_seek/hide_build.h"
#include "minigames/hide_and_seek/hide_looks.h"
#include "minigames/hide_and_seek/hide_names.h"
#include "shell/pre_consts.h"

namespace tenfold::hide {

using engine::Color;
using engine::Vector3;
using engine::visual::MaterialPalette;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
static constexpr float HIDER_SPEED = 2.0f; // metres per second; the player runs at 3
// Shirts of the bot hiders, none the player's teal or the seekers' pink.
static constexpr unsigned SHIRTS[] = {0x457B9D, 0xF4A261, 0x8E44AD, 0xF1C40F, 0x34495E,
                                      0x3A86FF, 0x8D99AE, 0x6A994E, 0xBC4749, 0xE9C46A};

// One source per clip the bank plays.
static AudioEntity* SoundBank(engine::GameObject& root, std::initializer_list<const char*> names) {
    // Every source is added to the root itself and also listed in the bank, which is returned for
    // callers that need to hold on to it.
    auto* bank = root.AddComponent<AudioEntity>();
    for (const char* name : names) {
        auto* source = root.AddComponent<engine::audio::AudioSource>();
        // CatchClip is asked first; when it has nothing for this name, the source is given the
        // name instead.
        if (engine::audio::ClipPtr made = CatchClip(name))
            source->SetClip(std::move(made));
        else
            source->SetClip(name);
        // Footsteps are the one sound that repeats. The string_view makes this a comparison of
        // text, where two plain char pointers would compare addresses.
        source->loop = std::string_view(name) == AudioEntityName::RUN;
        source->spatialBlend = 1;
        bank->audioSources.emplace_back(source);
    }
    return bank;
}

// Fills two effect components on the same root, each with a blood pool of its own. The second
// pool's object is called "bloodPool", so the two children can be told apart by name.
static void HiderEffects(engine::GameObject& root) {
    auto* p = root.AddComponent<BombGameEntityParticle>();
    p->stunEffect = Particles(&root, "stunEffect", {0, 2.2f, 0},
                              {Color::Hex(0xFFE066), 12, 1.2f, 0.14f, 0.6f, -0.1f, 60, true});
    p->landEffect = Particles(&root, "landEffect", {0, 0.05f, 0},
                              {Color::Hex(0xD9CAB3), 24, 2.0f, 0.18f, 0.5f, 0.2f, 80});
    p->stunExplosionEffect = Particles(&root, "stunExplosionEffect", {0, 1.4f, 0},
                                       {Color::White(), 30, 4.0f, 0.12f, 0.4f, 0.3f, 90});
    p->bloodPoolEffect = Particles(&root, "bloodPoolEffect", {0, 0.1f, 0},
                                   {Color::Hex(0x9D0208), 40, 1.5f, 0.35f, 1.6f, 0.1f, 85});
    p->flashEffect =
        Particles(&root, "flashEffect", {0, 1.0f, 0}, {Color::Hex(0xA0E7FF), 50, 4.0f, 0.18f, 0.6f, 0, 90});
    auto* blood = root.AddComponent<SurvivalGameEntityParticle>();
    blood->bloodSplashEffect = Particles(&root, "bloodSplashEffect", {0, 1.2f, 0},
                                         {Color::Hex(0xD00000), 40, 4.5f, 0.14f, 0.7f, 1.0f, 35});
    blood->bloodPoolEffect =
        Particles(&root, "bloodPool", {0, 0.1f, 0}, {Color::Hex(0x9D0208), 30, 1.2f, 0.4f, 2.5f, 0.1f, 85});
}

// The body, contact volume, animator, feet, punch box and model of a hider.
static engine::GameObject* HiderParts(MaterialPalette& paint, engine::GameObject& root,
                                      const std::shared_ptr<engine::visual::Material>& shirt) {
    engine::World& world = root.world();
    auto* body = root.AddComponent<engine::physics::CharacterController>();
    // Half of the 1.8 height, which puts the bottom of the body at the root's origin, where the
    // feet are.
    body->center = {0, 0.9f, 0};
    body->radius = 0.4f;
    body->height = 1.8f;
    auto* contact = root.AddComponent<engine::physics::SphereCollider>();
    contact->isTrigger = true;
    contact->center = {0, 0.9f, 0};
    // Reaches 0.2 past the body's 0.4 radius, so the trigger meets others before the solid bodies
    // touch.
    contact->radius = 0.6f;
    auto* animator = root.AddComponent<engine::anim::Animator>();
    // Stops a debug build early if the shared controller has lost the event; with NDEBUG set the
    // check is compiled out.
    assert(FighterController()->HasEvent("EndPunchAnim"));
    animator->SetController(FighterController());
    root.AddComponent<CharacterAnimation>();
    HiderEffects(root);
    // BuildPlayer and BuildBot look this child up by name and use the result without a check, so a
    // new name has to be changed there too.
    world.CreateObject("groundCheck", &root)->transform().SetLocalPosition({0, -0.05f, 0});

    engine::GameObject* fist = world.CreateObject("PunchHitBox", &root);
    // The box is 0.6 deep and centred 0.7 ahead, so it covers 0.4 to 1.0 in front and begins just
    // where the body's radius ends.
    fist->transform().SetLocalPosition({0, 1.0f, 0.7f});
    auto* box = fist->AddComponent<engine::physics::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.6f, 0.6f, 0.6f};
    auto* punch = fist->AddComponent<PunchHitBox>();
    punch->PunchEffect =
        Particles(fist, "PunchEffect", {}, {Color::Hex(0xFFF3B0), 20, 3.5f, 0.12f, 0.3f, 0, 90});

    // The torso is left out here: each caller adds its own "Body" to the returned model, because
    // the player's uses a different renderer.
    engine::GameObject* model = world.CreateObject("Model", &root);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f},
              paint("Shoes", Color::Hex(0x2B2D42)));
    // The empty ArmR object sits at the shoulder and the fist hangs 0.25 below it, so turning ArmR
    // swings the arm about the shoulder instead of its own middle.
    engine::GameObject* arm = world.CreateObject("ArmR", model);
    arm->transform().SetLocalPosition({0.36f, 1.25f, 0});
    Shape(arm, "Fist", PrimitiveType::Capsule, {0, -0.25f, 0}, {0.16f, 0.25f, 0.16f}, shirt);
    Shape(model, "ArmL", PrimitiveType::Capsule, {-0.36f, 1.0f, 0}, {0.16f, 0.25f, 0.16f}, shirt);
    return model;
}

static void BuildPlayer(BuildContext& c) {
    engine::World& world = c.world;
    // Hung under the map object, which must therefore exist already.
    engine::GameObject* root = world.CreateObject("Player", c.built.map);
    root->SetTag(PreConsts::TAG_PLAYER);
    root->SetLayer(world.layers.NameToLayer(LAYER_CHARACTER));
    root->transform().SetPosition({0, 0.1f, 0});
    auto teal = c.Paint("PlayerDefault", Color::Hex(0x1F9E89));
    engine::GameObject* model = HiderParts(*c.paint, *root, teal);
    engine::GameObject* shirt = world.CreateObject("Body", model);
    shirt->transform().SetLocalPosition({0, 0.98f, 0});
    shirt->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    // The torso is put together by hand because it carries a SkinnedMeshRenderer, while the bots
    // get theirs from Shape. Position, scale and capsule mesh match the bots' torso.
    auto* skinned = shirt->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(teal);
    SoundBank(*root, {AudioEntityName::RUN, AudioEntityName::PUNCH, AudioEntityName::LAND,
                      AudioEntityName::STUN, AudioEntityName::PLAYER_DIE_1, AudioEntityName::PLAYER_DIE_2});

    auto* player = root->AddComponent<HideAndSeekCharacter>();
    player->groundCheck = &root->transform().Find("groundCheck")->gameObject();
    // The punch box sits on a child made by HiderParts, so that call has to come first.
    player->punchHitBox = root->GetComponentInChildren<PunchHitBox>(true);
    engine::GameObject* arrow = world.CreateObject("arrowOnHead", root);
    arrow->transform().SetLocalPosition({0, 3.0f, 0});
    // A flat square turned 45 degrees about z, which shows as a diamond above the head.
    Shape(arrow, "Arrow", PrimitiveType::Box, {0, 0, 0}, {0.34f, 0.34f, 0.08f},
          c.Paint("Arrow", Color::Hex(0x39FF6A)), {0, 0, 45});
    player->arrowOnHead = arrow;
    // BuildActors passes this pointer on to the entity manager.
    c.built.player = player;
}

// Runs once for each object the manager's template is called with. The index, which must not be
// negative, picks the shirt.
static void BuildBot(MaterialPalette& paint, engine::GameObject& root, int index) {
    engine::World& world = root.world();
    root.SetTag(PreConsts::TAG_ENEMY);
    root.SetLayer(world.layers.NameToLayer(LAYER_ENEMY));
    constexpr int shirts = static_cast<int>(std::size(SHIRTS));
    // With ten shirts, index 12 takes entry 2 and index 10 starts again at entry 0. The material's
    // name uses the same remainder, so bots in the same colour ask for the same name.
    auto look = paint("Shirt" + std::to_string(index % shirts), Color::Hex(SHIRTS[index % shirts]));
    engine::GameObject* model = HiderParts(paint, root, look);
    Shape(model, "Body", PrimitiveType::Capsule, {0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}, look);
    SoundBank(root,
              {AudioEntityName::RUN, AudioEntityName::PUNCH, AudioEntityName::LAND, AudioEntityName::STUN,
               AudioEntityName::BOT_DIE_1, AudioEntityName::BOT_DIE_2, AudioEntityName::BOT_DIE_3});
    auto* agent = root.AddComponent<engine::nav::NavMeshAgent>();
    agent->speed = HIDER_SPEED;
    // Radius and height repeat those of the CharacterController in HiderParts; change them
    // together, or the bot plans paths for a body of another size.
    agent->radius = 0.4f;
    agent->height = 1.8f;
    agent->acceleration = 20;
    agent->angularSpeed = 540;
    agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::LowQuality;
    auto* bot = root.AddComponent<HideAndSeekGameEnemy>();
    bot->groundCheck = &root.transform().Find("groundCheck")->gameObject();
    bot->punchHitBox = root.GetComponentInChildren<PunchHitBox>(true);
}

// A seeker in the guards' pink, a black mask with a white sign, its cone at the waist.
static void BuildSeeker(MaterialPalette& paint, engine::GameObject& root) {
    engine::World& world = root.world();
    root.SetLayer(world.layers.NameToLayer(LAYER_BOSS));
    auto* body = root.AddComponent<engine::physics::CharacterController>();
    // Half of the 2.0 height, so the seeker's feet are at the root's origin as well.
    body->center = {0, 1.0f, 0};
    body->radius = 0.45f;
    body->height = 2.0f;
    auto* reach = root.AddComponent<engine::physics::SphereCollider>();
    reach->isTrigger = true;
    reach->center = {0, 0.9f, 0};
    // The trigger has its own radius, apart from the 0.45 of the solid body.
    reach->radius = SEEKER_REACH;
    root.AddComponent<engine::anim::Animator>()->SetController(FighterController());
    root.AddComponent<CharacterAnimation>();
    auto* agent = root.AddComponent<engine::nav::NavMeshAgent>();
    agent->speed = SEEKER_SPEED;
    // Kept equal to the CharacterController's radius and height above.
    agent->radius = 0.45f;
    agent->height = 2.0f;
    agent->acceleration = 30;
    agent->angularSpeed = 360;
    agent->stoppingDistance = 0.2f;
    agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::LowQuality;

    engine::GameObject* model = world.CreateObject("Model", &root);
    auto suit = paint("SeekerSuit", Color::Hex(0xE5387A));
    Shape(model, "Body", PrimitiveType::Capsule, {0, 1.05f, 0}, {0.75f, 0.55f, 0.6f}, suit);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.85f, 0}, {0.55f, 0.55f, 0.55f},
          paint("Mask", Color::Hex(0x1B1B1E)));
    // A thin disc tipped 90 degrees about x so that its flat side faces forward. The head's radius
    // is 0.275, so at 0.27 the disc sits right at the front of the mask.
    Shape(model, "Sign", PrimitiveType::Cylinder, {0, 1.88f, 0.27f}, {0.2f, 0.01f, 0.2f},
          paint("Sign", Color::White()), {90, 0, 0});
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.18f, 0.42f, 0}, {0.24f, 0.24f, 0.24f}, suit);
    // Same shoulder pivot as on the hiders, under the same object names, since both kinds run on
    // the same animator controller.
    engine::GameObject* arm = world.CreateObject("ArmR", model);
    arm->transform().SetLocalPosition({0.45f, 1.4f, 0});
    Shape(arm, "Fist", PrimitiveType::Capsule, {0, -0.3f, 0}, {0.2f, 0.3f, 0.2f}, suit);
    Shape(model, "ArmL", PrimitiveType::Capsule, {-0.45f, 1.1f, 0}, {0.2f, 0.3f, 0.2f}, suit);

    engine::GameObject* eyes = world.CreateObject("VisionCone", &root);
    eyes->transform().SetLocalPosition({0, CONE_HEIGHT, 0.35f});
    auto* cone = eyes->AddComponent<VisionCone>();
    cone->VisionConeMaterial = paint("VisionCone", {1.0f, 0.93f, 0.45f, 0.42f});
    cone->VisionConeRedMaterial = paint("VisionConeRed", {1.0f, 0.15f, 0.15f, 0.5f});
    cone->VisionAngle = VISION_ANGLE;
    cone->VisionRange = 7.0f;
    // Measured from the cone's own object, which is CONE_HEIGHT up: the two heights cancel and the
    // cone is drawn 0.03 above the seeker's origin, just clear of the ground.
    cone->drawHeight = 0.03f - CONE_HEIGHT;
    // Walls, the player and bots block the view. LAYER_BOSS is left out, so a seeker's own body
    // and other seekers do not cut the cone.
    cone->VisionObstructingLayer = world.layers.GetMask({LAYER_WALL, LAYER_CHARACTER, LAYER_ENEMY});

    AudioEntity* bank = SoundBank(
        root, {AudioEntityName::BOSS_PUNCH_1, AudioEntityName::BOSS_PUNCH_2, AudioEntityName::BOSS_PUNCH_3});
    auto* seeker = root.AddComponent<HideAndSeekGameBoss>();
    seeker->audioEntity = bank;
    seeker->visionCone = cone;
    seeker->punchEffect = Particles(&root, "punchEffect", {0, 1.2f, 0.8f},
                                    {Color::Hex(0xFFF3B0), 30, 4.0f, 0.16f, 0.35f, 0, 90});
    // A square centred on the world's origin. The last two values repeat the distance between the
    // corners, MAP_HALF - (-MAP_HALF) = 2 * MAP_HALF, and must follow if the corners change.
    seeker->bigMap = {{-MAP_HALF, 0, -MAP_HALF}, {MAP_HALF, 0, MAP_HALF}, 2 * MAP_HALF, 2 * MAP_HALF};
}

void BuildActors(BuildContext& c) {
    // Comes first because the entity manager below is given c.built.player.
    BuildPlayer(c);
    engine::GameObject* go = c.world.CreateObject("HideAndSeekEntityManager", c.built.map);
    auto* entities = go->AddComponent<HideAndSeekEntityManager>();
    entities->character = c.built.player;
    for (engine::GameObject* p : c.hiderPoints) entities->enemySpawnablePositions.emplace_back(p);
    for (engine::GameObject* p : c.seekerPoints) entities->bossSpawnablePositions.emplace_back(p);
    // Copies the palette pointer rather than referring to `c`, so the template does not depend on
    // the context still being there when a bot is spawned.
    entities->enemyTemplate = [paint = c.paint](engine::GameObject& g, int index) {
        BuildBot(*paint, g, index);
    };
    // The index is ignored because seekers all look the same.
    entities->bossTemplate = [paint = c.paint](engine::GameObject& g, int) { BuildSeeker(*paint, g); };
    c.built.entities = entities;
}

} // namespace tenfold::hide
