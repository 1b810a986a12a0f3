// The human's seat: relays the round's requests to the bet panel, the turn bar and the refill
// panel, and their presses back to the round. With autoplay on, PlayForHuman presses the same
// controls: the second chip and Deal, the turn rules' choice, and every refill.
#pragma once

#include <array>
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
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
    // The controls themselves, which autoplay presses as a player would: the chips, Deal, the
    // turn bar by PlayerTurn and the refill panel's advert button.
    std::array<engine::Handle<engine::Button>, 5> mChipButtons;
    engine::Handle<engine::Button> mDealButton;
    std::array<engine::Handle<engine::Button>, 4> mTurnButtons;
    engine::Handle<engine::Button> mWatchAdButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectCallAmount();
    void GiveTurn(std::function<void(PlayerTurn)> callback, CardsHolderManager* cardsHolderManager);
    void OnTurnEnd();
    void ShowWatchAdForCoinsPanel(std::function<void()> callback);
    void OnWatchAdForCoinsButtonClick(bool isPositive);

    // Autoplay's choice for whatever the seat is asked now, pressed on the table's controls.
    void PlayForHuman();

    bool IsTurnOpen() const { return static_cast<bool>(_turnCallback); }
    bool IsRefillPanelOpen() const { return _isRefillPanelOpen; }
    bool IsWatchingAdvert() const { return _isWatchingAdvert; }
    int RefillPanelOpenings() const { return _refillPanelOpenings; }
    int TurnRequests() const { return _turnRequests; }

private:
    void AskAutoplay();
    void OnTurnChosen(PlayerTurn turn);
    void Refill();

    std::function<void(PlayerTurn)> _turnCallback;
    std::function<void()> _watchAdForCoinsCallback;
    engine::Handle<CardsHolderManager> _turnHand;
    bool _isRefillPanelOpen = false;
    int _refillPanelOpenings = 0;
    // Requests so far, and the last each autoplay answered, so that a request asked twice is
    // answered once.
    int _betRequests = 0;
    int _turnRequests = 0;
    int _autoplayBet = -1;
    int _autoplayTurn = -1;
    int _autoplayRefill = -1;
    // A rewarded advert is on the screen for the refill.
    bool _isWatchingAdvert = false;
};

}  // namespace Blackjack
