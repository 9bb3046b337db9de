#pragma once
// The survival level as the game builds it, with its match, roster and player looked up, and
// a hand that arranges a fight: it stops the bots where they stand and moves them about.
#include "minigames/survival/ablities.h"
#include "minigames/survival/stone.h"
#include "minigames/survival/survival_entity_manager.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_game_item.h"
#include "minigames/survival/survival_game_item_manager.h"
#include "minigames/survival/survival_game_manager.h"
#include "minigames/survival/survival_game_ui.h"
#include "minigames/survival/weapon_pool.h"
#include "tests/fighters/arena_level_fixture.h"

namespace tenfold::survival_test {

using engine::Vector3;
using test::FRAME;

struct SurvivalWorld : test::ArenaLevelWorld<SurvivalGameManager, SurvivalGameCharacter> {
    SurvivalGameEnemies* roster = nullptr;

    explicit SurvivalWorld(int level = 1, std::uint64_t seed = 1)
        : ArenaLevelWorld(Stages::survival, level, seed) {
        roster = world.FindObjectOfType<SurvivalGameEnemies>(true);
    }
    // Play, then on to the end of the countdown: everybody moves.
    void PlayToFight() { PlayThroughCountdown(); }
    std::vector<SurvivalGameEnemy*> Bots() const { return roster->Living(); }
    SurvivalGameEnemy* Bot(std::size_t i) const { return Bots().at(i); }
    // Every bot stops where it is; they still take and give hits.
    void Freeze() {
        for (SurvivalGameEnemy* bot : Bots()) bot->StopAction();
    }
    void Place(SurvivalGameEnemy* bot, Vector3 at) { Warp(*bot, at); }
    // Every bot but the first `keep` far off in a corner, out of everybody's reach.
    void SendAway(std::size_t keep) {
        const std::vector<SurvivalGameEnemy*> bots = Bots();
        for (std::size_t i = keep; i < bots.size(); ++i)
            Place(bots[i], {-13.0f + 0.9f * static_cast<float>(i % 4), 0.05f,
                            -13.0f + 0.9f * static_cast<float>(i / 4)});
    }
    void PlacePlayer(Vector3 at, float yaw = 0) {
        auto* mover = player->GetComponent<engine::physics::CharacterController>();
        mover->SetEnabled(false);
        player->transform().SetPosition(at);
        player->transform().SetEulerAngles({0, yaw, 0});
        mover->SetEnabled(true);
    }
    // A weapon of `owner` launched from `from` along `direction`, as a throw makes it.
    Stone* Launch(bool axe, engine::GameObject* owner, Vector3 from, Vector3 direction) {
        WeaponPool* pool = WeaponPool::Instance(world);
        auto* hand = owner->GetComponentInChildren<ThrowStone>();
        const ObjectTemplateRef& templ =
            axe ? owner->GetComponentInChildren<ReleaseAxe>()->stoneTf : hand->stoneTf;
        auto* weapon = dynamic_cast<Stone*>(axe ? pool->SpawnAxe(templ) : pool->SpawnStone(templ));
        weapon->transform().SetPosition(from);
        weapon->owner = owner;
        weapon->SetTargetVector(direction.Normalized());
        return weapon;
    }
    int Flying() const { return static_cast<int>(world.FindObjectsOfType<Stone>().size()); }
    SurvivalGameUI* Panel() const { return SurvivalGameUI::Find(); }
};

} // namespace tenfold::survival_test
