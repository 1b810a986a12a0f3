/*
 * Allocates the pixel memory of textures and makes sprites that cover a whole texture.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height) : Texture(width, height, Unfilled{}) {
    std::fill_n(_pixels.get(), static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
}

// Sizes below 1 become 1. The buffer is sized from the corrected members, which works because
// _width and _height are declared before _pixels.
Texture::Texture(int width, int height, Unfilled)
    : _width(width < 1 ? 1 : width),
      _height(height < 1 ? 1 : height),
      _pixels(std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<size_t>(_width) *
                                                              static_cast<size_t>(_height))) {}

SpritePtr MakeSprite(std::string name, TexturePtr texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read before the texture pointer is moved away below.
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

}  // namespace engine
