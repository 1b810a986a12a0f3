// The verdict and the hint against a search that knows nothing of them: from positions of played
// deals, every sequence of legal moves (stock taps included) is tried until one makes progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "games/patience/solitaire/rules/bot.h"
#include "games/patience/solitaire/rules/solitaire_rules.h"

namespace Solitaire {
namespace {

int FaceDown(const Board& b) {
    int n = 0;
    for (const auto& p : b.piles) {
        for (const PileCard& c : p) n += c.faceUp ? 0 : 1;
    }
    return n;
}

std::size_t Home(const Board& b) {
    std::size_t n = 0;
    for (const auto& f : b.foundations) n += f.size();
    return n;
}

bool MadeProgress(const Board& before, const Board& after) {
    return FaceDown(after) < FaceDown(before) || Home(after) > Home(before) ||
           after.stock.size() < before.stock.size();
}

// Every legal move of a pile card (from 0) or of the waste's top (from -1), or of both.
std::vector<Move> CardMoves(const Board& b, int fromFirst = -1, int fromLast = kPileCount - 1) {
    std::vector<Move> out;
    for (int from = fromFirst; from <= fromLast; ++from) {
        const int depths = from < 0 ? 1 : static_cast<int>(b.piles[from].size());
        for (int depth = 0; depth < depths; ++depth) {
            for (int to = 0; to < kPileCount; ++to) {
                const Move m{Move::Kind::ToPile, from, depth, to};
                if (IsLegal(b, m)) out.push_back(m);
            }
            for (int to = 0; to < kFoundationCount; ++to) {
                const Move m{Move::Kind::ToFoundation, from, depth, to};
                if (IsLegal(b, m)) out.push_back(m);
            }
        }
    }
    return out;
}

std::vector<Move> LegalMoves(const Board& b) {
    std::vector<Move> out = CardMoves(b);
    out.push_back({Move::Kind::StockTap, -1, 0, -1});
    return out;
}

// The piles, with those that hold no face-down card in sorted order: such piles differ only in
// their number, which no rule reads.
std::string Key(const Board& b) {
    std::vector<std::string> open;
    std::string k;
    for (const auto& p : b.piles) {
        std::string pile;
        bool hidden = false;
        for (const PileCard& c : p) {
            pile += static_cast<char>(c.card + (c.faceUp ? 64 : 0));
            hidden = hidden || !c.faceUp;
        }
        if (hidden) {
            k += pile + '|';
        } else {
            open.push_back(pile);
        }
    }
    std::sort(open.begin(), open.end());
    for (const std::string& pile : open) k += '/' + pile;
    return k;
}

// Whether some sequence of legal moves makes progress; none when the search grew too large.
// Stock taps change nothing but which card is the waste's top, and they reach every one, so
// each position is tried with every waste count instead of tap by tap.
std::optional<bool> CanProgress(const Board& start) {
    std::unordered_set<std::string> seen{Key(start)};
    std::deque<Board> open{start};
    while (!open.empty()) {
        Board b = open.front();
        open.pop_front();
        for (const Move& m : CardMoves(b, 0)) {
            Board next = b;
            if (!Apply(next, m)) continue;
            if (MadeProgress(start, next)) return true;
            if (seen.insert(Key(next)).second) open.push_back(next);
        }
        // A waste card played is progress whatever it does.
        for (int waste = 1; waste <= static_cast<int>(b.stock.size()); ++waste) {
            b.wasteCount = waste;
            if (!CardMoves(b, -1, -1).empty()) return true;
        }
        if (seen.size() > 20000) return std::nullopt;
    }
    return false;
}

// "pile 0: #S2 H9 | ... | stock C5 D4 (waste 1)", for a failure's message.
std::string Describe(const Board& b) {
    std::string out;
    for (int p = 0; p < kPileCount; ++p) {
        out += "pile " + std::to_string(p) + ":";
        for (const PileCard& c : b.piles[p]) out += (c.faceUp ? " " : " #") + CardName(c.card);
        out += " | ";
    }
    out += "stock";
    for (int c : b.stock) out += " " + CardName(c);
    return out + " (waste " + std::to_string(b.wasteCount) + ")";
}

// Positions a player might reach: a deal played by the autoplay policy for a while, or until it
// is stuck, then by a few random legal moves.
std::vector<Board> RandomPositions(int count) {
    std::vector<Board> out;
    for (std::uint64_t seed = 1; static_cast<int>(out.size()) < count; ++seed) {
        Board b = Deal(ShuffledDeck(seed));
        HintRng rng(seed * 7919);
        const int botSteps = rng.Next(300);
        int taps = 0;
        for (int step = 0; step < botSteps; ++step) {
            const BotChoice c = ChooseBotMove(b, taps, false);
            if (c.kind != BotChoice::Kind::Play) break;
            Apply(b, c.move);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
        const int randomSteps = rng.Next(12);
        for (int step = 0; step < randomSteps; ++step) {
            const std::vector<Move> moves = LegalMoves(b);
            Apply(b, moves[static_cast<std::size_t>(rng.Next(static_cast<int>(moves.size())))]);
        }
        out.push_back(b);
    }
    return out;
}

TEST(Verdict, AgreesWithEverySequenceOfLegalMovesAndTheHintLeadsToProgress) {
    int dead = 0;
    int chains = 0;
    for (const Board& start : RandomPositions(300)) {
        const std::optional<bool> alive = CanProgress(start);
        if (!alive) continue;
        ASSERT_EQ(IsThereAnyCardMove(start), *alive) << Describe(start);
        dead += *alive ? 0 : 1;
        HintRng rng(3);
        ASSERT_EQ(GetOptimalCardMove(start, rng).IsNone(), !*alive) << Describe(start);
        if (!*alive) continue;
        // The hints alone lead to progress, each position once.
        Board b = start;
        std::set<std::string> seen{Key(b)};
        for (int step = 0;; ++step) {
            ASSERT_LT(step, 8) << "the hints go round: " << Describe(start);
            const FoundMove f = GetOptimalCardMove(b, rng);
            ASSERT_FALSE(f.IsNone());
            if (f.fromStock) break;  // a stock card that moves: the stock turns to it
            Board next = b;
            ASSERT_TRUE(Apply(next, f.move)) << ToString(f.move);
            if (MadeProgress(b, next)) break;
            chains += step == 0 ? 1 : 0;
            ASSERT_TRUE(seen.insert(Key(next)).second) << ToString(f.move);
            b = next;
        }
    }
    // The positions hold both kinds worth telling apart.
    EXPECT_GT(dead, 0);
    EXPECT_GT(chains, 0);
}

}  // namespace
}  // namespace Solitaire
