#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sdl/dirty_region.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/software_renderer.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
// While nothing is due, the loop still looks every so often: a component's Update may change
// what is shown without a tween, and work handed back from other threads waits for a frame.
constexpr double kLongestIdleWait = 0.1;
// A screen whose only motion is calm (a turn glow, a countdown bar) rests at this rate once
// the player has left it alone for a while; anything else that moves, or any input, brings
// back the display's rate.
constexpr int kRestingFrameRate = 30;
constexpr double kRestAfterInput = 1.0;
// Past this share of the screen changed, the frame is drawn whole.
constexpr double kWholeFrameShare = 0.6;
// Drawn frames between looks at which quads at the bottom of the list stayed still.
constexpr int kBaseFrames = 30;
// Past this, the overlay of the quads on top is let go and recorded afresh.
constexpr size_t kMostOverlayBytes = 16u << 20;

// What a frame showed, to tell an unchanged frame from a changed one without drawing it.
bool SameQuad(const DrawQuad& a, const DrawQuad& b) {
    if (a.texture != b.texture || a.clip != b.clip || !(a.color == b.color)) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(a.corner[i] == b.corner[i]) || !(a.uv[i] == b.uv[i])) return false;
    }
    return true;
}

// The same whole picture turned about its centre, nothing else about it changed (a turning
// glow): only the disc its visible texels sweep can differ from one to the other, so that is
// all that needs drawing again. Gives the disc, in screen pixels.
bool TurnedInPlace(const DrawQuad& now, const DrawQuad& was, std::uint64_t wasVersion, Vec2* centre,
                   float* radius) {
    const TexturePtr& tex = now.texture;
    if (!tex || tex != was.texture || tex->version() != wasVersion || now.clip != was.clip ||
        !(now.color == was.color) || tex->width() <= 0 || tex->height() <= 0) {
        return false;
    }
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (int i = 0; i < 4; ++i) {
        if (now.uv[i] != was.uv[i]) return false;
        u0 = std::min(u0, now.uv[i].x);
        u1 = std::max(u1, now.uv[i].x);
        v0 = std::min(v0, now.uv[i].y);
        v1 = std::max(v1, now.uv[i].y);
    }
    if (u0 != 0 || u1 != 1 || v0 != 0 || v1 != 1) return false;
    auto mid = [](const DrawQuad& q) {
        return (q.corner[0] + q.corner[1] + q.corner[2] + q.corner[3]) * 0.25f;
    };
    auto length = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    constexpr float kSame = 0.01f;  // pixels
    const Vec2 c = mid(now), d = mid(was);
    const float h = length(now.corner[0], now.corner[1]), w = length(now.corner[1], now.corner[2]);
    const float diagonal = length(now.corner[0], now.corner[2]);
    if (length(c, d) > kSame || std::fabs(h - length(was.corner[0], was.corner[1])) > kSame ||
        std::fabs(w - length(was.corner[1], was.corner[2])) > kSame ||
        std::fabs(diagonal - length(was.corner[0], was.corner[2])) > kSame ||
        std::fabs(diagonal * diagonal - (w * w + h * h)) > 1e-3f * (w * w + h * h) + kSame) {
        return false;  // moved, resized or not a rectangle
    }
    const float reach = VisibleReach(tex);
    // Corners that show sweep past the quad's own box: the quads mark less.
    if (reach >= 0.6f) return false;
    const float size = std::max(w, h);
    // Filtering, from the picture or a smaller level of it, reaches a few texels further.
    const float texel = size / static_cast<float>(std::min(tex->width(), tex->height()));
    *centre = c;
    *radius = reach * size + 3 * texel + 1;
    return true;
}

Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Other;
    }
}

// No GPU device at all: any GL there is would be a rasteriser on the processor.
bool NoGpu() {
#ifdef __linux__
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

// A GL renderer whose driver rasterises on the processor (Mesa's llvmpipe, softpipe, swrast,
// as under a virtual display); its name in *name.
bool IsSoftwareGl(SDL_Renderer* renderer, std::string* name) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const GLubyte* text = getString(GL_RENDERER);
    if (!text) return false;
    *name = reinterpret_cast<const char*>(text);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name->find(soft) != std::string::npos) return true;
    }
    return false;
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace

Viewport Letterbox(int dw, int dh, bool portrait) {
    if (dw <= 0 || dh <= 0) return {};
    const Vec2 canvas = portrait ? kPortraitCanvas : kLandscapeCanvas;
    const double aspect = static_cast<double>(canvas.x) / static_cast<double>(canvas.y);
    int w = dw;
    int h = static_cast<int>(std::lround(dw / aspect));
    if (h > dh) {
        h = dh;
        w = std::min(dw, static_cast<int>(std::lround(dh * aspect)));
    }
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

Vec2 DrawableToScreen(const Viewport& vp, Vec2 p) {
    return {p.x - static_cast<float>(vp.x), static_cast<float>(vp.y + vp.height) - p.y};
}

Viewport PlaceOnDisplay(const Viewport& usable, int width, int height, Vec2 centre) {
    if (width <= 0 || height <= 0 || usable.width <= 0 || usable.height <= 0) {
        return {usable.x, usable.y, std::max(width, 0), std::max(height, 0)};
    }
    int w = width, h = height;
    const long long wide = static_cast<long long>(width) * usable.height;
    const long long tall = static_cast<long long>(usable.width) * height;
    if (w > usable.width || h > usable.height) {
        if (wide <= tall) {
            h = usable.height;
            w = std::max(1, static_cast<int>(wide / height));
        } else {
            w = usable.width;
            h = std::max(1,
                         static_cast<int>(static_cast<long long>(height) * usable.width / width));
        }
    }
    const int x = static_cast<int>(std::lround(centre.x - w / 2.0));
    const int y = static_cast<int>(std::lround(centre.y - h / 2.0));
    return {std::clamp(x, usable.x, usable.x + usable.width - w),
            std::clamp(y, usable.y, usable.y + usable.height - h), w, h};
}

std::unique_ptr<Window> Window::Open(std::string* error, FrameDrawer drawer) {
    auto fail = [error](const char* what) {
        const std::string reason = Cat(what, ": ", SDL_GetError());
        Log::Error(Cat("__Window: ", reason));
        if (error) *error = reason;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    std::unique_ptr<Window> w(new Window());
    w->_ownsVideo = true;
    // Without a display SDL falls back on drivers that show nothing; only on request.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("no display");
        return fail("no video");
    }
    w->_landscape = !Screen::IsPortrait();
    const int width = w->_landscape ? kWindowHeight : kWindowWidth;
    const int height = w->_landscape ? kWindowWidth : kWindowHeight;
    w->_window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!w->_window) return fail("cannot create the window");
    {
        // A screen lower than the window (1280 x 800) gets a smaller one of the same shape.
        SDL_Rect usable{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(w->_window));
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
            w->Place(width, height, {usable.x + usable.w / 2.0f, usable.y + usable.h / 2.0f});
        }
    }
    // A GPU draws for us; without one, our own rasteriser costs far less than a GL rasteriser on
    // the processor or SDL's software renderer (a fraction of their time and memory: measured in
    // bench/app_pacing_bench.cpp and bench/draw_bench.cpp). A renderer named in SDL_RENDER_DRIVER
    // is always used.
    const bool named =
        drawer == FrameDrawer::Chosen && SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    bool rasterize = drawer == FrameDrawer::Rasterizer;
    if (!rasterize && (named || !NoGpu())) {
        // Vsync paces presents to the display where the renderer offers it.
        w->_sdl = SDL_CreateRenderer(w->_window, -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!w->_sdl) w->_sdl = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_ACCELERATED);
        std::string rasteriser;
        if (w->_sdl && !named && IsSoftwareGl(w->_sdl, &rasteriser)) {
            Log::Info(Cat("__Window: the GL renderer draws on the processor (", rasteriser,
                          "); drawing with our own rasteriser instead"));
            SDL_DestroyRenderer(w->_sdl);
            w->_sdl = nullptr;
        }
    }
    // Straight into the window's own pixels, with no GL behind them.
    if (!w->_sdl && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!w->_sdl && !named) {
        if (SDL_GetWindowSurface(w->_window)) {
            w->_rasterized = true;
        } else {
            Log::Info(Cat("__Window: cannot draw into the window's pixels (", SDL_GetError(),
                          "); drawing with SDL's software renderer"));
        }
    }
    if (!w->_sdl && !w->_rasterized) {
        w->_sdl = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->_sdl && !w->_rasterized) return fail("cannot create a renderer");
    if (w->_sdl) w->_renderer = std::make_unique<Renderer>(w->_sdl);

    Window* self = w.get();
    Screen::SetOrientationListener([self](ScreenOrientation o) {
        if (o == ScreenOrientation::AutoRotation) return;
        self->Turn(IsLandscape(o));
    });
    w->UpdateViewport();
    SDL_RendererInfo info{};
    info.name = "our own";
    if (w->_sdl) SDL_GetRendererInfo(w->_sdl, &info);
    w->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(w->_window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        w->_refreshRate = mode.refresh_rate;
    }
    const Vec2 shown = w->size();
    Log::Info(Cat("__Window: ", static_cast<int>(shown.x), "x", static_cast<int>(shown.y), " with ",
                  w->_rasterized ? "" : "the ", info.name,
                  w->_rasterized ? " rasteriser" : " renderer", w->_vsync ? " and vsync" : "",
                  " at ", w->_refreshRate, " Hz"));
    return w;
}

Window::~Window() {
    Screen::SetOrientationListener(nullptr);
    _renderer.reset();
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    if (_rasterized) {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        if (surface) {
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGB(surface->format, byte(c.r), byte(c.g), byte(c.b)));
            SDL_UpdateWindowSurface(_window);
        }
    } else {
        SDL_SetRenderDrawColor(_sdl, byte(c.r), byte(c.g), byte(c.b), 255);
        SDL_RenderClear(_sdl);
        SDL_RenderPresent(_sdl);
    }
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        Log::Info("__Window: first frame shown");
    }
    _redraw = true;
}

Viewport Window::placement() const {
    Viewport at;
    SDL_GetWindowPosition(_window, &at.x, &at.y);
    SDL_GetWindowSize(_window, &at.width, &at.height);
    return at;
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::Turn(bool landscape) {
    _landscape = landscape;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_GetWindowPosition(_window, &x, &y);
    const Vec2 centre{x + w / 2.0f, y + h / 2.0f};
    // The new shape at its own size, as large as the display lets it be: a portrait window
    // shrunk to fit a low screen does not make the landscape one small.
    if (landscape != (w > h)) {
        Place(landscape ? kWindowHeight : kWindowWidth, landscape ? kWindowWidth : kWindowHeight,
              centre);
    }
    UpdateViewport();
}

void Window::Place(int width, int height, Vec2 centre) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) {
        SDL_SetWindowSize(_window, width, height);
        return;
    }
    // The window manager's frame around the window takes room on the display too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
    }
    const Viewport usable{bounds.x + left, bounds.y + top, bounds.w - left - right,
                          bounds.h - top - bottom};
    const Viewport at = PlaceOnDisplay(usable, width, height, centre);
    SDL_SetWindowSize(_window, at.width, at.height);
    SDL_SetWindowPosition(_window, at.x, at.y);
}

void Window::DrawableSize(int* width, int* height) const {
    *width = *height = 0;
    if (_rasterized) {
        SDL_GetWindowSizeInPixels(_window, width, height);
    } else {
        SDL_GetRendererOutputSize(_sdl, width, height);
    }
}

void Window::UpdateViewport() {
    int dw = 0, dh = 0;
    DrawableSize(&dw, &dh);
    _viewport = Letterbox(dw, dh, !_landscape);
    // A minimised window keeps the last screen size rather than a meaningless one.
    if (_viewport.width <= 0 || _viewport.height <= 0) return;
    if (Runtime::TryGet() &&
        (Screen::width() != _viewport.width || Screen::height() != _viewport.height)) {
        Screen::SetSize(_viewport.width, _viewport.height);
    }
}

Vec2 Window::ToScreen(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    DrawableSize(&dw, &dh);
    const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
    return DrawableToScreen(_viewport, {x * sx, y * sy});
}

void Window::Handle(const SDL_Event& e) {
    _lastEventTick = SDL_GetPerformanceCounter();
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Application::Quit();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateViewport();
                _redraw = true;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                _redraw = true;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The kept frame itself is gone: it is made again.
            if (_frameTexture) SDL_DestroyTexture(_frameTexture);
            _frameTexture = nullptr;
            _redraw = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            // The kept frame's pixels are gone with the renderer's targets.
            _redraw = true;
            break;
        // Touches come as finger events; SDL's mouse copies of them are left out.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            Input::InjectPointer(PointerPhase::Down, ToScreen(static_cast<float>(e.button.x),
                                                              static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !_mouseDown) {
                break;
            }
            _mouseDown = false;
            Input::InjectPointer(PointerPhase::Up, ToScreen(static_cast<float>(e.button.x),
                                                            static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // A touch screen has no hover: the pointer moves only while pressed.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            Input::InjectPointer(PointerPhase::Move, ToScreen(static_cast<float>(e.motion.x),
                                                              static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN && _finger < 0) _finger = id;
            if (id != _finger) break;
            const Vec2 window = size();
            const Vec2 at = ToScreen(e.tfinger.x * window.x, e.tfinger.y * window.y);
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            if (phase == PointerPhase::Up) _finger = -1;
            Input::InjectPointer(phase, at);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            if (dy != 0) Input::InjectWheel(dy);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Input::InjectKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

bool Window::DrawFrame() {
    _list.Build();
    // Only what changed is drawn again, into the kept frame: the areas covering every quad that
    // moved, changed or came and went, where it was and where it is.
    bool full = _redraw || _viewport != _drawnViewport || _list.clips != _drawnClips;
    // Quads before head are as the last frame drew them; with as many quads as it drew, so are
    // all but the changed ones.
    size_t head = 0;
    bool sameCount = false;
    _changed.clear();
    DirtyRegion dirty(_viewport);
    auto cover = [&](const DrawQuad& q) { dirty.AddQuad(q.corner); };
    if (!full) {
        const std::vector<DrawQuad>& now = _list.quads;
        auto same = [&](size_t i, size_t j) {
            return SameQuad(now[i], _drawn[j]) &&
                   (!now[i].texture || now[i].texture->version() == _drawnVersions[j]);
        };
        // The common start and end of the lists; what lies between changed.
        size_t tail = 0;
        while (head < now.size() && head < _drawn.size() && same(head, head)) ++head;
        while (tail < now.size() - head && tail < _drawn.size() - head &&
               same(now.size() - 1 - tail, _drawn.size() - 1 - tail)) {
            ++tail;
        }
        sameCount = now.size() == _drawn.size();
        for (size_t i = head; i < now.size() - tail; ++i) {
            if (sameCount && same(i, i)) continue;
            if (!sameCount) {
                cover(now[i]);
                continue;
            }
            _changed.push_back(i);
            Vec2 centre;
            float radius = 0;
            if (TurnedInPlace(now[i], _drawn[i], _drawnVersions[i], &centre, &radius)) {
                dirty.AddDisc(centre, radius);
            } else {
                cover(now[i]);
                cover(_drawn[i]);
            }
        }
        for (size_t i = head; !sameCount && i < _drawn.size() - tail; ++i) cover(_drawn[i]);
        if (dirty.empty()) return false;
        // Most of the screen changed: one whole draw is cheaper than many parts.
        if (dirty.Covered() > kWholeFrameShare) full = true;
    }

    if (!_rasterized && !EnsureFrameTexture()) full = true;
    std::vector<Viewport> areas;
    if (!full) areas = dirty.Areas();
    if (_rasterized) {
        if (!DrawRasterized(full, sameCount, areas, head)) {
            _redraw = true;
            return false;
        }
    } else if (_frameTexture) {
        // The GPU draws the box around the changed areas in one pass.
        Viewport around;
        if (!full) {
            int x0 = areas[0].x, y0 = areas[0].y, x1 = x0, y1 = y0;
            for (const Viewport& a : areas) {
                x0 = std::min(x0, a.x);
                y0 = std::min(y0, a.y);
                x1 = std::max(x1, a.x + a.width);
                y1 = std::max(y1, a.y + a.height);
            }
            around = {x0, y0, x1 - x0, y1 - y0};
        }
        SDL_SetRenderTarget(_sdl, _frameTexture);
        _renderer->Draw(_list, _viewport, full ? nullptr : &around);
        SDL_SetRenderTarget(_sdl, nullptr);
        SDL_RenderCopy(_sdl, _frameTexture, nullptr, nullptr);
    } else {
        _renderer->Draw(_list, _viewport);
    }
    if (!_rasterized) SDL_RenderPresent(_sdl);
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        Log::Info("__Window: first frame shown");
    }
    _redraw = false;
    _drawnViewport = _viewport;
    // What the list held is what was drawn; the list is built afresh for the next frame.
    _drawn.swap(_list.quads);
    _drawnClips.swap(_list.clips);
    _drawnVersions.resize(_drawn.size());
    for (size_t i = 0; i < _drawn.size(); ++i) {
        _drawnVersions[i] = _drawn[i].texture ? _drawn[i].texture->version() : 0;
    }
    return true;
}

bool Window::DrawRasterized(bool full, bool sameCount, const std::vector<Viewport>& areas,
                            size_t head) {
    int w = 0, h = 0;
    DrawableSize(&w, &h);
    if (w <= 0 || h <= 0) return false;
    if (w != _keptWidth || h != _keptHeight) {
        _kept.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
        _keptWidth = w;
        _keptHeight = h;
        full = true;
        head = 0;
    }
    const PixelTarget kept{_kept.data(), w, h, w};
    const Viewport whole{0, 0, w, h};
    const std::span<const Viewport> parts = full ? std::span<const Viewport>(&whole, 1) : areas;
    if (head < _baseCount) {
        // A quad in the base changed (a clock under a moving card). With as many quads as the
        // last frame, the base's quads differ from its own only inside the changed areas, so it
        // is drawn again there and kept; otherwise it is let go.
        if (!full && _list.quads.size() == _drawn.size() && _base.size() == _kept.size()) {
            DrawList below;
            below.quads.assign(_list.quads.begin(),
                               _list.quads.begin() + static_cast<std::ptrdiff_t>(_baseCount));
            below.clips = _list.clips;
            DrawSoftware(below, {_base.data(), w, h, w}, _viewport, 0, areas);
        } else {
            _baseCount = 0;
        }
    }
    if (full || !sameCount || _overlay.viewport() != _viewport ||
        _overlay.bytes() > kMostOverlayBytes) {
        _overlay.Reset(_viewport);
    }
    if (_baseCount > 0) {
        // The still quads at the bottom come from the base; only those above are drawn.
        for (const Viewport& a : parts) {
            const int x0 = std::max(0, a.x), x1 = std::min(w, a.x + a.width);
            for (int y = std::max(0, a.y); x0 < x1 && y < std::min(h, a.y + a.height); ++y) {
                const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + x0;
                std::copy_n(_base.data() + at, x1 - x0, _kept.data() + at);
            }
        }
    }
    if (full || !sameCount) {
        DrawSoftware(_list, kept, _viewport, 0, full ? std::span<const Viewport>() : areas,
                     _baseCount);
    } else {
        DrawChanged(kept, areas, head);
    }
    // Every so many frames, the quads that stayed still through all of them become the base.
    _stillQuads = std::min(_stillQuads, head);
    if (++_baseFrames >= kBaseFrames) {
        if (_stillQuads > _baseCount) {
            _base.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
            DrawList below;
            below.quads.assign(_list.quads.begin(),
                               _list.quads.begin() + static_cast<std::ptrdiff_t>(_stillQuads));
            below.clips = _list.clips;
            DrawSoftware(below, {_base.data(), w, h, w}, _viewport);
            _baseCount = _stillQuads;
        } else if (_baseCount == 0) {
            _base.clear();
            _base.shrink_to_fit();
        }
        _baseFrames = 0;
        _stillQuads = _list.quads.size();
    }
    return ShowRasterized(parts);
}

void Window::DrawChanged(const PixelTarget& kept, const std::vector<Viewport>& areas, size_t head) {
    // In each area, the quads above the last changed one that reaches it are as they were
    // there: they come from the overlay once they stay so from one frame to the next (plates
    // and panels over a turning glow) and only those below are drawn. Areas with the same
    // quads on top are drawn together.
    const float ox = static_cast<float>(_viewport.x);
    const float oy = static_cast<float>(_viewport.y + _viewport.height);
    auto reaches = [&](const DrawQuad& q, const Viewport& a) {
        const Rect r = QuadBox(q);
        // A pixel or two round the box, as far as filtering and the drawer's bounds go.
        const float x0 = ox + r.xMin() - 4, x1 = ox + r.xMax() + 4;
        const float y0 = oy - r.yMax() - 4, y1 = oy - r.yMin() + 4;
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
            return true;
        }
        return x1 > static_cast<float>(a.x) && x0 < static_cast<float>(a.x + a.width) &&
               y1 > static_cast<float>(a.y) && y0 < static_cast<float>(a.y + a.height);
    };
    const size_t size = _list.quads.size();
    std::vector<std::pair<size_t, std::vector<Viewport>>> groups;  // the first quad on top
    _overlay.NextFrame();
    for (const Viewport& a : areas) {
        size_t top = std::max(head, _baseCount);
        for (size_t i : _changed) {
            if (i >= top && (reaches(_list.quads[i], a) || reaches(_drawn[i], a))) top = i + 1;
        }
        if (!_overlay.Steady(a, size - top)) top = size;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [top](const auto& g) { return g.first == top; });
        if (group == groups.end()) {
            groups.push_back({top, {}});
            group = groups.end() - 1;
        }
        group->second.push_back(a);
    }
    for (const auto& [top, parts] : groups) {
        DrawSoftware(_list, kept, _viewport, 0, parts, _baseCount, top);
        for (const Viewport& a : parts) {
            if (top < size) _overlay.Lay(_list, kept, a, size - top);
        }
    }
}

bool Window::ShowRasterized(std::span<const Viewport> areas) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        if (!_surfaceFailed) {
            Log::Error(Cat("__Window: cannot draw into the window's pixels: ", SDL_GetError()));
        }
        _surfaceFailed = true;
        return false;
    }
    _surfaceFailed = false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    std::vector<SDL_Rect> shown;
    shown.reserve(areas.size());
    const Uint32 format = surface->format->format;
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    for (const Viewport& area : areas) {
        // A surface that lags behind a resize takes what overlaps; the resize draws again.
        const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
        const int x1 = std::min({area.x + area.width, _keptWidth, surface->w});
        const int y1 = std::min({area.y + area.height, _keptHeight, surface->h});
        if (x0 >= x1 || y0 >= y1) continue;
        const std::uint32_t* from = _kept.data() + static_cast<size_t>(y0) * _keptWidth + x0;
        auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<size_t>(y0) * surface->pitch + static_cast<size_t>(x0) * 4;
        const int n = x1 - x0;
        if (format == SDL_PIXELFORMAT_RGBA32 || (little && format == SDL_PIXELFORMAT_XBGR8888)) {
            for (int y = y0; y < y1; ++y, from += _keptWidth, to += surface->pitch) {
                std::copy_n(from, n, reinterpret_cast<std::uint32_t*>(to));
            }
        } else if (little &&
                   (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888)) {
            // Red and blue change places; the most common window format.
            for (int y = y0; y < y1; ++y, from += _keptWidth, to += surface->pitch) {
                auto* row = reinterpret_cast<std::uint32_t*>(to);
                for (int x = 0; x < n; ++x) {
                    const std::uint32_t p = from[x];
                    row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
                }
            }
        } else {
            SDL_ConvertPixels(n, y1 - y0, SDL_PIXELFORMAT_RGBA32, from, _keptWidth * 4, format, to,
                              surface->pitch);
        }
        shown.push_back({x0, y0, n, y1 - y0});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (shown.empty()) return true;
    if (SDL_UpdateWindowSurfaceRects(_window, shown.data(), static_cast<int>(shown.size())) != 0) {
        Log::Error(Cat("__Window: cannot show the frame: ", SDL_GetError()));
        return false;
    }
    return true;
}

bool Window::EnsureFrameTexture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdl, &w, &h);
    if (_frameTexture && w == _frameWidth && h == _frameHeight) return true;
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
    _frameTexture = nullptr;
    if (_noFrameTexture || w <= 0 || h <= 0) return false;
    if (SDL_RenderTargetSupported(_sdl)) {
        _frameTexture =
            SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    if (!_frameTexture) {
        // Whole frames are drawn straight to the window instead.
        Log::Info(Cat("__Window: no frame texture (", SDL_GetError(), "); drawing whole frames"));
        _noFrameTexture = true;
        return false;
    }
    SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
    _frameWidth = w;
    _frameHeight = h;
    return false;  // new: drawn whole
}

void Window::Run(Runtime& rt, std::optional<double> seconds) {
    rt.realTime = true;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    double due = 0;  // the earliest the next frame may start, in seconds from the start
    bool idle = false;
    auto since = [&](Uint64 t) { return static_cast<double>(t - start) / freq; };
    while (!rt.quitRequested()) {
        SDL_Event e;
        double now = since(SDL_GetPerformanceCounter());
        if (idle) {
            // Nothing moves: sleep until the next timer, an input or the end of the run.
            bool wants = false;
            const Micros next = rt.NextEventIn(&wants);
            double wait = kLongestIdleWait;
            if (next >= 0) wait = std::min(wait, ToSeconds(next));
            if (seconds) wait = std::min(wait, *seconds - now);
            if (!wants && wait > 0.001 &&
                SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000.0)))) {
                Handle(e);
            }
        }
        while (SDL_PollEvent(&e)) Handle(e);
        if (rt.quitRequested()) break;
        UpdateViewport();
        const int off = Screen::sleepTimeout() == kSleepNever ? 1 : 0;
        if (off != _screenSaverOff) {
            _screenSaverOff = off;
            if (off) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
        }

        const Uint64 tick = SDL_GetPerformanceCounter();
        rt.Frame(std::min(static_cast<double>(tick - last) / freq, kLongestFrame));
        last = tick;
        const bool drew = DrawFrame();
        bool wants = false;
        rt.NextEventIn(&wants);
        idle = !drew && !wants;

        const Uint64 end = SDL_GetPerformanceCounter();
        const double elapsed = since(end);
        if (seconds && elapsed >= *seconds) break;
        if (idle) continue;
        // The target frame rate is a cap, and so is the display's rate: frames it cannot show
        // are never drawn, even where vsync is claimed but does not wait (offscreen drivers).
        int fps = _refreshRate;
        if (Application::targetFrameRate() > 0) fps = std::min(fps, Application::targetFrameRate());
        const bool resting =
            fps > kRestingFrameRate && rt.OnlyCalmMotion() &&
            static_cast<double>(end - std::max(_lastEventTick, start)) / freq >= kRestAfterInput;
        if (resting) fps = kRestingFrameRate;
        const double period = 1.0 / fps;
        // Behind by more than a frame: start afresh rather than rush frames out to catch up.
        due = std::max(due + period, elapsed - period);
        if (due <= elapsed) continue;
        const auto wait = static_cast<Uint32>((due - elapsed) * 1000.0);
        if (!resting) {
            SDL_Delay(wait);
        } else if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) {
            // An input ends the rest at once, not at the next resting frame.
            Handle(e);
        }
    }
}

bool Window::CaptureShown(Capture& c) {
    c.width = _viewport.width;
    c.height = _viewport.height;
    c.pixels.resize(static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
    const SDL_Rect area{_viewport.x, _viewport.y, _viewport.width, _viewport.height};
    bool read = false;
    if (_rasterized) {
        if (_redraw || _drawnViewport != _viewport || _kept.empty()) {
            // Drawn into the kept frame but not shown: the next frame is drawn and shown whole.
            int w = 0, h = 0;
            DrawableSize(&w, &h);
            if (w <= 0 || h <= 0) return false;
            _kept.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
            _keptWidth = w;
            _keptHeight = h;
            _list.Build();
            DrawSoftware(_list, {_kept.data(), w, h, w}, _viewport);
            _redraw = true;
        }
        read = !c.pixels.empty() && _viewport.x >= 0 && _viewport.y >= 0 &&
               _viewport.x + c.width <= _keptWidth && _viewport.y + c.height <= _keptHeight;
        for (int y = 0; read && y < c.height; ++y) {
            const std::uint32_t* row =
                _kept.data() + static_cast<size_t>(_viewport.y + y) * _keptWidth + _viewport.x;
            std::copy_n(row, c.width, c.pixels.data() + static_cast<size_t>(y) * c.width);
        }
    } else if (_frameTexture && !_redraw && _drawnViewport == _viewport) {
        // The kept frame is what the window shows.
        SDL_SetRenderTarget(_sdl, _frameTexture);
        read = !c.pixels.empty() && SDL_RenderReadPixels(_sdl, &area, SDL_PIXELFORMAT_RGBA32,
                                                         c.pixels.data(), c.width * 4) == 0;
        SDL_SetRenderTarget(_sdl, nullptr);
    } else {
        // Drawn again and read back before any present, so it is exactly what the window shows.
        _list.Build();
        _renderer->Draw(_list, _viewport);
        read = !c.pixels.empty() && SDL_RenderReadPixels(_sdl, &area, SDL_PIXELFORMAT_RGBA32,
                                                         c.pixels.data(), c.width * 4) == 0;
    }
    if (!read) return false;
    for (std::uint32_t& p : c.pixels) p |= 0xFF000000u;  // a screen is opaque
    return true;
}

bool Window::SaveScreenshot(const std::string& path) {
    Capture c;
    if (!CaptureShown(c)) {
        Log::Info(Cat("__Window: cannot read the window back (", SDL_GetError(),
                      "); drawing the screenshot off screen"));
        return sdl::SaveScreenshot(path);
    }
    return SavePng(c, path);
}

}  // namespace engine::sdl
