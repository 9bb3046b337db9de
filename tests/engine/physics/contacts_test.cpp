/*
 * Checks which colliders hear of a contact or an overlap, in which step, and what they are told.
 * Most tests place a few objects, attach a Recorder that logs each callback as its kind and the
 * other object's name, run fixed steps of 0.02 s and compare the log. Names that begin with
 * Trigger stand for overlaps with a trigger, while plain Enter, Stay and Exit stand for solid
 * contacts. Much of the code changes something in mid-contact, such as a layer, an enabled flag, a
 * listener or the pairs themselves, and then asks that no callback is lost, repeated or invented.
 */
#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, ATriggerEnabledOverASleepingBodyGivesEnterThenStayEveryStep) {
    Floor();
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    Body(ball);
    Recorder* ballLog = Record(ball);
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {4, 2, 4});
    zone->isTrigger = true;
    // Switched off before the first step, so the ball can come to rest and fall asleep without the
    // zone ever having met it.
    zone->SetEnabled(false);
    Recorder* zoneLog = Record(zone);
    Steps(150);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    // Drops the landing on the floor and the contact that followed; from here on the log holds
    // what the zone causes.
    ballLog->events.clear();

    zone->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneLog->Names(), std::vector<std::string>{"TriggerEnter Ball"});
    EXPECT_EQ(ballLog->Count("TriggerEnter Zone"), 1);
    // The first step gave the enter, and each of these three gives one stay.
    Steps(3);
    EXPECT_EQ(zoneLog->Names(), (std::vector<std::string>{"TriggerEnter Ball", "TriggerStay Ball",
                                                          "TriggerStay Ball", "TriggerStay Ball"}));
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping()); // a trigger wakes nothing

    // Bullet finds every pair again after a change to the matrix; sleepers keep theirs.
    physics.IgnoreLayerCollision(20, 21);
    // Neither object is put on layers 20 or 21 here, so the change leaves their overlap as it was.
    // Three more steps bring the stays from 3 to 6, with no exit in between.
    Steps(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerStay Ball"), 6);
}

TEST_F(ContactsTest, LeavingTheWorldInsideAVolumeGivesNoExitAndComingBackGivesEnter) {
    struct Way {
        const char* name;
        // A null back marks a way out that cannot be undone; the loop ends that case early, since
        // the destroyed collider must not be used again.
        std::function<void(Collider&)> leave, back;
    } ways[] = {
        {"hide", [](Collider& c) { c.gameObject().SetActive(false); },
         [](Collider& c) { c.gameObject().SetActive(true); }},
        {"disable", [](Collider& c) { c.SetEnabled(false); }, [](Collider& c) { c.SetEnabled(true); }},
        {"destroy", [](Collider& c) { c.world().Destroy(&c.gameObject()); }, nullptr},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TestWorld w;
        GameObject* zoneObject = w.CreateObject("Zone");
        auto* zone = zoneObject->AddComponent<BoxCollider>();
        zone->size = {4, 4, 4};
        zone->isTrigger = true;
        auto* zoneLog = zoneObject->AddComponent<Recorder>();
        GameObject* runner = w.CreateObject("Runner");
        auto* body = runner->AddComponent<Rigidbody>();
        // The body is what lets the pair report at all, and being kinematic keeps the runner from
        // falling out of the zone.
        body->isKinematic = true;
        auto* capsule = runner->AddComponent<CapsuleCollider>();
        w.Step(0.1);
        ASSERT_EQ(zoneLog->Count("TriggerEnter Runner"), 1);

        way.leave(*capsule);
        w.Step(0.1);
        EXPECT_EQ(zoneLog->Count("TriggerExit Runner"), 0);
        // Compared with the count after one more step, so the check holds however many stays came
        // before the runner left.
        const int stays = zoneLog->Count("TriggerStay Runner");
        w.Step(0.1);
        EXPECT_EQ(zoneLog->Count("TriggerStay Runner"), stays);
        if (!way.back) continue;
        way.back(*capsule);
        w.Step(0.02);
        // A count of the whole run: one enter from before the runner left and one from its return.
        EXPECT_EQ(zoneLog->Count("TriggerEnter Runner"), 2);
    }
}

TEST_F(ContactsTest, AKinematicChildMovedThroughItsParentEntersAndLeavesATrigger) {
    GameObject* rope = Object("Rope", {-5, 0, 0});
    BoxCollider* team = Box("Team", {-5, 0, 0}, {1, 1, 1}, rope);
    // The body sits on the child while the parent is what moves, so the child's new place has to
    // reach physics through the hierarchy.
    Body(team)->isKinematic = true;
    BoxCollider* edge = Box("Edge", {0, 0, 0}, {1, 1, 1});
    edge->isTrigger = true;
    Recorder* edgeLog = Record(edge);
    // A plain collider under the same parent is static: static against static reports nothing.
    Box("Flag", {-5, 2, 0}, {1, 1, 1}, rope);
    // Stands at the height of the flag, which passes right through it, while the flag stays too
    // high to touch Edge.
    Box("Pole", {0, 2, 0}, {1, 1, 1})->isTrigger = true;

    // 100 moves of 0.1 m carry the team from x = -5 to 5. Two 1 m boxes overlap while their
    // centres are less than 1 m apart, so the crossing lies well inside the walk.
    for (int i = 0; i < 100; ++i) {
        rope->transform().Translate({0.1f, 0, 0});
        world.Frame();
    }
    EXPECT_EQ(edgeLog->Count("TriggerEnter Team"), 1);
    EXPECT_EQ(edgeLog->Count("TriggerExit Team"), 1);
    EXPECT_GT(edgeLog->Count("TriggerStay Team"), 0);
    // The three counts add up to the whole log, which shows that Edge heard of nothing but the
    // team.
    EXPECT_EQ(edgeLog->events.size(), static_cast<std::size_t>(edgeLog->Count("TriggerEnter Team") +
                                                               edgeLog->Count("TriggerStay Team") +
                                                               edgeLog->Count("TriggerExit Team")));
}

TEST_F(ContactsTest, ABodyWhoseOnlyColliderIsATriggerFliesThroughWhatItReports) {
    // A thrown bomb: dynamic, no gravity, a trigger sphere, driven by its velocity.
    SphereCollider* bomb = Sphere("Bomb", {-3, 0, 0}, 0.25f);
    bomb->isTrigger = true;
    Rigidbody* body = Body(bomb);
    body->useGravity = false;
    body->SetVelocity({6, 0, 0});
    Recorder* bombLog = Record(bomb);
    Recorder* wallLog = Record(Box("Wall", {0, 0, 0}, {1, 2, 2}));
    // One second at 6 m/s takes the bomb from x = -3 to about 3, past the wall that ends at 0.5. A
    // bomb that was stopped could not pass 2.5.
    Steps(50);
    EXPECT_GT(bomb->transform().position().x, 2.5f);
    EXPECT_EQ(bombLog->Count("TriggerEnter Wall"), 1);
    EXPECT_EQ(bombLog->Count("TriggerExit Wall"), 1);
    EXPECT_EQ(wallLog->Count("TriggerEnter Bomb"), 1);
    // A plain Enter would be a solid contact, which a trigger must not have even though its body
    // is dynamic.
    EXPECT_EQ(bombLog->Count("Enter Wall"), 0);
}

// Takes a pickup by switching it off, as a fighter takes a weapon from the ground.
class Taker : public Component {
public:
    int taken = 0;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The two fighters overlap each other as well as the pickup, so anything without the tag
        // is passed over.
        if (!other.gameObject().CompareTag("Pickup")) return;
        ++taken;
        // Done inside the callback on purpose: other pairs with this object may still be waiting
        // for their turn in the same step.
        other.gameObject().SetActive(false);
    }
};

TEST_F(ContactsTest, AnObjectSwitchedOffByAnEarlierCallbackGetsNoMoreCallbacksInTheStep) {
    BoxCollider* knife = Box("Knife", {0, 0, 0}, {1, 1, 1});
    knife->isTrigger = true;
    knife->gameObject().SetTag("Pickup");
    Recorder* knifeLog = Record(knife);
    std::vector<Taker*> takers;
    // Both fighters stand on the knife from the start, so both overlaps begin in the same step and
    // compete for it.
    for (const char* name : {"First", "Second"}) {
        SphereCollider* fighter = Sphere(name, {0, 0, 0}, 0.4f);
        Body(fighter)->isKinematic = true;
        takers.push_back(fighter->gameObject().AddComponent<Taker>());
    }
    Steps(3);
    // The sum is checked and not a particular taker, since the order in which the pairs are
    // handled is left open.
    EXPECT_EQ(takers[0]->taken + takers[1]->taken, 1);
    // The knife's own components heard from one taker at most, in the step it was taken.
    EXPECT_LE(knifeLog->events.size(), 1u);
}

TEST_F(ContactsTest, ACollisionTellsTheOtherSideItsBodyTheImpactAndTheContacts) {
    Recorder* floorLog = Record(Floor());
    SphereCollider* ball = Sphere("Ball", {0, 2.5f, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    Recorder* ballLog = Record(ball);
    // Stops as soon as the landing is reported, so the logs hold the impact and nothing of the
    // rest that follows.
    world.StepUntil([&] { return ballLog->Count("Enter Floor") > 0; }, 2.0);

    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& hit = ballLog->collisions[0];
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    // The floor has no body, so the ball is given null here; the floor's own record below does
    // name the ball's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The ball falls 2 m before it touches, which gives sqrt(2 * 9.81 * 2) = 6.3 m/s. The value is
    // positive because it is the other side's velocity as seen from the receiver; the tolerance
    // leaves room for the fixed step.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.0f), 0.4f); // the floor rushing up at it
    ASSERT_FALSE(ballLog->firstContacts.empty());
    // The normal points towards the one being told: up for the ball, and down for the floor in the
    // mirrored checks below.
    EXPECT_NEAR(ballLog->firstContacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ballLog->firstContacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(ballLog->firstContacts[0].otherCollider, hit.collider);

    ASSERT_EQ(floorLog->collisions.size(), 1u);
    EXPECT_EQ(floorLog->collisions[0].rigidbody, body);
    EXPECT_NEAR(floorLog->firstContacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(floorLog->collisions[0].relativeVelocity.y, -5.0f);
}

TEST_F(ContactsTest, ARestingBodyIsHeldUpByAnImpulseOfItsWeightEachStep) {
    Floor();
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    Body(ball)->mass = 3;
    Recorder* log = Record(ball);
    Steps(50);
    // Weight times step length: 3 * 9.81 * 0.02 = 0.59. The last step is read, when the landing
    // has died down and only the weight is left to carry.
    EXPECT_NEAR(log->impulses.back().y, 3 * 9.81f * 0.02f, 0.01f);
    EXPECT_TRUE(log->collisions.back().contactCount() == 0); // a copy read after its callback is empty
}

// Rebuilds the world's pairs from inside a callback, then reads its own contacts.
class PairShaker : public Component {
public:
    // Null until the test sets it, so the shaker only records during the steps in which the balls
    // settle.
    GameObject* victim = nullptr;
    std::vector<float> normalsAfter;

protected:
    void OnCollisionStay(const Collision& c) override {
        // The victim is switched off right away, so the rebuild happens once even though this
        // callback runs in each step of contact.
        if (victim && victim->activeSelf()) {
            victim->SetActive(false);
            auto& physics = world().System<PhysicsWorld>();
            physics.IgnoreLayerCollision(30, 31);
            physics.Raycast({0, 10, 0}, Vector3::Down()); // flushes: every pair is found anew
        }
        // Read after the rebuild on purpose: the contact handed to this callback must outlast the
        // pair it came from.
        if (c.contactCount() > 0) normalsAfter.push_back(c.GetContact(0).normal.y);
    }
};

TEST_F(ContactsTest, ContactsStayReadableWhenACallbackMakesBulletDropItsPairs) {
    Floor();
    std::vector<Recorder*> logs;
    PairShaker* shaker = nullptr;
    for (int i = 0; i < 4; ++i) {
        SphereCollider* ball = Sphere("Ball" + std::to_string(i), {i * 2.0f, 0.5f, 0}, 0.5f);
        Body(ball);
        // Added ahead of the ball's Recorder, on the first of the four balls, so that there are
        // listeners left to be told after the shake.
        if (i == 0) shaker = ball->gameObject().AddComponent<PairShaker>();
        logs.push_back(Record(ball));
    }
    Steps(5);
    // Set once the balls have landed, so the shake falls in the single step that is run next.
    shaker->victim = &logs[3]->gameObject();
    // Emptied together with the recorders' contacts, so that exactly one entry each is due from
    // the next step.
    shaker->normalsAfter.clear();
    for (Recorder* log : logs) log->firstContacts.clear();
    Steps(1);
    // The shaker and the balls after it still see this step's floor contact.
    ASSERT_EQ(shaker->normalsAfter.size(), 1u);
    EXPECT_NEAR(shaker->normalsAfter[0], 1.0f, 1e-3f);
    // The fourth ball is the victim and is left out, since it was switched off during the step.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(logs[i]->firstContacts.size(), 1u) << i;
        EXPECT_NEAR(logs[i]->firstContacts[0].normal.y, 1.0f, 1e-3f);
    }
}

TEST_F(ContactsTest, ABodyLeavingTheFloorGetsOneExit) {
    Floor();
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    Recorder* log = Record(ball);
    Steps(10);
    // A change of velocity does not depend on mass: 8 m/s upwards keeps the ball in the air for
    // about 1.6 s. The 20 steps that follow last 0.4 s, so no second landing can blur the counts.
    body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(log->Count("Enter Floor"), 1);
    EXPECT_EQ(log->Count("Exit Floor"), 1);
}

// Bodies leaving the floor free their pairs, and Bullet moves other pairs into the gaps: the
// bodies still resting there hear Stay every step, never a second Enter or an Exit.
TEST_F(ContactsTest, RestingBodiesStayInContactWhileOthersLeaveTheFloorAndLandAgain) {
    Floor();
    std::vector<Rigidbody*> jumpers;
    std::vector<Recorder*> jumperLogs, sitterLogs;
    for (int i = 0; i < 4; ++i) {
        // Balls 3 m apart with a radius of 0.5 do not touch, so each one has a single pair, the
        // one with the floor. The sitters get the same spacing 6 m to the side.
        SphereCollider* ball = Sphere("Jumper", {-6.0f + 3.0f * static_cast<float>(i), 0.5f, 0}, 0.5f);
        jumpers.push_back(Body(ball));
        jumperLogs.push_back(Record(ball));
    }
    for (int i = 0; i < 4; ++i) {
        SphereCollider* ball = Sphere("Sitter", {-6.0f + 3.0f * static_cast<float>(i), 0.5f, 6}, 0.5f);
        Body(ball)->sleepThreshold = 0;
        sitterLogs.push_back(Record(ball));
    }
    Steps(20);
    // Drops the first landing, so that from here on the sitters' logs must hold one stay for each
    // step and nothing else.
    for (Recorder* log : sitterLogs) log->events.clear();
    for (int round = 0; round < 3; ++round) {
        for (Rigidbody* body : jumpers) body->AddForce({0, 6, 0}, ForceMode::VelocityChange);
        // A jump at 6 m/s lasts 2 * 6 / 9.81 = 1.2 s, about 61 steps, so the balls are down again
        // before the next round begins.
        Steps(80);
    }
    for (Recorder* log : jumperLogs) {
        // The first landing plus one after each of three jumps makes four enters, against three
        // exits.
        EXPECT_EQ(log->Count("Enter Floor"), 4);
        EXPECT_EQ(log->Count("Exit Floor"), 3);
    }
    // Three rounds of 80 steps make 240 stays. Comparing the whole list also rules out any enter
    // or exit among them.
    for (Recorder* log : sitterLogs) EXPECT_EQ(log->Names(), std::vector<std::string>(240, "Stay Floor"));
}

// Listeners join a contact where it stands: one added, or enabled again, while two colliders
// touch hears Stay (never Enter); one switched off or removed hears nothing, not even the exit.
TEST_F(ContactsTest, AListenerAddedOrSwitchedDuringAContactHearsItFromWhereItStands) {
    BoxCollider* floor = Floor();
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->sleepThreshold = 0;
    // The contact begins before anyone listens, so an Enter in a log further down could only be a
    // wrong one.
    Steps(10);
    Recorder* onBall = Record(ball);
    Recorder* onFloor = Record(floor);
    Steps(2);
    EXPECT_EQ(onBall->Names(), (std::vector<std::string>{"Stay Floor", "Stay Floor"}));
    EXPECT_EQ(onFloor->Names(), (std::vector<std::string>{"Stay Ball", "Stay Ball"}));
    onBall->SetEnabled(false);
    // Two steps of contact go by unheard; the full list compared below would show them if they had
    // been logged.
    Steps(2);
    onBall->SetEnabled(true);
    Steps(1);
    // Removes the listener and leaves the floor itself in place, so the ball's side must go on
    // hearing stays.
    world.Destroy(onFloor);
    Steps(1);
    body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(20);
    // Two before the switch, one after it, one beside the removal, one as the jump begins.
    EXPECT_EQ(onBall->Names(), (std::vector<std::string>{"Stay Floor", "Stay Floor", "Stay Floor",
                                                         "Stay Floor", "Stay Floor", "Exit Floor"}));
    Recorder* late = Record(floor);
    // At 8 m/s the ball is in the air for about 82 steps. It jumped 20 steps before this listener
    // came, so these 80 take it past the landing.
    Steps(80); // the ball falls back: a listener that came after the exit hears a new enter
    EXPECT_EQ(late->Count("Enter Ball"), 1);
    EXPECT_EQ(late->Count("Exit Ball"), 0);
}

TEST_F(ContactsTest, TheCollisionMatrixAndLayersDecideWhichPairsTouch) {
    const int ghosts = world.layers.Define("Ghost");
    const int ground = world.layers.Define("Ground");
    physics.IgnoreLayerCollision(ghosts, ground);
    // Asked with the layers the other way round: a pair of layers has no order.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(ground, ghosts));

    BoxCollider* floor = Floor();
    floor->gameObject().SetLayer(ground);
    SphereCollider* ghost = Sphere("Ghost", {-2, 0.5f, 0}, 0.5f);
    ghost->gameObject().SetLayer(ghosts);
    Body(ghost);
    Recorder* ghostLog = Record(ghost);
    SphereCollider* ball = Sphere("Ball", {2, 0.5f, 0}, 0.5f);
    Body(ball);
    Steps(25);
    // 25 steps of free fall cover about 1.2 m, which takes the centre from 0.5 to roughly -0.7,
    // through the floor.
    EXPECT_LT(ghost->transform().position().y, -0.5f);
    EXPECT_TRUE(ghostLog->events.empty());
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

    // Moving the resting ball onto the ignored layer, then clearing the matrix, both take effect.
    ball->gameObject().SetLayer(ghosts);
    Steps(25);
    EXPECT_LT(ball->transform().position().y, -0.5f);
    physics.IgnoreLayerCollision(ghosts, ground, false);
    // The ghost has long fallen below the floor, so it is put back above it to have something to
    // land on.
    ghost->transform().SetPosition({-2, 3, 0});
    Steps(100);
    EXPECT_NEAR(ghost->transform().position().y, 0.5f, 0.02f);
}

// A bot walked by game code, with no body, never hands over to another bodiless collider.
TEST_F(ContactsTest, TwoCollidersWithoutABodyNeverMeetAndTheMovingOneSaysSoOnce) {
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2});
    zone->isTrigger = true;
    Recorder* zoneLog = Record(zone);
    SphereCollider* bot = Sphere("Bot", {-5, 1, 0}, 0.5f);
    Recorder* botLog = Record(bot);
    Steps(2);
    // Drops what was logged while the scene was set up, so the warnings counted below come from
    // the walk.
    Log::ClearRecent();
    for (int i = 0; i < 30; ++i) { // through the zone and out
        bot->transform().SetPosition({-5.0f + 0.35f * static_cast<float>(i), 1, 0});
        Steps(1);
    }
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_TRUE(botLog->events.empty());
    EXPECT_TRUE(Log::RecentContains("Collider on Bot meets Zone and neither has a Rigidbody"));
    EXPECT_TRUE(Log::RecentContains("Collider on Zone meets Bot"));
    int warnings = 0;
    // Counts lines and not just their presence: the bot overlaps the zone for several steps, and a
    // warning repeated in each would still pass the checks above.
    for (const std::string& line : Log::Recent())
        warnings += line.find("neither has a Rigidbody") != std::string::npos;
    EXPECT_EQ(warnings, 2); // once for each, however many steps they overlap

    // With a kinematic body the same walk is reported and nothing is said.
    Log::ClearRecent();
    bot->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
    for (int i = 0; i < 30; ++i) {
        // The first pass puts the bot back from x = 5.15 to -5. That jump across the zone is not a
        // crossing, as the single enter below confirms.
        bot->transform().SetPosition({-5.0f + 0.35f * static_cast<float>(i), 1, 0});
        Steps(1);
    }
    EXPECT_EQ(zoneLog->Count("TriggerEnter Bot"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit Bot"), 1);
    EXPECT_FALSE(Log::RecentContains("neither has a Rigidbody"));
}

TEST_F(ContactsTest, ScenerySittingInsideAStillTriggerSaysNothing) {
    Floor();
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}); // half sunk in the floor
    zone->isTrigger = true;
    Log::ClearRecent();
    Steps(20);
    // The zone and the floor overlap with no body between them, as in the walk above, but neither
    // of them moves, so there is nobody to warn.
    EXPECT_FALSE(Log::RecentContains("neither has a Rigidbody"));
}

// Just inside and just outside each pairing of simple shapes, turned or not: a trigger reports
// the true overlap of the shapes, edges and corners included.
TEST_F(ContactsTest, TriggersTellOverlapFromNearnessForEveryPairOfSimpleShapes) {
    // Capsules are 2 m long including their caps, with a radius of 0.5, so an end lies 1 m from
    // the centre and a side 0.5 m. Against a sphere on its cap a capsule therefore touches at 1.5
    // m, and two capsules side by side or crossed touch at 1 m.
    enum Kind { BOX, SPHERE, CAPSULE_Y, CAPSULE_X };
    struct Shape {
        Kind kind;
        Vector3 at, euler;
    };
    // A trigger box is 2 m wide, so a sphere meets its face at 1 + 0.5 = 1.5. At the edge, 1.3 on
    // both axes is 0.3 * sqrt(2) = 0.42 m away, within the radius, and 1.4 is 0.57 m away, beyond
    // it. Turned by 45 degrees the box reaches out to 1.41, so the limit is 1.91. The mover's 1 m
    // box, turned likewise, reaches 0.71, so its corner touches at 1.71.
    const struct Case {
        const char* what;
        Shape trigger, mover;
        bool overlaps;
    } cases[] = {
        {"sphere at a face", {BOX, {}, {}}, {SPHERE, {1.49f, 0, 0}, {}}, true},
        {"sphere off a face", {BOX, {}, {}}, {SPHERE, {1.51f, 0, 0}, {}}, false},
        {"sphere at an edge", {BOX, {}, {}}, {SPHERE, {1.3f, 1.3f, 0}, {}}, true},
        {"sphere off an edge", {BOX, {}, {}}, {SPHERE, {1.4f, 1.4f, 0}, {}}, false},
        {"sphere at a turned box's edge", {BOX, {}, {0, 45, 0}}, {SPHERE, {1.9f, 0, 0}, {}}, true},
        {"sphere off a turned box's edge", {BOX, {}, {0, 45, 0}}, {SPHERE, {1.93f, 0, 0}, {}}, false},
        {"capsule end over a box", {BOX, {}, {}}, {CAPSULE_X, {1.99f, 0, 0}, {}}, true},
        {"capsule end clear of a box", {BOX, {}, {}}, {CAPSULE_X, {2.01f, 0, 0}, {}}, false},
        {"capsule side on a box", {BOX, {}, {}}, {CAPSULE_X, {0, 1.49f, 0}, {}}, true},
        {"capsule side above a box", {BOX, {}, {}}, {CAPSULE_X, {0, 1.51f, 0}, {}}, false},
        {"box corner into a box", {BOX, {}, {}}, {BOX, {1.69f, 0, 0}, {0, 0, 45}}, true},
        {"box corner short of a box", {BOX, {}, {}}, {BOX, {1.72f, 0, 0}, {0, 0, 45}}, false},
        {"sphere on a capsule's cap", {CAPSULE_Y, {}, {}}, {SPHERE, {0, 1.49f, 0}, {}}, true},
        {"sphere over a capsule's cap", {CAPSULE_Y, {}, {}}, {SPHERE, {0, 1.51f, 0}, {}}, false},
        {"capsules side by side, touching", {CAPSULE_Y, {}, {}}, {CAPSULE_Y, {0.99f, 0.5f, 0}, {}}, true},
        {"capsules side by side, apart", {CAPSULE_Y, {}, {}}, {CAPSULE_Y, {1.01f, 0.5f, 0}, {}}, false},
        {"crossed capsules", {CAPSULE_Y, {}, {}}, {CAPSULE_X, {0, 0, 0.99f}, {}}, true},
        {"crossed capsules apart", {CAPSULE_Y, {}, {}}, {CAPSULE_X, {0, 0, 1.01f}, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        auto make = [&w](const Shape& s, const char* name) -> Collider* {
            GameObject* go = w.CreateObject(name);
            go->transform().SetPosition(s.at);
            go->transform().SetEulerAngles(s.euler);
            if (s.kind == BOX) return go->AddComponent<BoxCollider>();       // 1 m a side unless resized
            if (s.kind == SPHERE) return go->AddComponent<SphereCollider>(); // radius 0.5
            auto* capsule = go->AddComponent<CapsuleCollider>();             // radius 0.5, 2 m long
            capsule->direction = s.kind == CAPSULE_X ? CapsuleCollider::X : CapsuleCollider::Y;
            return capsule;
        };
        Collider* zone = make(c.trigger, "Zone");
        zone->isTrigger = true;
        // Only the trigger's box grows; a box used as the mover keeps its 1 m sides, and the
        // distances in the table count on both.
        if (auto* box = dynamic_cast<BoxCollider*>(zone)) box->size = {2, 2, 2};
        Recorder* log = zone->gameObject().AddComponent<Recorder>();
        Collider* mover = make(c.mover, "Mover");
        auto* body = mover->gameObject().AddComponent<Rigidbody>();
        // Kinematic, so that no gravity or push shifts the mover: many of the cases are only 0.01
        // m from the limit.
        body->isKinematic = true;
        w.Step(0.04);
        EXPECT_EQ(log->Count("TriggerEnter Mover"), c.overlaps ? 1 : 0);
    }
}

// A hazard's area becomes a wall once the round starts.
TEST_F(ContactsTest, ATriggerMadeSolidAtRunTimeStopsWhatFlewThroughIt) {
    BoxCollider* pane = Box("Pane", {0, -0.5f, 0}, {10, 1, 10});
    pane->isTrigger = true;
    SphereCollider* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    Body(ball);
    Recorder* ballLog = Record(ball);
    // 1.2 s of free fall is about 7 m, so the ball ends up far below the pane, whose top is at 0.
    Steps(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_EQ(ballLog->Count("TriggerEnter Pane"), 1);

    pane->isTrigger = false;
    ball->transform().SetPosition({0, 3, 0});
    // The fall left the ball moving at more than 11 m/s; without this reset it would start again
    // from the top with that speed.
    ball->GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // Counts the solid contact, which is logged apart from the TriggerEnter of the first fall.
    EXPECT_EQ(ballLog->Count("Enter Pane"), 1);
}

// A player who dies moves to a layer that the hazards and the seekers' rays leave out.
TEST_F(ContactsTest, ALayerChangedOnDeathTakesEffectForTriggersAndRays) {
    const int alive = world.layers.Define("Player");
    const int dead = world.layers.Define("Dead");
    physics.IgnoreLayerCollision(dead, alive);
    BoxCollider* hazard = Box("Hazard", {0, 1, 0}, {4, 2, 4});
    hazard->isTrigger = true;
    hazard->gameObject().SetLayer(alive);
    Recorder* hazardLog = Record(hazard);
    SphereCollider* player = Sphere("Player", {0, 1, 0}, 0.5f);
    player->gameObject().SetLayer(alive);
    Body(player)->isKinematic = true;
    Steps(3);
    // Three steps give one enter and then two stays.
    ASSERT_EQ(hazardLog->Count("TriggerStay Player"), 2);
    // A ray mask has one bit for each layer, so this one sees the living players' layer alone.
    const std::uint32_t seen = 1u << alive;
    // The hazard is on the same layer and in the way of the ray, so triggers are left out and the
    // hit has to be the player.
    ASSERT_TRUE(physics.Raycast({0, 1, -10}, Vector3::Forward(), 20, seen, QueryTriggerInteraction::Ignore));

    player->gameObject().SetLayer(dead);
    // No step is run after the layer changes: a ray must see the new layer at once, while the
    // trigger's exit comes with the steps below.
    EXPECT_FALSE(physics.Raycast({0, 1, -10}, Vector3::Forward(), 20, seen, QueryTriggerInteraction::Ignore));
    hazardLog->events.clear();
    Steps(5);
    EXPECT_EQ(hazardLog->Count("TriggerStay Player"), 0);
    EXPECT_EQ(hazardLog->Count("TriggerExit Player"), 1); // still active: the pair ends with an exit
}

} // namespace
} // namespace physics_test
