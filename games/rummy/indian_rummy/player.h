// The human's seat: the hand as groups laid out in one row, the automatic grouping of the dealt
// hand, a drawn card placed into a group, selection, forming and extending groups, the discard,
// undoing a draw, the group labels and the score counter. Touches arrive through the input
// handler and the buttons; with autoplay on, the game's bot chooses through the same calls.
#pragma once

#include "engine/math.h"
#include "games/rummy/indian_rummy/player_and_ai.h"
#include "shell/table/turn_indication.h"

namespace Commons {
class AutoplaySeat;
}

namespace IndianRummy {

class BoardCardsManager;
class CardCombosManager;
class InputHandler;
class PlayerUIManager;

class Player : public PlayerAndAi {
public:
    BoardCardsManager* mBoardCardsManager = nullptr;
    CardCombosManager* mCardCombosManager = nullptr;
    InputHandler* mInputHandler = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    engine::Handle<Commons::CardGameClientTurnIndicationManager> mClientTurnIndicationManager;
    engine::Handle<engine::RectTransform> mScoreCountHolder;

    CardList _selectedCardTransToCardList;
    CardGroups groupICardTransToCard;
    CardPtr _lastAddedCard;
    engine::Vec2 mCardSizeDelta{150, 210};
    float mSelectedCardYPos = 34;
    float mUnselectedCardYPos = 0;
    float _distributionCardOffsetX = 90;
    int mMaxGroupCount = 6;
    bool mIsPlayerTurn = false;
    bool _isInitDistribution = true;
    bool mIsTakingCard = false;

    void Start() override;
    void SetCards(const CardPairs& cards) override;
    void TradeCard(std::function<void()> onTurnEnd) override;
    CardGroups FinalGroups() const override { return groupICardTransToCard; }

    void ToggleCardSelection(const CardPtr& card);
    void CreateGroup();
    void SetSelectedCardsIntoCardGroup(int comboIndex);
    // Discards the given card, or the single selected one when none is given; isReverting puts
    // the drawn card back on its pile instead.
    void DiscardCard(const CardPair& cardTransToCard, bool isReverting);
    void RevertCardTake();
    void RepositionCards(const CardGroups& allCards);
    void RemoveCardLessGroups();
    void RemoveAllSelectedCards();
    std::vector<int> GetSelectedCardComboIndexes() const;
    void UpdatePlayerButtonsUI();
    void EvaluateCards();
    void OnGameOver(float winnerShowDur);

    // Autoplay: the bot's choice for this seat, made with the table's own controls and cards
    // (player_autoplay.cpp).
    void PlayForHuman();
    bool IsSelected(const CardPtr& card) const;
    CardPair PairOf(const CardPtr& card) const;
    // The stock card a finger meets where it taps the stock.
    engine::SceneObject* StockTarget() const;

private:
    void InitCardDistributionAnim();
    void OnInitCardsDistributionEnd();
    void DoInitCardSort();
    void AddNewCardToList(const CardPair& pair);
    void Regroup(const CardGroups& groups);
    bool MayDeclareNow() const;
    void AskAutoplay();
    // The pieces of PlayForHuman.
    void PlayDraw(Commons::AutoplaySeat& seat);
    void PlayGroupsAndDiscard(Commons::AutoplaySeat& seat);

    bool _isAskingAutoplay = false;
    bool _autoTookOpenCard = false;
    int _autoplayDraws = 0;
};

}  // namespace IndianRummy
