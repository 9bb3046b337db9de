/*
 * Builds the player and the recipe for bots from primitives, physics bodies, particles and sounds.
 * The player is made at once, while the roster only receives a template that turns an empty object
 * and an index into a bot whenever it is called. Both paths go through BuildFighterParts, then add
 * their own torso, sounds and fighter component. Dress comes last, since it finds the feet and the
 * punch box among the parts already made. The palette is shared by the build and the template, so
 * it outlives the build context.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "engine/visual/renderer.h"
#include "fighters/audio_entity.h"
#include "fighters/bomb_game_entity_particle.h"
#include "fighters/character_animation.h"
#include "fighters/punch_hit_box.h"
#include "minigames/bomb_tag/bomb.h"
#include "minigames/bomb_tag/bomb_controller.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_tag_animators.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "minigames/bomb_tag/bomb_tag_names.h"
#include "shell/pre_consts.h"

namespace tenfold::bombtag {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
static constexpr float BOT_SPEED = 2.3f; // metres per second; the player runs at 3
// Shirts of the crowd, none of them the player's teal; later bots take them again, darker.
static constexpr unsigned SHIRTS[] = {0xE63946, 0x457B9D, 0xF4A261, 0x8E44AD, 0xF1C40F, 0x34495E,
                                      0xE76F51, 0x3A86FF, 0xFF70A6, 0x8D99AE, 0x6A994E, 0xBC4749};

// One source per clip the bank plays; sounds the clip table lacks are made here.
static void SoundBank(engine::GameObject& root, bool bot) {
    // Every clip gets its own source, so a looping run and a one-shot punch keep separate loop
    // settings; the bank then lists the sources on this same object.
    auto* bank = root.AddComponent<AudioEntity>();
    // A null `made` means the clip is set by name alone; otherwise the generated clip is moved
    // into the source.
    auto add = [&](const char* name, engine::audio::ClipPtr made, bool loop) {
        auto* source = root.AddComponent<engine::audio::AudioSource>();
        if (made)
            source->SetClip(std::move(made));
        else
            source->SetClip(name);
        source->loop = loop;
        source->spatialBlend = 1;
        bank->audioSources.emplace_back(source);
    };
    add(AudioEntityName::RUN, nullptr, true);
    add(AudioEntityName::PUNCH, nullptr, false);
    add(AudioEntityName::LAND, nullptr, false);
    // The stun sound sweeps upwards, 900 to 1500 Hz, while the bots' death cries below sweep
    // downwards, so the two can be told apart by ear.
    add(AudioEntityName::STUN, CryClip(AudioEntityName::STUN, 900, 1500), false);
    if (bot) {
        add(AudioEntityName::BOT_DIE_1, CryClip(AudioEntityName::BOT_DIE_1, 700, 250), false);
        add(AudioEntityName::BOT_DIE_2, CryClip(AudioEntityName::BOT_DIE_2, 600, 200), false);
        add(AudioEntityName::BOT_DIE_3, CryClip(AudioEntityName::BOT_DIE_3, 800, 300), false);
    }
}

// The numbers after each colour are count, speed, size, life, gravity and cone. A negative gravity
// makes particles drift up, as for stun and heal; a positive one pulls them back down.
static void Effects(engine::GameObject& root) {
    auto* p = root.AddComponent<BombGameEntityParticle>();
    p->stunEffect = Particles(&root, "stunEffect", {0, 2.2f, 0},
                              {Color::Hex(0xFFE066), 12, 1.2f, 0.14f, 0.6f, -0.1f, 60, true});
    p->landEffect = Particles(&root, "landEffect", {0, 0.05f, 0},
                              {Color::Hex(0xD9CAB3), 24, 2.0f, 0.18f, 0.5f, 0.2f, 80});
    p->stunExplosionEffect = Particles(&root, "stunExplosionEffect", {0, 1.4f, 0},
                                       {Color::White(), 30, 4.0f, 0.12f, 0.4f, 0.3f, 90});
    p->bloodPoolEffect = Particles(&root, "bloodPoolEffect", {0, 0.1f, 0},
                                   {Color::Hex(0x2B2D42), 40, 1.5f, 0.35f, 1.6f, 0.1f, 85});
    p->healEffect = Particles(&root, "healEffect", {0, 0.8f, 0},
                              {Color::Hex(0x52D681), 40, 2.5f, 0.16f, 1.0f, -0.2f, 30});
    p->flashEffect =
        Particles(&root, "flashEffect", {0, 1.0f, 0}, {Color::Hex(0xA0E7FF), 30, 3.0f, 0.14f, 0.5f, 0, 90});
}

// The bomb held over the head, where the camera above sees it: a black ball, its cord that
// burns down and the spark at its end, with a light and the two tick sounds.
static Bomb* HeldBomb(Palette& paint, engine::GameObject& root) {
    // The bomb hangs under the fighter's root and not under the model, so moving or turning the
    // model alone leaves it in place over the head.
    engine::World& world = root.world();
    engine::GameObject* go = world.CreateObject("Bomb", &root);
    go->transform().SetLocalPosition({0, 2.4f, 0});
    Shape(go, "Ball", PrimitiveType::Sphere, {0, 0, 0}, {0.48f, 0.48f, 0.48f},
          paint("BombBlack", Color::Hex(0x1B1B1E)));
    Shape(go, "Cap", PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.16f, 0.05f, 0.16f},
          paint("BombCap", Color::Hex(0x8D99AE)));
    // The cord and spark are kept as objects because Bomb is handed both of them below; the ball
    // and cap are never touched again.
    engine::GameObject* cord = Shape(go, "Fuse", PrimitiveType::Cylinder, {0, 0.4f, 0}, {0.07f, 0.35f, 0.07f},
                                     paint("Fuse", Color::Hex(0xE9C46A)));
    engine::GameObject* spark = Shape(go, "Spark", PrimitiveType::Sphere, {0, 0.57f, 0},
                                      {0.16f, 0.16f, 0.16f}, paint("Spark", Color::Hex(0xFFD000)));
    auto* bomb = go->AddComponent<Bomb>();
    bomb->fuse = cord;
    bomb->spark = spark;
    // The light sits on the spark itself, so it follows the spark wherever that is moved.
    auto* light = spark->AddComponent<engine::visual::Light>();
    light->type = engine::visual::LightType::Point;
    light->range = 3;
    light->intensity = 1;
    light->color = Color::Hex(0xFF7B00);
    bomb->lightEffect = light;
    auto* ticks = go->AddComponent<AudioEntity>();
    // Two looping sources, at 2 and 7 ticks a second. Both rates are whole numbers, which the one
    // second loop of TickClip needs to keep an even beat.
    for (auto [name, rate] :
         {std::pair{AudioEntityName::SLOW_BOMB_TICK, 2.0f}, {AudioEntityName::FAST_BOMB_TICK, 7.0f}}) {
        auto* source = go->AddComponent<engine::audio::AudioSource>();
        source->SetClip(TickClip(name, rate));
        source->loop = true;
        source->spatialBlend = 1;
        ticks->audioSources.emplace_back(source);
    }
    bomb->audioEntity = ticks;
    go->SetActive(false); // only a holder shows it
    return bomb;
}

// Leaves the torso out, because the player's is a skinned mesh and a bot's a plain capsule; the
// caller adds it under the returned model. Dress relies on the name "groundCheck" and on the
// PunchHitBox made here.
engine::GameObject* BuildFighterParts(Palette& paint, engine::GameObject& root,
                                      const std::shared_ptr<engine::visual::Material>& shirt) {
    engine::World& world = root.world();
    // The root stands at the feet: a height of 1.8 centred at 0.9 spans 0 to 1.8. The bots' nav
    // agent repeats this radius and height, so change them together.
    auto* body = root.AddComponent<engine::physics::CharacterController>();
    body->center = {0, 0.9f, 0};
    body->radius = 0.4f;
    body->height = 1.8f;
    // Two touching bodies of radius 0.4 have their centres 0.8 apart, so the other body begins 0.4
    // from this centre. A trigger of 0.65 therefore overlaps it by 0.25; at 0.4 or less it would
    // barely touch or miss.
    auto* contact = root.AddComponent<engine::physics::SphereCollider>();
    contact->isTrigger = true;
    contact->center = {0, 0.9f, 0};
    contact->radius = 0.65f; // reaches a touching fighter's body
    auto* animator = root.AddComponent<engine::anim::Animator>();
    // Punches, deaths and revives end only through their clips' events: without them a fighter
    // would never get up again, or stand dead and still win.
    const auto& clips = *FighterController();
    // A missing event only logs a warning and the build goes on, so look for this line in the log
    // when fighters stay down.
    if (!clips.HasEvent("EndPunchAnim") || !clips.HasEvent("OnEndDie") || !clips.HasEvent("OnEndRevive"))
        engine::Log::Warning("bomb tag: the fighter clips lack the end events of punch, death or revive");
    animator->SetController(FighterController());
    root.AddComponent<CharacterAnimation>();
    Effects(root);
    // Five centimetres below the soles, so the point dips into the floor when the fighter stands
    // on it.
    world.CreateObject("groundCheck", &root)->transform().SetLocalPosition({0, -0.05f, 0});

    engine::GameObject* fist = world.CreateObject("PunchHitBox", &root);
    // With a size of 0.6 the box reaches from 0.4 to 1.0 metres ahead, starting where the
    // fighter's own body ends, and from 0.7 to 1.3 metres up.
    fist->transform().SetLocalPosition({0, 1.0f, 0.7f});
    auto* box = fist->AddComponent<engine::physics::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.6f, 0.6f, 0.6f};
    auto* punch = fist->AddComponent<PunchHitBox>();
    punch->PunchEffect =
        Particles(fist, "PunchEffect", {}, {Color::Hex(0xFFF3B0), 20, 3.5f, 0.12f, 0.3f, 0, 90});

    // BombController gets the bomb already built and switched off, so a new fighter starts without
    // a visible bomb.
    auto* holder = root.AddComponent<BombController>();
    holder->bombObject = HeldBomb(paint, root);

    engine::GameObject* model = world.CreateObject("Model", &root);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f},
              paint("Shoes", Color::Hex(0x2B2D42)));
    // ArmR is an empty pivot at the shoulder with the capsule hung 0.25 below it, so turning the
    // pivot swings the whole arm. ArmL has no pivot: its centre at 1.0 is the same 1.25 less 0.25.
    engine::GameObject* arm = world.CreateObject("ArmR", model);
    arm->transform().SetLocalPosition({0.36f, 1.25f, 0});
    Shape(arm, "Fist", PrimitiveType::Capsule, {0, -0.25f, 0}, {0.16f, 0.25f, 0.16f}, shirt);
    Shape(model, "ArmL", PrimitiveType::Capsule, {-0.36f, 1.0f, 0}, {0.16f, 0.25f, 0.16f}, shirt);
    return model;
}

// Fills the fields that the player and bot types each hold; callers pass one of them and null for
// the other. Run it after BuildFighterParts, since the result of the "groundCheck" search is
// dereferenced unchecked.
static void Dress(engine::GameObject& root, PlayerFighter* player, BotFighter* bot) {
    engine::GameObject* feet = &root.transform().Find("groundCheck")->gameObject();
    PunchHitBox* punch = root.GetComponentInChildren<PunchHitBox>(true);
    if (player) {
        player->groundCheck = feet;
        player->punchHitBox = punch;
    }
    if (bot) {
        bot->groundCheck = feet;
        bot->punchHitBox = punch;
    }
}

static void BuildPlayer(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* root = world.CreateObject("Player", c.built.map);
    root->SetTag(PreConsts::TAG_PLAYER);
    root->SetLayer(world.layers.NameToLayer(LAYER_CHARACTER));
    root->transform().SetPosition({0, 0.1f, 0});
    // The arms and the torso share this one material, so a change to its colour shows on both.
    auto teal = c.Paint("PlayerDefault", Color::Hex(0x1F9E89));
    engine::GameObject* model = BuildFighterParts(*c.paint, *root, teal);
    engine::GameObject* shirt = world.CreateObject("Body", model);
    shirt->transform().SetLocalPosition({0, 0.98f, 0});
    shirt->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    // Shape would give a MeshRenderer, so the torso is put together by hand to carry a
    // SkinnedMeshRenderer, with the same position and scale as a bot's.
    auto* skinned = shirt->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(teal);
    SoundBank(*root, false);

    auto* player = root->AddComponent<BombGameCharacter>();
    Dress(*root, player, nullptr);
    engine::GameObject* arrow = world.CreateObject("arrowOnHead", root);
    arrow->transform().SetLocalPosition({0, 3.1f, 0});
    // Turning the flat box 45 degrees about z stands it on a corner, as a diamond.
    Shape(arrow, "Arrow", PrimitiveType::Box, {0, 0, 0}, {0.34f, 0.34f, 0.08f},
          c.Paint("Arrow", Color::Hex(0x39FF6A)), {0, 0, 45});
    player->arrowOnHead = arrow;
    // BuildMatch and BuildCamera read this pointer, so both have to run after the fighters are
    // built.
    c.built.player = player;
}

// Called through the roster's template with an object that already exists. The index must not be
// negative, as it picks from the shirt table.
static void BuildBot(const std::shared_ptr<Palette>& paint, engine::GameObject& root, int index) {
    engine::World& world = root.world();
    root.SetTag(PreConsts::TAG_ENEMY);
    root.SetLayer(world.layers.NameToLayer(LAYER_ENEMY));
    constexpr int shirts = static_cast<int>(std::size(SHIRTS));
    Color shirt = Color::Hex(SHIRTS[index % shirts]);
    // With 12 shirts, index 13 wraps to entry 1, 0x457B9D, at 70% brightness. Index 25 gets that
    // same shade, since the darkening happens once and does not build up.
    if (index >= shirts) shirt = {shirt.r * 0.7f, shirt.g * 0.7f, shirt.b * 0.7f, 1};
    // The index is part of the name because the palette goes by name alone: under a shared name,
    // bot 13 would get bot 1's brighter shirt.
    auto look = (*paint)("Shirt" + std::to_string(index), shirt);
    engine::GameObject* model = BuildFighterParts(*paint, root, look);
    Shape(model, "Body", PrimitiveType::Capsule, {0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}, look);
    SoundBank(root, true);
    auto* agent = root.AddComponent<engine::nav::NavMeshAgent>();
    agent->speed = BOT_SPEED;
    agent->radius = 0.4f;
    agent->height = 1.8f;
    // At 20 metres per second squared a bot reaches its 2.3 in about 0.12 seconds, and at 540
    // degrees per second it turns right round in a third of a second.
    agent->acceleration = 20;
    agent->angularSpeed = 540;
    agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::LowQuality;
    auto* bot = root.AddComponent<BombGameEnemy>();
    Dress(root, nullptr, bot);
}

void BuildFighters(BuildContext& c) {
    BuildPlayer(c);
    engine::GameObject* rosterObject = c.world.CreateObject("BombGameEnemies", c.built.map);
    auto* roster = rosterObject->AddComponent<BombGameEnemies>();
    // The spawn points must be in the context before this runs; with none, the roster's list stays
    // empty.
    for (engine::GameObject* point : c.spawnPoints) roster->spawnablePositions.emplace_back(point);
    // Captures a copy of the palette pointer and not `c`, which is only a reference to the
    // builder's context and may be gone when a bot is made.
    roster->enemyTemplate = [paint = c.paint](engine::GameObject& go, int index) {
        BuildBot(paint, go, index);
    };
    c.built.roster = roster;
}

} // namespace tenfold::bombtag
