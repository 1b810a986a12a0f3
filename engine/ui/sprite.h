// Pixels in memory (RGBA, rows from the top) and the sprites cut from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Texture {
public:
    // Cleared to transparent black.
    Texture(int width, int height);
    // Left as it is, for a caller that writes every pixel before the texture is used (a picture
    // read back from a file).
    struct Unfilled {};
    Texture(int width, int height, Unfilled);
    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t* pixels() { return _pixels.get(); }
    const std::uint32_t* pixels() const { return _pixels.get(); }
    // Bumped on every change so a renderer knows to upload again.
    std::uint64_t version() const { return _version; }
    void Touch() { ++_version; }
    std::string name;
    bool smooth = true;

private:
    int _width, _height;
    std::unique_ptr<std::uint32_t[]> _pixels;  // 0xAABBGGRR in memory order R, G, B, A
    std::uint64_t _version = 1;
};
using TexturePtr = std::shared_ptr<Texture>;

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;       // in texture pixels, y down from the top
    Vec2 border[2];  // nine-slice borders: left/bottom in [0], right/top in [1]
    float pixelsPerUnit = 1;
    Vec2 size() const { return {rect.width, rect.height}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr MakeSprite(std::string name, TexturePtr texture);

}  // namespace engine
