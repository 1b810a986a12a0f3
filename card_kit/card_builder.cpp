/*
 * Builds a card by cloning the template under the card layer, dressing the clone while it is
 * inactive, then activating it. The face and back are found by child index, so the builder's index
 * fields must match the child order of the template. A missing part is skipped, while a missing
 * template or layer stops the build. The free functions work later on finished visuals, reading
 * the back's scale for the facing and switching the dark overlay.
 */
#include "card_kit/card_builder.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/ui/graphic.h"

namespace Commons {
namespace {

// A suit outside the list gives null, so a symbol list that is empty or too short leaves a picture
// blank instead of reading past its end.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& list, CardType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)];
}

// Accepts a null parent, which lets GetCardVisual carry on after logging a missing face or back.
template <class T>
T* PartOf(engine::SceneObject* parent, int index) {
    engine::SceneObject* child = parent ? parent->GetChild(index) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// Activates the child as well as setting its sprite, because GetCardVisual hides both centre
// pictures first.
void ShowSprite(engine::SceneObject* face, int index, const engine::SpritePtr& sprite) {
    if (auto* image = PartOf<engine::Image>(face, index)) {
        image->sprite = sprite;
        image->gameObject().SetActive(true);
    }
}

void Hide(engine::SceneObject* face, int index) {
    if (engine::SceneObject* child = face ? face->GetChild(index) : nullptr) {
        child->SetActive(false);
    }
}

}  // namespace

engine::RectTransform* CardBuilder::GetCardVisual(CardType cardType, int val) {
    if (!uiCardPr || !uiCardsParent) {
        engine::Log::Error(
            "CardBuilder.GetCardVisual: the card template or the card layer is not set");
        return nullptr;
    }
    engine::SceneObject* card =
        engine::SceneObject::Clone(uiCardPr->gameObject(), &uiCardsParent->gameObject());
    card->SetActive(false);  // dressed before anything wakes or draws

    engine::RectTransform& rt = card->transform();
    rt.anchorMin = cardAnchorMin;
    rt.anchorMax = cardAnchorMax;
    rt.pivot = cardPivot;
    rt.anchoredPosition = cardInitPos;
    rt.localEulerAngles = cardInitEulerAngles;
    rt.localScale = cardScale;
    card->name = std::string(CardTypeName(cardType)) + " " + std::to_string(val);

    engine::SceneObject* face = card->GetChild(cardFrontIndex);
    engine::SceneObject* back = card->GetChild(cardBackIndex);
    if (!face || !back) {
        engine::Log::Error(engine::Cat("CardBuilder.GetCardVisual: the template of ", card->name,
                                       " lacks its face or back"));
    }

    const engine::SpritePtr suit = SpriteAt(cardSymbols, cardType);
    if (auto* left = PartOf<engine::Image>(face, _cardTypeSmLeftIndex)) left->sprite = suit;
    if (auto* right = PartOf<engine::Image>(face, _cardTypeSmRightIndex)) right->sprite = suit;

    if (auto* backImage = PartOf<engine::Image>(back, 0)) {
        // With a 150 by 210 card and the default padding of 10, the back image becomes 140 by 200,
        // leaving a rim 5 wide on each side if centred.
        backImage->transform().sizeDelta = rt.size() - cardBackgroundWhitePadding;
        backImage->sprite = cardBackground;
        engine::Color tint;
        if (engine::TryParseHtmlColor(_cardBackgroundColorCode.c_str(), tint)) {
            backImage->color = tint;
        } else {
            engine::Log::Error(engine::Cat("CardBuilder: the back colour '",
                                           _cardBackgroundColorCode, "' is not a colour code"));
        }
    }

    // Both centre pictures start hidden so that at most one shows, whatever state the template was
    // saved in.
    Hide(face, _kqjIndex);
    Hide(face, _cardTypeLgIndex);

    auto* rank = PartOf<engine::Text>(face, _pointsOrTypeIndex);
    // The ace is 14, not 1: 14 gives "A" with the large suit symbol, 7 gives "7" with the same
    // symbol, and 12 gives "Q" with the suit's queen.
    if (val <= 10 || val == 14) {
        if (rank) rank->text = val == 14 ? "A" : std::to_string(val);
        ShowSprite(face, _cardTypeLgIndex, suit);
    } else if (val <= 13) {
        const std::vector<engine::SpritePtr>& court =
            val == 11 ? jokerSymbols : (val == 12 ? queenSymbols : kingSymbols);
        if (rank) rank->text = val == 11 ? "J" : (val == 12 ? "Q" : "K");
        ShowSprite(face, _kqjIndex, SpriteAt(court, cardType));
    }

    const bool red = cardType == CardType::Heart || cardType == CardType::Diamond;
    const engine::Color ink = red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 0, 1);
    if (rank) rank->color = ink;
    if (auto* border = PartOf<engine::Image>(face, _borderIndex)) border->color = ink;

    // Only the face is narrowed here. The back keeps the template's scale, which IsCardFaceDown
    // reads.
    if (face) face->transform().localScale = {0, 1, 1};
    card->SetActive(true);
    return &rt;
}

bool IsCardFaceDown(const engine::SceneObject& view, const CardBuilder* builder) {
    // The fallback 3 must stay equal to the default of cardBackIndex.
    const engine::SceneObject* back = view.GetChild(builder ? builder->cardBackIndex : 3);
    return back && back->transform().localScale.x > 0;
}

void ShowCardChild(engine::SceneObject& view, int index, bool isActive) {
    if (engine::SceneObject* child = view.GetChild(index)) child->SetActive(isActive);
}

void ShadeUnplayable(const std::vector<engine::Handle<engine::RectTransform>>& views,
                     const std::vector<int>& playable, bool clear, const CardBuilder* builder) {
    const int overlay = builder ? builder->darkOverlayIndex : 4;
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        engine::RectTransform* v = views[static_cast<std::size_t>(i)].get();
        if (!v) continue;
        // Without clear, overlays are only switched on, so one shown by an earlier call stays
        // until a call with clear. With three views and playable {0, 2}, only view 1 is darkened.
        // Empty handles are skipped but still count as positions.
        if (clear) {
            ShowCardChild(v->gameObject(), overlay, false);
        } else if (std::find(playable.begin(), playable.end(), i) == playable.end()) {
            ShowCardChild(v->gameObject(), overlay, true);
        }
    }
}

}  // namespace Commons
