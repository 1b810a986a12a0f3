/*
 * Clears the record between rounds, names the phases and looks up hands. The GameData constructor
 * also runs ResetRoundData, which ends in ResetPlayedCardInfo, so a new record and a cleared one
 * share their round defaults.
 */
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::RoundBegin:
            return "RoundBegin";
        case GameState::CardDistribution1:
            return "CardDistribution1";
        case GameState::Bidding:
            return "Bidding";
        case GameState::TrumpSelection:
            return "TrumpSelection";
        case GameState::DoubleRedouble:
            return "DoubleRedouble";
        case GameState::CardDistribution2:
            return "CardDistribution2";
        case GameState::SingleHand:
            return "SingleHand";
        case GameState::CardPlay:
            return "CardPlay";
        case GameState::RoundEnd:
            return "RoundEnd";
    }
    return "Unknown";
}

// Minus one means that no seat, bid or card is set yet; IsSingleHand relies on it.
void GameData::ResetRoundData() {
    clientTeamData.roundScoreCount = 0;
    opponentTeamData.roundScoreCount = 0;
    bidWinnerIndex = -1;
    winningBid = -1;
    marriagePlayerIndex = -1;
    singleHandPlayerIndex = -1;
    doubleRoundPlayerIndex = -1;
    redoubleRoundPlayerIndex = -1;
    lastHandWinningCardIndex = -1;
    handWinner = -1;
    currHandCount = 0;
    isTrumpShown = false;
    isSingleHandLost = false;
    isSeventhCardTrump = false;
    isShowingSeventhCard = false;
    trumpCardType = TNCardType::NONE;
    seventhCard.reset();
    ResetPlayedCardInfo();
}

void GameData::ResetPlayedCardInfo() {
    isJackPlayed.Clear();
    isNinePlayed.Clear();
    isAcePlayed.Clear();
    isTenPlayed.Clear();
    playerToCards.clear();
    // Leaves four empty lists rather than none, so a seat can still index the split.
    playerICards.assign(kSeatCount, CardList{});
    lastHandCards.clear();
    lastHandSeq.clear();
}

const CardList& GameData::HandOf(int seat) const {
    // Static, so the returned reference stays valid after the call; find is used because a const
    // map has no operator[].
    static const CardList kEmpty;
    auto it = playerToCards.find(seat);
    return it == playerToCards.end() ? kEmpty : it->second;
}

}  // namespace TwentyNine
