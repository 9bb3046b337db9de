/*
 * Builds what ends a duel, and the manager that runs it: one timeline for a win, one for a loss,
 * and the confetti above the player. BuildClosing takes the character, soldier, ground and camera
 * from c.built and dereferences both throwers, so the steps that fill those fields must have run
 * before it.
 */
#include "engine/anim/timeline.h"
#include "engine/scene/world.h"
#include "minigames/paper_flipping/paper_build.h"
#include "minigames/paper_flipping/paper_game_entity.h"
#include "minigames/paper_flipping/paper_game_manager.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"
#include "shell/pop_effect.h"

namespace tenfold::paper {

using engine::Color;

static constexpr float CLOSING_SECONDS = 1.5f;
// The fall begins 0.3 s in, which leaves 1.2 s of the 1.5 s closing before the result signal.
static constexpr float DEATH_AT = 0.3f;

// The closing scene of a decided duel: the loser falls, then the manager shows the result.
static engine::anim::Timeline* Closing(BuildContext& c, const char* name, engine::GameObject* manager,
                                       PaperGameEntity* loser, const char* result) {
    engine::GameObject* go = c.world.CreateObject(name, manager);
    auto* timeline = go->AddComponent<engine::anim::Timeline>();
    timeline->duration = CLOSING_SECONDS;
    timeline->receiver = manager;
    // Sent to the loser's own object, where PaperGameEntity registers this signal. The result
    // below names no target and is meant for the receiver, the manager.
    timeline->AddSignal(DEATH_AT, SIGNAL_DEAD_EFFECT, {}, &loser->gameObject());
    timeline->AddSignal(CLOSING_SECONDS, result);
    return timeline;
}

static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float yaw, bool directional) {
    auto* burst = Sparks(parent, name, {}, color, directional ? 40 : 60, directional ? 7.0f : 5.0f);
    // A pitch of -90 is the same turn as FACE_UP's 270, so local z points straight up; -60 leaves
    // it 30 degrees off the vertical, and the yaw then decides to which side it leans.
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, yaw, 0});
    burst->coneAngle = directional ? 20 : 70;
    burst->gravityModifier = 0.4f;
    burst->startLifetime = 1.6f;
    return burst;
}

static PopEffect* Celebration(BuildContext& c, engine::GameObject* over) {
    engine::GameObject* go = c.world.CreateObject("popEffect", over);
    go->transform().SetLocalPosition({0, 2.2f, 0});
    auto* pop = go->AddComponent<PopEffect>();
    pop->confettiDirectional1 = Confetti(go, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    pop->confettiDirectional2 = Confetti(go, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    pop->confettiBlast1 = Confetti(go, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    pop->confettiBlast2 = Confetti(go, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    return pop;
}

void BuildClosing(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("PaperGameManager");
    auto* manager = go->AddComponent<PaperGameManager>();
    manager->character = c.built.character;
    manager->soldier = c.built.soldier;
    manager->paperTarget = c.built.ground;
    manager->cameraFollow = c.built.camera;
    manager->popEffect = Celebration(c, &c.built.character->gameObject());
    // The timeline is named for the player's result, so the soldier is the loser in the win and
    // the character in the loss.
    manager->winTimeLine = Closing(c, "winTimeLine", go, c.built.soldier, SIGNAL_WIN);
    manager->loseTimeLine = Closing(c, "loseTimeLine", go, c.built.character, SIGNAL_LOSE);
    c.built.manager = manager;
}

} // namespace tenfold::paper
