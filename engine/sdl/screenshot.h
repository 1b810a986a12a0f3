// Frames drawn off screen into a surface: screenshots in headless runs, with no window and no
// X server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

struct Capture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // rows from the top, bytes R, G, B, A
    // The colour at a screen pixel, y up from the bottom as in world space; clear outside.
    Color At(int x, int y) const;
};

enum class OffscreenDrawer {
    Software,     // engine/sdl/software_renderer.h
    SdlRenderer,  // the window's renderer code over SDL's software renderer
};

// A render target in memory of a fixed size.
class Offscreen {
public:
    explicit Offscreen(int width, int height, OffscreenDrawer drawer = OffscreenDrawer::Software);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return _surface && (_drawer == OffscreenDrawer::Software || _renderer); }
    int width() const { return _width; }
    int height() const { return _height; }
    void Draw(const DrawList& list);
    Capture Read() const;
    // False, with an error line, when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int _width, _height;
    OffscreenDrawer _drawer;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

// False, with an error line, when the file cannot be written.
bool SavePng(const Capture& capture, const std::string& path);

// What the root canvases show now, at the screen's size.
Capture CaptureFrame();
bool SaveScreenshot(const std::string& path);

}  // namespace engine::sdl
