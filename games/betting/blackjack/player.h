// The human's seat: relays the round's requests to the bet panel, the turn bar and the refill
// panel, and their presses back to the round. With autoplay on, the same presses are made by
// PlayForHuman: bet the second chip and deal, hit below 17, take every refill.
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Commons::Panels {
class PanelAnimations;
}

namespace Blackjack {

class CardsHolderManager;
class ChipBetManager;
class ClientChipManager;
class GameManager;
class PlayerUIManager;
class SplitManager;

class Player : public engine::Component {
public:
    static inline engine::Handle<Player> Instance;

    engine::Handle<SplitManager> _splitManager;
    engine::Handle<ChipBetManager> mChipBetManager;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<ClientChipManager> mClientChipManager;
    engine::Handle<PlayerUIManager> mPlayerUIManager;
    engine::Handle<engine::CanvasGroup> mWatchAdForCoinsPanelCg;
    engine::Handle<Commons::Panels::PanelAnimations> mPanelAnimations;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectCallAmount();
    void GiveTurn(std::function<void(PlayerTurn)> callback, CardsHolderManager* cardsHolderManager);
    void OnTurnEnd();
    void ShowWatchAdForCoinsPanel(std::function<void()> callback);
    void OnWatchAdForCoinsButtonClick(bool isPositive);

    // Autoplay's choice for whatever the seat is asked now, made through the handlers above.
    void PlayForHuman();

    bool IsTurnOpen() const { return static_cast<bool>(_turnCallback); }
    bool IsRefillPanelOpen() const { return _isRefillPanelOpen; }
    int RefillPanelOpenings() const { return _refillPanelOpenings; }

private:
    void AskAutoplay();
    void OnTurnChosen(PlayerTurn turn);
    void Refill();

    std::function<void(PlayerTurn)> _turnCallback;
    std::function<void()> _watchAdForCoinsCallback;
    engine::Handle<CardsHolderManager> _turnHand;
    bool _isRefillPanelOpen = false;
    int _refillPanelOpenings = 0;
    // A rewarded advert is on the screen for the refill.
    bool _isWatchingAdvert = false;
};

}  // namespace Blackjack
