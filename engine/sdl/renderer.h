// Draws a frame's quads with an SDL renderer: the window's own, or a software one over a
// surface for screenshots. Textures are uploaded once and again only when they change.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Where the screen lies in the render target: pixels from the target's top-left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Viewport&) const = default;
};

// The box round a quad's corners, in screen pixels.
Rect QuadBox(const DrawQuad& q);

class Renderer {
public:
    // The SDL renderer is borrowed and must outlive this one.
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole target to black, then draws the list into the viewport. Given an area
    // (target pixels), only that part of the target is cleared and drawn; the rest is kept.
    void Draw(const DrawList& list, const Viewport& viewport, const Viewport* area = nullptr);

    // Textures held on the renderer's side.
    int textureCount() const { return static_cast<int>(_textures.size()); }

private:
    struct Uploaded {
        std::weak_ptr<Texture> source;  // tells a new texture at a freed address from the old
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Upload(const TexturePtr& texture);
    void DropUnused();

    SDL_Renderer* _target;
    std::uint32_t _format;
    std::unordered_map<const Texture*, Uploaded> _textures;
    std::vector<std::uint32_t> _scratch;
    std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
