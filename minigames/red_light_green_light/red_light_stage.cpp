/*
 * Builds the course's hazards and the level component that ties them together. BuildStage is the
 * way in; it needs the map, the start area and the bots' parent from the earlier builders, and
 * hangs its own objects under the map. Bumpers, slide pads, animals and bombs are not placed here:
 * they are handed over as templates, functions that assemble one copy on the object they are
 * given. The soldiers, the explosion and the coloured strip are built directly. The level
 * component comes last because it points at the finished ranges.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/sprite_renderer.h"
#include "fighters/audio_entity.h"
#include "fighters/bomb_game_particle.h"
#include "minigames/red_light_green_light/animal.h"
#include "minigames/red_light_green_light/bomb_green_game.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/bomb_soldier.h"
#include "minigames/red_light_green_light/bounce_object.h"
#include "minigames/red_light_green_light/green_game_level.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "minigames/red_light_green_light/red_light_animators.h"
#include "minigames/red_light_green_light/red_light_build.h"
#include "minigames/red_light_green_light/slide_object.h"
#include "minigames/red_light_green_light/slide_pad.h"

namespace tenfold::redlight {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;
using MaterialRef = std::shared_ptr<engine::visual::Material>;

// `front` picks the roller's colour and sets exactly one of the isFront and isBack flags.
static ObjectTemplateRef BumperTemplate(BuildContext& c, bool front) {
    MaterialRef roller =
        c.paint(front ? "BumperFront" : "BumperBack", Color::Hex(front ? 0x52B788 : 0xE76F51));
    MaterialRef ring = c.paint("BumperRing", Color::White());
    // The function may run long after the build is over, so it copies the material pointers and
    // does not hold on to `c`, which lives only as long as the scene is being built. The other
    // templates do the same, and their copies share one set of materials.
    return MakeTemplate("BounceObject", [front, roller, ring](engine::GameObject& go) {
        auto* trigger = go.AddComponent<engine::physics::SphereCollider>();
        trigger->isTrigger = true;
        // Wider than the roller, which is 0.9 across, so a runner is noticed shortly before
        // touching the drawn shape.
        trigger->radius = 0.75f;
        auto* bumper = go.AddComponent<BounceObject>();
        bumper->isFront = front;
        bumper->isBack = !front;
        // The template's turn lays the roller's long axis across the course.
        Shape(&go, "Roller", PrimitiveType::Cylinder, {{0, 0, 0}, {0.9f, 0.8f, 0.9f}}, roller);
        // At 0.93 across against 0.9, the rings stand slightly proud of the roller and stay
        // visible.
        for (float at : {-0.45f, 0.45f})
            Shape(&go, "Ring", PrimitiveType::Cylinder, {{0, at, 0}, {0.93f, 0.06f, 0.93f}}, ring);
    });
}

static ObjectTemplateRef SlidePadTemplate(BuildContext& c) {
    MaterialRef pad = c.paint("SlidePad", Color::Hex(0x4CC9F0));
    MaterialRef chevron = c.paint("Chevron", Color::White());
    return MakeTemplate("SlidePad", [pad, chevron](engine::GameObject& go) {
        auto* trigger = go.AddComponent<engine::physics::BoxCollider>();
        trigger->isTrigger = true;
        // Half the trigger's height, so it reaches from the pad's base up to 0.4 and catches the
        // feet of whoever crosses it. Its footprint is that of the drawn pad.
        trigger->center = {0, 0.2f, 0};
        trigger->size = {1.6f, 0.4f, 2.6f};
        go.AddComponent<SlidePad>();
        Shape(&go, "Pad", PrimitiveType::Box, {{0, 0.03f, 0}, {1.6f, 0.06f, 2.6f}}, pad);
        // Three chevrons, 0.8 apart, each made of two bars turned 35 degrees in opposite
        // directions. Their undersides rest at y = 0.06, the top of the pad.
        for (float z : {-0.7f, 0.1f, 0.9f})
            for (float side : {-1.0f, 1.0f})
                Shape(&go, "Chevron", PrimitiveType::Box,
                      {{side * 0.22f, 0.07f, z}, {0.5f, 0.02f, 0.12f}, {0, side * 35.0f, 0}}, chevron);
    });
}

// Kind is the component that makes the animal what it is. Colours and body size vary with the
// arguments, while the trigger and the agent's settings are the same for both animals.
template <class Kind>
static ObjectTemplateRef AnimalTemplate(const char* name, MaterialRef body, MaterialRef head,
                                        MaterialRef detail, Vector3 bodySize) {
    return MakeTemplate(name, [body, head, detail, bodySize](engine::GameObject& go) {
        auto* rb = go.AddComponent<engine::physics::Rigidbody>();
        // The agent moves the animal, so physics must not: without this, gravity and pushes would
        // pull against the agent's path.
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* trigger = go.AddComponent<engine::physics::CapsuleCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.45f;
        trigger->height = 1.0f;
        // Half the height of 1.0, so the capsule stands on the ground at the object's origin.
        trigger->center = {0, 0.5f, 0};
        auto* agent = go.AddComponent<engine::nav::NavMeshAgent>();
        agent->speed = 1.2f;
        agent->radius = 0.35f;
        agent->height = 1.0f;
        agent->angularSpeed = 360;
        agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::None;
        go.AddComponent<engine::anim::Animator>()->SetController(AnimalController());
        // Added after the agent and the animator, so both are already on the object when it
        // arrives.
        go.AddComponent<Kind>();
        engine::GameObject* model = go.world().CreateObject("Model", &go);
        // The body floats 0.1 above the ground and the head follows from its size. For the
        // chicken, 0.5 high and 0.7 long, the body's centre is at y = 0.35 and the head at y =
        // 0.62, z = 0.315.
        Shape(model, "Body", PrimitiveType::Sphere, {{0, bodySize.y / 2 + 0.1f, 0}, bodySize}, body);
        Shape(model, "Head", PrimitiveType::Sphere,
              {{0, bodySize.y + 0.12f, bodySize.z * 0.45f}, {0.34f, 0.34f, 0.34f}}, head);
        Shape(model, "Detail", PrimitiveType::Box,
              {{0, bodySize.y + 0.12f, bodySize.z * 0.45f + 0.2f}, {0.14f, 0.1f, 0.12f}}, detail);
    });
}

static ObjectTemplateRef BombTemplate(BuildContext& c) {
    MaterialRef shell = c.paint("Bomb", Color::Hex(0x1B1B1E));
    MaterialRef fuse = c.paint("Fuse", Color::Hex(0xFFB703));
    // Made once here and shared by every bomb from this template: 3 seconds at 6 ticks a second,
    // about 18 ticks.
    auto tick = TickingClip(AudioEntityName::FAST_BOMB_TICK, 3.0f, 6.0f);
    return MakeTemplate("BombGreenGame", [shell, fuse, tick](engine::GameObject& go) {
        engine::World& world = go.world();
        auto* rb = go.AddComponent<engine::physics::Rigidbody>();
        // Starts out of the hands of physics, so a bomb stays where it is put until other code
        // releases it.
        rb->isKinematic = true;
        rb->useGravity = false;
        go.AddComponent<engine::physics::SphereCollider>()->radius = 0.3f;
        auto* bomb = go.AddComponent<BombGreenGame>();
        Shape(&go, "Shell", PrimitiveType::Sphere, {{0, 0, 0}, {0.6f, 0.6f, 0.6f}}, shell);
        Shape(&go, "Fuse", PrimitiveType::Cylinder, {{0, 0.34f, 0}, {0.08f, 0.08f, 0.08f}}, fuse);
        // Shows the blast's reach: the scale is twice the radius because it sets the width of the
        // circle. It stays hidden until switched on.
        engine::GameObject* circle = world.CreateObject("explodeRange", &go);
        circle->transform().SetLocalScale(
            {2 * BombGreenGame::BLAST_RADIUS, 2 * BombGreenGame::BLAST_RADIUS, 1});
        auto* sprite = circle->AddComponent<engine::visual::SpriteRenderer>();
        sprite->sprite = "blast_circle";
        sprite->color = Color::Hex(0xFF3B30, 0.35f);
        circle->SetActive(false);
        bomb->explodeRange = circle;
        bomb->effect = Burst(&go, "effect", {0, 0, 0}, Color::Hex(0xC8B08A), 24, 3, 0.25f, 0.6f);
        engine::GameObject* speaker = world.CreateObject("Tick", &go);
        auto* source = speaker->AddComponent<engine::audio::AudioSource>();
        source->SetClip(tick);
        // Fully positional, so the ticking sounds from where the bomb is.
        source->spatialBlend = 1;
        auto* sounds = go.AddComponent<AudioEntity>();
        sounds->audioSources.emplace_back(source);
        bomb->audioEntity = sounds;
    });
}

// Writes both pools into `obstacles`, which must therefore exist first. Body and head ask the
// palette for the same name and so share one material.
static void BuildAnimalPools(BuildContext& c, ObstacleRange& obstacles) {
    engine::GameObject* chickens = c.world.CreateObject("ChickenPool", c.built.map);
    chickens->transform().SetPosition({0, 0, 5});
    auto* chickenPool = chickens->AddComponent<ItemPoolManager>();
    chickenPool->template_ = AnimalTemplate<Chicken>(
        "Chicken", c.paint("Feathers", Color::Hex(0xFAFAFA)), c.paint("Feathers", Color::Hex(0xFAFAFA)),
        c.paint("Comb", Color::Hex(0xE63946)), {0.55f, 0.5f, 0.7f});
    engine::GameObject* pigs = c.world.CreateObject("PigPool", c.built.map);
    pigs->transform().SetPosition({0, 0, 5});
    auto* pigPool = pigs->AddComponent<ItemPoolManager>();
    pigPool->template_ = AnimalTemplate<Pig>("Pig", c.paint("PigSkin", Color::Hex(0xFFB3C6)),
                                             c.paint("PigSkin", Color::Hex(0xFFB3C6)),
                                             c.paint("Snout", Color::Hex(0xF48FB1)), {0.7f, 0.6f, 1.0f});
    obstacles.chickenPool = chickenPool;
    obstacles.pigPool = pigPool;
}

// `at` is a world position and `yaw` a turn in degrees about the vertical.
static BombSoldier* BuildBombSoldier(BuildContext& c, engine::GameObject* parent, Vector3 at, float yaw) {
    engine::GameObject* root = c.world.CreateObject("BombSoldier", parent);
    root->transform().SetPosition(at);
    root->transform().SetEulerAngles({0, yaw, 0});
    Shape(root, "Body", PrimitiveType::Capsule, {{0, 1.0f, 0}, {0.8f, 0.55f, 0.6f}},
          c.paint("Olive", Color::Hex(0x606C38)));
    Shape(root, "Helmet", PrimitiveType::Sphere, {{0, 2.05f, 0}, {0.62f, 0.55f, 0.62f}},
          c.paint("Helmet", Color::Hex(0x283618)));
    engine::GameObject* arm = c.world.CreateObject("Arm", root);
    arm->transform().SetLocalPosition({0.45f, 1.55f, 0});
    Shape(arm, "Sleeve", PrimitiveType::Capsule, {{0, 0.35f, 0}, {0.2f, 0.4f, 0.2f}},
          c.paint("Olive", Color::Hex(0x606C38)));
    // A child of the arm, at the end of the sleeve, so a bomb held here follows the arm as it
    // swings.
    engine::GameObject* hand = c.world.CreateObject("Hand", arm);
    hand->transform().SetLocalPosition({0, 0.8f, 0});
    root->AddComponent<engine::anim::Animator>()->SetController(BombSoldierController());
    auto* soldier = root->AddComponent<BombSoldier>();
    soldier->bombParent = hand;
    return soldier;
}

static void BuildBombs(BuildContext& c) {
    engine::GameObject* area = c.world.CreateObject("BombRange", c.built.map);
    area->transform().SetPosition({0, 0, 5});
    // The scale states the area's size: 24 by 44 around z = 5 covers x from -12 to 12 and z from
    // -17 to 27. The soldiers get a parent of their own below, since children of this object would
    // be stretched with it.
    area->transform().SetLocalScale({24, 1, 44});
    auto* pool = area->AddComponent<ItemPoolManager>();
    pool->template_ = BombTemplate(c);
    auto* range = area->AddComponent<BombRange>();
    engine::GameObject* soldiers = c.world.CreateObject("BombSoldiers", c.built.map);
    // Four soldiers, a pair at either depth, standing 1.4 inside the side walls. The yaw of 90 on
    // the left and -90 on the right turns them to face each other across the field.
    for (float z : {-6.0f, 14.0f})
        for (float side : {-1.0f, 1.0f})
            range->soldierList.emplace_back(BuildBombSoldier(
                c, soldiers, {side * (FIELD_HALF_WIDTH - 1.4f), 0, z}, side < 0 ? 90.0f : -90.0f));
    c.built.bombRange = range;

    // Kept apart from the bomb template, so the burst and its sound do not depend on the bomb that
    // set them off.
    engine::GameObject* blast = c.world.CreateObject("BombGameParticle", c.built.map);
    auto* particle = blast->AddComponent<BombGameParticle>();
    auto* explosion = Burst(blast, "explosion", {0, 0.3f, 0}, Color::Hex(0xFF7B00), 90, 7, 0.45f, 0.7f);
    explosion->transform().SetLocalEulerAngles({-90, 0, 0});
    // Pitched at -90 with a cone this wide, the burst opens into a dome.
    explosion->coneAngle = 80;
    particle->explosion = explosion;
    auto* boom = blast->AddComponent<engine::audio::AudioSource>();
    boom->SetClip(BlastClip("Explosion"));
    particle->explosionAudio = boom;
}

static void BuildStrip(BuildContext& c) {
    engine::GameObject* strip = c.world.CreateObject("SlideObject", c.built.map);
    // The panels are 0.06 thick and centred 0.05 from the left wall's face, which leaves a gap of
    // 0.02 so that the two do not flicker.
    strip->transform().SetPosition({-(FIELD_HALF_WIDTH - 0.05f), 0.8f, 0});
    auto* slide = strip->AddComponent<SlideObject>();
    const unsigned colours[] = {0xFF006E, 0xFFBE0B, 0x3A86FF, 0x8338EC, 0xFB5607};
    // Ten panels from z = -25 to 20, each 4.2 long and 5 apart, so 0.8 of wall shows between them.
    // The five colours go round twice, and naming the material after the colour's value lets panel
    // 0 and panel 5 share one.
    for (int i = 0; i < 10; ++i) {
        const unsigned colour = colours[i % 5];
        engine::GameObject* image =
            Shape(strip, "Image", PrimitiveType::Box,
                  {{0, 0, -25.0f + 5.0f * static_cast<float>(i)}, {0.06f, 1.1f, 4.2f}},
                  c.paint("Strip" + std::to_string(colour), Color::Hex(colour)));
        slide->slideImage.emplace_back(image);
    }
}

void BuildStage(BuildContext& c) {
    engine::GameObject* area = c.world.CreateObject("ObstacleRange", c.built.map);
    area->transform().SetPosition({0, 0, (START_Z + FINISH_Z) / 2});
    // An area of 12 by 16 centred halfway between start and finish; like the bomb area, its scale
    // holds its size.
    area->transform().SetLocalScale({12, 1, 16});
    auto* obstacles = area->AddComponent<ObstacleRange>();
    obstacles->bounceObjects = {BumperTemplate(c, true), BumperTemplate(c, false)};
    obstacles->slidePad = SlidePadTemplate(c);
    // A separate parent at scale 1, so that spawned obstacles are not stretched by the area's
    // scale.
    obstacles->objectSpawnParent = c.world.CreateObject("Obstacles", c.built.map);
    BuildAnimalPools(c, *obstacles);
    c.built.obstacles = obstacles;
    // Fills in c.built.bombRange, which the level component reads below.
    BuildBombs(c);
    BuildStrip(c);

    engine::GameObject* stage = c.world.CreateObject("GreenGameLevel", c.built.map);
    auto* level = stage->AddComponent<GreenGameLevel>();
    // The player hangs under the first and the bots under the second, so moving these two carries
    // the whole line-up.
    level->listMoveObjects = {c.built.startArea, c.startBots};
    level->range = area;
    level->bombRange = c.built.bombRange;
    level->obstacleRange = obstacles;
    c.built.level = level;
}

} // namespace tenfold::redlight
