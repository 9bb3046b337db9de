/*
 * Animates single properties of UI components. Each function names its property with a small
 * getter and setter and passes them to Run, which guards both with a weak handle and hands them to
 * tween::To. Values are written through the component's own setters.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Getter and setter through a weak handle: the tween may outlive the component.
template <class T, class C, class Get, class Set>
tween::Tween Run(C& component, Get get, Set set, T end, float seconds) {
    Weak<C> weak(&component);
    // The object is the tween's target, while the lambdas watch the component. If only the
    // component goes, the getter yields T{} and the setter does nothing.
    return tween::To<T>(
        component.world(), Weak<Object>(&component.gameObject()),
        [weak, get] { return weak ? get(*weak.Get()) : T{}; },
        [weak, set](T v) {
            if (weak) set(*weak.Get(), v);
        },
        end, seconds);
}

} // namespace

tween::Tween Fade(Graphic& g, float alpha, float seconds) {
    return Run<float>(
        g, [](Graphic& x) { return x.color().a; }, [](Graphic& x, float a) { x.SetAlpha(a); }, alpha,
        seconds);
}

// Group alphas multiply down the tree, so this fades everything below the group without touching
// the graphics' own colours.
tween::Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Run<float>(
        group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.SetAlpha(a); },
        alpha, seconds);
}

// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
tween::Tween Tint(Graphic& g, Color color, float seconds) {
    return Run<Color>(
        g, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.SetColor(c); }, color, seconds);
}

tween::Tween AnchorPosition(RectTransform& rect, Vector2 end, float seconds) {
    return Run<Vector2>(
        rect, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, Vector2 p) { x.SetAnchoredPosition(p); }, end, seconds);
}

// Reads y afresh at each write, so it can run beside AnchorPositionY: at (10, 40), a step to 25
// gives (25, 40).
tween::Tween AnchorPositionX(RectTransform& rect, float end, float seconds) {
    return Run<float>(
        rect, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) {
            x.SetAnchoredPosition({v, x.anchoredPosition().y});
        },
        end, seconds);
}

// The counterpart for y: at (10, 40), a step to 60 gives (10, 60), with x left to other tweens.
tween::Tween AnchorPositionY(RectTransform& rect, float end, float seconds) {
    return Run<float>(
        rect, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) {
            x.SetAnchoredPosition({x.anchoredPosition().x, v});
        },
        end, seconds);
}

// Sets both axes at each step, so two of these running on one element overwrite each other.
tween::Tween SizeDelta(RectTransform& rect, Vector2 end, float seconds) {
    return Run<Vector2>(
        rect, [](RectTransform& x) { return x.sizeDelta(); },
        [](RectTransform& x, Vector2 s) { x.SetSizeDelta(s); }, end, seconds);
}

tween::Tween FillAmount(Image& image, float end, float seconds) {
    return Run<float>(
        image, [](Image& x) { return x.fillAmount(); }, [](Image& x, float f) { x.SetFillAmount(f); }, end,
        seconds);
}

} // namespace engine::ui
