// The round's stakes and its end: targets, marriage, double and re-double, single hand, the game
// score that runs from -6 to 6, and who deals next.
#pragma once

#include <optional>

#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

inline constexpr int kTotalPoints = 28;
inline constexpr int kSingleHandTarget = 28;
inline constexpr int kSingleHandOpponentTarget = 1;

// The points each team aims at this round.
struct TeamTargets {
    int client = 0;
    int opponent = 0;
};
// The bid for the bid winner's team and 29 minus it for the other.
TeamTargets TargetsForBid(int bidWinnerIndex, int bid);
// What the points display shows for the record: 28 and 1 in a single hand (the human's team
// aims at every trick), else the bid's targets; none before the auction is won.
std::optional<TeamTargets> RoundTargets(const GameData& data);

// The hand holds both the king and the queen of the suit.
bool HoldsMarriage(const CardList& hand, TNCardType suit);
// The first seat, from 0, holding king and queen of the trump suit; -1 for none.
int FindMarriageHolder(const GameData& data, TNCardType trumpSuit);
// The bid after a marriage: 4 down when the holder is on the bid winner's team, 4 up otherwise,
// kept within 16 to 28.
int BidAfterMarriage(int winningBid, int bidWinnerIndex, int marriageHolder);

// Who is asked to double (the bid winner's next seat) and who after a pass (that seat's partner).
inline int FirstDoublerSeat(int bidWinnerIndex) {
    return NextSeat(bidWinnerIndex);
}
// The game-score stake: 3 for a single hand, 4 re-doubled, 2 doubled or when a team took no
// point, else 1.
int RoundStake(const GameData& data);

struct RoundScore {
    int declarer = -1;          // the single-hand player, else the bid winner
    bool isClientTeam = false;  // the declarer's team is the human's
    bool isBidMade = false;
    int change = 0;    // signed
    int newScore = 0;  // the declarer team's game score after the change
    bool isMatchOver = false;
};
// Scores the finished round; only the declarer's team moves. No declarer: an empty score.
RoundScore ScoreRound(const GameData& data);
// Writes the score into the declarer team's game score.
void ApplyRoundScore(GameData& data, const RoundScore& score);

// The dealer of the round that the record's round count names, read before the finished round is
// reset: seat 3 in a match's first round, else the next seat, and after a single hand the last
// trick's winner (seat 3 when no trick was decided).
int NextDealerIndex(const GameData& finishedRound);

// The reset after a scored round or a redeal: counts the round, moves the dealer, clears the round
// and stores the first deal as the phase, so a record saved now resumes at the deal and never
// scores the finished round again.
void PrepareNextDeal(GameData& data);

}  // namespace TwentyNine
