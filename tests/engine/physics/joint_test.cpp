#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using JointTest = PhysicsTest;

// Two boxes side by side, the right one hanging on the left one at the point where they meet.
struct Pair {
    Rigidbody* left;
    Rigidbody* right;
    Joint* joint;
};

Pair LinkedPair(JointTest& t, JointType type, Vector3 at = {0, 3, 0}) {
    BoxCollider* left = t.Box("Left", at, {0.5f, 0.5f, 0.5f});
    BoxCollider* right = t.Box("Right", at + Vector3{0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Pair p{t.Body(left), t.Body(right), nullptr};
    p.joint = right->gameObject().AddComponent<Joint>();
    p.joint->type = type;
    p.joint->anchor = {-0.25f, 0, 0};
    p.joint->axis = {0, 0, 1};
    p.joint->Connect(p.left);
    return p;
}

float Gap(const Pair& p) {
    // Where the two boxes meet: each box's face at the anchor.
    const Vector3 a = p.left->transform().TransformPoint({0.25f, 0, 0});
    const Vector3 b = p.right->transform().TransformPoint({-0.25f, 0, 0});
    return (a - b).Magnitude();
}

TEST_F(JointTest, LinkedBodiesFallTogetherAndStayJoinedWhenOneIsPushed) {
    Floor();
    for (JointType type : {JointType::Ball, JointType::Hinge}) {
        SCOPED_TRACE(type == JointType::Ball ? "ball" : "hinge");
        Pair p = LinkedPair(*this, type, {type == JointType::Ball ? -5.0f : 5.0f, 3, 0});
        EXPECT_TRUE(p.joint->isLinked());
        p.right->AddForce({0, 0, -3}, ForceMode::VelocityChange);
        float worst = 0;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            worst = std::max(worst, Gap(p));
        }
        EXPECT_LT(worst, 0.05f);
        // Both came down together and went the way the push sent them.
        EXPECT_LT(p.left->position().y, 0.6f);
        EXPECT_LT(p.right->position().y, 0.6f);
        EXPECT_LT(p.left->position().z, -0.1f);
    }
}

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxis) {
    Pair p = LinkedPair(*this, JointType::Hinge);
    p.left->isKinematic = true; // the right box swings under the fixed left one
    p.joint->lowerLimit = -180;
    p.joint->upperLimit = 180;
    Steps(60);
    // It swung down in the plane of the axis, never out of it.
    EXPECT_LT(p.right->position().y, 2.9f);
    EXPECT_NEAR(p.right->position().z, 0.0f, 1e-3f);
    EXPECT_LT(Gap(p), 0.05f);
}

TEST_F(JointTest, AJointIsCutWhileABodyIsAwayAndMadeAgainWhenItReturns) {
    Pair p = LinkedPair(*this, JointType::Ball);
    ASSERT_TRUE(p.joint->isLinked());
    p.left->gameObject().SetActive(false);
    EXPECT_FALSE(p.joint->isLinked());
    Steps(10); // the right box falls alone, the left one stays where it was hidden
    EXPECT_LT(p.right->position().y, 2.9f);
    p.left->gameObject().SetActive(true);
    Steps(1);
    EXPECT_TRUE(p.joint->isLinked());

    // A body destroyed under a joint, or the joint itself, leaves nothing dangling.
    world.Destroy(&p.left->gameObject());
    Steps(2);
    EXPECT_FALSE(p.joint->isLinked());
    world.Destroy(p.joint);
    Steps(2);
}

TEST_F(JointTest, AWorldTornDownUnderALinkedJointLeavesItCut) {
    auto w = std::make_unique<TestWorld>();
    GameObject* a = w->CreateObject("A");
    a->AddComponent<SphereCollider>();
    Rigidbody* bodyA = a->AddComponent<Rigidbody>();
    GameObject* b = w->CreateObject("B");
    b->transform().SetPosition({1, 0, 0});
    b->AddComponent<SphereCollider>();
    b->AddComponent<Rigidbody>();
    auto* joint = b->AddComponent<Joint>();
    joint->Connect(bodyA);
    w->Step(0.02);
    EXPECT_TRUE(joint->isLinked());
    w.reset(); // under ASan: no constraint outlives its bodies or its world
}

} // namespace
} // namespace physics_test
