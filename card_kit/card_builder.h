// Turns a suit and a value into a card visual: a copy of the card template under the table's
// card layer, dressed with the suit symbols, rank, court picture, colours and back, face down.
#pragma once

#include <string>
#include <vector>

#include "card_kit/card.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"

namespace Commons {

class CardBuilder : public engine::Component {
public:
    // The newest table scene's builder.
    static inline engine::Handle<CardBuilder> instance;

    // Indexed by CardType 0 to 3. jokerSymbols holds the jacks.
    std::vector<engine::SpritePtr> kingSymbols;
    std::vector<engine::SpritePtr> queenSymbols;
    std::vector<engine::SpritePtr> jokerSymbols;
    std::vector<engine::SpritePtr> cardSymbols;
    engine::SpritePtr cardBackground;
    // Every visual is created under it; games move cards back under it too.
    engine::Handle<engine::RectTransform> uiCardsParent;
    // The card template; its size is the size of a card.
    engine::Handle<engine::RectTransform> uiCardPr;

    // Placement of a new visual.
    engine::Vec2 cardInitPos{0, 0};
    engine::Vec3 cardInitEulerAngles{0, 0, 0};
    engine::Vec3 cardScale{1, 1, 1};
    engine::Vec2 cardAnchorMin{0.5f, 0.5f};
    engine::Vec2 cardAnchorMax{0.5f, 0.5f};
    engine::Vec2 cardPivot{0.5f, 0.5f};
    // How much smaller than the card the back's image is, in width and height.
    engine::Vec2 cardBackgroundWhitePadding{10, 10};
    std::string _cardBackgroundColorCode = "#e14d0c";

    // Children of a visual.
    int cardLeftShadowIndex = 0;
    int cardOverallShadowIndex = 1;
    int cardFrontIndex = 2;
    int cardBackIndex = 3;
    int darkOverlayIndex = 4;
    // Children of the face.
    int mBackgroundIndex = 0;
    int _pointsOrTypeIndex = 1;
    int _cardTypeSmLeftIndex = 2;
    int _cardTypeSmRightIndex = 3;
    int _kqjIndex = 4;
    int _cardTypeLgIndex = 5;
    int _borderIndex = 6;

    void Awake() override { instance = this; }

    // A new active visual named "Club 12", face down (face scaled to zero width). None, with an
    // error line, when the template or the card layer is missing.
    engine::RectTransform* GetCardVisual(CardType cardType, int val);
};

// A visual lies face down while its back's horizontal scale is above 0 (the kit's own turns
// narrow one side to nothing); a visual without a back counts as face up. With no builder the
// kit's default child indexes are read.
bool IsCardFaceDown(const engine::SceneObject& view, const CardBuilder* builder);
// Shows or hides a visual's child by its index (a shadow, the dark overlay); nothing when the
// visual has no such child.
void ShowCardChild(engine::SceneObject& view, int index, bool isActive);
// Shows the dark overlay of each visual whose position is not among playable, or hides every
// visual's overlay when clear is true (a card is already chosen, say).
void ShadeUnplayable(const std::vector<engine::Handle<engine::RectTransform>>& views,
                     const std::vector<int>& playable, bool clear, const CardBuilder* builder);

}  // namespace Commons
