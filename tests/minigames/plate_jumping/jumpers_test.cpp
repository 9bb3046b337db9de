/*
 * Puts one bot and the player on the plates and checks shoving, falling and dying. A shove comes
 * either from a jumper's trigger, which must be armed through canPush, or from calling BePushed
 * directly with the place it comes from and a strength. A pushed jumper has beingPushed set until
 * the shove ends; one with no plate under it gets falled, then isDead at a height of -15. The
 * tests set positions by hand and then step the world, since these states change only as frames
 * pass.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/box_collider.h"
#include "tests/minigames/plate_jumping/jumping_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using jumping_test::JumpingWorld;

// One bot left on the grid beside the player, the rest taken away, everybody in play.
struct Duel : JumpingWorld {
    // Not owned. The bot is destroyed some time after it dies, so a test that goes on past that
    // point must hold it through a Weak.
    JumpingGameEnemy* bot = nullptr;

    // The other bots are switched off rather than destroyed, which keeps them from shoving or
    // being shoved. The short step afterwards lets the remaining two settle before a test moves
    // them.
    explicit Duel(int level = 1) : JumpingWorld(level) {
        PlayToRounds();
        auto bots = Bots();
        bot = bots.front();
        for (std::size_t i = 1; i < bots.size(); ++i) bots[i]->gameObject().SetActive(false);
        world.Step(0.2);
    }
    // The controller is off while the transform changes, so the jumper is set down at the spot
    // directly and not moved there by its controller.
    void Place(engine::GameObject& go, Vector3 at) {
        auto* mover = go.GetComponent<engine::physics::CharacterController>();
        mover->SetEnabled(false);
        go.transform().SetPosition(at);
        mover->SetEnabled(true);
    }
    // Counts over the whole log and for whichever jumper played the clip, so callers ask for at
    // least one and not for an exact number.
    int Played(const std::string& clip) {
        int n = 0;
        for (auto& r : world.System<engine::audio::AudioSystem>().PlayedLog()) n += r.clip == clip;
        return n;
    }
};

TEST(JumpingGameEnemy, ABotThatShovesRestsUpToASecondAndCannotShoveUntilItEnds) {
    Duel w;
    JumpingGameTriggerAttack* reach = w.bot->jgTriggerAttack.Get();
    reach->SetCanPush(true);
    w.player->SetCharacterPosition({0, 0, 0});
    w.Place(w.bot->gameObject(), {0, 0, -3});
    w.bot->targetPosition = {0, 0, 6}; // straight through the player
    w.bot->GetNextPosition(nullptr);
    // Set again because GetNextPosition may choose a target of its own, and the run has to go
    // through the player at the origin.
    w.bot->targetPosition = {0, 0, 6};
    w.bot->targetDirection = {0, 0, 1};
    w.bot->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    ASSERT_TRUE(w.StepUntil([&] { return w.player->beingPushed; }, 1));
    const double shoved = w.now();
    EXPECT_TRUE(w.bot->restTime);
    EXPECT_FALSE(reach->canPush);
    ASSERT_TRUE(w.StepUntil([&] { return !w.bot->restTime; }, 1.1));
    // Two frames of slack, since both the shove and the end of the rest are noticed only at frame
    // steps.
    EXPECT_LE(w.now() - shoved, 1.0 + 2 * jumping_test::FRAME);
    // The end of the rest arms the trigger again, without any call from the test.
    EXPECT_TRUE(reach->canPush);
    // The shove carried the player away from the bot, and it landed on the plate.
    EXPECT_GT(w.player->transform().position().z, 1.0f);
    ASSERT_TRUE(w.StepUntil([&] { return !w.player->beingPushed; }, 2));
    EXPECT_FALSE(w.player->falled);
}

TEST(JumpingGameCharacter, TheSpeedBoosterRunsAtTwentyFourAndShovesTwiceAsHard) {
    Duel w;
    // How far one shove carries the bot, standing at the centre, from 1.6 m to its west.
    auto flight = [&](auto shove) {
        // Each flight starts from the same spot with the bot at rest, so the two distances differ
        // only by the strength of the shove.
        w.Place(w.bot->gameObject(), {0, 0, 0});
        w.bot->restTime = true; // it stands still but for the shove
        w.world.Step(0.3);
        const Vector3 before = w.bot->transform().position();
        shove();
        EXPECT_TRUE(w.StepUntil([&] { return w.bot->beingPushed; }, 0.2));
        // Waiting for the flag to rise and then to fall makes the distance cover the whole shove.
        EXPECT_TRUE(w.StepUntil([&] { return !w.bot->beingPushed; }, 2));
        return w.bot->transform().position().x - before.x;
    };
    // The measure to compare with: an ordinary shove of strength 1 from 1.6 to the west.
    const float byBot = flight([&] { w.bot->BePushed({-1.6f, 0, 0}, 1); });
    EXPECT_FLOAT_EQ(w.bot->speedCoefficient, 1);

    w.player->SetCharacterPosition({-9, 0, 0});
    w.Booster(BoosterName::SPEED);
    w.Joystick(1, 0);
    w.world.Step(0.25);
    // 24 m/s for 0.25 s is 6 m, which takes the player from -9 to -3.
    EXPECT_NEAR(w.player->transform().position().x, -3.0f, 0.3f) << "24 m/s";
    w.Joystick(0, 0);
    w.world.Frames(2);
    EXPECT_TRUE(w.player->jgTriggerAttack->canPush) << "letting go after running arms the shove";
    // No BePushed here: the player is set down facing the bot with an armed trigger, and the
    // trigger itself must find and shove it.
    const float byPlayer = flight([&] {
        w.player->SetCharacterPosition({-1.6f, 0, 0});
        w.player->transform().SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    });
    EXPECT_FLOAT_EQ(w.bot->speedCoefficient, 2);
    EXPECT_FALSE(w.player->jgTriggerAttack->canPush) << "one arming, one shove";
    EXPECT_GT(byBot, 0.5f);
    // A ratio, so the check holds whatever distance a plain shove happens to cover.
    EXPECT_NEAR(byPlayer / byBot, 2.0f, 0.3f);
}

TEST(JumpingGameEnemy, AShoveOverTheEdgeDropsTheBotWhichDiesAtMinusFifteenAndIsCountedOff) {
    Duel w;
    const std::string before = w.Label(jumping::ENEMY_LEFT_TEXT);
    w.bot->restTime = true;
    w.Place(w.bot->gameObject(), {10.5f, 0, 0}); // near the east edge of the 3 × 3 grid
    w.world.Step(0.1);
    ASSERT_FALSE(w.bot->falled);
    // The shove comes from x = 9, west of the bot at 10.5, and so drives it east over the edge.
    w.bot->BePushed({9, 0, 0}, 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.bot->falled; }, 1));
    EXPECT_TRUE(w.bot->GetComponent<engine::anim::Animator>()->IsInState("Fall"));
    EXPECT_GE(w.Played("fall2"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.bot->isDead; }, 4));
    EXPECT_LE(w.bot->transform().position().y, -15.0f);
    // Less than a metre past the limit, so death is noticed soon after the bot crosses -15.
    EXPECT_GT(w.bot->transform().position().y, -16.0f);
    EXPECT_EQ(std::stoi(w.Label(jumping::ENEMY_LEFT_TEXT)), std::stoi(before) - 1);
    for (auto& living : w.match->listEnemy) EXPECT_NE(living.Get(), w.bot);
    // Becomes empty when the bot is destroyed, which has to happen within 3.1 s of its death. The
    // raw pointer must not be used after that step.
    engine::Weak<JumpingGameEnemy> gone = w.bot;
    w.world.Step(3.1);
    EXPECT_FALSE(gone);
}

TEST(JumpingGameEnemy, ARestingBotFallsWhenItsPlateVanishes) {
    Duel w;
    w.bot->RunToAPlate(*w.plates); // rests on arrival until free running resumes
    ASSERT_TRUE(w.StepUntil([&] { return w.bot->restTime; }, 3));
    // Longer than the one second a shove's rest may last, so a bot still resting here is in the
    // other kind of rest.
    w.world.Step(1.5);
    ASSERT_TRUE(w.bot->restTime) << "an asking-phase rest waits for free running";
    // A resting bot does not run, but it must still notice that nothing holds it up.
    for (auto& plate : w.plates->plates) plate->gameObject().SetActive(false);
    ASSERT_TRUE(w.StepUntil([&] { return w.bot->isDead; }, 4));
    EXPECT_TRUE(w.bot->falled);
}

TEST(JumpingGameCharacter, APlayerOffThePlatesFallsAndDiesAtMinusFifteenAndTheLevelIsLost) {
    Duel w;
    // Beyond the plates in z, with no shove involved: standing over nothing is enough to fall.
    w.player->SetCharacterPosition({0, 0, 14});
    ASSERT_TRUE(w.StepUntil([&] { return w.player->falled; }, 0.5));
    EXPECT_TRUE(w.player->GetComponent<engine::anim::Animator>()->IsInState("Fall"));
    EXPECT_GE(w.Played("fall2"), 1);
    w.Joystick(0, -1); // the stick no longer steers
    ASSERT_TRUE(w.StepUntil([&] { return w.player->isDead; }, 3));
    // z stays at 14 through the whole fall although the stick is held, so only the height changes.
    EXPECT_NEAR(w.player->transform().position().z, 14, 0.01f);
    EXPECT_LE(w.player->transform().position().y, -15.0f);
    // Compared as a whole list, so a second GameOver notice would fail too.
    EXPECT_EQ(w.notices, std::vector<std::string>{"GameOver"});
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 3));
}

TEST(JumpingGameTriggerAttack, AColliderOnAJumperLayerWithoutAJumperIsNotShoved) {
    Duel w;
    w.player->SetCharacterPosition({-6, 0, -6});
    w.player->transform().SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    JumpingGameTriggerAttack* reach = w.player->jgTriggerAttack.Get();
    reach->SetCanPush(true);
    w.world.Step(0.1);
    engine::GameObject* post = w.world.CreateObject("Post");
    // The enemy layer gets the post past a check by layer alone; what it lacks is a jumper
    // component to push.
    post->SetLayer(w.world.layers.NameToLayer(jumping::LAYER_ENEMY));
    post->transform().SetPosition(reach->transform().position());
    post->AddComponent<engine::physics::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    // Time for the trigger to meet the post. A shove would use up the arming, so canPush tells
    // whether one took place.
    w.world.Step(0.2);
    EXPECT_TRUE(reach->canPush) << "no shove, so it stays armed";
}

} // namespace
} // namespace tenfold
