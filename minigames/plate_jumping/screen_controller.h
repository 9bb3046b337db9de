#pragma once
// A floating screen with two propellers: it shows the round's target picture while the
// players are asked, and bobs between 0.5 below and 0.5 above where it stood before its
// first frame, `updownSpeed` units a second, one physics step at a time.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "minigames/plate_jumping/picture_face.h"

namespace tenfold {

class ScreenController final : public engine::Component {
public:
    engine::Weak<PictureFace> spriteRenderer;
    engine::Weak<engine::GameObject> spriteRendererParent; // the face, shown only while asking
    engine::Weak<engine::GameObject> leftPropeller;
    engine::Weak<engine::GameObject> rightPropeller;
    float rotationSpeed = 100.0f;
    float timeCounting = 0.0f; // seconds
    float updownSpeed = 1.0f;  // units per second
    float yOffSet = 0.0f;
    float direction = 1.0f;
    engine::Vector3 startPosition;

    void SetActiveScreen(bool active);
    void SetValue(const std::string& sprite);

protected:
    // The manager places the screens as it wakes; the start is taken after every creation.
    void Start() override;
    void FixedUpdate() override;
};

} // namespace tenfold
