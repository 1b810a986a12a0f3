// The turn loop with scripted seats: the stake's rise, the forced see, who acts after a pack,
// the side show, the pot limit, the show-down, the payout and a human who cannot pay.
#include "engine/log.h"
#include "tests/games/betting/teen_patti/loop_fixture.h"

namespace teen_patti_testing {
namespace {

const std::vector<std::string> kDistinct = {"2S 5H 9D", "3C 6D TH", "4H 7S JC", "2D 8C QS",
                                            "3H 9S KD"};

TEST_F(LoopTest, TheStakeRisesEachRoundAndEveryBlindSeatSeesAtTheFourthRoundEnd) {
    Open(3);
    Deal(kDistinct);
    rt->RunUntil([this] { return turns.size() >= 13; }, 60);
    ASSERT_GE(turns.size(), 13u);
    const int expected[] = {50, 50, 100, 100, 100, 150, 150, 150, 200, 200, 200, 250, 250};
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(turns[i].stake, expected[i]) << "turn " << i + 1;
    // The twelfth turn starts with every seat seeing, and from then on they pay double.
    for (std::size_t i = 0; i < 11; ++i) EXPECT_FALSE(turns[i].seen) << "turn " << i + 1;
    EXPECT_TRUE(turns[11].seen);
    EXPECT_EQ(chips->GetBettingChipAmount(true), 500);
    // Seats act in playing order from the first one drawn.
    for (std::size_t i = 1; i < turns.size(); ++i)
        EXPECT_EQ(turns[i].seat, (turns[i - 1].seat + 1) % 3);
}

TEST_F(LoopTest, AfterAPackTheNextSeatMovesUpAndRoundsCountTheSeatsLeft) {
    Open(4);
    const int packer = 1;
    seats[packer]->decide = [](ScriptSeat& s) {
        return s.turns == 1 ? TurnGiveWay::PACK : TurnGiveWay::CALL;
    };
    Deal(kDistinct);
    rt->RunUntil([this] { return turns.size() >= 12; }, 60);
    std::size_t at = 0;
    while (at < turns.size() && turns[at].seat != packer) ++at;
    ASSERT_LT(at + 1, turns.size());
    EXPECT_EQ(turns[at + 1].seat, 2) << "the seat after the packer plays next";
    for (std::size_t i = at + 1; i < turns.size(); ++i) EXPECT_NE(turns[i].seat, packer);
    EXPECT_EQ(game->mPlayingPlayers.size(), 3u);
    EXPECT_TRUE(seats[packer]->IsPacked());
}

TEST_F(LoopTest, ASideShowFromTheLastPositionGoesToTheFirst) {
    Open(4);
    EXPECT_EQ(loop->GetPlayerSideShowPlayerIndex(3), 0);
    EXPECT_EQ(loop->GetPlayerSideShowPlayerIndex(1), 2);
    EXPECT_EQ(loop->GetPlayerSideShowPlayerIndex(7), -1);
}

TEST_F(LoopTest, ASideShowBetweenEqualHandsPacksTheAsker) {
    Open(3);
    // Seat 2 asks seat 0 (after it, wrapping); both hold a pair of sevens.
    seats[2]->decide = [](ScriptSeat& s) {
        return s.turns == 1 ? TurnGiveWay::SIDE_SHOW : TurnGiveWay::CALL;
    };
    for (ScriptSeat* s : seats) s->mAreCardsSeen = true;
    Deal({"7S 7H AD", "2S 5H 9D", "7C 7D 2S"});
    rt->RunUntil([this] { return seats[2]->IsPacked() || game->mIsGameOver; }, 60);
    EXPECT_TRUE(seats[2]->IsPacked());
    EXPECT_FALSE(seats[0]->IsPacked());
    EXPECT_EQ(seats[0]->challenges, 1);
    EXPECT_TRUE(engine::Log::Contains(" won the side show!"));
}

TEST_F(LoopTest, ARefusedSideShowPacksNobodyAndPlayGoesOn) {
    Open(3);
    seats[0]->accepts = false;
    seats[2]->decide = [](ScriptSeat& s) {
        return s.turns == 1 ? TurnGiveWay::SIDE_SHOW : TurnGiveWay::CALL;
    };
    for (ScriptSeat* s : seats) s->mAreCardsSeen = true;
    Deal(kDistinct);
    rt->RunUntil([this] { return seats[2]->turns >= 2; }, 60);
    EXPECT_EQ(game->mPlayingPlayers.size(), 3u);
    EXPECT_TRUE(engine::Log::Contains(" denied the side show"));
}

TEST_F(LoopTest, ThePotLimitShowsEveryHandStillInAndTheLastOfEqualHandsWins) {
    Open(3, 400);
    Deal({"7S 7H AD", "7C 7D 2S", "7S 7H 3D"});
    const int before = balance->GetChipAmount();
    RunUntilWon();
    ASSERT_TRUE(game->mIsGameOver);
    EXPECT_TRUE(engine::Log::Contains("__ShowMessage: Pot limit reached!"));
    EXPECT_TRUE(engine::Log::Contains("__ShowMessage: Showing All!"));
    EXPECT_GE(chips->GetTotalChipAmount(), 400);
    // Three equal pairs: the last in playing order from seat 0 takes it.
    EXPECT_EQ(game->lastWinner(), game->mPlayingPlayers.back()->mPlayerIndex);
    if (game->lastWinner() == 0) {
        EXPECT_EQ(balance->GetChipAmount(),
                  before - (loop->PaidBy(0) - chips->boot()) + chips->GetTotalChipAmount());
    } else {
        EXPECT_EQ(balance->GetChipAmount(), before - (loop->PaidBy(0) - chips->boot()));
    }
}

TEST_F(LoopTest, AShowGoesStraightToTheShowDownAndTheHumanTakesTheWholePot) {
    Open(2);
    for (ScriptSeat* s : seats) {
        s->mAreCardsSeen = true;
        s->decide = [](ScriptSeat& seat) {
            return seat.turns >= 2 ? TurnGiveWay::SHOW : TurnGiveWay::CALL;
        };
    }
    const int before = balance->GetChipAmount();
    Deal({"AS AH AD", "2S 5H 9D"});
    RunUntilWon();
    ASSERT_TRUE(game->mIsGameOver);
    EXPECT_EQ(game->lastWinner(), 0);
    EXPECT_FALSE(engine::Log::Contains("Pot limit reached!"));
    const int pot = chips->GetTotalChipAmount();
    EXPECT_EQ(pot, loop->PaidBy(0) + loop->PaidBy(1));
    // Entry chips are not charged to him; the pot, his own included, is all his.
    EXPECT_EQ(balance->GetChipAmount(), before - (loop->PaidBy(0) - chips->boot()) + pot);
    EXPECT_TRUE(engine::Log::Contains("__MatchResult: game=TeenPatti match=1 winner=seat0"));
}

TEST_F(LoopTest, WhenEveryBotPacksTheHumanWinsAtOnce) {
    Open(3);
    seats[1]->decide = [](ScriptSeat&) { return TurnGiveWay::PACK; };
    seats[2]->decide = [](ScriptSeat&) { return TurnGiveWay::PACK; };
    Deal(kDistinct);
    RunUntilWon();
    EXPECT_EQ(game->lastWinner(), 0);
}

// A human who cannot pay the whole step pays what he has, the pot takes only that, and he is
// out of the match: a show he cannot pay is no show.
TEST_F(LoopTest, AHumanShortOfChipsPaysWhatHeHasAndIsPacked) {
    struct Case {
        TurnGiveWay move;
        int balance;
    };
    for (const Case c : {Case{TurnGiveWay::CALL, 30}, Case{TurnGiveWay::SHOW, 70}}) {
        SCOPED_TRACE(TurnGiveWayName(c.move));
        seats.clear();
        turns.clear();
        engine::Prefs::SetInt(ClientChipManager::ClientChipCountStoreKey, c.balance);
        engine::Log::ClearLines();
        Open(2);
        for (ScriptSeat* s : seats) s->mAreCardsSeen = true;
        seats[0]->decide = [move = c.move](ScriptSeat&) { return move; };
        const int potBefore = chips->GetTotalChipAmount();
        Deal({"AS AH AD", "2S 5H 9D"});
        RunUntilWon();
        EXPECT_EQ(balance->GetChipAmount(), 0);
        EXPECT_EQ(loop->PaidBy(0), chips->boot() + c.balance);
        EXPECT_TRUE(seats[0]->IsPacked());
        EXPECT_EQ(game->lastWinner(), 1);
        EXPECT_FALSE(engine::Log::Contains("Showing All!"));
        EXPECT_EQ(chips->GetTotalChipAmount(),
                  potBefore + c.balance + loop->PaidBy(1) - chips->boot());
    }
}

TEST_F(LoopTest, PackingASeatNoLongerPlayingChangesNothing) {
    Open(3);
    loop->PackPlayerI(1);
    loop->PackPlayerI(1);
    EXPECT_EQ(game->mPlayingPlayers.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("__PackPlayerI: Player 1 could not be found to fold!"));
}

}  // namespace
}  // namespace teen_patti_testing
