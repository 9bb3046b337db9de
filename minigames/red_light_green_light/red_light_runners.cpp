/*
 * Builds the player and the bots at the start line and wires their components together. Both kinds
 * begin in BuildRunner, which returns the shared parts as a RunnerParts; BuildPlayer and BuildBot
 * then copy those pointers into their own component and add what differs. BuildRunners is the way
 * in and needs the map and its MovePos child to exist already. It leaves the start area, the
 * player and the bots in the build context, where the stage and the level manager's set-up pick
 * them up.
 */
#include <cassert>

#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/world.h"
#include "engine/visual/billboard.h"
#include "engine/visual/renderer.h"
#include "engine/visual/text_mesh.h"
#include "minigames/red_light_green_light/animation_event.h"
#include "minigames/red_light_green_light/caught_marker.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_animators.h"
#include "minigames/red_light_green_light/red_light_build.h"
#include "minigames/red_light_green_light/red_light_names.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"

namespace tenfold::redlight {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
// One shirt colour per bot, none of them the player's.
static constexpr unsigned BOT_COLOURS[RED_LIGHT_BOTS] = {0xE63946, 0x457B9D, 0xF4A261, 0x8E44AD, 0x2A9D8F,
                                                         0xF1C40F, 0x34495E, 0xE76F51, 0x3A86FF};
// Places relative to StartBots, with the same index as the shirt colours. Neighbours stand 2 m
// apart in x and alternate in depth; x = 0 in the front row is left to the player, and the ninth
// bot stands 3 m behind that spot.
static constexpr Vector3 BOT_STARTS[RED_LIGHT_BOTS] = {{-8, 0, 0},     {-6, 0, -1.5f}, {-4, 0, 0},
                                                       {-2, 0, -1.5f}, {2, 0, -1.5f},  {4, 0, 0},
                                                       {6, 0, -1.5f},  {8, 0, 0},      {0, 0, -3.0f}};

// What every runner has: the mover, the animator and its stand-up relay, the probe origin,
// the caught marker, and a model whose clips move it.
struct RunnerParts {
    engine::GameObject* root;
    // The visible figure hangs here, apart from the root's controller, so a clip can tip or lift
    // it without moving the runner's own position.
    engine::GameObject* model;
    engine::anim::Animator* animator;
    AnimationEvent* relay;
    engine::GameObject* groundCheck;
    engine::GameObject* alert;
    CaughtMarker* marker;
};

// A red "!" on a white disc, turned to the camera: it reads over any ground and any shirt.
static CaughtMarker* BuildCaughtMarker(BuildContext& c, engine::GameObject* root, engine::GameObject* alert) {
    engine::GameObject* badge = c.world.CreateObject("caughtBadge", root);
    badge->transform().SetLocalPosition({0, 2.7f, 0});
    badge->AddComponent<engine::visual::Billboard>();
    // The billboard turns local -z to the camera: what is nearer the camera lies further along -z.
    Shape(badge, "Disc", PrimitiveType::Cylinder, {{0, 0, 0}, {0.95f, 0.02f, 0.95f}, {90, 0, 0}},
          c.paint("AlertDisc", Color::White()));
    // Smaller than the disc and 0.02 nearer the camera, so the disc shows as a white rim around
    // it. The 90 degree turn about x points the cylinder's flat faces along z.
    Shape(badge, "Ring", PrimitiveType::Cylinder, {{0, 0, -0.02f}, {0.8f, 0.02f, 0.8f}, {90, 0, 0}},
          c.paint("Alert", Color::Hex(0xE8141E)));
    auto white = c.paint("AlertMark", Color::White());
    // The bar spans y from -0.09 to 0.27 and the dot from -0.26 to -0.14, which leaves a gap of
    // 0.05 between them. Both lie in front of the red ring.
    Shape(badge, "Bar", PrimitiveType::Box, {{0, 0.09f, -0.05f}, {0.13f, 0.36f, 0.03f}}, white);
    Shape(badge, "Dot", PrimitiveType::Box, {{0, -0.2f, -0.05f}, {0.13f, 0.12f, 0.03f}}, white);
    badge->SetActive(false);
    auto* marker = root->AddComponent<CaughtMarker>();
    marker->alert = alert;
    marker->badge = badge;
    return marker;
}

// `at` is local to the parent. The caller must still set the tag, the layer and the body, and must
// hand the returned pointers to the runner's own component; nothing here does that.
static RunnerParts BuildRunner(BuildContext& c, engine::GameObject* parent, const std::string& name,
                               Vector3 at,
                               const std::shared_ptr<const engine::anim::CompiledController>& controller) {
    RunnerParts r{};
    r.root = c.world.CreateObject(name, parent);
    r.root->transform().SetLocalPosition(at);
    auto* mover = r.root->AddComponent<engine::physics::CharacterController>();
    // Half the height of 1.8, so the capsule's bottom sits at the root's origin and a runner's
    // position is the position of its feet.
    mover->center = {0, 0.9f, 0};
    mover->radius = 0.4f;
    mover->height = 1.8f;
    r.animator = r.root->AddComponent<engine::anim::Animator>();
    // A knocked-over runner gets up only through its clip's event.
    assert(controller->HasEvent(EVENT_STAND_UP));
    r.animator->SetController(controller);
    r.relay = r.root->AddComponent<AnimationEvent>();
    r.groundCheck = c.world.CreateObject("groundCheck", r.root);
    // The name is looked up later: BuildRedLightGreenLight finds the player's renderer by the path
    // "Model/Body", so renaming either part would leave the manager without a mesh to dress.
    r.model = c.world.CreateObject("Model", r.root);
    Shape(r.model, "Head", PrimitiveType::Sphere, {{0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}}, c.paint("Skin", SKIN));
    for (float side : {-1.0f, 1.0f})
        Shape(r.model, "Leg", PrimitiveType::Capsule, {{side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f}},
              c.paint("Shoes", Color::Hex(0xF5F5F5)));

    // An empty object that starts switched off; the marker gets it together with the badge.
    r.alert = c.world.CreateObject("alert", r.root);
    r.alert->SetActive(false);
    r.marker = BuildCaughtMarker(c, r.root, r.alert);
    return r;
}

// The directional kind is a narrow jet of 40 fast particles, pitched at -60 degrees and turned by
// `angle`. The other is a slower, wide puff of 60, pitched at -90. Gravity is cut to 0.4 so the
// paper drifts down instead of dropping.
static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float angle, bool directional) {
    auto* burst =
        Burst(parent, name, {0, 0, 0}, color, directional ? 40 : 60, directional ? 9 : 6, 0.18f, 1.6f);
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, angle, 0});
    burst->coneAngle = directional ? 20 : 70;
    burst->gravityModifier = 0.4f;
    return burst;
}

static player* BuildPlayer(BuildContext& c, engine::GameObject* startArea) {
    RunnerParts r = BuildRunner(c, startArea, "Player", {0, 0.05f, 0}, RunnerController());
    engine::GameObject* root = r.root;
    root->SetTag(PreConsts::TAG_PLAYER);
    root->SetLayer(c.world.layers.NameToLayer(LAYER_PLAYER));
    root->transform().SetLocalEulerAngles({0, 180, 0}); // faces the camera until the level opens

    // Built by hand and not with Shape, because the manager needs a SkinnedMeshRenderer to dress.
    // Its place and scale match the bots' Body, so the figures have the same build.
    engine::GameObject* body = c.world.CreateObject("Body", r.model);
    body->transform().SetLocalPosition({0, 0.98f, 0});
    body->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint("PlayerDefault", Color::Hex(0x1F9E89)));

    auto* runner = root->AddComponent<player>();
    runner->anim = r.animator;
    runner->animationEvent = r.relay;
    runner->groundCheck = r.groundCheck;
    runner->alert = r.alert;
    runner->figure = r.model;
    runner->caughtMarker = r.marker;

    // A square box rolled by 45 degrees, which reads as a diamond above the head.
    engine::GameObject* indicator = c.world.CreateObject("indicator", root);
    indicator->transform().SetLocalPosition({0, 2.55f, 0});
    Shape(indicator, "Arrow", PrimitiveType::Box, {{0, 0, 0}, {0.32f, 0.32f, 0.08f}, {0, 0, 45}},
          c.paint("Indicator", Color::Hex(0x39FF6A)));
    // Both fields hold the same object, so switching it off through one also hides it for the
    // other.
    runner->indicator = indicator;
    runner->arrowOnHead = indicator;

    runner->particleBlood =
        Burst(root, "particleBlood", {0, 1.1f, 0}, Color::Hex(0xB00020), 40, 3, 0.12f, 0.8f);

    // The two jets are turned 40 degrees to either side and the two puffs share the middle. Played
    // together they throw 2 * 40 + 2 * 60 = 200 particles.
    engine::GameObject* popObject = c.world.CreateObject("popEffect", root);
    popObject->transform().SetLocalPosition({0, 2.2f, 0});
    auto* pop = popObject->AddComponent<PopEffect>();
    pop->confettiDirectional1 = Confetti(popObject, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    pop->confettiDirectional2 = Confetti(popObject, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    pop->confettiBlast1 = Confetti(popObject, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    pop->confettiBlast2 = Confetti(popObject, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    runner->popEffect = pop;
    return runner;
}

// `index` picks the name, the start place and the shirt, so it must lie from 0 to RED_LIGHT_BOTS -
// 1. `goals` is the parent of the goal points, not a single goal.
static enemies* BuildBot(BuildContext& c, int index, engine::GameObject* goals) {
    RunnerParts r =
        BuildRunner(c, c.startBots, "Bot" + std::to_string(index), BOT_STARTS[index], BotController());
    engine::GameObject* root = r.root;
    root->SetTag(PreConsts::TAG_ENEMY);
    root->SetLayer(c.world.layers.NameToLayer(LAYER_ENEMY));
    auto shirt = c.paint("Shirt" + std::to_string(index), Color::Hex(BOT_COLOURS[index]));
    Shape(r.model, "Body", PrimitiveType::Capsule, {{0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}}, shirt);

    auto* agent = root->AddComponent<engine::nav::NavMeshAgent>();
    // Radius and height repeat the CharacterController's values from BuildRunner; change them
    // together, or the bot would steer as one size and collide as another.
    agent->radius = 0.4f;
    agent->height = 1.8f;
    agent->acceleration = 30; // a stop for red light is a stop, not a glide
    agent->angularSpeed = 720;
    // The bot stands still until other code gives it a speed.
    agent->speed = 0;
    // DefineLayers lets bots pass through one another, so steering around each other is left to
    // the agents.
    agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::LowQuality;

    auto* bot = root->AddComponent<enemies>();
    bot->movePosParent = goals;
    bot->agent = agent;
    bot->anim = r.animator;
    bot->animationEvent = r.relay;
    bot->groundCheck = r.groundCheck;
    bot->alert = r.alert;
    bot->figure = r.model;
    bot->caughtMarker = r.marker;
    bot->particleBlood2 =
        Burst(root, "particleBlood2", {0, 1.1f, 0}, Color::Hex(0xB00020), 30, 3, 0.12f, 0.8f);
    // Hung on the root and not on the model, so it stays flat on the ground while a clip tips the
    // figure over.
    engine::GameObject* pool =
        Shape(root, "bloodParticle", PrimitiveType::Cylinder, {{0, 0.02f, -0.6f}, {1.4f, 0.01f, 1.0f}},
              c.paint("Blood", Color::Hex(0x8B0000)));
    pool->SetActive(false);
    bot->bloodParticle = pool;

    // Part of the model, so it moves with the body. The body's depth of 0.5 reaches back to z =
    // -0.25, and -0.33 keeps the digits 0.08 clear of the shirt.
    engine::GameObject* number = c.world.CreateObject("number", r.model);
    number->transform().SetLocalPosition({0, 1.25f, -0.33f});
    auto* text = number->AddComponent<engine::visual::TextMesh>();
    text->fontSize = 30;
    text->characterSize = 0.1f;
    text->color = Color::White();
    bot->number = text;
    return bot;
}

void BuildRunners(BuildContext& c) {
    engine::GameObject* startArea = c.world.CreateObject("StartArea");
    startArea->transform().SetPosition({0, 0, START_Z});
    Shape(startArea, "StartLine", PrimitiveType::Box, {{0, 0.01f, 0.8f}, {FIELD_HALF_WIDTH * 2, 0.02f, 0.3f}},
          c.paint("StartWhite", Color::White()));
    c.built.startArea = startArea;
    c.built.runner = BuildPlayer(c, startArea);

    // Under the map, unlike StartArea, so hiding the map hides the bots but leaves the player in
    // view. The lift of 0.05 puts them at the player's height. It must be set before BuildBot
    // runs, which uses it as the parent.
    c.startBots = c.world.CreateObject("StartBots", c.built.map);
    c.startBots->transform().SetPosition({0, 0.05f, START_Z});
    // BuildField makes this child, so it has to run first; the result is used without a null test.
    engine::Transform* goals = c.built.map->transform().Find("MovePos");
    for (int i = 0; i < RED_LIGHT_BOTS; ++i) c.built.bots.push_back(BuildBot(c, i, &goals->gameObject()));
    // The first map reveals its bots one by one.
    for (enemies* bot : c.built.bots) bot->gameObject().SetActive(false);
}

} // namespace tenfold::redlight
