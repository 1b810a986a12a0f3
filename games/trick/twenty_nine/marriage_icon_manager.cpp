/*
 * Paints one marriage icon in the colour and sprites of a suit, and maps its widget handles
 * through the clone map when the component is copied.
 */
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

// Widgets left unset are skipped, so a partly wired icon still takes the rest.
void MarriageIconManager::SetMarriageCards(engine::Color textColor,
                                           engine::SpritePtr cardTypeSprite,
                                           engine::SpritePtr kingSprite,
                                           engine::SpritePtr queenSprite) {
    if (kingText) kingText->color = textColor;
    if (queenText) queenText->color = textColor;
    for (auto& icon : cardICardTypeIcons) {
        if (icon) icon->sprite = cardTypeSprite;
    }
    for (auto& border : cardIBorderImage) {
        if (border) border->color = textColor;
    }
    // These sprites have one user each and are moved; the suit sprite is assigned inside a loop,
    // so it has to stay intact.
    if (kingImage) kingImage->sprite = std::move(kingSprite);
    if (queenImage) queenImage->sprite = std::move(queenSprite);
}

}  // namespace TwentyNine
