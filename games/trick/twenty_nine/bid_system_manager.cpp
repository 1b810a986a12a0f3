/*
 * Runs the auction as a chain of callbacks: a seat is asked, its answer comes back to OnPlayerBid,
 * and that either asks the next seat or ends the bidding. The rules and the turn order live in
 * _auction. The game data holds a copy of the standing bid and its holder, refreshed after each
 * answer, which is what the seats are asked against and what the end of the bidding announces.
 */
#include "games/trick/twenty_nine/bid_system_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"

namespace TwentyNine {

void BidSystemManager::InitBidding() {
    GameData& d = gameManager->gameData;
    _auction.Start(d.dealerIndex);
    // The first bidder is named as holder before anyone has bid; winningBid at kPass is what marks
    // that no bid stands. Both must be set before the first seat is asked, as the question carries
    // winningBid.
    d.bidWinnerIndex = _auction.firstBidder();
    d.winningBid = kPass;
    engine::Log::Info(engine::Cat("First bidder = ", _auction.firstBidder(),
                                  " Second bidder = ", _auction.secondBidder()));
    MakePlayerBid(_auction.CurrentBidder());
}

void BidSystemManager::MakePlayerBid(int playerIndex) {
    engine::Log::Info(engine::Cat("__MakePlayerBid: Player index = ", playerIndex));
    // The callback brings back only the bid, so OnPlayerBid takes the auction's current bidder to
    // be the one who answered.
    gameManager->Seat(playerIndex)
        ->SetBid([this](int bid) { OnPlayerBid(bid); }, gameManager->gameData.winningBid);
}

void BidSystemManager::OnPlayerBid(int bid) {
    // An answer that arrives after the phase has ended is dropped, so it cannot alter the result.
    if (gameManager->gameData.currGameState != GameState::Bidding) return;
    // Read before the bid is applied, because applying it can change whose turn it is and who the
    // first bidder is.
    const int seat = _auction.CurrentBidder();
    engine::Log::Info(engine::Cat("__OnPlayerBid: Player ", seat, " bid = ", bid));
    const int firstBidder = _auction.firstBidder();
    const AuctionResult r = _auction.OnPlayerBid(seat, bid);
    if (_auction.firstBidder() != firstBidder) engine::Log::Info("Change first and second bidder");
    GameData& d = gameManager->gameData;
    // While nobody has bid, the starting values stay. The copy is made before the switch, since
    // the next question and the end of the bidding both read it.
    if (_auction.StandingBid() != kPass) {
        d.winningBid = _auction.StandingBid();
        d.bidWinnerIndex = _auction.StandingBidHolder();
    }
    switch (r.step) {
        case AuctionStep::Rejected:
            // A bid the rules refuse: the seat is asked again rather than the auction stalling.
            engine::Log::Error(
                engine::Cat("__OnPlayerBid: bid ", bid, " of player ", seat, " refused"));
            MakePlayerBid(seat);
            break;
        case AuctionStep::NextBidder:
            MakePlayerBid(r.seat);
            break;
        case AuctionStep::EveryonePassed:
            gameManager->gameDismissManager->DismissGame(
                std::string(RedealReason::kEveryonePassed));
            break;
        case AuctionStep::Won:
            gameManager->RoundLater(*this, bidEndDelay, [this, winner = r.seat] {
                engine::Log::Info(engine::Cat("__Bidding: Winner Index = ", winner));
                OnBidEnd(winner);
            });
            break;
    }
}

// Shows the result on the table first, then tells every seat, and completes the phase last, so the
// seats know the winner before the game moves on.
void BidSystemManager::OnBidEnd(int bidWinnerIndex) {
    engine::Log::Info(engine::Cat("bid winner index = ", bidWinnerIndex));
    GameData& d = gameManager->gameData;
    SeatLinks& w = gameManager->table.seats[static_cast<size_t>(bidWinnerIndex)];
    if (engine::Text* t = w.bidText.get()) t->text = std::to_string(d.winningBid);
    // The winning-bid tag fades in beside the winner.
    FadeGroup(w.bidTag.get(), true, 0.35f);
    if (TeamPointsUIManager* p = gameManager->table.teamPoints.get())
        p->InitScoreText(bidWinnerIndex, d.winningBid);
    for (PlayerAndAI* seat : gameManager->playerScripts)
        seat->OnBidEnd(bidWinnerIndex, d.winningBid);
    gameManager->OnStateComplete(GameState::Bidding);
}

}  // namespace TwentyNine
