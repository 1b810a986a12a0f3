// The previous-hands viewer: a picture of every hand of the round that everyone followed, each
// card at its player's place, made from the viewer's own 52 small views; the human steps back
// and forth through them with the previous and next buttons, whose dark covers show when a
// step is not available.
#pragma once

#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/bhabhi/rules/bhabhi_card.h"

namespace Bhabhi {

class LastHandManager : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    // Per seat, in seat order: where its card lies inside a picture (children of the picture
    // area, like the holders).
    std::vector<engine::Handle<engine::RectTransform>> playerIPlayedCardPosTrans;
    // One picture holder per recorded hand, oldest first.
    std::vector<engine::Handle<engine::RectTransform>> _handIPlayedCardsHolderTrans;
    // The pool of views not used yet, with their records.
    Commons::CardVisualList _cardTransforms;
    Commons::CardList _cards;
    engine::Handle<engine::CanvasGroup> panelHolderCg;
    engine::Handle<engine::CanvasGroup> prevButtonDarkOverlayCg;
    engine::Handle<engine::CanvasGroup> nextButtonDarkOverlayCg;
    engine::Handle<engine::RectTransform> initCardsHolder;
    engine::Handle<engine::RectTransform> handPlayedCardsHolderTransParent;
    engine::Handle<engine::RectTransform> handPlayedCardsHolderTransPr;
    engine::Handle<engine::RectTransform> handCardsHolderPosTrans;
    engine::Handle<engine::RectTransform> handCardsHolderOffscreenLeftPosTrans;
    engine::Handle<engine::RectTransform> handCardsHolderOffscreenRightPosTrans;
    engine::Vec3 playedCardScale{2, 2, 2};
    int _currHandIndex = 0;
    bool _isAnimatingCardHolder = false;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Records a full hand: its cards in playing order and the seats that played them.
    void OnHandComplete(const Hand& playedCards, const std::vector<int>& handSequence);
    void ShowPanel();
    void HidePanel();
    void OnPrevHandButtonClick();
    void OnNextHandButtonClick();
    void ToggleHandButtons(bool isInitial);
    void AnimateHandHolder(engine::RectTransform* currPlayedCardsHolderTrans,
                           engine::RectTransform* newPlayedCardsHolderTrans, bool isPreviousHand);

    int pictureCount() const { return static_cast<int>(_handIPlayedCardsHolderTrans.size()); }
    bool isPrevAvailable() const;
    bool isNextAvailable() const;
};

}  // namespace Bhabhi
