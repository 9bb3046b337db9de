/*
 * Switches a face between its ready-made pictures by comparing child names, so an empty or
 * unmatched name leaves the face blank.
 */
#include "minigames/plate_jumping/picture_face.h"

#include "engine/scene/game_object.h"

namespace tenfold {

void PictureFace::Show(const std::string& picture) {
    shown_ = picture;
    engine::Transform& face = transform();
    for (std::size_t i = 0; i < face.childCount(); ++i) {
        engine::GameObject& child = face.GetChild(i)->gameObject();
        child.SetActive(child.name() == picture);
    }
}

} // namespace tenfold
