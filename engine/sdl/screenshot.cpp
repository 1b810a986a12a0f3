#include "engine/sdl/screenshot.h"

#include <SDL.h>
#include <png.h>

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
    const std::uint32_t p =
        pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
               static_cast<size_t>(x)];
    auto channel = [p](int shift) { return static_cast<int>((p >> shift) & 0xFFu); };
    return Color::Bytes(channel(0), channel(8), channel(16), channel(24));
}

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
    _renderer.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
}

void Offscreen::Draw(const DrawList& list) {
    if (!ok()) return;
    if (_drawer == OffscreenDrawer::Software) {
        SDL_LockSurface(_surface);
        DrawSoftware(
            list,
            {static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4},
            {0, 0, _width, _height});
        SDL_UnlockSurface(_surface);
        return;
    }
    _renderer->Draw(list, {0, 0, _width, _height});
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

// Writes the whole file, every step checked; the reason on failure.
std::string WriteWhole(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wbe");
    if (!f) return std::strerror(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written) return std::strerror(writeError);
    if (!closed) return std::strerror(errno);
    return {};
}

}  // namespace

bool SavePng(const Capture& c, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.width);
    image.height = static_cast<png_uint_32>(c.height);
    image.format = PNG_FORMAT_RGBA;
    // Fast compression: a picture is written in a fraction of the time, a little larger.
    image.flags = PNG_IMAGE_FLAG_FAST;
    const bool whole =
        c.width > 0 && c.height > 0 &&
        c.pixels.size() == static_cast<size_t>(c.width) * static_cast<size_t>(c.height);
    std::string why = whole ? "" : "no picture";
    // Encoded in memory, so that the file is written here and a failing write (a full device)
    // is seen.
    std::string png;
    if (whole) {
        // Room for the largest file the picture can make, then cut to what it made.
        png.resize(PNG_IMAGE_PNG_SIZE_MAX(image));
        png_alloc_size_t size = png.size();
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, c.pixels.data(), 0, nullptr))
            size = 0;
        png.resize(size);
    }
    if (why.empty() && png.empty()) why = image.message[0] ? image.message : "cannot encode it";
    png_image_free(&image);
    if (why.empty()) why = WriteWhole(path, png);
    if (!why.empty()) {
        Log::Error(Cat("__Screenshot: cannot write ", path, ": ", why));
        return false;
    }
    Log::Info(Cat("__Screenshot: wrote ", path, " (", c.width, "x", c.height, ")"));
    return true;
}

Capture CaptureFrame() {
    Offscreen target(Screen::width(), Screen::height());
    DrawList list;
    list.Build();
    target.Draw(list);
    return target.Read();
}

bool SaveScreenshot(const std::string& path) {
    Offscreen target(Screen::width(), Screen::height());
    if (!target.ok()) return false;
    DrawList list;
    list.Build();
    target.Draw(list);
    return target.SavePng(path);
}

}  // namespace engine::sdl
