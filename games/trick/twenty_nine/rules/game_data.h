// The round record: the whole state of a match, which is also what is saved to resume it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

using CardList = std::vector<TwentyNineCard>;

inline constexpr int kSeatCount = 4;
inline constexpr int kMaxGameScore = 6;

// The phases of a round, in their order.
enum class GameState {
    RoundBegin = 0,
    CardDistribution1 = 1,
    Bidding = 2,
    TrumpSelection = 3,
    DoubleRedouble = 4,
    CardDistribution2 = 5,
    SingleHand = 6,
    CardPlay = 7,
    RoundEnd = 8,
};
std::string_view GameStateName(GameState state);

inline int NextSeat(int seat) {
    return (seat + 1) % kSeatCount;
}
inline int PartnerSeat(int seat) {
    return (seat + 2) % kSeatCount;
}
inline int PreviousSeat(int seat) {
    return (seat + kSeatCount - 1) % kSeatCount;
}
// Even seats are the human's team (0), odd seats the opponents (1).
inline int TeamOf(int seat) {
    return seat % 2;
}

// One trick: seat to card in play order (the first entry is the lead), and its winner.
struct HandData {
    HandData() = default;
    HandData(std::vector<std::pair<int, TwentyNineCard>> played, int winner)
        : playedCards(std::move(played)), winnerPlayerIndex(winner) {}

    std::vector<std::pair<int, TwentyNineCard>> playedCards;
    int winnerPlayerIndex = -1;

    void Add(int seat, const TwentyNineCard& card) { playedCards.emplace_back(seat, card); }
};

struct TeamData {
    int gameScoreCount = 0;   // -6 to 6 over the match
    int roundScoreCount = 0;  // card points taken this round, 0 to 28
};

// Flags kept per suit under the names "SPADE", "DIAMOND", "CLUB", "HEART".
class SuitFlags {
public:
    bool& operator[](TNCardType suit) { return _flags[Slot(suit)]; }
    bool operator[](TNCardType suit) const { return _flags[Slot(suit)]; }
    void Clear() { _flags = {}; }
    bool operator==(const SuitFlags&) const = default;

private:
    // Anything but a suit lands in a spare slot that nothing reads.
    static int Slot(TNCardType suit) { return IsSuit(suit) ? static_cast<int>(suit) : 4; }
    std::array<bool, 5> _flags{};
};
// The key order of the saved maps.
inline constexpr std::array<TNCardType, 4> kSuitKeyOrder{TNCardType::SPADE, TNCardType::DIAMOND,
                                                         TNCardType::CLUB, TNCardType::HEART};

struct GameData {
    GameData() { ResetRoundData(); }

    SuitFlags isJackPlayed;
    SuitFlags isNinePlayed;
    SuitFlags isAcePlayed;
    SuitFlags isTenPlayed;
    SuitFlags isTrumpPlayedAgainstCardType;  // lasts the whole match
    std::vector<CardList> playerICards = std::vector<CardList>(kSeatCount);
    std::map<int, CardList> playerToCards;
    CardList lastHandCards;
    std::vector<int> lastHandSeq;
    int lastHandWinningCardIndex = -1;
    std::optional<TwentyNineCard> seventhCard;
    TNCardType trumpCardType = TNCardType::NONE;
    TeamData clientTeamData;
    TeamData opponentTeamData;
    int bidWinnerIndex = -1;
    int winningBid = -1;
    int currRoundCount = 0;
    int currHandCount = 0;
    int dealerIndex = 0;
    int marriagePlayerIndex = -1;
    int singleHandPlayerIndex = -1;
    int doubleRoundPlayerIndex = -1;
    int redoubleRoundPlayerIndex = -1;
    int teamWithoutTrumpIndex = 0;  // set at the first trick; no reset touches it
    int handWinner = -1;
    bool isTrumpShown = false;
    bool isSingleHandLost = false;
    bool isSeventhCardTrump = false;
    bool isShowingSeventhCard = false;
    GameState currGameState = GameState::RoundBegin;

    // Clears what belongs to one round; scores, round count, dealer and phase stay.
    void ResetRoundData();
    void ResetPlayedCardInfo();

    TeamData& TeamOfSeat(int seat) { return TeamOf(seat) == 0 ? clientTeamData : opponentTeamData; }
    const TeamData& TeamOfSeat(int seat) const {
        return TeamOf(seat) == 0 ? clientTeamData : opponentTeamData;
    }
    // The seat's current hand; empty when it holds none.
    const CardList& HandOf(int seat) const;
    bool IsSingleHand() const { return singleHandPlayerIndex != -1; }
};

}  // namespace TwentyNine
