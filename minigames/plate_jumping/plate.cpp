/*
 * Sets a plate's picture and visibility separately, so a new picture can be placed while its
 * container is hidden.
 */
#include "minigames/plate_jumping/plate.h"

#include "engine/scene/game_object.h"

namespace tenfold {

void Plate::SetValue(int value, const std::string& sprite) {
    intValue = value;
    if (auto* face = spriteRenderer.Get()) face->Show(sprite);
}

void Plate::SetActiveText(bool active) {
    if (auto* go = container.Get()) go->SetActive(active);
}

} // namespace tenfold
