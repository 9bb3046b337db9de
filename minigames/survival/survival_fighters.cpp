/*
 * Builds the player at once and leaves the roster a recipe for building bots later. Both kinds go
 * through FighterParts for body, sounds, blood and weapons, then gain a component of their own
 * that is handed those pieces, so FighterParts has to run before that component is wired. Weapon
 * templates and spawn points are copied out of the build context and must be in place before
 * BuildFighters is called. The palette is shared, since bots are still being painted after the
 * scene is finished.
 */
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "fighters/audio_entity.h"
#include "fighters/character_animation.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/survival/ablities.h"
#include "minigames/survival/survival_animators.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_looks.h"
#include "shell/pre_consts.h"

namespace tenfold::survival {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;
using Paint = engine::visual::MaterialPalette;

static constexpr Color SKIN = Color::Hex(0xF1C27D);
static constexpr float BOT_SPEED = 2.4f; // metres per second; the player runs at 3
// The crowd's tracksuits, none of them the player's teal; later bots take them again, darker.
static constexpr unsigned SUITS[] = {0x2A9D8F, 0x457B9D, 0xF4A261, 0x8E44AD, 0xF1C40F, 0x34495E,
                                     0xE76F51, 0x3A86FF, 0xFF70A6, 0x8D99AE, 0x6A994E, 0xBC4749};

// Puts a separate source on the root for each sound, so a throw need not take over the source of
// the looping run. The bank receives them in the order of the calls below; a bot adds three death
// cries, the player two.
static void SoundBank(engine::GameObject& root, bool bot) {
    auto* bank = root.AddComponent<AudioEntity>();
    auto add = [&](const char* name, bool loop) {
        auto* source = root.AddComponent<engine::audio::AudioSource>();
        source->SetClip(FighterClip(name));
        source->loop = loop;
        source->spatialBlend = 1;
        bank->audioSources.emplace_back(source);
    };
    add(AudioEntityName::RUN, true);
    add(AudioEntityName::THROW_KNIFE, false);
    add(AudioEntityName::KNIFE_HIT, false);
    if (bot) {
        for (const char* cry :
             {AudioEntityName::BOT_DIE_1, AudioEntityName::BOT_DIE_2, AudioEntityName::BOT_DIE_3})
            add(cry, false);
    } else {
        add(AudioEntityName::PLAYER_DIE_1, false);
        add(AudioEntityName::PLAYER_DIE_2, false);
    }
}

// Offsets are from the root, at the feet: the splash starts 1.2 up, the pool 0.05 up so that it
// clears the ground, and the push half a metre ahead.
static void Blood(engine::GameObject& root) {
    auto* p = root.AddComponent<SurvivalGameEntityParticle>();
    p->bloodSplashEffect = Burst(&root, "bloodSplashEffect", {0, 1.2f, 0},
                                 {Color::Hex(0xC1121F), 45, 4.5f, 0.16f, 0.7f, 1.0f, 40});
    p->bloodPoolEffect = Burst(&root, "bloodPoolEffect", {0, 0.05f, 0},
                               {Color::Hex(0x780000), 40, 1.2f, 0.4f, 2.5f, 0.1f, 85});
    p->pushEffect = Burst(&root, "pushEffect", {0, 1.0f, 0.5f}, {Color::White(), 20, 3, 0.12f, 0.3f, 0, 60});
}

// Every fighter's parts under `root`: the mover, the animator and its relay, the sound bank,
// the blood, the feet, the body in `suit`, and the hand with the three weapons, `props` in the
// arm so the throw swings them. Returns the model.
static engine::GameObject* FighterParts(BuildContext& c, Paint& paint, engine::GameObject& root,
                                        const std::shared_ptr<engine::visual::Material>& suit, bool bot,
                                        std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT>& props) {
    engine::World& world = root.world();
    auto* body = root.AddComponent<engine::physics::CharacterController>();
    // Half of the 1.8 height, which puts the capsule's lower end at the root's origin: 0.9 - 0.9 =
    // 0. If the height changes, this has to follow, or the body no longer stands where the model's
    // feet are.
    body->center = {0, 0.9f, 0};
    body->radius = 0.4f;
    body->height = 1.8f;
    root.AddComponent<engine::anim::Animator>()->SetController(FighterController());
    root.AddComponent<CharacterAnimation>();
    SoundBank(root, bot);
    Blood(root);
    // BuildPlayer and BuildBot find this child by name and dereference the result, so a new name
    // has to be changed there too.
    world.CreateObject("groundCheck", &root)->transform().SetLocalPosition({0, -0.05f, 0});

    engine::GameObject* model = world.CreateObject("Model", &root);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}, paint("Skin", SKIN));
    Shape(model, "Hair", PrimitiveType::Sphere, {0, 1.72f, -0.04f}, {0.46f, 0.3f, 0.46f},
          paint("Hair", Color::Hex(0x2B2D42)));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f}, suit);
    Shape(model, "ArmL", PrimitiveType::Capsule, {-0.36f, 1.0f, 0}, {0.16f, 0.25f, 0.16f}, suit);
    // An empty pivot at the shoulder. Sleeve and props hang below it, so turning this one object
    // swings them together; with the arm unturned a prop sits at 1.25 - 0.5 = 0.75 above the feet.
    engine::GameObject* arm = world.CreateObject("ArmR", model);
    arm->transform().SetLocalPosition({0.36f, 1.25f, 0});
    Shape(arm, "Sleeve", PrimitiveType::Capsule, {0, -0.25f, 0}, {0.16f, 0.25f, 0.16f}, suit);
    // The index serves as both the weapon kind and the slot in props, so a prop can be found later
    // by its AblityType.
    for (int i = 0; i < ABLITY_COUNT; ++i) {
        engine::GameObject* prop = WeaponModel(paint, arm, static_cast<AblityType>(i));
        prop->transform().SetLocalPosition({0, -0.5f, 0.1f});
        prop->transform().SetLocalEulerAngles({0, -90, 0}); // pointing ahead
        prop->SetActive(false);
        props[static_cast<std::size_t>(i)] = prop;
    }

    // A child of the model and not of the arm, so the swing of the arm does not move the weapon
    // components placed here.
    engine::GameObject* hand = world.CreateObject("Hand", model);
    hand->transform().SetLocalPosition({0.36f, 1.1f, 0.35f});
    auto* ablity = root.AddComponent<Ablity>();
    auto* knife = hand->AddComponent<ThrowStone>();
    knife->stoneTf = c.knife;
    auto* axe = hand->AddComponent<ReleaseAxe>();
    axe->stoneTf = c.axe;
    auto* spear = hand->AddComponent<Spear>();
    // Knife, axe, spear: PlayerMarks fills rangeObject in the same order. The spear is the one
    // that gets no stoneTf.
    ablity->ablities = {knife, axe, spear};
    return model;
}

// Hangs the marks from the player's root, so they move and turn with it. The knife, axe and spear
// ranges are read from the component during this call, so they must be set before it for the marks
// to fit.
static void PlayerMarks(BuildContext& c, engine::GameObject& root, SurvivalGameCharacter& player) {
    engine::World& world = c.world;
    Paint& paint = *c.paint;
    engine::GameObject* arrow = world.CreateObject("arrowTargetEnemy", &root);
    // Flat marks are stepped in height: ranges at 0.02, the ring and the spear's strip at 0.03,
    // the arrow at 0.05. At one height, overlapping marks would lie in the same plane.
    arrow->transform().SetLocalPosition({0, 0.05f, 0});
    Shape(arrow, "Shaft", PrimitiveType::Box, {0, 0, 1.1f}, {0.12f, 0.02f, 0.7f},
          paint("Arrow", Color::Hex(0xFFD60A)));
    // A square turned 45 degrees about the vertical, so one corner points ahead as the tip.
    Shape(arrow, "Head", PrimitiveType::Box, {0, 0, 1.5f}, {0.32f, 0.02f, 0.32f},
          paint("Arrow", Color::Hex(0xFFD60A)), {0, 45, 0});
    player.arrowTargetEnemy = arrow;

    engine::GameObject* icons = world.CreateObject("knifeOnHead", &root);
    icons->transform().SetLocalPosition({0, 2.4f, 0});
    player.knifeOnHead = icons;
    // SurvivalAutopilot reads the held weapon back from whichever of these slots is active, so
    // slot and AblityType have to stay in step.
    for (int i = 0; i < ABLITY_COUNT; ++i) {
        engine::GameObject* icon = world.CreateObject("weaponOnHead" + std::to_string(i), icons);
        WeaponModel(paint, icon, static_cast<AblityType>(i), 1.3f)
            ->transform()
            .SetLocalEulerAngles({0, 90, 45});
        player.weaponOnHead[static_cast<std::size_t>(i)] = icon;
    }

    // The reach of each weapon on the ground: rings for the knife and spear, the axe's box.
    const auto reach = paint("Reach", Color{1, 1, 1, 0.35f});
    // The attack ranges are radii and the discs are sized by their full width: a range of 3.5
    // gives a disc 7 across.
    const float knife = player.throwKnifeAttackRange * 2, spear = player.spearAttackRange * 2;
    player.rangeObject[0] = Shape(&root, "knifeRangeObject", PrimitiveType::Cylinder, {0, 0.02f, 0},
                                  {knife, 0.005f, knife}, reach);
    // Centred half a range ahead, so the box begins at the player and ends at the full range: with
    // a range of 4 its centre is at 2 and it runs from 0 to 4.
    player.rangeObject[1] =
        Shape(&root, "axeRangeObject", PrimitiveType::Box, {0, 0.02f, player.throwAxeAttackRange / 2},
              {2, 0.005f, player.throwAxeAttackRange}, reach);
    player.rangeObject[2] = Shape(&root, "spearRangeObject", PrimitiveType::Cylinder, {0, 0.02f, 0},
                                  {spear, 0.005f, spear}, reach);
    // Centred at 1.75 and 3.5 long, so it too starts at the player. Its size is written out here
    // and does not follow spearAttackRange.
    player.spearAffectRange = Shape(&root, "spearAffectRange", PrimitiveType::Box, {0, 0.03f, 1.75f},
                                    {1, 0.005f, 3.5f}, paint("SpearReach", Color{1, 0.85f, 0.3f, 0.35f}));
    player.spearAffectRange->SetActive(false);
    engine::GameObject* ring = Shape(&root, "coolDown", PrimitiveType::Cylinder, {0, 0.03f, 0},
                                     {1.1f, 0.005f, 1.1f}, paint("CoolDown", Color::Hex(0x06D6A0)));
    // The player gets the material, not the ring object, because the arc is a value set on the
    // material. Name and colour repeat those the ring was painted with.
    player.coolDown = paint("CoolDown", Color::Hex(0x06D6A0));
    player.coolDown->SetFloat("_Arc1", 360);
    (void)ring;
    engine::GameObject* shield = Shape(&root, "shield", PrimitiveType::Sphere, {0, 0.95f, 0},
                                       {2.2f, 2.2f, 2.2f}, paint("Shield", Color{0.3f, 0.75f, 1.0f, 0.3f}));
    shield->SetActive(false);
    player.shield = shield;
}

static void BuildPlayer(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* root = world.CreateObject("Player", c.built.map);
    root->SetTag(PreConsts::TAG_PLAYER);
    root->SetLayer(world.layers.NameToLayer(LAYER_CHARACTER));
    // Raised by as much as groundCheck hangs below the root, which brings that probe to height 0.
    root->transform().SetPosition({0, 0.05f, 0});
    auto teal = (*c.paint)("PlayerDefault", Color::Hex(0x1F9E89));
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> props;
    engine::GameObject* model = FighterParts(c, *c.paint, *root, teal, false, props);
    // Same place and scale as the Body that BuildBot makes in one call, but with a skinned
    // renderer of its own. Change the two together to keep player and bots the same build.
    engine::GameObject* shirt = world.CreateObject("Body", model);
    shirt->transform().SetLocalPosition({0, 0.98f, 0});
    shirt->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = shirt->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(teal);
    Shape(model, "Number", PrimitiveType::Box, {0, 1.05f, 0.26f}, {0.22f, 0.14f, 0.02f},
          (*c.paint)("Number", Color::White()));

    auto* player = root->AddComponent<SurvivalGameCharacter>();
    player->groundCheck = &root->transform().Find("groundCheck")->gameObject();
    player->ablity = root->GetComponent<Ablity>();
    player->weaponAnimation = props;
    PlayerMarks(c, *root, *player);
    // Left until last, when the props, icons and range marks are already in the player's fields.
    player->SetAblityType(player->HeldWeapon());
    c.built.player = player;
}

// Fills in an object the caller has already made and does not place it. The index chooses nothing
// but the suit, and must not be negative because it picks an array element.
static void BuildBot(BuildContext& c, engine::GameObject& root, int index) {
    engine::World& world = root.world();
    root.SetTag(PreConsts::TAG_ENEMY);
    root.SetLayer(world.layers.NameToLayer(LAYER_ENEMY));
    constexpr int suits = static_cast<int>(std::size(SUITS));
    Color suit = Color::Hex(SUITS[index % suits]);
    // The second round of the 12 suits is darkened: index 13 takes entry 1 at 0.7 of its
    // brightness, under the name Suit13.
    if (index >= suits) suit = {suit.r * 0.7f, suit.g * 0.7f, suit.b * 0.7f, 1};
    auto look = (*c.paint)("Suit" + std::to_string(index % (2 * suits)), suit);
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> props;
    engine::GameObject* model = FighterParts(c, *c.paint, root, look, true, props);
    Shape(model, "Body", PrimitiveType::Capsule, {0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}, look);
    auto* agent = root.AddComponent<engine::nav::NavMeshAgent>();
    agent->speed = BOT_SPEED;
    agent->radius = 0.3f; // narrower than the body: the crowd looks for neighbours 6 radii about
    // Repeats the controller's height from FighterParts; the two describe the same body and should
    // change together.
    agent->height = 1.8f;
    agent->acceleration = 20;
    agent->angularSpeed = 540;
    agent->stoppingDistance = 0.5f;
    agent->obstacleAvoidanceType = engine::nav::ObstacleAvoidanceType::LowQuality;
    auto* bot = root.AddComponent<SurvivalGameEnemy>();
    bot->groundCheck = &root.transform().Find("groundCheck")->gameObject();
    bot->ablity = root.GetComponent<Ablity>();
    // Unlike the player, a bot has no weapon selected here, and FighterParts has hidden its props.
    bot->weaponAnimation = props;
}

// Needs the map object to exist, as both the player and the roster are created under it. It leaves
// the player and roster in c.built for the later build steps.
void BuildFighters(BuildContext& c) {
    BuildPlayer(c);
    engine::GameObject* rosterObject = c.world.CreateObject("SurvivalGameEnemies", c.built.map);
    auto* roster = rosterObject->AddComponent<SurvivalGameEnemies>();
    roster->spawnablePositions = c.spawnPoints;
    roster->arenaCentre = c.built.map;
    // The template outlives the build: it keeps what it needs by value.
    roster->enemyTemplate = [scene = &c.scene, world = &c.world, settings = c.settings, paint = c.paint,
                             knife = c.knife, axe = c.axe,
                             pickup = c.pickup](engine::GameObject& go, int index) {
        // A fresh context for each bot, with the built scene and spawn points left empty, so
        // BuildBot must not read either. Scene and world are held as plain pointers and have to
        // outlive the roster's use of this template.
        BuildContext bot{*scene, *world, settings, paint, {}, {}, knife, axe, pickup};
        BuildBot(bot, go, index);
    };
    c.built.roster = roster;
}

} // namespace tenfold::survival
