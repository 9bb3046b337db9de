/*
 * Sends reusable coins from a start point, out in a fan, to a target. Both public calls bring
 * their start into canvas units and meet in Burst, which tops up the coins, converts start and
 * target to the coins' anchor space and launches them. A coin chains two tweens and then reports
 * back. The waiting action sits in pending_, and burst_ numbers the bursts, so a late report from
 * an overtaken burst is ignored.
 */
#include "shell/pop_coin_effect.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"

namespace tenfold {

using engine::Vector2;
using engine::ui::RectTransform;

static constexpr float BURST_RADIUS = 150.0f;

void PopCoinItem::Fly(Vector2 start, Vector2 burst, Vector2 target, std::function<void()> arrived) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        engine::Log::Warning("PopCoinItem: a coin needs a rectangle");
        // Arrival is reported even though nothing flew, so the burst's action is not lost.
        if (arrived) arrived();
        return;
    }
    // A coin reused in mid-flight still has its old tweens, which would pull against the new ones.
    engine::tween::Tweens(world()).KillTarget(&gameObject());
    gameObject().SetActive(true);
    rect->SetAnchoredPosition(start);
    engine::Weak<RectTransform> weak(rect);
    // The rectangle may be destroyed during the flight: reads then give zero and writes are
    // dropped.
    auto get = [weak] { return weak ? weak->anchoredPosition() : Vector2{}; };
    auto set = [weak](Vector2 v) {
        if (weak) weak->SetAnchoredPosition(v);
    };
    engine::World& w = world();
    engine::Weak<engine::GameObject> self(&gameObject());
    engine::tween::To<Vector2>(w, self, get, set, burst, 0.5f)
        .SetEase(engine::tween::Ease::OutExpo)
        .OnComplete([&w, self, get, set, target, arrived] {
            engine::tween::To<Vector2>(w, self, get, set, target, 1.0f)
                .SetEase(engine::tween::Ease::OutCubic)
                .OnComplete([self, arrived] {
                    if (auto* go = self.Get()) go->SetActive(false);
                    if (arrived) arrived();
                });
        });
}

void PopCoinEffect::PlayPopCoinEffect(Vector2 startPixels, std::function<void()> action) {
    auto* rect = GetComponent<RectTransform>();
    engine::ui::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    Burst(canvas ? canvas->ScreenToCanvas(startPixels) : startPixels, std::move(action));
}

void PopCoinEffect::PlayPopCoinEffect(const RectTransform& start, std::function<void()> action) {
    Burst(start.CanvasCenter(), std::move(action));
}

Vector2 PopCoinEffect::ToAnchored(Vector2 canvasPoint) const {
    // Coins are anchored at this element's bottom-left corner.
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return canvasPoint;
    const Vector2 local = rect->CanvasToLocal(canvasPoint).value_or(Vector2{});
    const Vector2 size = rect->size(), pivot = rect->pivot();
    // Moves the origin from the pivot to the corner: in a 200 by 100 element with a centred pivot,
    // local (0, 0) becomes (100, 50).
    return {local.x + size.x * pivot.x, local.y + size.y * pivot.y};
}

bool PopCoinEffect::MakeCoins() {
    // Dead entries go first, so that on success the first numberCoin entries are live and Burst
    // can use them without a null check.
    std::erase_if(listPopCoinEffect, [](const engine::Weak<PopCoinItem>& c) { return !c; });
    while (static_cast<int>(listPopCoinEffect.size()) < numberCoin) {
        WARN_RETURN_VALUE_IF(!popCoinTemplate || !popCoinTemplate->build, false,
                             "PopCoinEffect: no coin template");
        engine::GameObject* go =
            world().Instantiate(popCoinTemplate->build, popCoinTemplate->name, {}, {}, &gameObject());
        auto* coin = go->GetComponent<PopCoinItem>();
        auto* rect = go->GetComponent<RectTransform>();
        if (!coin || !rect) {
            engine::Log::Warning("PopCoinEffect: the coin template lacks a PopCoinItem or a rectangle");
            world().Destroy(go);
            return false;
        }
        rect->SetAnchors({0, 0}, {0, 0});
        go->SetActive(false);
        listPopCoinEffect.emplace_back(coin);
    }
    return true;
}

void PopCoinEffect::Burst(Vector2 startCanvas, std::function<void()> action) {
    // A burst that takes over the coins of one still flying finishes that one first: every
    // burst's action runs exactly once.
    if (auto earlier = std::exchange(pending_, nullptr)) earlier();
    const int burst = ++burst_;
    // With no coins or no target the action still runs, at once, so the caller is not left
    // waiting.
    if (numberCoin <= 0 || !MakeCoins() || !target) {
        if (numberCoin > 0 && !target) engine::Log::Warning("PopCoinEffect: no target to fly to");
        if (action) action();
        return;
    }
    pending_ = std::move(action);
    const Vector2 start = ToAnchored(startCanvas);
    const Vector2 end = ToAnchored(target->CanvasCenter());
    engine::Weak<PopCoinEffect> self(this);
    for (int i = 0; i < numberCoin; ++i) {
        // The fan's angles are 60 radians apart, not degrees: the coins have always scattered so.
        const float angle = 60.0f * static_cast<float>(i);
        // Coin 0 has angle 0 and goes to start plus (0, 150); coin 1, at 60 radians, goes to about
        // start plus (46, -143).
        const Vector2 out = start + Vector2{-std::sin(angle), std::cos(angle)} * BURST_RADIUS;
        // The coins share the same timing, so the last in the list stands for them all.
        const bool last = i == numberCoin - 1;
        PopCoinItem* coin = listPopCoinEffect[static_cast<std::size_t>(i)].Get();
        coin->Fly(start, out, end, [self, burst, last] {
            PopCoinEffect* effect = self.Get();
            if (!last || !effect || effect->burst_ != burst) return;
            // Emptied before the call, so an action that starts another burst is not run again by
            // it.
            if (auto done = std::exchange(effect->pending_, nullptr)) done();
        });
    }
}

} // namespace tenfold
