// The human's seat, seat 0: the hand face up in a row centred at the bottom of the table, the
// cards that may not be played darkened during the turn, and a tap on a playable card as the
// move. There is no time limit.
#pragma once

#include <optional>

#include "card_kit/card_builder.h"
#include "engine/math.h"
#include "games/shedding/bhabhi/player_and_ai.h"

namespace Bhabhi {

class Player : public PlayerAndAI {
public:
    engine::Handle<Commons::CardBuilder> cardBuilder;
    // The parent of the hand's views: the centre of the row.
    engine::Handle<engine::RectTransform> centerTrans;
    engine::Vec3 cardSize{1, 1, 1};
    // The distance between neighbouring cards, and the widest the row may grow: a longer hand
    // closes up to stay on the table.
    float xGapPerCard = 50;
    float maxRowWidth = 0;  // 0: no limit
    float cardYPos = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) override;
    void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) override;

    // A tap on one of the hand's views.
    void OnPlayingCardSelect(engine::RectTransform* cardTrans);
    void RepositionCards();
    // The row's positions for a hand of cardCount cards, centred on centerTrans.
    std::vector<engine::Vec2> GetCardPositions(int cardCount) const;
    // The gap the row uses for a hand of cardCount cards.
    float GapFor(int cardCount) const;
    void ColorPlayerCards(bool hasSelectedCard);

    // Whether a tap on a playable card would play it now.
    bool IsAwaitingCard() const { return static_cast<bool>(_giveCardCallback); }
    // The screen point a person taps to play the view: the part of it the next card leaves
    // uncovered. None without a view.
    std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view) const;

private:
    void AddTapHandler(engine::RectTransform& view);

    GiveCardCallback _giveCardCallback;
    int _playedCardsSeqIndex = 0;
};

}  // namespace Bhabhi
