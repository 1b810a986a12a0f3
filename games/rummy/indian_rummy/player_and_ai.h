// The seat base the human and the bots share: the hand as card pairs in layout order, the
// score of the hand as last evaluated, and the turn-end callback of the current turn.
#pragma once

#include <functional>

#include "card_kit/cards_animation.h"
#include "engine/object.h"
#include "games/rummy/indian_rummy/card_pair.h"
#include "shell/overlay/player_profile.h"

namespace IndianRummy {

class GameManager;

class PlayerAndAi : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    CardPairs playerCardTransToCardList;
    engine::Handle<engine::RectTransform> mCardHolderTrans;
    engine::Vec3 mCardScale{1, 1, 1};
    float mXGapPerCard = 72;
    float mXGapPerGroup = 36;
    float mCardMoveDur = 0.25f;
    float mNewCardMoveDur = 0.45f;
    int mPlayerIndex = 0;
    int mScore = 0;
    std::function<void()> ONTurnEndCallback;

    virtual void SetCards(const CardPairs& cards);
    virtual void TradeCard(std::function<void()> onTurnEnd);
    virtual void RemoveCard(const CardPtr& card);
    // The hand's groups as the seat holds them, for the scoreboard.
    virtual CardGroups FinalGroups() const = 0;
    // The game ends, perhaps in the middle of this seat's turn: its groups take in every card
    // it holds before the hands are scored.
    virtual void OnGameEnding() {}

    static int GetIndexOfCard(const CardPairs& pairs, const CardPtr& card);
    static CardList GetAllValues(const CardPairs& pairs);
    engine::RectTransform* ViewOf(const CardPtr& card) const;
    int handCount() const { return static_cast<int>(playerCardTransToCardList.size()); }
    bool IsPlaying() const;
};

}  // namespace IndianRummy
