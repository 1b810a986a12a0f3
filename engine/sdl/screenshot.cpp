/*
 * Draws frames into a surface in memory, reads them back as RGBA pixels and saves them as PNG.
 * Offscreen owns the surface and passes Draw to one of two drawers; Read copies the result into a
 * Capture, which no longer depends on the surface. SavePng encodes such a copy into memory first
 * and only then touches the disk. CaptureFrame and SaveScreenshot run these steps for one frame at
 * the screen's size.
 */
#include "engine/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/sdl/software_renderer.h"

namespace engine::sdl {

Color Capture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Rows are stored from the top: in a capture 100 high, y 0 reads row 99.
    const std::uint32_t p =
        pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
               static_cast<size_t>(x)];
    auto channel = [p](int shift) { return static_cast<int>((p >> shift) & 0xFFu); };
    return Color::Bytes(channel(0), channel(8), channel(16), channel(24));
}

// Sizes below 1 become 1. A failed step leaves its pointer null, which ok() reports and Draw
// checks.
Offscreen::Offscreen(int width, int height, OffscreenDrawer drawer)
    : _width(width < 1 ? 1 : width), _height(height < 1 ? 1 : height), _drawer(drawer) {
    // SDL's blitters are fastest at ARGB8888; ours draws our own byte order.
    const Uint32 format =
        drawer == OffscreenDrawer::Software ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, format);
    if (!_surface) {
        Log::Error(
            Cat("__Offscreen: cannot make a ", _width, "x", _height, " surface: ", SDL_GetError()));
        return;
    }
    if (drawer == OffscreenDrawer::Software) return;
    _sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdl) {
        Log::Error(Cat("__Offscreen: cannot make a software renderer: ", SDL_GetError()));
        return;
    }
    _renderer = std::make_unique<Renderer>(_sdl);
}

Offscreen::~Offscreen() {
    // Taken down in reverse: the Renderer destroys its textures through _sdl, and _sdl draws into
    // _surface.
    _renderer.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
}

void Offscreen::Draw(const DrawList& list) {
    if (!ok()) return;
    if (_drawer == OffscreenDrawer::Software) {
        SDL_LockSurface(_surface);
        // The surface's pitch is in bytes, the drawer's in pixels of four bytes.
        DrawSoftware(
            list,
            {static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4},
            {0, 0, _width, _height});
        SDL_UnlockSurface(_surface);
        return;
    }
    _renderer->Draw(list, {0, 0, _width, _height});
    // SDL may still be batching draw commands; flushing puts them into the surface before Read
    // looks at it.
    SDL_RenderFlush(_sdl);
}

Capture Offscreen::Read() const {
    Capture c;
    if (!_surface) return c;
    c.width = _width;
    c.height = _height;
    c.pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    SDL_LockSurface(_surface);
    SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, c.pixels.data(), _width * 4);
    SDL_UnlockSurface(_surface);
    return c;
}

bool Offscreen::SavePng(const std::string& path) const {
    return sdl::SavePng(Read(), path);
}

namespace {

// What SDL_image writes, collected in memory so that the file is written here and a failing
// write (a full device) is seen: the image library does not report one.
struct Collected {
    std::string bytes;
    size_t at = 0;
};

Collected& Of(SDL_RWops* rw) {
    return *static_cast<Collected*>(rw->hidden.unknown.data1);
}

// The stream keeps only a pointer to the collector, which must outlive it. The lambdas capture
// nothing, as SDL's plain function pointers require, and find it through Of.
SDL_RWops* CollectingRW(Collected& into) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops* r) { return static_cast<Sint64>(Of(r).bytes.size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        Collected& c = Of(r);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(c.at)
                                                    : static_cast<Sint64>(c.bytes.size());
        if (base + offset < 0) return -1;
        c.at = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(c.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        Collected& c = Of(r);
        const size_t n = size * count;
        // Grows only past the end: after a seek back to 8 in 100 bytes, writing 4 replaces bytes 8
        // to 11 and keeps the rest.
        if (c.bytes.size() < c.at + n) c.bytes.resize(c.at + n);
        std::memcpy(c.bytes.data() + c.at, data, n);
        c.at += n;
        return count;
    };
    rw->close = [](SDL_RWops* r) {
        // Frees the stream alone; the collected bytes stay with the caller.
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

// Writes the whole file, every step checked; the reason on failure.
std::string WriteWhole(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wbe");
    if (!f) return std::strerror(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    // Saved because fclose, which must run either way, can overwrite errno.
    const int writeError = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written) return std::strerror(writeError);
    if (!closed) return std::strerror(errno);
    return {};
}

}  // namespace

bool SavePng(const Capture& c, const std::string& path) {
    // The surface borrows the capture's pixels without copying, so the capture must outlive it;
    // encoding only reads them, hence the cast.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.pixels.data()), c.width,
                                           c.height, 32, c.width * 4, SDL_PIXELFORMAT_RGBA32);
    Collected png;
    SDL_RWops* rw = s ? CollectingRW(png) : nullptr;
    std::string why;
    // The 1 has SDL_image close rw, on failure too, which leaves only the surface to free.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) why = IMG_GetError();
    if (s) SDL_FreeSurface(s);
    // Opening the file truncates it, so a failed encoding leaves an existing one untouched.
    if (why.empty()) why = WriteWhole(path, png.bytes);
    if (!why.empty()) {
        Log::Error(Cat("__Screenshot: cannot write ", path, ": ", why));
        return false;
    }
    Log::Info(Cat("__Screenshot: wrote ", path, " (", c.width, "x", c.height, ")"));
    return true;
}

// If the surface could not be made, Draw does nothing and the result is an empty 0 by 0 capture.
Capture CaptureFrame() {
    Offscreen target(Screen::width(), Screen::height());
    DrawList list;
    list.Build();
    target.Draw(list);
    return target.Read();
}

bool SaveScreenshot(const std::string& path) {
    Offscreen target(Screen::width(), Screen::height());
    // The constructor has already logged the reason.
    if (!target.ok()) return false;
    DrawList list;
    list.Build();
    target.Draw(list);
    return target.SavePng(path);
}

}  // namespace engine::sdl
