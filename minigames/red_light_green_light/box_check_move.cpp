/*
 * Marks moving runners for as long as they touch the doll's detection volume. OnTriggerStay sorts
 * contacts by tag and finds the runner on a parent, since the collider may sit on a child.
 */
#include "minigames/red_light_green_light/box_check_move.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"

namespace tenfold {

static void CatchRunner(player& runner) {
    // The contact repeats, so a runner already marked is passed over, as is one who has won.
    if (!runner.movingPlayer || runner.winGame || runner.diePlayer) return;
    runner.diePlayer = true;
    if (auto* marker = runner.indicator.Get()) marker->SetActive(false);
    if (auto* marker = runner.alert.Get()) marker->SetActive(true);
}

static void CatchBot(enemies& bot) {
    // The dieEnemy check keeps a bot that stays inside from entering DummyList again on the next
    // contact.
    if (!bot.movingEnemy || bot.winGame || bot.dieEnemy) return;
    bot.dieEnemy = true;
    if (auto* marker = bot.alert.Get()) marker->SetActive(true);
    Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager) return;
    std::erase_if(manager->enemiesList, [&](const auto& weak) { return weak == &bot; });
    manager->DummyList.emplace_back(&bot);
}

void BoxCheckMove::OnTriggerStay(engine::physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (body.CompareTag(PreConsts::TAG_PLAYER)) {
        if (auto* runner = body.GetComponentInParent<player>()) CatchRunner(*runner);
    } else if (body.CompareTag(PreConsts::TAG_ENEMY)) {
        if (auto* bot = body.GetComponentInParent<enemies>()) CatchBot(*bot);
    }
}

} // namespace tenfold
