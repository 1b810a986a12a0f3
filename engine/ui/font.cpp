/*
 * Holds one process-wide rasterizer in a function-local static; Get lends a pointer without
 * ownership, null before the first Install.
 */
#include "engine/ui/font.h"

namespace engine {
namespace {
std::shared_ptr<FontRasterizer>& Slot() {
    static std::shared_ptr<FontRasterizer> slot;
    return slot;
}
}  // namespace

void Fonts::Install(std::shared_ptr<FontRasterizer> rasterizer) {
    Slot() = std::move(rasterizer);
}
FontRasterizer* Fonts::Get() {
    return Slot().get();
}

}  // namespace engine
