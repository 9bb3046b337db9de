#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context (the profile phones have), a
// depth and a stencil buffer, resizable. Every SDL video call stays behind this class and
// the event pump.
#include <memory>
#include <string>

#include "engine/render/gl.h"

struct SDL_Window;

namespace engine::platform {

struct WindowOptions {
    int width = 720;
    int height = 1280;
    std::string title = "Window";
    bool resizable = true;
    // Frames are paced by the loop, not the display; vsync would pace twice.
    bool vsync = false;
};

class Window {
public:
    // None, with SDL's reason in `error`, when no video driver or no ES 3 context exists.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    render::Gl::ProcLoader procLoader() const;
    // Size of the back buffer in pixels (it differs from the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    // Window size in the units pointer events use.
    void WindowSize(int& width, int& height) const;
    void Swap();
    const std::string& videoDriver() const { return driver_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string driver_;
};

} // namespace engine::platform
