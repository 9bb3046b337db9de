/*
 * Drains SDL's queue into a flat list of window events and keeps the state needed to reduce them.
 * The mouse and the fingers share one pointer: each press is refused while the other source is
 * active, and moves and releases pass only from the source that pressed. Minimising and focus
 * changes go through Background, which reports only changes of the combined state.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace engine::platform {

// Building a std::string from a null pointer is undefined, hence the fallback to empty, which Poll
// treats as a key to drop.
std::string KeyName(int sdlKeycode) {
    const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    return name ? name : "";
}

Vector2 EventPump::ToDrawable(float x, float y) const {
    // Pointer events come in window units; the drawing is in drawable pixels.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.WindowSize(ww, wh);
    window_.DrawableSize(dw, dh);
    // Guards the division below. The coordinates are floats, so nothing is truncated: on a 720
    // wide window with 1440 drawable pixels, 100 becomes 200.
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * dw / ww, y * dh / wh};
}

void EventPump::Background(std::vector<WindowEvent>& out, bool minimized, bool unfocused) {
    minimized_ = minimized;
    unfocused_ = unfocused;
    // Either flag is enough. Minimising a window that then loses focus gives one Background event,
    // and Foreground follows only once both flags are clear.
    bool now = minimized_ || unfocused_;
    if (now == background_) return;
    background_ = now;
    out.push_back({now ? WindowEventKind::Background : WindowEventKind::Foreground, {}, {}});
}

std::vector<WindowEvent> EventPump::Poll() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({WindowEventKind::Quit, {}, {}});
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                out.push_back({WindowEventKind::Quit, {}, {}});
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Background(out, true, unfocused_);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                Background(out, false, unfocused_);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focusedOnce_ = true;
                Background(out, minimized_, false);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A window that never had focus (no window manager) is not in the background.
                if (focusedOnce_) Background(out, minimized_, true);
                break;
            default:
                break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Background(out, true, unfocused_);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // Clears both flags, so the return is reported without waiting for a focus event.
            Background(out, false, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as fingers too; their mouse copies would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_ >= 0)
                break;
            mouseHeld_ = true;
            out.push_back({WindowEventKind::PointerDown, ToDrawable(e.button.x, e.button.y), {}});
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is hover and is dropped.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
            out.push_back({WindowEventKind::PointerMove, ToDrawable(e.motion.x, e.motion.y), {}});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
                break;
            // A release gets here only if its press was taken, so a mouse PointerUp has its
            // PointerDown before it.
            mouseHeld_ = false;
            out.push_back({WindowEventKind::PointerUp, ToDrawable(e.button.x, e.button.y), {}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A second finger, or one landing during a mouse press, is ignored until it lifts:
                // its later events fail the id test below, and it does not inherit the pointer.
                if (finger_ >= 0 || mouseHeld_) break;
                finger_ = id;
            } else if (id != finger_) {
                break;
            }
            // Fingers skip ToDrawable: 0.5 across a 1440 pixel drawable gives 720 directly.
            int dw = 0, dh = 0;
            window_.DrawableSize(dw, dh);
            Vector2 p{e.tfinger.x * dw, e.tfinger.y * dh}; // fingers come normalised
            WindowEventKind kind = e.type == SDL_FINGERDOWN ? WindowEventKind::PointerDown
                                   : e.type == SDL_FINGERUP ? WindowEventKind::PointerUp
                                                            : WindowEventKind::PointerMove;
            // Freed so that the next finger down can drive the pointer.
            if (e.type == SDL_FINGERUP) finger_ = -1;
            out.push_back({kind, p, {}});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break; // a held key is one press
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) break;
            out.push_back({e.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp,
                           {},
                           std::move(name)});
            break;
        }
        default:
            break;
        }
    }
    return out;
}

} // namespace engine::platform
