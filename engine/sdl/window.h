// The desktop window: shows the canvas letterboxed at its aspect, turns with the screen's
// orientation, feeds mouse, touch and keys to the input layer, and runs the frame loop on the
// real clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/software_renderer.h"
#include "engine/ui/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class Runtime;
}

namespace engine::sdl {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

// The largest rectangle of the canvas's aspect that fits the drawable area, centred.
Viewport Letterbox(int drawableWidth, int drawableHeight, bool portrait);
// A point in the drawable area's pixels (y down) to screen pixels (y up from the viewport's
// bottom-left).
Vec2 DrawableToScreen(const Viewport& viewport, Vec2 drawablePoint);
// Where a window of width x height goes on a display whose usable area is usable: shrunk at its
// aspect until it fits, centred on centre, then moved until it lies wholly inside the area.
Viewport PlaceOnDisplay(const Viewport& usable, int width, int height, Vec2 centre);

// What draws the window's frames. Where SDL would pick its own software renderer (no GPU, or a
// GL that rasterises on the processor), ours draws into the window's pixels instead.
enum class FrameDrawer {
    Chosen,      // as the machine and SDL_RENDER_DRIVER say
    Rasterizer,  // ours (engine/sdl/software_renderer.h), whatever the machine
};

class Window {
public:
    // None, with the reason in *error, when no window can be opened (no display).
    static std::unique_ptr<Window> Open(std::string* error,
                                        FrameDrawer drawer = FrameDrawer::Chosen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows a window of one colour at once, before the first scene can draw.
    void ShowColor(Color color);
    // Runs frames until the application quits (closing the window quits) or, when given, this
    // many seconds of real time pass.
    void Run(Runtime& runtime, std::optional<double> seconds);
    // Writes the frame as the window shows it (the screen area only) as a PNG.
    bool SaveScreenshot(const std::string& path);
    // The frame as the window shows it (the screen area only); false when it cannot be read.
    bool CaptureShown(Capture& out);

    // The window's size in its own coordinates, and where the screen lies in its pixels.
    Vec2 size() const;
    // Where the window lies on the display, and its size.
    Viewport placement() const;
    const Viewport& viewport() const { return _viewport; }

private:
    Window() = default;
    void Turn(bool landscape);
    // Sizes and moves the window so that all of it, frame included, lies on its display.
    void Place(int width, int height, Vec2 centre);
    void UpdateViewport();
    void Handle(const SDL_Event& e);
    Vec2 ToScreen(float windowX, float windowY) const;
    // Draws and presents the frame; false, drawing nothing, when it shows what is on screen.
    bool DrawFrame();
    // The kept frame that changed areas are drawn into; false when it is new (or missing) and
    // must be drawn whole.
    bool EnsureFrameTexture();
    // The drawable area's size in pixels.
    void DrawableSize(int* width, int* height) const;
    // Our rasteriser's frame: drawn into the kept pixels, then the area copied to the window.
    // head: the quads before it are as the last frame drew them.
    // sameCount: as many quads as the last frame drew, all but those in _changed as it drew
    // them.
    bool DrawRasterized(bool full, bool sameCount, const std::vector<Viewport>& areas, size_t head);
    // The changed areas of a frame with as many quads as the last, over the base.
    void DrawChanged(const PixelTarget& kept, const std::vector<Viewport>& areas, size_t head);
    bool ShowRasterized(std::span<const Viewport> areas);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
    DrawList _list;
    Viewport _viewport;
    bool _landscape = false;
    bool _mouseDown = false;
    long long _finger = -1;  // the touch that drives the pointer
    int _screenSaverOff = -1;
    bool _ownsVideo = false;
    bool _vsync = false;
    int _refreshRate = 60;
    std::uint64_t _lastEventTick = 0;  // when the last event came in
    // What is on screen, to skip frames that would show it again.
    std::vector<DrawQuad> _drawn;
    std::vector<std::uint64_t> _drawnVersions;
    std::vector<Rect> _drawnClips;
    Viewport _drawnViewport;
    bool _redraw = true;
    bool _firstFrameShown = false;
    SDL_Texture* _frameTexture = nullptr;
    int _frameWidth = 0, _frameHeight = 0;
    bool _noFrameTexture = false;
    // Drawing with our rasteriser: no SDL renderer; the kept frame is our own pixels.
    bool _rasterized = false;
    std::vector<std::uint32_t> _kept;
    int _keptWidth = 0, _keptHeight = 0;
    bool _surfaceFailed = false;
    // The quads at the bottom of the list that stay still (the felt, the table) drawn once: a
    // changed area starts from these pixels and draws only the quads above them.
    std::vector<std::uint32_t> _base;
    size_t _baseCount = 0;
    size_t _stillQuads = SIZE_MAX;  // the fewest unchanged at the bottom in this stretch
    int _baseFrames = 0;
    // The quads that changed since the last frame, by index, and those over them that did not,
    // laid over the changed areas.
    std::vector<size_t> _changed;
    Overlay _overlay;
};

}  // namespace engine::sdl
