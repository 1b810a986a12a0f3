#include "games/trick/twenty_nine/hand_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/redeal_rules.h"
#include "games/trick/twenty_nine/trick_rules.h"
#include "games/trick/twenty_nine/twenty_nine_utility.h"

namespace TwentyNine {

void HandManager::InitHand() {
    GameData& d = gameManager->gameData;
    d.currHandCount += 1;
    handSequence = TrickSequence(d);
    currentHand = HandData{};
    currBoardPlayedCards.clear();
    engine::Log::Info(engine::Cat("__InitHand: Hand count = ", d.currHandCount));
    if (auto why = LastTrickRedealReason(d)) {
        gameManager->gameDismissManager->DismissGame(*why);
        return;
    }
    if (d.currHandCount == 1) {
        gameManager->gameDismissManager->ResetRoundData();
        gameManager->gameDismissManager->AllPlayerCard_OK_Check([this] { AskSeat(0); });
        return;
    }
    AskSeat(0);
}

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
    if (d.currGameState != GameState::CardPlay || gameManager->gameDismissManager->isGameDismissed) {
        return;
    }
    // Only the seat whose turn it is, with a card of its own hand.
    PlayerAndAI* seat = gameManager->Seat(playerIndex);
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
    card.playedAsTrump = d.isTrumpShown && card.TnCardType == d.trumpCardType;
    if (!currBoardPlayedCards.empty() &&
        IsOverTrump(currBoardPlayedCards, card, d.trumpCardType, d.isTrumpShown)) {
        d.isTrumpPlayedAgainstCardType[currBoardPlayedCards.front().TnCardType] = true;
    }
    switch (card.CardValue) {
        case 11: d.isJackPlayed[card.TnCardType] = true; break;
        case 9: d.isNinePlayed[card.TnCardType] = true; break;
        case 14: d.isAcePlayed[card.TnCardType] = true; break;
        case 10: d.isTenPlayed[card.TnCardType] = true; break;
        default: break;
    }
    playedCards.push_back(card);
    currBoardPlayedCards.push_back(card);
    currentHand.Add(playerIndex, card);
    seat->RemoveCardFromCollections(card);
    seat->RemoveCard(card);
    gameManager->RoundLater(*this, playedCardAnimSeconds,
                            [this, seqIndex] { OnPlayedCardsAnimationComplete(seqIndex); });
}

void HandManager::OnPlayedCardsAnimationComplete(int seqIndex) {
    if (seqIndex >= static_cast<int>(handSequence.size()) - 1) {
        DeclareWinner();
    } else {
        AskSeat(seqIndex + 1);
    }
}

void HandManager::DeclareWinner() {
    GameData& d = gameManager->gameData;
    if (gameManager->gameDismissManager->isGameDismissed || d.currGameState != GameState::CardPlay) {
        return;
    }
    d.handWinner = TwentyNineUtility::GetMaxCardHolderIndexWRtoTrump(currentHand, d.trumpCardType);
    currentHand.winnerPlayerIndex = d.handWinner;
    const int points = TwentyNineUtility::GetTotalPoints(currentHand);
    _isCardWinAnimationComplete = false;
    _isWinPointsAnimationComplete = false;
    _playedHandCount = d.currHandCount;
    if (d.IsSingleHand() && d.handWinner != d.singleHandPlayerIndex) d.isSingleHandLost = true;
    engine::Log::Info(engine::Cat("__DeclareWinner: Player ", d.handWinner, " won the hand"));
    engine::Log::Info(engine::Cat("__DeclareWinner: Total round points = ", points));
    d.TeamOfSeat(d.handWinner).roundScoreCount += points;
    prevHandsDataList.push_back(currentHand);
    gameManager->RoundLater(*this, winPointsAnimSeconds, [this] {
        _isWinPointsAnimationComplete = true;
        OnWinnerDeclarationActionEnd(false);
    });
    gameManager->RoundLater(*this, handWinAnimDelay + handWinAnimSeconds, [this] {
        _isCardWinAnimationComplete = true;
        OnWinnerDeclarationActionEnd(true);
    });
}

void HandManager::OnWinnerDeclarationActionEnd(bool isWinAnimationCall) {
    const GameData& d = gameManager->gameData;
    const bool isLastHand = _playedHandCount >= 8 || (d.IsSingleHand() && d.isSingleHandLost);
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
    gameManager->lastHandManager->SetLastPanelCards(currBoardPlayedCards, handSequence, d.handWinner);
    gameManager->OnStateComplete(GameState::CardPlay);
}

void HandManager::ShowSingleHandResult(bool isWon) {
    singleHandResults[isWon ? 1 : 0] += 1;
    engine::Log::Info(engine::Cat("__SingleHand: result shown, won = ", isWon));
}

void HandManager::ResetRoundData() {
    prevHandsDataList.clear();
    playedCards.clear();
    currBoardPlayedCards.clear();
    currentHand = HandData{};
}

}  // namespace TwentyNine
