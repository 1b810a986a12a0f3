// The human's seat, seat 0: during a turn the cards that cannot be played are dimmed and a tap on
// a bright card plays it; the draw button (or, facing a pending draw, the pickup button) draws;
// the one-card button makes the call that goes with the next play; after an eight the suit
// picker names the suit. The score label shows what the hand would cost now.
#pragma once

#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/shedding/crazy_eights/player_and_ai.h"

namespace CrazyEights {

class PlayerUIManager;

class Player : public PlayerAndAI {
public:
    PlayerUIManager* mPlayerUIManager = nullptr;
    CardList _playableCardManagers;
    engine::Handle<engine::Text> mScoreCountText;

    void AddCards(const CardList& cardManagers, std::function<void()> callback) override;
    void RemoveCard(CardManager& cardManager) override;
    void EndTurn() override;
    void UpdateCardInfo() override;
    void AddCardsOrStack(GiveCardCallback callback) override;
    void GiveCard(GiveCardCallback callback) override;
    void SetPlayingSuit(SuitCallback callback) override;
    void OnRoundEnd() override;

    void OnCardClick(CardManager& cardManager);
    bool IsCardManagerPlayable(const CardManager& cardManager) const;
    void SendCard(CardManager& cardManager);
    void OnDrawButtonClick();
    void OnLastCardButtonClick();
    static CardList GetPlayableCardsOnPlusN(const CardList& cardManagers);
    void ToggleCardManagers(const CardList& playableCardManagers);
    void ToggleCardManagers(bool isActive);

    // A play or pending-draw turn waits for the human's answer.
    bool IsAwaitingPlay() const { return static_cast<bool>(_giveCardCallback); }
    bool isLastCardCalled() const { return _isLastCardButtonClicked; }

private:
    void OpenTurn(GiveCardCallback callback, CardList playable);
    void Answer(CardManager* cardManager);
    void FadeOverlay(CardManager& cardManager, bool dim);
    void AskAutoplay();

    GiveCardCallback _giveCardCallback;
    engine::TweenerPtr _scoreCountChangeTween;
    int _lastScoreCount = 0;
    bool _isLastCardButtonClicked = false;
};

}  // namespace CrazyEights
