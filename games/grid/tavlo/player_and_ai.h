// The seat base: the hand of four in its hand slots, the score and its label, the turn
// highlight and the dimming over the hand while it is not the seat's turn.
#pragma once

#include <map>
#include <vector>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Tavlo {

class GameManager;
class GridManager;

class PlayerAndAi : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    GridManager* gridManager = nullptr;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    std::map<const engine::RectTransform*, engine::Handle<engine::RectTransform>>
        slotTransToCardTrans;
    Commons::CardVisualList cardTransforms;
    Commons::CardList cards;
    std::vector<engine::Handle<engine::RectTransform>> cardSlotTransforms;
    engine::Handle<engine::Text> scoreCountText;
    engine::Handle<engine::CanvasGroup> cardsDarkOverlayImage;
    int playerIndex = 0;
    int scoreCount = 0;

    void Start() override;

    virtual void SetCards(const Commons::CardVisualList& newTransforms,
                          const Commons::CardList& newCards);
    // The seat's turn.
    virtual void GiveCard();

    void ToggleTurnHighlight(bool isPlayersTurn, bool isInitial);
    void OnPlayerWinPoints(int winScoreCount);
    // The label counts from from to to within a second; returns the last step's delay.
    float IncrementScoreCount(engine::Text* text, int from, int to);
    engine::RectTransform* GetSlotTrans() const;
    void SendPlayingCard(engine::RectTransform* cardTrans);
    // The hand slot that holds the view, or none.
    engine::RectTransform* HandSlotOf(const engine::RectTransform* cardTrans) const;
    int IndexOfView(const engine::RectTransform* cardTrans) const;

    // Turns asked of the seat and placements it made (whole-match checks).
    int turnsAsked() const { return _turns; }

protected:
    int _turns = 0;

private:
    engine::TweenerPtr _cardsDarkOverlayFadeTween;
};

}  // namespace Tavlo
