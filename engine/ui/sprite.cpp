#include "engine/ui/sprite.h"

namespace engine {

Texture::Texture(int width, int height)
    : _width(width < 1 ? 1 : width),
      _height(height < 1 ? 1 : height),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u) {}

SpritePtr MakeSprite(std::string name, TexturePtr texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

}  // namespace engine
