#pragma once
// The bomb tag level as the game builds it, with its parts looked up and helpers to play it.
#include <string>
#include <vector>

#include "minigames/bomb_tag/bomb_controller.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_game_entity_manager.h"
#include "minigames/bomb_tag/bomb_game_manager.h"
#include "minigames/bomb_tag/bomb_game_ui.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::bombtag_test {

using test::FRAME;

struct BombTagWorld : test::LevelSceneWorld {
    BombGameManager* match = nullptr;
    BombGameEntityManager* entities = nullptr;
    BombGameEnemies* roster = nullptr;
    BombGameCharacter* player = nullptr;

    explicit BombTagWorld(int level = 1, std::uint64_t seed = 1)
        : LevelSceneWorld(Stages::bomb, level, seed) {
        match = BombGameManager::Existing();
        entities = world.FindObjectOfType<BombGameEntityManager>(true);
        roster = world.FindObjectOfType<BombGameEnemies>(true);
        player = world.FindObjectOfType<BombGameCharacter>(true);
    }

    // Taps play and waits out the countdown: the clock runs and the first bombs are dealt.
    void PlayToStart() {
        Play();
        ASSERT_TRUE(StepUntil([&] { return manager().startLevel; }, 6));
        world.Frame();
    }
    std::vector<BombGameEnemy*> Bots() const { return roster->Living(); }
    BombController& Holder(engine::Component& fighter) { return *fighter.GetComponent<BombController>(); }
    int Holders() {
        int n = player->IsHoldingBomb() ? 1 : 0;
        for (BombGameEnemy* bot : Bots()) n += bot->IsHoldingBomb();
        return n;
    }
    std::vector<BombGameEnemy*> FreeBots() {
        std::vector<BombGameEnemy*> out;
        for (BombGameEnemy* bot : Bots())
            if (!bot->IsHoldingBomb()) out.push_back(bot);
        return out;
    }
    BombGameUI& ui() { return *BombGameUI::Find(); }
    std::string Clock() { return ui().timeText->text(); }
    std::string FightersLeft() { return ui().enemyLeftText->text(); }
    // The fuse of `fighter` burns out now, as its bomb holder reports it.
    void Explode(engine::Component& fighter) {
        Observer::Instance().Notify(ObserverKey::ActiveBomb, &fighter.gameObject());
    }
    // Stands every bot still, so only what a test does moves bombs between them.
    void FreezeBots() {
        for (BombGameEnemy* bot : Bots()) bot->StopAction();
    }
    // Passes any bomb the player holds to a free bot as a touch would, so the player lives.
    void KeepPlayerSafe() {
        BombController& mine = Holder(*player);
        if (!mine.isHoldingBomb || !mine.CanTrade()) return;
        for (BombGameEnemy* bot : FreeBots())
            if (BombController::HandOver(mine, Holder(*bot))) return;
    }
};

} // namespace tenfold::bombtag_test
