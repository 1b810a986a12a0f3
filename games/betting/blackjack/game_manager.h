// Runs a Blackjack round from the bet to the payout and starts the next one in the same scene:
// the funds check, the bet, the deal from a fresh 52-card deck, the human's turns (hit, stand,
// double, split), the dealer's fixed play, the settlement of each hand with its banner, the
// payout into the stored balance, and the restart.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class CardsHolderManager;
class ChipBetManager;
class ClientChipManager;
class Player;
class SplitManager;

inline constexpr const char* kGameName = "Blackjack";

// Rounds ended since the program started (or since the last reset): the match number of the
// "__MatchResult:" lines.
int AutoplayRoundCount();
void ResetAutoplayRoundCount();

// Chips staked and returned since the table woke; with the refills, they account for every
// change of the balance.
struct ChipLedger {
    Chips staked = 0;
    Chips returned = 0;
};

// One settled hand, as the round saw it.
struct HandSettlement {
    BlackJackCards playerCards;
    BlackJackCards dealerCards;
    Chips bet = 0;
    MatchWinner winner = MatchWinner::DRAW;
    MatchEndText banner = MatchEndText::DRAW;
    Chips amount = 0;
};

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;

    engine::Handle<ChipBetManager> mChipBetManager;
    engine::Handle<CardsHolderManager> mClientCardsHolderManager;
    engine::Handle<SplitManager> _splitManager;
    // The banner's words, indexed by MatchEndText.
    std::array<std::string, 5> mMatchEndIText{"BLACKJACK!", "BUST!", "YOU WIN!", "DEALER WINS",
                                              "PUSH"};
    engine::Handle<CardsHolderManager> mDealerCardsHolderManager;
    Commons::CardVisualList _cardTransforms;
    BlackJackCards _cards;
    Commons::CardVisualList _matchCardTransforms;
    BlackJackCards _matchCards;
    engine::Handle<Player> _player;
    engine::Handle<ClientChipManager> mClientChipManager;
    engine::Handle<engine::RectTransform> mCardsInitPosTopAnchorTrans;
    engine::Handle<engine::RectTransform> mCardsInitPosTrans;
    // Where settled bet labels fly, in the bet labels' space.
    engine::Vec2 mMatchEndPlayerChipPosTrans{0, 0};
    engine::Vec2 mMatchEndDealerChipPosTrans{0, 0};
    engine::Handle<engine::CanvasGroup> mMatchEndDeclarationHolderCg;
    engine::Handle<engine::Text> mMatchEndDeclarationText;
    engine::Handle<engine::Image> mMatchEndDeclarationImage;
    engine::Handle<engine::Text> mMatchEndWinningAmountText;
    // Cards dealt next, in this order, before the random draws resume (tests lay out a hand).
    std::vector<LaidOutCard> mNextCards;
    // The banner's backing colour per MatchEndText.
    std::array<engine::Color, 5> mMatchEndIColor{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckIfPlayerHasSufficientFunds();
    void InitMatch();
    void SetPlayerCallAmount(Chips callAmount);
    void OnPlayerTurnGive(PlayerTurn playerTurn);
    void SendCard(CardsHolderManager* cardsHolderManager);
    void EndMatch();
    void RestartMatch();
    void DeclareWinner(CardsHolderManager* playerCardsHolderManager,
                       engine::RectTransform* totalChipCountHolderTrans,
                       engine::Text* totalChipCountText, std::function<void()> callback);

    Chips PlayerBetAmount() const { return _playerBetAmount; }
    const ChipLedger& Ledger() const { return _ledger; }
    // Chips staked this round and not yet settled.
    Chips ChipsInPlay() const { return _roundStaked - _roundReturned; }
    int RoundsPlayed() const { return _roundsPlayed; }
    // Which table this is: a number no other table of the run has had, where an address may
    // come again once the old table is freed.
    int TableSerial() const { return _tableSerial; }

    // Told of every settled hand (tests check the payouts here).
    static inline std::function<void(const HandSettlement&)> onHandSettled;

private:
    void Deal();
    void StartTurn();
    void DealerDraw(std::function<void()> then);
    void ShowBanner(MatchEndText banner, MatchWinner winner, Chips amount,
                    std::function<void()> callback);
    void RestackDeck();
    // Staking an extra bet (double, split): at once when the balance covers it, else after the
    // refill panel; never when even a refill would not cover it.
    void StakeExtra(std::function<void()> then, PlayerTurn turn);
    void Stake(Chips amount);

    Chips _playerBetAmount = 0;
    int _matchCountSinceAdWatch = 0;
    ChipLedger _ledger;
    Chips _roundStaked = 0;
    Chips _roundReturned = 0;
    int _roundsPlayed = 0;
    int _tableSerial = 0;
};

}  // namespace Blackjack
