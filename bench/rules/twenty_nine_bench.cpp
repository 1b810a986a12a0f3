// Twenty-Nine's hot rule code, through the rules library alone: deciding a trick, the playable
// cards of a turn, an auction, reading a saved match, and a whole round with bots in all four
// seats (the bots' share of a headless match). Seeded, so each run measures the same work.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/trick/twenty_nine/rules/twenty_nine_rules.h"
#include "tests/games/trick/twenty_nine/rules/bot_round_driver.h"

namespace {

using namespace TwentyNine;

// Seeded tricks and hands from shuffled decks.
struct Tables {
    std::vector<HandData> tricks;
    std::vector<CardList> hands;
    std::vector<CardList> boards;

    Tables() {
        SeededRandom random(29);
        for (int i = 0; i < 256; ++i) {
            CardList deck = BuildDeck();
            ShuffleDeck(deck, random);
            HandData trick;
            for (int k = 0; k < 4; ++k) {
                TwentyNineCard card = deck[static_cast<size_t>(k)];
                card.playedAsTrump = card.TnCardType == TNCardType::SPADE;
                trick.Add((i + k) % 4, card);
            }
            tricks.push_back(trick);
            hands.emplace_back(deck.begin() + 4, deck.begin() + 12);
            boards.emplace_back(deck.begin(), deck.begin() + 1 + i % 3);
        }
    }
};

// Goal: a trick is decided in well under a microsecond.
void BM_TrickWinner(benchmark::State& state) {
    const Tables tables;
    size_t i = 0;
    for (auto _ : state) {
        const HandData& trick = tables.tricks[i++ % tables.tricks.size()];
        benchmark::DoNotOptimize(
            TwentyNineUtility::GetMaxCardHolderIndexWRtoTrump(trick, TNCardType::SPADE));
    }
}
BENCHMARK(BM_TrickWinner);

// Goal: a turn's playable cards in well under a microsecond.
void BM_PlayableCards(benchmark::State& state) {
    const Tables tables;
    const PlayContext context{TNCardType::SPADE, true, false, std::nullopt};
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % tables.hands.size();
        benchmark::DoNotOptimize(PlayableCardIndexes(tables.hands[k], tables.boards[k], context));
    }
}
BENCHMARK(BM_PlayableCards);

// A whole auction of raises and passes, every answer checked for legality first.
void BM_Auction(benchmark::State& state) {
    for (auto _ : state) {
        Auction auction;
        auction.Start(3);
        int bid = kMinBid;
        AuctionResult result{AuctionStep::NextBidder, auction.CurrentBidder(), kPass};
        while (result.step == AuctionStep::NextBidder) {
            const int seat = auction.CurrentBidder();
            const int answer = bid <= 24 && auction.IsLegalBid(seat, bid) ? bid++ : kPass;
            result = auction.OnPlayerBid(seat, answer);
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Auction);

// Reading and checking a saved match in the middle of card play.
void BM_ReadSavedMatch(benchmark::State& state) {
    SeededRandom random(7);
    CardList deck = BuildDeck();
    ShuffleDeck(deck, random);
    GameData data;
    data.dealerIndex = 2;
    data.playerICards = GroupPlayerCards(deck, data.dealerIndex);
    for (int seat = 0; seat < kSeatCount; ++seat)
        data.playerToCards[seat] = data.playerICards[seat];
    data.bidWinnerIndex = 1;
    data.winningBid = 19;
    data.trumpCardType = TNCardType::CLUB;
    data.currGameState = GameState::CardPlay;
    const std::string text = ToJson(data);
    for (auto _ : state) benchmark::DoNotOptimize(ReadSavedMatch(text));
}
BENCHMARK(BM_ReadSavedMatch);

// Goal: a round (auction, trump, challenges and 32 card choices) in well under a millisecond.
void BM_BotRound(benchmark::State& state) {
    SeededRandom random(29);
    GameData data;
    data.dealerIndex = 3;
    std::array<BotRoundState, 4> bots;
    int64_t cards = 0;
    for (auto _ : state) {
        const BotRound::Outcome out = BotRound::PlayRound(data, bots, random);
        cards += out.cardsPlayed;
        benchmark::DoNotOptimize(out.points);
        // A match ends at plus or minus six; start afresh so every round is a match's round.
        if (data.clientTeamData.gameScoreCount <= -kMaxGameScore ||
            data.clientTeamData.gameScoreCount >= kMaxGameScore ||
            data.opponentTeamData.gameScoreCount <= -kMaxGameScore ||
            data.opponentTeamData.gameScoreCount >= kMaxGameScore) {
            data = GameData();
            data.dealerIndex = 3;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotRound);

}  // namespace
