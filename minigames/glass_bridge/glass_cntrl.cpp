/*
 * Runs the bridge's rules: it has the rows spawned, draws the safe column of each row, shows that
 * path and opens the way for jumps. The ready event starts an opening wait, the row-by-row show
 * and a delayed call that allows jumping, all running side by side. The booster event adds one
 * showing of the whole path, which waits for the row-by-row show to end. Ordinary and final rows
 * are kept in two lists but numbered as one.
 */
#include "minigames/glass_bridge/glass_cntrl.h"

#include "boosters/booster_name.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "framework/observer.h"
#include "minigames/glass_bridge/glass_rules.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"

namespace tenfold {

void glassCntrl::Awake() {
    if (auto* builder = glassController.Get())
        builder->SpawnGlass(glassBoxes, glassFinals);
    else
        engine::Log::Warning("glassCntrl: no bridge builder; the bridge stays empty");
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &glassCntrl::OnBooster);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &glassCntrl::StartGame);
}

// Mirrors Awake: both subscriptions hold this object, so both must go before it does.
void glassCntrl::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &glassCntrl::OnBooster);
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &glassCntrl::StartGame);
}

int glassCntrl::RowCount() const {
    return static_cast<int>(glassBoxes.size() + glassFinals.size());
}

// Final rows follow the ordinary ones: with 4 ordinary and 2 final rows, index 4 is the first
// final row and 6 gives null.
const GlassBox* glassCntrl::Row(int index) const {
    const int ordinary = static_cast<int>(glassBoxes.size());
    if (index < 0) return nullptr;
    if (index < ordinary) return &glassBoxes[static_cast<std::size_t>(index)];
    if (index - ordinary < static_cast<int>(glassFinals.size()))
        return &glassFinals[static_cast<std::size_t>(index - ordinary)];
    return nullptr;
}

// Gives -1 until the path is drawn and for a row outside it; SafePanel turns that into null.
int glassCntrl::SafeColumn(int index) const {
    if (index < 0 || index >= static_cast<int>(listResultGlassBox.size())) return -1;
    return listResultGlassBox[static_cast<std::size_t>(index)];
}

void glassCntrl::StartGame(const std::any&) {
    if (readied_) return; // the path is drawn once per level
    readied_ = true;
    StartSequence(OpeningWait());
    // Must come before showPath, which reads the drawn columns to find its panels.
    GetResult();
    StartSequence(showPath());
    Invoke("jump", JUMP_ALLOWED_AFTER, [this] { jump(); });
}

void glassCntrl::jump() {
    startGame = true;
}

void glassCntrl::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster || *booster != BoosterName::SHOWPATH) return;
    // Before jumping is allowed the request is only noted, and OpeningWait picks it up when its
    // wait ends.
    if (startGame)
        StartWholePath();
    else
        boostShowPath = true;
}

void glassCntrl::GetResult() {
    listResultGlassBox = DrawSafeChain(world().random, RowCount(), Prefs::SAVELEVELGLASS());
    finalResult = listResultGlassBox.empty() ? 0 : listResultGlassBox.back();
}

engine::Transform* glassCntrl::SafePanel(int row) const {
    const GlassBox* box = Row(row);
    const int column = SafeColumn(row);
    if (!box || column < 0 || column >= static_cast<int>(box->glass.size())) return nullptr;
    engine::GameObject* panel = box->glass[static_cast<std::size_t>(column)].Get();
    return panel ? &panel->transform() : nullptr;
}

// Recolours the panel's shards, not the panel itself; a null panel or material is ignored, so
// callers can pass SafePanel's result unchecked.
void glassCntrl::Paint(engine::Transform* panel, const std::shared_ptr<engine::visual::Material>& material) {
    if (!panel || !material) return;
    for (engine::Transform* shard : panel->children())
        if (auto* look = shard->gameObject().GetComponent<engine::visual::MeshRenderer>())
            look->SetSharedMaterial(material);
}

engine::Sequence glassCntrl::showPath() {
    showPathComplete = false;
    const int level = Prefs::SAVELEVELGLASS();
    for (int row = 0; row < RowCount(); ++row) {
        engine::Transform* panel = SafePanel(row);
        // The row templates tag every panel "break", so this retag is what marks the safe one, and
        // the jumper's goal on a final row.
        if (panel)
            panel->gameObject().SetTag(IsFinalRow(row) ? PreConsts::TAG_FINAL : PreConsts::TAG_UNTAGGED);
        Paint(panel, materialGreen);
        waitingTime = ShowSeconds(level, dificultLevel);
        co_await engine::WaitForSeconds(waitingTime);
        // Looks the panel up again, since it may have gone during the wait.
        Paint(SafePanel(row), materialDefault);
    }
    showPathComplete = true;
}

engine::Sequence glassCntrl::OpeningWait() {
    co_await engine::WaitForSeconds(OPENING_WAIT);
    // With the driver off, the main camera stays in the rig and travels with the jumper.
    if (auto* brain = cameraBrain.Get()) brain->SetEnabled(false);
    if (boostShowPath) StartWholePath();
}

void glassCntrl::StartWholePath() {
    // A second switch-on (a late reward, or both ways at once) lights nothing more.
    if (wholePathTaken_) return;
    wholePathTaken_ = true;
    StartSequence(ShowWholePath());
}

// Waits frame by frame for showPath to finish; otherwise that show would turn rows back to the
// default look while the whole path is lit.
engine::Sequence glassCntrl::ShowWholePath() {
    while (!showPathComplete) co_await engine::NextFrame();
    for (int row = 0; row < RowCount(); ++row) {
        engine::Transform* panel = SafePanel(row);
        if (!panel) continue;
        panel->gameObject().SetTag(IsFinalRow(row) ? PreConsts::TAG_FINAL : PreConsts::TAG_UNTAGGED);
        Paint(panel, materialGreen);
    }
    co_await engine::WaitForSeconds(SHOW_PATH_SECONDS);
    // The panels lose their colour but keep their tags, so the path stays safe after it goes dark.
    for (int row = 0; row < RowCount(); ++row) Paint(SafePanel(row), materialDefault);
}

} // namespace tenfold
