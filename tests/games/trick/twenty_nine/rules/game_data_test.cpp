/*
 * Pins down what a new GameData record holds, what ResetRoundData clears and how seats map to
 * teams. The reset test first fills the fields with values unlike their defaults, so that a field
 * kept by the reset can be told from one that was cleared. Seats run from 0 to 3, with the even
 * ones on the client team and the odd ones on the opponent team.
 */
#include "games/trick/twenty_nine/rules/game_data.h"

#include <gtest/gtest.h>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

TEST(GameDataTest, FreshRecordAndTheRoundReset) {
    GameData d;
    EXPECT_EQ(d.playerICards.size(), 4u);
    EXPECT_EQ(d.teamWithoutTrumpIndex, 0);  // until the first trick's check sets it
    EXPECT_EQ(d.currGameState, GameState::RoundBegin);
    EXPECT_EQ(d.trumpCardType, TNCardType::NONE);
    EXPECT_EQ(d.winningBid, -1);

    // The first number is the game score, which survives the reset, and the second the round
    // score, which does not.
    d.clientTeamData = {3, 12};
    d.opponentTeamData = {-2, 16};
    d.currRoundCount = 4;
    d.dealerIndex = 2;
    d.currGameState = GameState::CardPlay;
    d.teamWithoutTrumpIndex = 1;
    d.isTrumpPlayedAgainstCardType[TNCardType::HEART] = true;
    d.isJackPlayed[TNCardType::HEART] = true;
    d.bidWinnerIndex = 1;
    d.seventhCard = Fixture::C("JH");
    d.playerToCards[1] = Fixture::Cards({"JH"});
    d.playerICards.assign(4, Fixture::Cards({"7S"}));
    d.currHandCount = 5;
    d.ResetRoundData();

    // Match-long fields stay; the round's go.
    EXPECT_EQ(d.clientTeamData.gameScoreCount, 3);
    EXPECT_EQ(d.opponentTeamData.gameScoreCount, -2);
    EXPECT_EQ(d.clientTeamData.roundScoreCount, 0);
    EXPECT_EQ(d.currRoundCount, 4);
    EXPECT_EQ(d.dealerIndex, 2);
    // The reset leaves the game state alone, so the caller has to move it on. The team without
    // trump and the trump-played marks also carry over until other code writes them.
    EXPECT_EQ(d.currGameState, GameState::CardPlay);
    EXPECT_EQ(d.teamWithoutTrumpIndex, 1);
    EXPECT_TRUE(d.isTrumpPlayedAgainstCardType[TNCardType::HEART]);
    EXPECT_FALSE(d.isJackPlayed[TNCardType::HEART]);
    EXPECT_EQ(d.bidWinnerIndex, -1);
    EXPECT_FALSE(d.seventhCard);
    EXPECT_TRUE(d.playerToCards.empty());
    // Four empty hands must remain, not an empty vector, so that indexing by seat stays valid
    // after a reset.
    EXPECT_EQ(d.playerICards, std::vector<CardList>(4));
    EXPECT_EQ(d.currHandCount, 0);
    // Seat 1 has no entry in the map any more, and HandOf must still answer with an empty hand.
    EXPECT_TRUE(d.HandOf(1).empty());
}

TEST(GameDataTest, SeatsAndTeams) {
    EXPECT_EQ(NextSeat(3), 0);
    EXPECT_EQ(PreviousSeat(0), 3);
    EXPECT_EQ(PartnerSeat(1), 3);
    GameData d;
    // TeamOfSeat hands out the stored team record itself, so writing through it changes the game
    // data.
    d.TeamOfSeat(2).roundScoreCount = 5;
    d.TeamOfSeat(3).roundScoreCount = 7;
    EXPECT_EQ(d.clientTeamData.roundScoreCount, 5);
    EXPECT_EQ(d.opponentTeamData.roundScoreCount, 7);
}

}  // namespace
}  // namespace TwentyNine
