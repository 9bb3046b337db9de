/*
 * Builds the bridge once from the saved level: BridgeFor gives the width and the extra rows, and
 * SpawnGlass then hangs rays, lights and rows under their parents through one helper. Each row's
 * panels go into the caller's two lists, which are emptied first. The row count is raised before
 * the loop that uses it, so the order of those steps matters.
 */
#include "minigames/glass_bridge/glass_game_level_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "minigames/glass_bridge/glass_rules.h"
#include "shell/prefs.h"

namespace tenfold {

using engine::Vector3;

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

engine::GameObject* GlassGameLevelController::Make(const engine::Template& templ,
                                                   const engine::Weak<engine::GameObject>& parent,
                                                   const std::string& name, Vector3 local) {
    engine::GameObject* under = parent.Get();
    if (!under || !templ) return nullptr;
    engine::GameObject* go =
        world().Instantiate(templ, name, under->transform().position(), under->transform().rotation(), under);
    // The pose given at creation is only a start; these local values place the object relative to
    // its parent.
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalRotation(engine::Quaternion::Identity());
    return go;
}

void GlassGameLevelController::SpawnGlass(std::vector<GlassBox>& glass, std::vector<GlassBox>& final) {
    // A second run would add the extra rows to an already raised numberGlass and stand a second
    // bridge in the first.
    if (spawned_) {
        engine::Log::Warning("GlassGameLevelController: the bridge is already built");
        return;
    }
    spawned_ = true;
    glass.clear();
    final.clear();
    const BridgeShape shape = BridgeFor(Prefs::SAVELEVELGLASS(), numberGlass);
    numberGlassAdd = shape.rowsAdded;
    const bool triple = shape.columns == 3;
    if (triple) numberRay += 1;
    SetActive(cam2, !triple);
    SetActive(cam3, triple);
    numberGlass += numberGlassAdd;

    if (triple) {
        for (float x : {-1.38f, 1.38f, 4.14f}) Make(ray, rayParent, "Ray", {x, 0, -10.8f});
    } else {
        Make(ray, rayParent, "Ray", rayPosition);
        Make(ray, rayParent, "Ray", {2.76f, 0, -10.8f});
    }
    // With the default offset of -3.5, row 2 stands at local z -7.
    for (int i = 0; i < numberGlass; ++i) {
        const Vector3 at{0, 0, glassOffset * static_cast<float>(i)};
        Make(triple ? lightTriple : lightCouple, lightParent, "Light" + std::to_string(i), at);
        engine::GameObject* row =
            Make(triple ? tripleGlass : coupleGlass, glassParent, "Row" + std::to_string(i), at);
        auto* built = row ? row->GetComponent<CoupleGlass>() : nullptr;
        // A failed row is skipped, so the lists can hold fewer rows than numberGlass; if it is the
        // last one, `final` stays empty.
        if (!built) {
            engine::Log::Warning("GlassGameLevelController: a row template made no row");
            continue;
        }
        (i == numberGlass - 1 ? final : glass).push_back(built->glassBoxes);
    }
    if (auto* end = endTf.Get()) {
        Vector3 local = end->transform().localPosition();
        // Three added rows move the platform by 2 * -3.5 = -7 in local z.
        local.z += static_cast<float>(numberGlassAdd - 1) * glassOffset;
        end->transform().SetLocalPosition(local);
    }
}

} // namespace tenfold
