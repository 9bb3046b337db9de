#pragma once
// The doll at the far end of the field. "ReadyGame" starts the level: 4 s later the
// countdown begins and the light cycle runs without end, green (the doll faces away; the
// lamps light up one by one and the green gauge drains) and red (it turns to face the
// field; once it faces it the detection volume marks whatever moves and the guards shoot;
// every lamp glows red until the next green).
// Every green phase is shorter than the last, by difficultyLevel x the red-light level
// counter. "Booster" brings extra time or slows the doll down.
//
// Time running out before the player has won loses the level (the lose screen after 1 s).
#include <any>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/visual/material.h"
#include "engine/visual/renderer.h"
#include "fighters/camera_follow.h"
#include "minigames/red_light_green_light/map_controller.h"
#include "minigames/red_light_green_light/soldier.h"

namespace tenfold {

class BombRange;
class GamePlayUI;
class player;

class Detector final : public MapController {
public:
    engine::Weak<engine::GameObject> dollHead;         // local (0,180,0) faces away, (0,0,0) the field
    engine::Weak<engine::GameObject> boxCheckCollider; // the detection volume (BoxCheckMove)
    engine::Weak<engine::ui::Text> timerText;          // the level's countdown on the in-game screen
    int timer = 60;                                    // seconds left in the level
    float timeRandomRun = 5.0f;                        // base length of the next green phase, s
    float timeRandomHead = 0.5f;                       // base duration of the turn to the field, s
    float difficultyLevel = 0.2f;                      // seconds off each green phase per level
    float freezeCoefficient = 1.0f;                    // 1.5 once slowed down
    engine::Weak<engine::GameObject> guardParent;      // its direct children are the guards
    std::vector<engine::Weak<Soldier>> guards;         // from guardParent, in child order
    std::vector<engine::Weak<engine::visual::MeshRenderer>> meshLamp;
    // 0 off, 1 lit while green counts down, 2 every lamp while red
    std::vector<std::shared_ptr<engine::visual::Material>> materLamp;
    engine::Weak<engine::visual::SkinnedMeshRenderer> meshRenderer; // the doll's body
    engine::Weak<CameraFollow> cam;
    engine::Weak<BombRange> bombRange;
    engine::Weak<player> Player;
    float currentTime = 0.0f; // seconds into the current green phase
    float timeMid = 0.0f;     // seconds per lamp in the current green phase; 0 before the first

    // "ReadyGame".
    void StartMap1(const std::any& data);
    // "Booster": EXTRATIME and SLOWDOWN; anything else is ignored.
    void OnBooster(const std::any& data);
    void RotationHead();

    // Game seconds until the doll faces the field and the volume goes live; 0 while it is
    // live or not turning.
    double DetectionStartsIn() const;
    // The volume is live: it marks what moves.
    bool DetectionLive() const;
    // The countdown as shown: "01:15", "00:42", "00:07".
    static std::string TimerText(int seconds);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Sequence LevelSequence();
    engine::Sequence LightCycle();
    engine::Sequence GreenPhase();
    engine::Sequence RedPhase();
    engine::Sequence ShootAfterTurn();
    engine::Sequence Shooting();
    void TurnHead(engine::Vector3 localEuler, float seconds, bool toField);
    void SetDetection(bool objectActive, bool colliderEnabled);
    void LightLamps(float lit);
    void LampsRed();
    void SetGauge(bool red, float fill);
    GamePlayUI* GamePlay() const;
    int Level() const;

    engine::tween::Tween headTween_;
    double detectionAt_ = 0; // game time the turn to the field ends, while it runs
    bool turningToField_ = false;
    bool started_ = false;
    bool red_ = false; // from the red light's start to the next green
};

} // namespace tenfold
