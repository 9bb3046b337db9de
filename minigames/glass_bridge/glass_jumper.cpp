/*
 * Puts the jumper together at the start of the bridge: a root with the physics, animator and
 * player component, and child objects for the body shapes, sounds, arrow and confetti. BuildJumper
 * makes each part and stores it in the player component, which does no searching of its own. It
 * reads the bridge from the build context and leaves the finished jumper there, so the bridge has
 * to be stored before it runs.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/visual/renderer.h"
#include "minigames/glass_bridge/glass_animators.h"
#include "minigames/glass_bridge/glass_build.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_player.h"
#include "shell/pop_effect.h"
#include "shell/pre_consts.h"

namespace tenfold::glass {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

// Directional bursts throw 40 fast particles in a narrow cone turned sideways by `angle`; the
// others throw 60 slower ones in a wide cone straight up.
static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float angle, bool directional) {
    auto* burst =
        Burst(parent, name, {0, 0, 0}, color, directional ? 40 : 60, directional ? 9 : 6, 0.18f, 1.6f);
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, angle, 0});
    burst->coneAngle = directional ? 20 : 70;
    burst->gravityModifier = 0.4f;
    return burst;
}

// Each sound gets a source of its own on a child object, so setting one clip leaves the other
// alone.
static engine::audio::AudioSource* Speaker(engine::GameObject* parent, const char* name, const char* clip) {
    engine::GameObject* go = parent->world().CreateObject(name, parent);
    auto* source = go->AddComponent<engine::audio::AudioSource>();
    source->SetClip(clip);
    return source;
}

void BuildJumper(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* root = world.CreateObject("Player");
    root->SetTag(PreConsts::TAG_PLAYER);
    root->SetLayer(world.layers.NameToLayer(LAYER_PLAYER));
    root->transform().SetPosition({0, BRIDGE_Y, START_Z});
    auto* body = root->AddComponent<engine::physics::Rigidbody>();
    auto* capsule = root->AddComponent<engine::physics::CapsuleCollider>();
    // As a trigger it reports panels without being stopped by them; Break makes it solid for the
    // fall.
    capsule->isTrigger = true;
    // The centre is half the height, so the capsule runs from y 0 to 1.8 and the root's origin
    // lies at the feet. That is why the root can be placed at BRIDGE_Y itself.
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    auto* animator = root->AddComponent<engine::anim::Animator>();
    animator->SetController(JumperController());

    engine::GameObject* model = world.CreateObject("Model", root);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.5f, 0.5f, 0.5f},
          c.paint("Skin", Color::Hex(0xF1C27D)));
    for (float side : {-1.0f, 1.0f})
        Shape(model, "Leg", PrimitiveType::Capsule, {side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f},
              c.paint("Shoes", Color::Hex(0xF5F5F5)));
    engine::GameObject* torso = world.CreateObject("Body", model);
    torso->transform().SetLocalPosition({0, 0.98f, 0});
    torso->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = torso->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    skinned->SetSharedMaterial(c.paint("PlayerDefault", Color::Hex(0x1F9E89)));

    auto* jumper = root->AddComponent<glassPlayer>();
    jumper->anim = animator;
    jumper->rb = body;
    jumper->capsuleCollider = capsule;
    // While this is empty, Movement ignores every press.
    jumper->GlassCntrl = c.built.bridge;
    jumper->audio = Speaker(root, "audio", PreConsts::SOUND_BROKEN_GLASS);
    jumper->Jumpaudio = Speaker(root, "Jumpaudio", "Swoosh");

    engine::GameObject* indicator = world.CreateObject("indicator", root);
    indicator->transform().SetLocalPosition({0, 2.5f, 0});
    Shape(indicator, "Arrow", PrimitiveType::Box, {0, 0, 0}, {0.32f, 0.32f, 0.32f},
          c.paint("Indicator", Color::Hex(0x39FF6A)), {45, 0, 45});
    // The player switches this object off when a panel breaks or the level is won, and the arrow
    // shape under it goes with it.
    jumper->indicator = indicator;

    engine::GameObject* popObject = world.CreateObject("popEffect", root);
    popObject->transform().SetLocalPosition({0, 2.2f, 0});
    auto* pop = popObject->AddComponent<PopEffect>();
    // Yaws of -40 and 40 send the two directional bursts to opposite sides.
    pop->confettiDirectional1 = Confetti(popObject, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    pop->confettiDirectional2 = Confetti(popObject, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    pop->confettiBlast1 = Confetti(popObject, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    pop->confettiBlast2 = Confetti(popObject, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    jumper->popEffect = pop;
    c.built.jumper = jumper;
}

} // namespace tenfold::glass
