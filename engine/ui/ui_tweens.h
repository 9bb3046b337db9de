#pragma once
// UI shortcuts over the tween library. Each tween's target is the element's object, so
// it dies with it and answers to KillTarget(object) and KillTweens(transform).
//   ui::Fade(*group, 0, 0.3f).OnComplete([this] { panel->SetActive(false); });
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

tween::Tween Fade(Graphic& graphic, float alpha, float seconds);
tween::Tween Fade(CanvasGroup& group, float alpha, float seconds);
tween::Tween Tint(Graphic& graphic, Color color, float seconds);
tween::Tween AnchorPosition(RectTransform& rect, Vector2 end, float seconds);
tween::Tween AnchorPositionX(RectTransform& rect, float end, float seconds);
tween::Tween AnchorPositionY(RectTransform& rect, float end, float seconds);
tween::Tween SizeDelta(RectTransform& rect, Vector2 end, float seconds);
tween::Tween FillAmount(Image& image, float end, float seconds);

} // namespace engine::ui
