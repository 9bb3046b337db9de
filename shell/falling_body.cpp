/*
 * Builds a jointed body from simple colliders and swaps it in for a character's figure.
 * FallInPlace finds the figure and passes it to ReplaceFigure, which reads its materials, has
 * BuildFallingBody assemble the parts, hides the figure and lets Knock set the parts moving. The
 * torso is made before the other parts because each of their joints connects to its rigidbody. The
 * colliding objects share one reserved layer, which is how the body meets its own floor and
 * nothing else.
 */
#include "shell/falling_body.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold {

using engine::Vector3;
using engine::physics::Rigidbody;
using engine::visual::PrimitiveType;

namespace {

// The figure's proportions, feet at the origin, facing +z.
constexpr float HEAD_HEIGHT = 1.62f;
constexpr float HEAD_RADIUS = 0.25f;
constexpr Vector3 TORSO_AT{0, 0.98f, 0};
constexpr Vector3 TORSO_SIZE{0.6f, 0.85f, 0.45f};
constexpr float LEG_SIDE = 0.15f;
// A leg 0.44 high centred at 0.4 spans 0.18 to 0.62. Its top thus reaches into the torso, whose
// underside is at 0.98 - 0.425 = 0.555, and the hip joint lies inside both.
constexpr Vector3 LEG_AT{0, 0.4f, 0};
constexpr Vector3 LEG_SIZE{0.2f, 0.44f, 0.2f};
constexpr float ARM_SIDE = 0.44f;
constexpr Vector3 ARM_AT{0, 1.0f, 0};
constexpr Vector3 ARM_SIZE{0.16f, 0.5f, 0.16f};

// The first renderer whose object has exactly this name decides, so both legs of the new body wear
// the material of one leg of the figure.
std::shared_ptr<engine::visual::Material> MaterialOf(const engine::GameObject& figure,
                                                     std::string_view name) {
    for (auto* r : figure.GetComponentsInChildren<engine::visual::Renderer>(true))
        if (r->gameObject().name() == name) return r->sharedMaterial();
    return nullptr;
}

engine::GameObject* Part(engine::GameObject* root, const char* name, Vector3 at) {
    engine::GameObject* go = root->world().CreateObject(name, root);
    go->SetLayer(FALLING_BODY_LAYER);
    go->transform().SetLocalPosition(at);
    return go;
}

Rigidbody* Weigh(engine::GameObject* part, float kilograms) {
    auto* body = part->AddComponent<Rigidbody>();
    body->mass = kilograms;
    body->angularDrag = 0.5f;
    body->drag = 0.1f;
    return body;
}

// The scale goes to the separate "Look" primitive and not to the part itself, whose collider would
// be stretched by it. Without a material the part stays undrawn but still has its collider and
// weight.
void Dress(engine::GameObject* part, PrimitiveType type, Vector3 scale,
           const std::shared_ptr<engine::visual::Material>& material) {
    if (!material) return;
    engine::visual::PlacePrimitive(part, "Look", type, {Vector3::Zero(), scale}, material);
}

engine::GameObject* BoxPart(engine::GameObject* root, const char* name, Vector3 at, Vector3 size,
                            float kilograms) {
    engine::GameObject* go = Part(root, name, at);
    go->AddComponent<engine::physics::BoxCollider>()->size = size;
    Weigh(go, kilograms);
    return go;
}

// The anchor is given in the part's own space, near the end that meets the torso. The axis runs
// left to right, so a hinged leg swings forwards and back. The fields are filled in before
// Connect, so the joint is fully described when it is tied to the other body.
void Link(engine::GameObject* part, Rigidbody* to, Vector3 anchor, engine::physics::JointType type) {
    auto* joint = part->AddComponent<engine::physics::Joint>();
    joint->type = type;
    joint->anchor = anchor;
    joint->axis = Vector3::Right();
    joint->lowerLimit = -100; // a knee-less leg swings far forwards, barely back
    joint->upperLimit = 30;
    joint->Connect(to);
}

} // namespace

void ReserveFallingBodyLayer(engine::World& world) {
    auto& physics = world.System<engine::physics::PhysicsWorld>();
    // The layer is left able to collide with itself, since the parts and the floor they land on
    // are both on it; ignoring that pair too would let the body drop through.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != FALLING_BODY_LAYER && !physics.GetIgnoreLayerCollision(FALLING_BODY_LAYER, layer))
            physics.IgnoreLayerCollision(FALLING_BODY_LAYER, layer);
}

FallingBodyLook FallingBodyLook::Of(const engine::GameObject& figure) {
    FallingBodyLook look{MaterialOf(figure, "Head"), MaterialOf(figure, "Body"), MaterialOf(figure, "Leg"),
                         MaterialOf(figure, "Arm")};
    // A body is never drawn without a part the figure lacks a name for.
    if (!look.torso) look.torso = look.legs ? look.legs : look.head;
    // The torso has already taken the legs' or the head's material if it had none, so a figure
    // with only a "Head" ends up with that material on all three. Arms get no such fallback,
    // because an empty entry there means that no arms are built.
    if (!look.legs) look.legs = look.torso;
    if (!look.head) look.head = look.torso;
    return look;
}

int FallingBody::CountIn(engine::World& world) {
    return static_cast<int>(world.FindObjectsOfType<FallingBody>(true).size());
}

FallingBody& BuildFallingBody(engine::World& world, engine::GameObject* parent, Vector3 feet,
                              engine::Quaternion rotation, const FallingBodyLook& look) {
    ReserveFallingBodyLayer(world);
    engine::GameObject* root = world.CreateObject("FallingBody", parent);
    root->SetLayer(FALLING_BODY_LAYER);
    // Position and rotation are set in world space after the root has its parent, so the parent's
    // own placement does not shift the feet.
    root->transform().SetPosition(feet);
    root->transform().SetRotation(rotation);
    auto* body = root->AddComponent<FallingBody>();

    engine::GameObject* floor = world.CreateObject("Floor", root);
    floor->SetLayer(FALLING_BODY_LAYER);
    // With a thickness of 0.2, a centre at -0.1 puts the floor's top at the root's y = 0, level
    // with the feet. It gets no rigidbody, so it stays put while the parts fall.
    floor->transform().SetLocalPosition({0, -0.1f, 0});
    floor->AddComponent<engine::physics::BoxCollider>()->size = {12, 0.2f, 12};

    engine::GameObject* torso = BoxPart(root, "Torso", TORSO_AT, TORSO_SIZE, 1.2f);
    Dress(torso, PrimitiveType::Capsule, {0.62f, 0.45f, 0.5f}, look.torso);
    auto* torsoBody = torso->GetComponent<Rigidbody>();
    body->parts.emplace_back(torsoBody);

    engine::GameObject* head = Part(root, "Head", {0, HEAD_HEIGHT, 0});
    head->AddComponent<engine::physics::SphereCollider>()->radius = HEAD_RADIUS;
    body->parts.emplace_back(Weigh(head, 0.5f));
    Dress(head, PrimitiveType::Sphere, Vector3::One() * (HEAD_RADIUS * 2), look.head);
    // The neck anchor is 0.03 above the bottom of the head: 1.62 - 0.25 + 0.03 = 1.40, just inside
    // the torso, whose top is at 0.98 + 0.425 = 1.405.
    Link(head, torsoBody, {0, -HEAD_RADIUS + 0.03f, 0}, engine::physics::JointType::Ball);

    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* leg =
            BoxPart(root, "Leg", LEG_AT + Vector3{side * LEG_SIDE, 0, 0}, LEG_SIZE, 0.4f);
        Dress(leg, PrimitiveType::Capsule, {LEG_SIZE.x, LEG_SIZE.y / 2, LEG_SIZE.z}, look.legs);
        body->parts.emplace_back(leg->GetComponent<Rigidbody>());
        // The hip lies 0.02 below the top of the leg, at a height of 0.4 + 0.22 - 0.02 = 0.6.
        Link(leg, torsoBody, {0, LEG_SIZE.y / 2 - 0.02f, 0}, engine::physics::JointType::Hinge);
    }
    // The body has four parts without arms and six with them, so code that walks the list must not
    // count on a fixed length.
    if (look.arms)
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* arm =
                BoxPart(root, "Arm", ARM_AT + Vector3{side * ARM_SIDE, 0, 0}, ARM_SIZE, 0.3f);
            Dress(arm, PrimitiveType::Capsule, {ARM_SIZE.x, ARM_SIZE.y / 2, ARM_SIZE.z}, look.arms);
            body->parts.emplace_back(arm->GetComponent<Rigidbody>());
            Link(arm, torsoBody, {0, ARM_SIZE.y / 2 - 0.04f, 0}, engine::physics::JointType::Ball);
        }
    return *body;
}

FallingBody* ReplaceFigure(engine::GameObject& figure, const engine::Transform& stand, Vector3 headSpeed) {
    // Since the figure is hidden further down, a second call for the same death ends here and adds
    // no second body.
    if (!figure.activeInHierarchy()) return nullptr;
    engine::Transform* parent = stand.parent();
    // The body becomes a sibling of the character, not its child, so moving or hiding the
    // character afterwards does not carry the body along.
    FallingBody& body = BuildFallingBody(figure.world(), parent ? &parent->gameObject() : nullptr,
                                         stand.position(), stand.rotation(), FallingBodyLook::Of(figure));
    figure.SetActive(false);
    Knock(body.parts, stand.position(), headSpeed);
    return &body;
}

FallingBody* FallInPlace(engine::GameObject& character, Vector3 headSpeed) {
    engine::Transform* model = character.transform().Find("Model");
    return model ? ReplaceFigure(model->gameObject(), character.transform(), headSpeed) : nullptr;
}

void Knock(std::span<const engine::Weak<Rigidbody>> parts, Vector3 feet, Vector3 headSpeed) {
    for (const auto& weak : parts) {
        Rigidbody* part = weak.Get();
        if (!part || part->isKinematic) continue;
        // The part's height as a share of the head's: the torso at 0.98 gets about 0.6 of the
        // speed, a leg at 0.4 about 0.25 and the head all of it. The lower bound stops a part
        // below the feet from being thrown the opposite way.
        const float height = std::clamp((part->transform().position().y - feet.y) / HEAD_HEIGHT, 0.0f, 1.2f);
        // A velocity change ignores mass, so the light head and the heavier torso both get exactly
        // the speed worked out for them.
        part->AddForce(headSpeed * height, engine::physics::ForceMode::VelocityChange);
    }
}

} // namespace tenfold
