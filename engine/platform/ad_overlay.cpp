/*
 * Shows one full-screen ad at a time and draws the boxes of visible banners and MRECs. An ad is up
 * exactly while closed_ holds a callback: Present stores it and starts a timer, and either that
 * timer or a release on the close button ends in Finish, which empties it and reports the result.
 * The pointer methods and Draw rebuild the same close rectangle from the canvas size, with y
 * growing upwards.
 */
#include "engine/platform/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/flat_text.h"
#include "engine/services/ad_boxes.h"

namespace engine::platform {

using services::AdFormat;

namespace {

constexpr Color BACKDROP = Color::Hex(0x0E0B1A, 0.94f);
constexpr Color CARD = Color::Hex(0x2A2150);
constexpr Color ACCENT = Color::Hex(0xFFC93C);
constexpr Color CLOSE = Color::Hex(0xFF5A5F);
constexpr Color AD_BOX = Color::Hex(0xE8E6F0);
constexpr Color AD_TEXT = Color::Hex(0x4A4560);
constexpr Color AD_EDGE = Color::Hex(0x4A4560, 0.85f);

const char* Title(AdFormat f) {
    switch (f) {
    case AdFormat::Rewarded:
        return "Rewarded ad";
    case AdFormat::AppOpen:
        return "App-open ad";
    default:
        return "Interstitial ad";
    }
}

render::FlatQuad Box(float left, float bottom, float width, float height, Color color, float radius,
                     render::FlatShape shape = render::FlatShape::RoundRect) {
    render::FlatQuad q;
    q.frame.center = {left + width / 2, bottom + height / 2};
    q.frame.halfSize = {width / 2, height / 2};
    q.color = color;
    q.radius = radius;
    q.shape = shape;
    return q;
}

void Label(render::FlatDrawList& out, const render::TextMeasure& measure, const std::string& text, float size,
           Color color, bool bold, render::TextBox box) {
    render::AppendText(out.commands, {{text, color, size, bold}}, box,
                       {render::HorizontalAlign::Center, render::VerticalAlign::Middle, true, 1.0f}, measure);
}

} // namespace

void AdOverlay::Present(AdFormat format, const std::string&, std::function<void(bool)> closed) {
    // A second ad over a first closes the first as skipped.
    if (closed_) Finish(false);
    format_ = format;
    closed_ = std::move(closed);
    shownAt_ = clock_.unscaledTime();
    showSeconds_ = services_.config().ads.showSeconds;
    pressingClose_ = false;
    // Present and Finish both advance the ticket, so a timer left from an earlier ad no longer
    // matches. An ad with ticket 1 closed by hand moves it to 2, the next ad takes 3, and the
    // first ad's timer, still holding 1, does nothing.
    const std::uint64_t ticket = ++ticket_;
    // Fixed when the ad opens: formats other than rewarded report true, a rewarded one follows the
    // configured ending.
    earned_ =
        format != AdFormat::Rewarded || services_.config().ads.rewarded == services::RewardedEnd::Earned;
    services_.timers().After(showSeconds_, [this, ticket] {
        if (ticket == ticket_ && closed_) Finish(earned_);
    });
}

// Shown at 10 for 5 seconds, the ad has 3 left at 12; past 15 the clamp holds it at zero.
double AdOverlay::secondsLeft() const {
    if (!closed_) return 0;
    return std::max(0.0, shownAt_ + showSeconds_ - clock_.unscaledTime());
}

void AdOverlay::Finish(bool completed) {
    // The callback leaves closed_ before it runs, so it may call Present for another ad without
    // this method wiping the new state afterwards. The explicit null matters because a moved-from
    // std::function is in an unspecified state.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    ++ticket_;
    if (closed) closed(completed);
}

// On a 1080 by 1920 canvas this gives left 890, bottom 1710 and a side of 150.
void AdOverlay::CloseButton(Vector2 canvas, float rect[4]) {
    const float size = 150;
    rect[0] = canvas.x - size - 40;
    rect[1] = canvas.y - size - 60;
    rect[2] = size;
    rect[3] = size;
}

namespace {
bool Inside(const float r[4], Vector2 p) {
    return p.x >= r[0] && p.y >= r[1] && p.x <= r[0] + r[2] && p.y <= r[1] + r[3];
}
} // namespace

// The first box under the point takes the press, and every visible unit of its format gets the
// click. closed_ is not consulted, so a caller that wants a full-screen ad to come first has to
// ask PointerDown before this.
bool AdOverlay::TakesPress(Vector2 p, Vector2 canvas) {
    auto& ads = services_.ads();
    for (const auto& box : services::VisibleAdBoxes(ads, services_.device(), canvas)) {
        if (!box.Contains(p)) continue;
        for (const auto& id : ads.UnitIds(box.format))
            if (ads.Unit(box.format, id).visible) ads.Click(box.format, id);
        return true;
    }
    return false;
}

bool AdOverlay::PointerDown(Vector2 p, Vector2 canvas) {
    if (!closed_) return false;
    float r[4];
    CloseButton(canvas, r);
    pressingClose_ = Inside(r, p);
    return true;
}

bool AdOverlay::PointerUp(Vector2 p, Vector2 canvas) {
    if (!closed_) return false;
    float r[4];
    CloseButton(canvas, r);
    // Both ends must lie on the button: sliding off cancels, and so does starting elsewhere.
    // Closed with 2 of 5 seconds left, a rewarded ad reports false while an interstitial reports
    // true.
    const bool close = pressingClose_ && Inside(r, p);
    pressingClose_ = false;
    // Closed by the player: a rewarded ad pays only once its countdown has run out.
    if (close) Finish(format_ != AdFormat::Rewarded || (secondsLeft() <= 0 && earned_));
    return true;
}

void AdOverlay::Draw(render::FlatDrawList& out, render::TextRasterizer& rasterizer, float ppu) const {
    const Vector2 canvas{out.canvasWidth, out.canvasHeight};
    render::TextMeasure measure(rasterizer, ppu);
    for (const auto& box : services::VisibleAdBoxes(services_.ads(), services_.device(), canvas)) {
        const bool banner = box.format == AdFormat::Banner;
        // The edge box is 4 units larger on each side, so its corner radius is 12 + 4 to stay
        // parallel with the inner one.
        const float edge = banner ? 0 : 16, corner = banner ? 0 : 12;
        // A dark edge keeps the box apart from a light scene behind it.
        out.commands.emplace_back(
            Box(box.left - 4, box.bottom - 4, box.width + 8, box.height + 8, AD_EDGE, edge));
        const Color bg = box.background.a > 0 ? box.background : AD_BOX;
        out.commands.emplace_back(Box(box.left, box.bottom, box.width, box.height, bg, corner));
        Label(out, measure, banner ? "AD  banner" : "AD  mrec", box.height * (banner ? 0.36f : 0.12f),
              AD_TEXT, true, {box.left, box.bottom, box.width, box.height});
    }
    if (!closed_) return;

    out.commands.emplace_back(Box(0, 0, canvas.x, canvas.y, BACKDROP, 0));
    const float cardW = canvas.x * 0.8f, cardH = canvas.y * 0.42f;
    const float cardL = (canvas.x - cardW) / 2, cardB = (canvas.y - cardH) / 2;
    out.commands.emplace_back(Box(cardL, cardB, cardW, cardH, CARD, 48));
    Label(out, measure, Title(format_), 72, Color::White(), true,
          {cardL, cardB + cardH * 0.72f, cardW, cardH * 0.2f});

    const double left = secondsLeft();
    const float ring = 130;
    const Vector2 centre{canvas.x / 2, cardB + cardH * 0.42f};
    render::FlatQuad dial =
        Box(centre.x - ring, centre.y - ring, ring * 2, ring * 2, ACCENT, 0, render::FlatShape::Ring);
    dial.fill = render::FillMethod::Radial360;
    dial.fillOrigin = 2;
    // 2 seconds left of 5 fill 0.4 of the ring; the test avoids dividing by a zero duration.
    dial.fillAmount = showSeconds_ > 0 ? static_cast<float>(left / showSeconds_) : 0.0f;
    out.commands.emplace_back(dial);
    // Rounded up, so 2.1 seconds shows 3 and 0 appears only when the countdown is over.
    Label(out, measure, std::to_string(static_cast<int>(std::ceil(left))), 110, Color::White(), true,
          {centre.x - ring, centre.y - ring, ring * 2, ring * 2});
    std::string hint =
        format_ == AdFormat::Rewarded ? "Watch to the end for the reward" : "The game goes on after the ad";
    Label(out, measure, hint, 40, Color::Hex(0xC9C3E6), false,
          {cardL + 40, cardB + 30, cardW - 80, cardH * 0.16f});

    float close[4];
    CloseButton(canvas, close);
    Color closeColor = pressingClose_ ? Color::Hex(0xC8444A) : CLOSE;
    out.commands.emplace_back(
        Box(close[0], close[1], close[2], close[3], closeColor, 0, render::FlatShape::Disc));
    out.commands.emplace_back(Box(close[0] + close[2] * 0.2f, close[1] + close[3] * 0.2f, close[2] * 0.6f,
                                  close[3] * 0.6f, Color::White(), 0, render::FlatShape::Cross));
}

} // namespace engine::platform
