/*
 * Lays out the grid, deals pictures onto it and controls what the players see of them.
 * GeneratePlate has to come first, as the other methods work on the list it fills. In a round,
 * SetPlateValue deals the pictures and stores the target, ShowRandomPlates reveals some of them,
 * and ShowResult removes the plates that do not carry the target. ActiveAllPlate then brings the
 * removed plates back. Random choices draw from the world's generator.
 */
#include "minigames/plate_jumping/plates_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "minigames/plate_jumping/jumping_names.h"

namespace tenfold {

void PlatesManager::GeneratePlate(int width, int height) {
    engine::World& w = world();
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            // Centres the grid on the origin whether the count is odd or even: three columns at
            // 7.5 stand at -7.5, 0 and 7.5, four at -11.25, -3.75, 3.75 and 11.25.
            const engine::Vector3 at{
                (static_cast<float>(i) + 0.5f - static_cast<float>(width) / 2) * plateSize, 0,
                (static_cast<float>(j) + 0.5f - static_cast<float>(height) / 2) * plateSize};
            engine::GameObject* go = w.Instantiate(
                [this](engine::GameObject& plate) {
                    if (plateTemplate) plateTemplate(plate);
                },
                jumping::PLATE, at, engine::Quaternion::Identity(), &gameObject());
            Plate* plate = go->GetComponent<Plate>();
            // Covers an empty template, or one that adds no Plate, so the list gets an entry for
            // each cell and its indices keep matching the grid.
            if (!plate) plate = go->AddComponent<Plate>();
            plates.emplace_back(plate);
        }
    }
}

void PlatesManager::SetPlateValue(int numberTruePlate, int maxSamePlateResult, int result_,
                                  const std::vector<JumpingPicture>& listSprite) {
    result = result_;
    const int pictures = std::min(static_cast<int>(listSprite.size()), jumping::PICTURE_COUNT);
    // With a single picture that is also the target, the draw below would have nothing left to
    // pick and would loop forever.
    if (pictures < 2) {
        engine::Log::Warning("plate jumping: fewer than two pictures to put on the plates");
        return;
    }
    // A cap too small for the grid would never let the draw below finish.
    const int others = pictures - 1;
    // The second term is the plates divided by the non-target pictures, rounded up. For 25 plates
    // and 6 pictures it is 5, so a limit of 2, giving 3, is raised to 5; a limit of 5 gives 6 and
    // stands.
    const int cap = std::max(maxSamePlateResult + 1, (GetNumberPlate() + others - 1) / others);
    std::vector<int> given(static_cast<std::size_t>(pictures), 0);
    const std::vector<int> trueSet = GetRanDomPlateIndexList(numberTruePlate);
    engine::Random& random = world().random;
    for (auto& handle : plates) {
        int v = 0;
        do {
            // The upper bound is exclusive, as `v` indexes lists of `pictures` entries.
            v = random.Range(0, pictures);
        } while (v == result || given[static_cast<std::size_t>(v)] >= cap);
        ++given[static_cast<std::size_t>(v)];
        if (Plate* plate = handle.Get()) plate->SetValue(v, listSprite[static_cast<std::size_t>(v)].name);
    }
    // A target outside the list has no picture to place, so the plates keep what they were dealt.
    if (result < 0 || result >= pictures) return;
    // Written over the first deal, so the cap does not limit how many plates carry the target.
    for (int index : trueSet)
        if (Plate* plate = plates[static_cast<std::size_t>(index)].Get())
            plate->SetValue(result, listSprite[static_cast<std::size_t>(result)].name);
}

std::vector<int> PlatesManager::GetRanDomPlateIndexList(int numberPlate) {
    // Only the first nine plates are candidates; a grid smaller than that has fewer.
    std::vector<int> candidates(
        static_cast<std::size_t>(std::min(jumping::TARGET_CANDIDATES, GetNumberPlate())));
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<int> drawn;
    engine::Random& random = world().random;
    // Taking each drawn index out of the candidates keeps the result free of duplicates. When they
    // run out the list is simply shorter: a request for 12 yields 9 at most.
    while (static_cast<int>(drawn.size()) < numberPlate && !candidates.empty()) {
        const int k = random.Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[static_cast<std::size_t>(k)]);
        candidates.erase(candidates.begin() + k);
    }
    return drawn;
}

std::vector<Plate*> PlatesManager::GetRandomPlate(int number) {
    std::vector<int> candidates(plates.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<Plate*> drawn;
    engine::Random& random = world().random;
    for (int n = 0; n < number && !candidates.empty(); ++n) {
        const int k = random.Range(0, static_cast<int>(candidates.size()));
        // A plate that no longer exists still uses up its turn, so the result may hold fewer than
        // `number`.
        if (Plate* plate = plates[static_cast<std::size_t>(candidates[static_cast<std::size_t>(k)])].Get())
            drawn.push_back(plate);
        candidates.erase(candidates.begin() + k);
    }
    return drawn;
}

void PlatesManager::ShowRandomPlates(int numberPlates) {
    // Only switches pictures on; those left from an earlier flash stay visible until
    // SetActivePlateText(false).
    for (Plate* plate : GetRandomPlate(numberPlates)) plate->SetActiveText(true);
}

void PlatesManager::ShowResult() {
    for (auto& handle : plates)
        if (Plate* plate = handle.Get(); plate && plate->intValue != result)
            plate->gameObject().SetActive(false);
}

void PlatesManager::ActiveAllPlate() {
    for (auto& handle : plates)
        if (Plate* plate = handle.Get(); plate && !plate->gameObject().activeSelf())
            plate->gameObject().SetActive(true);
}

void PlatesManager::SetActivePlateText(bool active) {
    for (auto& handle : plates)
        if (Plate* plate = handle.Get()) plate->SetActiveText(active);
}

// Includes plates that ShowResult has deactivated, since only the handle is tested. Positions
// follow generation order, but a lost plate is skipped and shifts those after it.
std::vector<engine::Vector3> PlatesManager::GetTargetPositionList() const {
    std::vector<engine::Vector3> positions;
    for (auto& handle : plates)
        if (const Plate* plate = handle.Get()) positions.push_back(plate->transform().position());
    return positions;
}

} // namespace tenfold
