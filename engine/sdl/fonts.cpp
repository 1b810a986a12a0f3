/*
 * Turns text into textures with SDL2_ttf and measures it for layout. Requests are served from a
 * cache of finished textures, with the least recently used one dropped first, and behind it from a
 * table of open fonts, one for each pixel size and weight. One lock covers both, as Render,
 * RenderOnce and Measure may be called from several threads. InstallFonts puts the rasterizer in
 * place and points Text at it for measuring.
 */
#include "engine/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr size_t kCacheSize = 768;

// A font's whole pixel size and weight.
using FontKey = std::pair<int, bool>;
// Sizes are rounded and kept at 1 or more: 35.6 shares the font of 36, and 0.3 becomes 1.
FontKey KeyOf(float pixelSize, bool bold) {
    return {std::max(1, static_cast<int>(std::lround(pixelSize))), bold};
}

class TtfRasterizer : public FontRasterizer {
public:
    ~TtfRasterizer() override {
        // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
        for (auto& [key, font] : _fonts) TTF_CloseFont(font);
        if (_opened) TTF_Quit();
    }

    bool Open() {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(Cat("__InstallFonts: TTF_Init failed: ", TTF_GetError()));
            return false;
        }
        _opened = true;
        // Opens a font now, so a missing font file shows at installation and not at the first
        // text. The font stays in the table for later use.
        TTF_Font* probe = Font(36, false);
        if (!probe) return false;
        return true;
    }

    // Art is drawn on several threads at once; TTF fonts and the cache are not shared safely.
    TexturePtr Render(const TextRequest& r) override {
        std::lock_guard lock(_lock);
        const std::string key = Key(r);
        if (auto it = _cache.find(key); it != _cache.end()) {
            // Splicing moves the list node without invalidating iterators, so the stored position
            // stays right.
            _lru.splice(_lru.begin(), _lru, it->second.where);
            return it->second.texture;
        }
        TexturePtr tex = RenderUncached(r);
        _lru.push_front(key);
        _cache[key] = {tex, _lru.begin()};
        // The 769th entry pushes out the key at the back; the new one is at the front and cannot
        // be the victim. The map entry goes first because its key is read from the list.
        if (_cache.size() > kCacheSize) {
            _cache.erase(_lru.back());
            _lru.pop_back();
        }
        return tex;
    }

    // Pictures paint their text once, at sizes the tables never ask for (a fit's probe among
    // them): kept, they would hold megabytes of the first start's peak.
    TexturePtr RenderOnce(const TextRequest& r) override {
        std::lock_guard lock(_lock);
        if (auto it = _cache.find(Key(r)); it != _cache.end()) return it->second.texture;
        // A font opened for it alone is closed again: each size holds its own face.
        const FontKey font = KeyOf(r.pixelSize, r.bold);
        // Must be asked before rendering, which opens the font itself and would make the answer
        // always yes.
        const bool open = _fonts.count(font) > 0;
        TexturePtr tex = RenderUncached(r);
        // Looked up again because opening may have failed and left nothing to close.
        if (auto it = _fonts.find(font); !open && it != _fonts.end()) {
            TTF_CloseFont(it->second);
            _fonts.erase(it);
        }
        return tex;
    }

    Vec2 Measure(const TextRequest& r) override {
        std::lock_guard lock(_lock);
        if (r.wrapWidth > 0) {
            // Where lines break is known only after rendering, so the texture's size is the
            // answer. It stays in the cache for a Render of the same request.
            TexturePtr t = Render(r);
            return {static_cast<float>(t->width()), static_cast<float>(t->height())};
        }
        TTF_Font* font = Font(r.pixelSize, r.bold);
        if (!font) return {0, 0};
        const int lineSkip = TTF_FontLineSkip(font);
        if (r.text.empty()) return {0, static_cast<float>(lineSkip)};
        // Multi-line text without wrapping: the widest line and every line's height.
        int widest = 0, lines = 0;
        size_t start = 0;
        // The test is <= so that a trailing newline counts as one more line: "ab\n" gives two
        // lines, the second empty with width 0.
        while (start <= r.text.size()) {
            size_t end = r.text.find('\n', start);
            if (end == std::string::npos) end = r.text.size();
            const std::string line = r.text.substr(start, end - start);
            int w = 0, h = 0;
            if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
            widest = std::max(widest, w);
            ++lines;
            start = end + 1;
        }
        return {static_cast<float>(widest), static_cast<float>(lineSkip * lines)};
    }

private:
    // Recursive because Measure calls Render while holding it; a plain mutex would deadlock there.
    std::recursive_mutex _lock;
    // Each entry points at its key's node in _lru, so the map and the list must change together.
    struct Cached {
        TexturePtr texture;
        std::list<std::string>::iterator where;
    };

    // Holds what changes the picture: size, weight, wrap width, alignment and text. The text comes
    // last, so a '|' inside it cannot be mistaken for a separator.
    static std::string Key(const TextRequest& r) {
        return Cat(static_cast<int>(std::lround(r.pixelSize)), r.bold ? "b" : "r", '|',
                   static_cast<int>(std::lround(r.wrapWidth)), '|', static_cast<int>(r.alignment),
                   '|', r.text);
    }

    TTF_Font* Font(float pixelSize, bool bold) {
        const FontKey key = KeyOf(pixelSize, bold);
        const int size = key.first;
        if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, size);
        if (!f) {
            if (!_reported) {
                Log::Error(Cat("__InstallFonts: cannot open ", bold ? kBold : kRegular, ": ",
                               TTF_GetError()));
                // The error is logged once, but the failure is not stored: the next request tries
                // to open the file again.
                _reported = true;
            }
            return nullptr;
        }
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        _fonts[key] = f;
        return f;
    }

    TexturePtr RenderUncached(const TextRequest& r) {
        TTF_Font* font = Font(r.pixelSize, r.bold);
        if (!font || r.text.empty()) {
            // Empty text still gets a texture, one pixel wide and a line high; without a font it
            // is 1 by 1. Callers thus never get null.
            return std::make_shared<Texture>(1, font ? TTF_FontLineSkip(font) : 1);
        }
        int align = TTF_WRAPPED_ALIGN_CENTER;
        switch (r.alignment) {
            case TextAlign::TopLeft:
            case TextAlign::Left:
            case TextAlign::BottomLeft:
                align = TTF_WRAPPED_ALIGN_LEFT;
                break;
            case TextAlign::TopRight:
            case TextAlign::Right:
            case TextAlign::BottomRight:
                align = TTF_WRAPPED_ALIGN_RIGHT;
                break;
            default:
                break;
        }
        // The alignment is a setting of the font, which requests share, so it is set anew before
        // each rendering.
        TTF_SetFontWrappedAlign(font, align);
        const SDL_Color white{255, 255, 255, 255};
        // SDL_ttf takes 0 as breaking at newlines only, so a width such as 0.4 is raised to 1
        // instead of being cut to 0.
        const Uint32 wrap = r.wrapWidth > 0 ? static_cast<Uint32>(std::max(1.0f, r.wrapWidth)) : 0;
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, r.text.c_str(), white, wrap);
        if (!s) {
            Log::Error(Cat("__RenderText: ", TTF_GetError()));
            return std::make_shared<Texture>(1, 1);
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) return std::make_shared<Texture>(1, 1);
        auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
        tex->name = r.text.substr(0, 32);
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch may be larger than its width times 4 bytes.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(tex->pixels() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w),
                        static_cast<const Uint8*>(rgba->pixels) +
                            static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                        static_cast<size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return tex;
    }

    std::map<FontKey, TTF_Font*> _fonts;
    std::unordered_map<std::string, Cached> _cache;
    std::list<std::string> _lru;
    bool _opened = false;
    bool _reported = false;
};

// A plain function that looks up the rasterizer at each call, so it holds no pointer of its own;
// with none installed, text measures zero.
Vec2 MeasureWithInstalled(const std::string& text, float fontSize, bool bold) {
    FontRasterizer* f = Fonts::Get();
    if (!f) return {0, 0};
    TextRequest r;
    r.text = text;
    r.pixelSize = fontSize;
    r.bold = bold;
    return f->Measure(r);
}

}  // namespace

std::shared_ptr<FontRasterizer> MakeTtfRasterizer() {
    auto r = std::make_shared<TtfRasterizer>();
    if (!r->Open()) return nullptr;
    return r;
}

bool InstallFonts() {
    // A rasterizer already installed is kept, and the measurer is then left as it is.
    if (Fonts::Get()) return true;
    auto r = MakeTtfRasterizer();
    if (!r) return false;
    Fonts::Install(r);
    Text::SetMeasurer(&MeasureWithInstalled);
    return true;
}

}  // namespace engine::sdl
