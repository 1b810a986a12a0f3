#include "games/trick/twenty_nine/marriage_icon_manager.h"

namespace TwentyNine {

void MarriageIconManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(kingText);
    map.Remap(queenText);
    map.Remap(cardICardTypeIcons);
    map.Remap(cardIBorderImage);
    map.Remap(kingImage);
    map.Remap(queenImage);
}

void MarriageIconManager::SetMarriageCards(engine::Color, engine::SpritePtr, engine::SpritePtr,
                                           engine::SpritePtr) {}

}  // namespace TwentyNine
