/*
 * Plays the tricks of a round as a chain of callbacks. InitHand prepares a trick and asks the
 * first seat; each accepted card is recorded and animated, and the end of its animation asks the
 * next seat or decides the winner. The card and points animations then report to one place, which
 * ends the trick and returns to the game manager's phase chain. Where an animation is missing a
 * timer takes its place, so the order of steps stays the same. Animation callbacks and timers are
 * bound to the round, so a redeal breaks the chain.
 */
#include "games/trick/twenty_nine/hand_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"

namespace TwentyNine {

void HandManager::InitHand() {
    GameData& d = gameManager->gameData;
    engine::Log::Info("__InitHand: ");
    // Counted at the start, so the value runs from 1 to 8 while a trick is played; the first-trick
    // test below and the end-of-round tests rely on that.
    d.currHandCount += 1;
    handSequence = TrickSequence(d);
    LogHandSequence();
    currentHand = HandData{};
    // The number of cards on the board doubles as the turn index, so it must start at zero.
    currBoardPlayedCards.clear();
    engine::Log::Info(engine::Cat("__InitHand: Hand count = ", d.currHandCount));
    engine::Log::Info(engine::Cat("__InitHand: Hand sequence len = ", handSequence.size()));
    // A reason means the round is called off, and no seat may be asked after that.
    if (auto why = LastTrickRedealReason(d)) {
        gameManager->gameDismissManager->DismissGame(*why);
        return;
    }
    if (d.currHandCount == 1) {
        gameManager->gameDismissManager->ResetRoundData();
        // Asking the first seat is handed over as the continuation, so play starts only when the
        // check lets it.
        gameManager->gameDismissManager->AllPlayerCard_OK_Check([this] { AskSeat(0); });
        return;
    }
    AskSeat(0);
}

void HandManager::LogHandSequence() const {
    // Without an entry there is no leader to count from, and front() on an empty list is
    // undefined.
    if (handSequence.empty()) return;
    // Four seats upward from the leader; the one not in the trick sits out a single hand.
    for (int i = 0; i < kSeatCount; ++i) {
        // With leader 3 the seats come out as 3, 0, 1, 2.
        const int seat = (handSequence.front() + i) % kSeatCount;
        const bool added =
            std::find(handSequence.begin(), handSequence.end(), seat) != handSequence.end();
        engine::Log::Info(engine::Cat("__SetCurrentHandSequence: Player ", seat,
                                      added ? " is being added" : " is being skipped"));
    }
    engine::Log::Info("__SetCurrentHandSequence: ");
}

// Takes a position in the trick, not a seat, and it must lie inside handSequence. The seat's
// answer may come much later, so it carries the position back to be checked again on arrival.
void HandManager::AskSeat(int seqIndex) {
    const int seat = handSequence[static_cast<size_t>(seqIndex)];
    gameManager->Seat(seat)->PlayerGivesCard(
        seqIndex, [this](const TwentyNineCard& card, int seq, int player) {
            SetPlayedCardFromPlayer(card, seq, player);
        });
}

void HandManager::SetPlayedCardFromPlayer(const TwentyNineCard& played, int seqIndex,
                                          int playerIndex) {
    GameData& d = gameManager->gameData;
    // An answer can arrive after a redeal or after the phase has moved on. It is dropped quietly,
    // whereas a play out of turn is logged as an error.
    if (d.currGameState != GameState::CardPlay ||
        gameManager->gameDismissManager->isGameDismissed) {
        return;
    }
    // Only the seat whose turn it is, with a card of its own hand.
    PlayerAndAI* seat = gameManager->Seat(playerIndex);
    // The position must equal the number of cards already down, so a second answer for the same
    // turn fails: after the leader's card the size is 1 and position 0 no longer fits. The bounds
    // test stands before the lookup and the null test before the hand test, so the order matters.
    if (seqIndex != static_cast<int>(currBoardPlayedCards.size()) ||
        seqIndex >= static_cast<int>(handSequence.size()) ||
        handSequence[static_cast<size_t>(seqIndex)] != playerIndex || !seat ||
        !seat->IsCardInHand(played)) {
        engine::Log::Error(engine::Cat("__SetPlayedCardFromPlayer: Player ", playerIndex,
                                       " may not play ", played.ToString(), " now"));
        return;
    }
    engine::Log::Info(engine::Cat("__SetPlayedCardFromPlayer: Player ", playerIndex, " played ",
                                  played.ToString()));
    TwentyNineCard card = played;
    // Runs before the card joins the board, so it compares the card with those played earlier.
    const bool overTrump = RecordPlayedCard(d, currBoardPlayedCards, card);
    if (overTrump) OverTrumpEffect(playerIndex);
    playedCards.push_back(card);
    currBoardPlayedCards.push_back(card);
    currentHand.Add(playerIndex, card);
    seat->RemoveCardFromCollections(card);
    seat->RemoveCard(card);
    GameAnimations* anim = gameManager->table.gameAnimations.get();
    engine::RectTransform* visual = CardVisualOf(*gameManager, card);
    if (anim && visual) {
        // Bound to the round, so an animation that ends after a redeal does not ask another seat.
        auto settled = gameManager->RoundCallback<int>(
            *this, [this](int seq) { OnPlayedCardsAnimationComplete(seq); });
        anim->PlayerPlayedCardsAnimation(visual->gameObject(), seqIndex, playerIndex,
                                         std::move(settled));
        return;
    }
    // Stands in for the animation when there is no animator or no visual for the card; without it
    // the trick would stop here.
    gameManager->RoundLater(*this, playedCardAnimSeconds,
                            [this, seqIndex] { OnPlayedCardsAnimationComplete(seqIndex); });
}

// Called before the new card is added to the board, so front() is the card that was led; the board
// must not be empty.
void HandManager::OverTrumpEffect(int playerIndex) {
    engine::Log::Info(engine::Cat("Is trump played against card type ",
                                  currBoardPlayedCards.front().ToString(), "? = True"));
    // The other side groans, the over-trumper may laugh; then the shake and the second shot.
    const Commons::Utilities::Emoji hurt = gameManager->random().Range(0, 2) == 1
                                               ? Commons::Utilities::Emoji::ANGRY
                                               : Commons::Utilities::Emoji::CRY;
    // Partners sit two seats apart. A play by team 0 makes seats 1 and 3 groan, one by the other
    // team seats 0 and 2.
    const int other = TeamOf(playerIndex) == 0 ? 1 : 0;
    ShowEmoji(*gameManager, hurt, other, 20);
    ShowEmoji(*gameManager, hurt, other + 2, 20);
    ShowEmoji(*gameManager, Commons::Utilities::Emoji::LAUGH, playerIndex, 45);
    if (UIManager* ui = gameManager->table.uiManager.get()) ui->ShakeScreen();
    PlayClip(*gameManager, &AudioClipsHolder::mGunshotSound);
    ++overTrumps;
}

// The index is the position in the trick. With four seats, 0 to 2 ask the next one and 3 decides
// the trick; with three seats, position 2 already does.
void HandManager::OnPlayedCardsAnimationComplete(int seqIndex) {
    engine::Log::Info(engine::Cat("__OnPlayedCardsAnimationComplete: Player ", seqIndex,
                                  " played card animation done"));
    if (seqIndex >= static_cast<int>(handSequence.size()) - 1) {
        DeclareWinner();
    } else {
        AskSeat(seqIndex + 1);
    }
}

void HandManager::DeclareWinner() {
    GameData& d = gameManager->gameData;
    // Checked again because the round may have been dismissed while the last card was still
    // moving.
    if (gameManager->gameDismissManager->isGameDismissed ||
        d.currGameState != GameState::CardPlay) {
        return;
    }
    d.handWinner = TwentyNineUtility::GetMaxCardHolderIndexWRtoTrump(currentHand, d.trumpCardType);
    currentHand.winnerPlayerIndex = d.handWinner;
    const int points = TwentyNineUtility::GetTotalPoints(currentHand);
    // Both flags are cleared before either animation starts, or values from the previous trick
    // would count for this one.
    _isCardWinAnimationComplete = false;
    _isWinPointsAnimationComplete = false;
    // Kept apart from the live count, because the points display may finish after the next trick
    // has begun. If trick 7's points arrive when the live count is already 8, that count would
    // look like the last trick and end it early; the stored 7 prevents this.
    _playedHandCount = d.currHandCount;
    // One trick won by another seat loses the single hand. The flag is set here so that the steps
    // below and OnStateComplete see it and end the round.
    if (d.IsSingleHand() && d.handWinner != d.singleHandPlayerIndex) d.isSingleHandLost = true;
    engine::Log::Info(engine::Cat("__DeclareWinner: Player ", d.handWinner, " won the hand"));
    engine::Log::Info(engine::Cat("__DeclareWinner: Total round points = ", points));
    ShowEmoji(*gameManager, Commons::Utilities::Emoji::LAUGH, d.handWinner, 10);
    ShowEmoji(*gameManager, Commons::Utilities::Emoji::ANGRY, (d.handWinner + 1) % kSeatCount, 10);
    ShowEmoji(*gameManager, Commons::Utilities::Emoji::ANGRY, (d.handWinner + 3) % kSeatCount, 10);
    auto pointsDone = [this] {
        _isWinPointsAnimationComplete = true;
        OnWinnerDeclarationActionEnd(false);
    };
    if (TeamPointsUIManager* p = gameManager->table.teamPoints.get()) {
        // The display books the points into the record as it shows them.
        std::vector<std::optional<TwentyNineCard>> bySeat(kSeatCount);
        for (const auto& [seat, c] : currentHand.playedCards) bySeat[static_cast<size_t>(seat)] = c;
        p->IncrementScore(bySeat, d.handWinner, points,
                          gameManager->RoundCallback<>(*this, pointsDone));
    } else {
        // Booked here only when there is no display; doing it in both branches would count the
        // points twice.
        d.TeamOfSeat(d.handWinner).roundScoreCount += points;
        gameManager->RoundLater(*this, winPointsAnimSeconds, pointsDone);
    }
    // Stored after the winner is filled in, since the list holds a copy.
    prevHandsDataList.push_back(currentHand);
    auto cardsDone = [this] {
        _isCardWinAnimationComplete = true;
        OnWinnerDeclarationActionEnd(true);
    };
    gameManager->RoundLater(*this, handWinAnimDelay, [this, cardsDone] {
        GameAnimations* anim = gameManager->table.gameAnimations.get();
        // Looked up again because the delay has passed and the phase may have changed. The timer
        // still reports the cards as done, so the trick can end.
        if (!anim || gameManager->gameData.currGameState != GameState::CardPlay) {
            gameManager->RoundLater(*this, handWinAnimSeconds, cardsDone);
            return;
        }
        std::vector<engine::RectTransform*> board;
        engine::RectTransform* winning = nullptr;
        // Board cards and handSequence share positions. With the sequence 2, 3, 0, 1 and winner 0,
        // the visual at position 2 is the winning one. A missing visual is added as null to keep
        // the positions aligned.
        for (size_t i = 0; i < currBoardPlayedCards.size(); ++i) {
            engine::RectTransform* v = CardVisualOf(*gameManager, currBoardPlayedCards[i]);
            board.push_back(v);
            if (i < handSequence.size() && handSequence[i] == gameManager->gameData.handWinner)
                winning = v;
        }
        anim->HandWinnerCardsAnimation(board, currBoardPlayedCards, handSequence, winning,
                                       gameManager->gameData.handWinner,
                                       gameManager->RoundCallback<>(*this, cardsDone));
    });
}

// Called once by each of the two animations. In the last trick whichever finishes second goes on,
// so the round does not end before its points are shown. In other tricks only the card animation
// goes on, and the points call returns without effect, so each trick ends once.
void HandManager::OnWinnerDeclarationActionEnd(bool isWinAnimationCall) {
    const GameData& d = gameManager->gameData;
    const bool isLastHand = _playedHandCount >= 8 || (d.IsSingleHand() && d.isSingleHandLost);
    engine::Log::Info(engine::Cat("__OnWinnerDeclarationActionEnd: isLastHand = ", isLastHand));
    if (isLastHand) {
        if (_isCardWinAnimationComplete && _isWinPointsAnimationComplete) {
            gameManager->RoundLater(*this, lastHandEndDelay, [this] { OnHandEnd(); });
        }
    } else if (isWinAnimationCall && _isCardWinAnimationComplete) {
        OnHandEnd();
    }
}

void HandManager::OnHandEnd() {
    GameData& d = gameManager->gameData;
    engine::Log::Info(engine::Cat("All played cards len = ", currBoardPlayedCards.size()));
    // Handed over before the phase ends, because the next InitHand clears the board and
    // OnStateComplete saves the record that now holds these cards.
    gameManager->lastHandManager->SetLastPanelCards(currBoardPlayedCards, handSequence,
                                                    d.handWinner);
    engine::Log::Info("Call on state complte");
    gameManager->OnStateComplete(GameState::CardPlay);
}

void HandManager::ShowSingleHandResult(bool isWon) {
    // Slot 0 counts losses, slot 1 wins.
    singleHandResults[isWon ? 1 : 0] += 1;
    if (GameAnimations* a = gameManager->table.gameAnimations.get())
        a->ToggleSingleHandResultPanel(isWon);
    engine::Log::Info(engine::Cat("__SingleHand: result shown, won = ", isWon));
}

// Leaves handSequence alone, since InitHand builds it anew for each trick; the counters of shown
// effects and results also run on.
void HandManager::ResetRoundData() {
    prevHandsDataList.clear();
    playedCards.clear();
    currBoardPlayedCards.clear();
    currentHand = HandData{};
}

}  // namespace TwentyNine
