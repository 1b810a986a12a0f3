/*
 * Deals a board from a seed, tests and carries out moves on it, takes them back, and searches for
 * moves that still lead somewhere. PileAccepts and FoundationAccepts hold the building rules;
 * IsLegal rests on them, and Apply changes nothing until IsLegal agrees. Apply returns a record
 * that Undo reads to restore the board, so records must be undone newest first. The hint, the
 * verdict on a lost game and the bot's chain step share one breadth-first search, which works on
 * compact copies of the piles and leaves the board alone.
 */
#include "games/patience/solitaire/rules/solitaire_rules.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <utility>

namespace Solitaire {

const char* CardHolderName(CardHolder holder) {
    switch (holder) {
        case CardHolder::DECK:
            return "DECK";
        case CardHolder::DRAW_PILE:
            return "DRAW_PILE";
        case CardHolder::STACK:
            return "STACK";
        case CardHolder::SLOT:
            return "SLOT";
        case CardHolder::NONE:
            return "NONE";
    }
    // Reached only by a number outside the enum, such as one cast from a stored integer.
    return "NONE";
}

// An ace given as 14 is stored as 1, because CardId counts values from 1. Left at 14 in suit 0 it
// would give 0 * 13 + 14 - 1 = 13, which is the ace of suit 1.
SolitaireCard::SolitaireCard(CardType cardType, int value)
    : _cardType(cardType), _value(value == 14 ? 1 : value) {}

SolitaireCard::SolitaireCard(int id) : _cardType(SuitOf(id)), _value(ValueOf(id)) {}

int SolitaireCard::id() const {
    return CardId(_cardType, _value);
}

std::string SolitaireCard::ToString() const {
    return std::string(Commons::CardTypeName(_cardType)) + " " + std::to_string(_value);
}

std::string CardName(int id) {
    return SolitaireCard(id).ToString();
}

std::optional<int> Board::WasteTop() const {
    // A count outside the list gives no card instead of a bad index. With wasteCount 3 the top is
    // stock[2].
    if (wasteCount <= 0 || wasteCount > static_cast<int>(stock.size())) return std::nullopt;
    return stock[static_cast<std::size_t>(wasteCount - 1)];
}

namespace {

// splitmix64: small, seedable and the same on every platform.
std::uint64_t NextU64(std::uint64_t& s) {
    // The state is taken by reference and moves on with each call, so the number of draws made so
    // far decides what the next one returns.
    std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

const std::vector<PileCard>& Pile(const Board& b, int p) {
    return b.piles[At(p)];
}

}  // namespace

int HintRng::Next(int maxExclusive) {
    // An empty range gives 0 without a draw, so the generator's state stays as it was.
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(NextU64(_s) % static_cast<std::uint64_t>(maxExclusive));
}

std::vector<int> ShuffledDeck(std::uint64_t seed) {
    std::vector<int> order(kCardCount);
    // The kit's deck order: suit by suit, 2 to ace within each suit.
    for (int suit = 0; suit < 4; ++suit) {
        for (int v = 2; v <= 14; ++v) {
            // The ace comes last in its suit's block although its number is the lowest. For suit
            // 1, value 2 puts card 14 in slot 13, and v = 14 puts card 13 in slot 25.
            order[At(suit * 13 + v - 2)] = CardId(static_cast<CardType>(suit), v == 14 ? 1 : v);
        }
    }
    std::uint64_t s = seed;
    // The first round can only swap entry 0 with itself, but it still uses up a draw. Starting at
    // 1 would shift the later draws and change the deal a seed gives.
    for (int i = 0; i < kCardCount; ++i) {
        const int j = static_cast<int>(NextU64(s) % static_cast<std::uint64_t>(i + 1));
        std::swap(order[At(i)], order[At(j)]);
    }
    return order;
}

Board Deal(const std::vector<int>& order) {
    Board b;
    std::size_t next = 0;
    for (int p = 0; p < kPileCount; ++p) {
        // Pile p takes p + 1 cards, 28 over the seven piles, which leaves 24 of a full deck for
        // the stock. The size test ends the deal early when the order is shorter than that.
        for (int j = 0; j <= p && next < order.size(); ++j) {
            b.piles[At(p)].push_back({order[next++], j == p});
        }
    }
    b.stock.assign(order.begin() + static_cast<std::ptrdiff_t>(std::min(next, order.size())),
                   order.end());
    return b;
}

// Tests only the target's end and the one card that would lie on it: a black 6 goes on a red 7
// that is face up, and an empty pile takes value 13 alone. Where the card comes from is for the
// caller to check.
bool PileAccepts(const Board& b, int pile, int card) {
    if (pile < 0 || pile >= kPileCount) return false;
    const auto& p = Pile(b, pile);
    if (p.empty()) return ValueOf(card) == 13;
    const int last = p.back().card;
    return p.back().faceUp && IsRed(last) != IsRed(card) && ValueOf(last) == ValueOf(card) + 1;
}

// A foundation has no suit of its own until an ace lands on it; from then on its last card fixes
// both the suit and the next value. Any empty foundation therefore takes any ace.
bool FoundationAccepts(const Board& b, int foundation, int card) {
    if (foundation < 0 || foundation >= kFoundationCount) return false;
    const auto& f = b.foundations[At(foundation)];
    if (f.empty()) return ValueOf(card) == 1;
    return SuitOf(f.back()) == SuitOf(card) && ValueOf(card) == ValueOf(f.back()) + 1;
}

int FirstFoundationFor(const Board& b, int card) {
    for (int f = 0; f < kFoundationCount; ++f) {
        if (FoundationAccepts(b, f, card)) return f;
    }
    return -1;
}

int FirstPileFor(const Board& b, int card, int except) {
    for (int p = 0; p < kPileCount; ++p) {
        if (p != except && PileAccepts(b, p, card)) return p;
    }
    return -1;
}

std::string ToString(const Move& m) {
    switch (m.kind) {
        case Move::Kind::StockTap:
            return "stock";
        case Move::Kind::ToPile:
        case Move::Kind::ToFoundation: {
            // A pile source reads as pile@depth, for example "pile 3@5 to pile 2"; a waste source
            // has no depth to show.
            std::string from = m.fromPile < 0 ? std::string("waste")
                                              : "pile " + std::to_string(m.fromPile) + "@" +
                                                    std::to_string(m.depth);
            return from + (m.kind == Move::Kind::ToPile ? " to pile " : " to foundation ") +
                   std::to_string(m.to);
        }
    }
    return "?";
}

// Checks the source's bounds but not whether the card is face up, so a card returned here may
// still be one that IsLegal refuses.
int MovedCard(const Board& b, const Move& m) {
    if (m.kind == Move::Kind::StockTap) return -1;
    if (m.fromPile < 0) return b.WasteTop().value_or(-1);
    if (m.fromPile >= kPileCount) return -1;
    const auto& p = Pile(b, m.fromPile);
    if (m.depth < 0 || m.depth >= static_cast<int>(p.size())) return -1;
    return p[At(m.depth)].card;
}

bool IsLegal(const Board& b, const Move& m) {
    // A tap is legal even with no cards in the stock list; Apply then leaves the waste count at 0
    // and still returns a record.
    if (m.kind == Move::Kind::StockTap) return true;
    const int card = MovedCard(b, m);
    if (card < 0) return false;
    if (m.fromPile >= 0) {
        const auto& p = Pile(b, m.fromPile);
        // MovedCard has returned a card, so the depth is within the pile here. The cards above it
        // are not compared with each other: piles grow in play only through PileAccepts, so the
        // face-up part is already in order.
        if (!p[At(m.depth)].faceUp) return false;
        if (m.kind == Move::Kind::ToFoundation && m.depth != static_cast<int>(p.size()) - 1)
            return false;
        if (m.kind == Move::Kind::ToPile && m.to == m.fromPile) return false;
    }
    return m.kind == Move::Kind::ToPile ? PileAccepts(b, m.to, card)
                                        : FoundationAccepts(b, m.to, card);
}

std::string MoveData::ToJson() const {
    nlohmann::json j;
    j["mCardManagers"] = nlohmann::json::array();
    for (int c : cards) j["mCardManagers"].push_back(CardName(c));
    // The holders are written as their enum numbers, a STACK as 2, so renumbering CardHolder
    // changes the meaning of text already written. The cards go out by name instead.
    j["mCurrCardHolder"] = static_cast<int>(currCardHolder);
    j["mPrevCardHolder"] = static_cast<int>(prevCardHolder);
    j["mPrevCardHolderIndex"] = prevCardHolderIndex;
    j["mPrevScoreCount"] = prevScoreCount;
    j["mWasStackLastCardHidden"] = wasStackLastCardHidden;
    return j.dump();
}

std::optional<MoveData> Apply(Board& b, const Move& m) {
    if (!IsLegal(b, m)) return std::nullopt;
    MoveData d;
    d.prevScoreCount = b.score;
    if (m.kind == Move::Kind::StockTap) {
        // The list of cards stays empty for a tap, and that is how Undo tells this record from a
        // card move.
        d.prevCardHolderIndex = b.wasteCount;
        // A tap moves only the border between waste and stock. In a list of 24 the count goes from
        // 5 to 6, and from 24 back to 0; no card changes place, which is why each pass shows the
        // same order.
        b.wasteCount = b.StockEmpty() ? 0 : b.wasteCount + 1;
        return d;
    }
    const bool toPile = m.kind == Move::Kind::ToPile;
    d.currCardHolder = toPile ? CardHolder::STACK : CardHolder::SLOT;
    if (m.fromPile < 0) {
        const int index = b.wasteCount - 1;
        d.cards = {b.stock[At(index)]};
        d.prevCardHolder = CardHolder::DRAW_PILE;
        d.prevCardHolderIndex = index;
        b.stock.erase(b.stock.begin() + index);
        // Erasing the top moves the later cards down by one, and the count must follow. With a
        // count of 5, index 4 goes, the next stock card slides from 5 to 4, and a count of 4 keeps
        // it next in turn.
        --b.wasteCount;
        b.score += kWastePoints;
    } else {
        auto& src = b.piles[At(m.fromPile)];
        d.prevCardHolder = CardHolder::STACK;
        d.prevCardHolderIndex = m.fromPile;
        // This has to be read before the card underneath is turned up below, or the record would
        // never show that it had been face down.
        d.wasStackLastCardHidden = m.depth > 0 && !src[At(m.depth - 1)].faceUp;
        for (std::size_t k = At(m.depth); k < src.size(); ++k) d.cards.push_back(src[k].card);
        src.erase(src.begin() + m.depth, src.end());
        if (!src.empty()) src.back().faceUp = true;
    }
    if (toPile) {
        for (int c : d.cards) b.piles[At(m.to)].push_back({c, true});
    } else {
        // One card is enough here, because IsLegal lets only a pile's last card or the waste's top
        // go to a foundation.
        b.foundations[At(m.to)].push_back(d.cards.front());
        b.score += kFoundationPoints;
    }
    return d;
}

void Undo(Board& b, const MoveData& d) {
    // A tap moved no card, so restoring the count is enough. The clamp keeps it within the stock
    // list as it is now.
    if (d.cards.empty()) {
        b.wasteCount = std::clamp(d.prevCardHolderIndex, 0, static_cast<int>(b.stock.size()));
        b.score = d.prevScoreCount;
        return;
    }
    const int first = d.cards.front();
    // This must come before the cards return: the source pile's last card is now the one the move
    // turned up. Once they are back, the last card would be one of those that moved, and it would
    // be hidden instead.
    if (d.wasStackLastCardHidden && d.prevCardHolder == CardHolder::STACK &&
        d.prevCardHolderIndex >= 0 && d.prevCardHolderIndex < kPileCount) {
        auto& src = b.piles[At(d.prevCardHolderIndex)];
        if (!src.empty()) src.back().faceUp = false;
    }
    // Off the pile or foundation the cards went to.
    if (d.currCardHolder == CardHolder::STACK) {
        // The record does not hold the target's index, so the pile is found by the run's bottom
        // card. The search must run before the cards are put back, while that card lies in one
        // pile only; everything from it upward is the run.
        for (auto& p : b.piles) {
            const auto it = std::find_if(p.begin(), p.end(),
                                         [first](const PileCard& c) { return c.card == first; });
            if (it != p.end()) {
                p.erase(it, p.end());
                break;
            }
        }
    } else {
        for (auto& f : b.foundations) {
            if (!f.empty() && f.back() == first) {
                f.pop_back();
                break;
            }
        }
    }
    // Back where they came from.
    if (d.prevCardHolder == CardHolder::STACK) {
        for (int c : d.cards) b.piles[At(d.prevCardHolderIndex)].push_back({c, true});
    } else {
        // Inserting at the old index and setting the count one past it mirrors Apply: a card taken
        // from index 4 returns there, the later cards move up, and a count of 5 makes it the
        // waste's top again.
        const int index = std::clamp(d.prevCardHolderIndex, 0, static_cast<int>(b.stock.size()));
        b.stock.insert(b.stock.begin() + index, first);
        b.wasteCount = index + 1;
    }
    b.score = d.prevScoreCount;
}

namespace {

// The move of one card: to the first foundation when it may go there, else to the first other
// pile that takes it.
FoundMove MoveOfCard(const Board& b, int card, bool isSlottable, int ownPile) {
    // Starts out as no move, with card -1, and stays so when neither kind of target takes the
    // card. Callers pass -1 as ownPile for cards of the stock list, which excludes no pile.
    FoundMove f;
    if (isSlottable) {
        const int slot = FirstFoundationFor(b, card);
        if (slot >= 0) {
            f.card = card;
            f.index = slot;
            f.kind = CardHolder::SLOT;
            return f;
        }
    }
    const int pile = FirstPileFor(b, card, ownPile);
    if (pile >= 0) {
        f.card = card;
        f.index = pile;
        f.kind = CardHolder::STACK;
    }
    return f;
}

// Needs a result MoveOfCard has already filled, since the kind and target are copied from it. Pile
// -1 stands for the waste's top, as in Move.
void SetPileMove(FoundMove& f, int pile, int depth) {
    f.move.kind = f.kind == CardHolder::SLOT ? Move::Kind::ToFoundation : Move::Kind::ToPile;
    f.move.fromPile = pile;
    f.move.depth = depth;
    f.move.to = f.index;
}

// The piles as the search moves them. The moves it makes never turn a card nor touch the
// foundations or the stock, so only the piles change: each card is held as its number, plus 64
// when it lies face up.
struct SearchPiles {
    // Each pile has room for the whole deck, so a run can be added without a size check while
    // every card is there once. The highest entry is 51 + 64 = 115, which still fits a signed
    // byte.
    std::array<std::array<std::int8_t, kCardCount>, kPileCount> cards{};
    std::array<std::int8_t, kPileCount> size{};

    explicit SearchPiles(const Board& b) {
        for (int p = 0; p < kPileCount; ++p) {
            const auto& pile = Pile(b, p);
            const std::size_t n = std::min(pile.size(), At(kCardCount));
            size[At(p)] = static_cast<std::int8_t>(n);
            for (std::size_t k = 0; k < n; ++k)
                cards[At(p)][k] =
                    static_cast<std::int8_t>(pile[k].card + (pile[k].faceUp ? 64 : 0));
        }
    }
    int Size(int p) const { return size[At(p)]; }
    int Card(int p, int k) const { return cards[At(p)][At(k)] & 63; }
    bool FaceUp(int p, int k) const { return (cards[At(p)][At(k)] & 64) != 0; }
    bool Accepts(int p, int card) const {
        const int n = Size(p);
        if (n == 0) return ValueOf(card) == 13;
        const int last = Card(p, n - 1);
        return FaceUp(p, n - 1) && IsRed(last) != IsRed(card) && ValueOf(last) == ValueOf(card) + 1;
    }
    // Lifts the cards from depth k of pile from onto pile to.
    void MoveRun(int from, int k, int to) {
        auto& src = cards[At(from)];
        auto& dst = cards[At(to)];
        // The two piles must differ, or the loop's end would move away as the pile grows. The
        // lifted entries stay in the source array, but its new size puts them out of reach of the
        // other methods.
        for (int i = k; i < Size(from); ++i) dst[At(size[At(to)]++)] = src[At(i)];
        size[At(from)] = static_cast<std::int8_t>(k);
    }
    std::string Key() const {
        std::string key;
        for (int p = 0; p < kPileCount; ++p) {
            key.append(reinterpret_cast<const char*>(cards[At(p)].data()), At(Size(p)));
            // The mark is 127, above any card entry, so it cannot be taken for a card. Without it,
            // a card at the end of one pile and the same card at the start of the next could give
            // equal keys.
            key += '\x7f';
        }
        return key;
    }
};

// What the piles must show for a card of the stock list to come into play: a card of the next
// value and the other colour, or an empty pile for a king. The stock and foundations stay as
// they are through the search, so this is worked out once.
struct StockNeeds {
    std::array<bool, kCardCount> onCard{};
    bool emptyPile = false;

    explicit StockNeeds(const Board& b) {
        for (int card : b.stock) {
            const int v = ValueOf(card);
            // A king has no higher card to lie on, and going on would be wrong: v + 1 = 14 gives
            // the number of the next suit's ace, or 52, past the array, for the last suit.
            if (v == 13) {
                emptyPile = true;
                continue;
            }
            for (int suit = 0; suit < 4; ++suit) {
                const int c = CardId(static_cast<CardType>(suit), v + 1);
                // Two of the four suits pass the colour test, so a black 6 in the stock list marks
                // both red 7s.
                if (IsRed(c) != IsRed(card)) onCard[At(c)] = true;
            }
        }
    }
};

// Whether a move on these piles makes progress: a pile's end to a foundation, a run lying on a
// face-down card to another pile, or a card of the stock list onto a pile. (A stock card that a
// foundation takes is progress whatever the piles hold; the search looks for one first.)
bool CanProgress(const Board& b, const SearchPiles& s, const StockNeeds& stock) {
    for (int p = 0; p < kPileCount; ++p) {
        const int n = s.Size(p);
        // An empty pile has no end card to test, and it helps the stock only when a king is
        // waiting there. Runs that could move onto it are found from their own piles.
        if (n == 0) {
            if (stock.emptyPile) return true;
            continue;
        }
        const int last = s.Card(p, n - 1);
        if (s.FaceUp(p, n - 1) && (FirstFoundationFor(b, last) >= 0 || stock.onCard[At(last)]))
            return true;
        // A run at depth 0 covers nothing, so moving it is no progress by itself; ForEachShuffle
        // deals with that one.
        for (int k = 1; k < n; ++k) {
            if (!s.FaceUp(p, k) || s.FaceUp(p, k - 1)) continue;
            for (int q = 0; q < kPileCount; ++q) {
                if (q != p && s.Accepts(q, s.Card(p, k))) return true;
            }
        }
    }
    return false;
}

// Calls f with every legal move that changes nothing lasting: a run lifted off a face-up card,
// or a pile with no face-down card, moved onto another pile (a king's pile not onto an empty
// one, which would only trade places).
template <class F>
void ForEachShuffle(const SearchPiles& s, F&& f) {
    for (int p = 0; p < kPileCount; ++p) {
        for (int k = 0; k < s.Size(p); ++k) {
            // Only a run's bottom card on a face-down card is left out, since moving it would turn
            // a card up. That is progress, which CanProgress tests for, and SearchPiles has no way
            // to turn a card.
            if (!s.FaceUp(p, k) || (k > 0 && !s.FaceUp(p, k - 1))) continue;
            for (int q = 0; q < kPileCount; ++q) {
                if (q == p || !s.Accepts(q, s.Card(p, k))) continue;
                if (k == 0 && s.Size(q) == 0) continue;
                f(Move{Move::Kind::ToPile, p, k, q});
            }
        }
    }
}

// Positions the search looks at before it takes the deal to go on. Real deals stay far below:
// a run only ever moves to the one other card of its target's value and colour.
constexpr std::size_t kSearchCap = 4096;

struct ProgressSearch {
    bool found = false;
    std::optional<Move> first;  // the chain's first move; none when progress needs no chain
};

// A breadth-first search over the moves that change nothing lasting, so the chain found is a
// shortest one and each step of it brings progress one move nearer.
ProgressSearch SearchProgress(const Board& b) {
    // The stock list does not change during the search, so one look settles this. Found without a
    // first move means that progress is possible at once.
    for (int card : b.stock) {
        if (FirstFoundationFor(b, card) >= 0) return {true, std::nullopt};
    }
    const StockNeeds stock(b);
    const SearchPiles start(b);
    if (CanProgress(b, start, stock)) return {true, std::nullopt};
    // The start counts as seen, so moving a run away and back does not enter the search again.
    std::unordered_set<std::string> seen{start.Key()};
    std::vector<std::pair<SearchPiles, Move>> level;
    // Each position carries the move that opened its chain, handed on unchanged from level to
    // level. When progress turns up, the answer is at hand without tracing the path back.
    auto visit = [&](const SearchPiles& from, const Move& m, const Move& first,
                     std::vector<std::pair<SearchPiles, Move>>& into) {
        SearchPiles next = from;
        next.MoveRun(m.fromPile, m.depth, m.to);
        // Positions are marked when they are added, not when they are looked at, so two routes to
        // the same piles leave one entry, the one reached first.
        if (seen.insert(next.Key()).second) into.emplace_back(next, first);
    };
    ForEachShuffle(start, [&](const Move& m) { visit(start, m, m, level); });
    while (!level.empty()) {
        // The whole level is tested before any position of the next one is made; this is what
        // makes the first hit a shortest chain.
        for (const auto& entry : level) {
            if (CanProgress(b, entry.first, stock)) return {true, entry.second};
        }
        // Ending a game that goes on would be worse than a hint that shows a pointless move.
        if (seen.size() > kSearchCap) return {true, level.front().second};
        // New positions go into a list of their own: adding to level while the loop reads it could
        // move its entries and leave the references dangling.
        std::vector<std::pair<SearchPiles, Move>> next;
        for (const auto& entry : level) {
            ForEachShuffle(entry.first,
                           [&](const Move& m) { visit(entry.first, m, entry.second, next); });
        }
        level = std::move(next);
    }
    // No new position is left and none allowed progress, so found stays false. The search gets
    // here because the piles can be arranged in only so many ways.
    return {};
}

}  // namespace

FoundMove GetOptimalCardMove(const Board& b, HintRng& rng) {
    std::vector<FoundMove> collected;
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = Pile(b, p);
        for (std::size_t k = 0; k < pile.size(); ++k) {
            if (!pile[k].faceUp) continue;
            const bool isLast = k + 1 == pile.size();
            const bool onFaceDown = k > 0 && !pile[k - 1].faceUp;
            // A card in the middle of a face-up run is passed over: it is not free for a
            // foundation, and moving it would uncover nothing.
            if (!isLast && !onFaceDown) continue;
            FoundMove f = MoveOfCard(b, pile[k].card, isLast, p);
            if (f.IsNone()) continue;
            SetPileMove(f, p, static_cast<int>(k));
            // The first foundation move ends the search at once, lowest pile first, without a draw
            // from the generator.
            if (f.kind == CardHolder::SLOT) return f;
            // An end card lying on a face-up card, or alone in its pile, may find a pile too, but
            // that changes nothing lasting. Such moves are left to the chain search below.
            if (onFaceDown) collected.push_back(f);
        }
    }
    if (const auto top = b.WasteTop()) {
        FoundMove f = MoveOfCard(b, *top, true, -1);
        if (!f.IsNone()) {
            SetPileMove(f, -1, 0);
            if (f.kind == CardHolder::SLOT) return f;
            collected.push_back(f);
        }
    }
    // Cards that still have to be turned up are considered only when no pile or waste move was
    // found, so a hint prefers what can be done now.
    if (collected.empty()) {
        for (std::size_t i = 0; i < b.stock.size(); ++i) {
            const bool isTop = static_cast<int>(i) + 1 == b.wasteCount;
            FoundMove f = MoveOfCard(b, b.stock[i], true, -1);
            if (f.IsNone()) continue;
            // For a card below the top or not yet turned, move keeps its default, a stock tap,
            // while card and index name what would move and where.
            f.fromStock = !isTop;
            if (isTop) SetPileMove(f, -1, 0);
            if (f.kind == CardHolder::SLOT) return f;
            collected.push_back(f);
        }
    }
    // Even a single candidate uses up a draw, so the generator moves on whenever the hint is
    // chosen here.
    if (!collected.empty()) return collected[At(rng.Next(static_cast<int>(collected.size())))];
    const std::optional<Move> step = SearchProgress(b).first;
    if (!step) return {};
    FoundMove f;
    f.card = MovedCard(b, *step);
    f.index = step->to;
    f.kind = CardHolder::STACK;
    f.move = *step;
    return f;
}

// Stock taps do not count as moves here, so false means that no amount of turning helps either. A
// call can cost a full search of the positions.
bool IsThereAnyCardMove(const Board& b) {
    return SearchProgress(b).found;
}

std::optional<Move> StepTowardsProgress(const Board& b) {
    return SearchProgress(b).first;
}

// Looks at the piles alone: empty ones pass, and cards may still lie in the stock list.
bool CanAutoComplete(const Board& b) {
    for (const auto& p : b.piles) {
        for (const PileCard& c : p) {
            if (!c.faceUp) return false;
        }
    }
    return true;
}

std::vector<int> AutoCompleteOrder(const Board& b) {
    std::vector<int> cards;
    for (const auto& p : b.piles) {
        for (const PileCard& c : p) cards.push_back(c.card);
    }
    cards.insert(cards.end(), b.stock.begin(), b.stock.end());
    // Sorting by value means that each card comes after the lower ones of its suit, which by then
    // are either on a foundation or earlier in this list.
    std::stable_sort(cards.begin(), cards.end(),
                     [](int a, int c) { return ValueOf(a) < ValueOf(c); });
    return cards;
}

bool AllFoundationsFull(const Board& b) {
    return std::all_of(b.foundations.begin(), b.foundations.end(),
                       [](const std::vector<int>& f) { return f.size() == 13; });
}

Place Locate(const Board& b, int card) {
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = Pile(b, p);
        for (std::size_t k = 0; k < pile.size(); ++k) {
            if (pile[k].card == card) return {CardHolder::STACK, p, static_cast<int>(k)};
        }
    }
    for (int f = 0; f < kFoundationCount; ++f) {
        const auto& found = b.foundations[At(f)];
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (found[k] == card) return {CardHolder::SLOT, f, static_cast<int>(k)};
        }
    }
    for (std::size_t i = 0; i < b.stock.size(); ++i) {
        if (b.stock[i] == card) {
            // With a count of 5, index 4 is the waste's top. Index 2 in the waste and index 7 in
            // the stock both come back as DECK, so only the index tells them apart.
            const bool top = static_cast<int>(i) + 1 == b.wasteCount;
            return {top ? CardHolder::DRAW_PILE : CardHolder::DECK, static_cast<int>(i), -1};
        }
    }
    return {};
}

bool EveryCardOnce(const Board& b) {
    std::array<int, kCardCount> seen{};
    auto add = [&](int c) {
        // A number outside 0 to 51 is not counted, as it would index past the array. If it stands
        // in place of a real card, that card's count stays 0 and the check fails.
        if (c >= 0 && c < kCardCount) ++seen[At(c)];
    };
    for (const auto& p : b.piles) {
        for (const PileCard& c : p) add(c.card);
    }
    for (const auto& f : b.foundations) {
        for (int c : f) add(c);
    }
    for (int c : b.stock) add(c);
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }) &&
           b.wasteCount >= 0 && b.wasteCount <= static_cast<int>(b.stock.size());
}

std::string ClockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // For 3725 seconds this gives 01:02:05. The width of two is only a minimum, so 360000 seconds
    // gives 100:00:00, and even the largest long long has 16 digits of hours, which fits the
    // buffer.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buf;
}

}  // namespace Solitaire
