#include "games/patience/solitaire/rules/solitaire_rules.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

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
    return "NONE";
}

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
    if (wasteCount <= 0 || wasteCount > static_cast<int>(stock.size())) return std::nullopt;
    return stock[static_cast<std::size_t>(wasteCount - 1)];
}

namespace {

// splitmix64: small, seedable and the same on every platform.
std::uint64_t NextU64(std::uint64_t& s) {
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
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(NextU64(_s) % static_cast<std::uint64_t>(maxExclusive));
}

std::vector<int> ShuffledDeck(std::uint64_t seed) {
    std::vector<int> order(kCardCount);
    // The kit's deck order: suit by suit, 2 to ace within each suit.
    for (int suit = 0; suit < 4; ++suit) {
        for (int v = 2; v <= 14; ++v) {
            order[At(suit * 13 + v - 2)] = CardId(static_cast<CardType>(suit), v == 14 ? 1 : v);
        }
    }
    std::uint64_t s = seed;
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
        for (int j = 0; j <= p && next < order.size(); ++j) {
            b.piles[At(p)].push_back({order[next++], j == p});
        }
    }
    b.stock.assign(order.begin() + static_cast<std::ptrdiff_t>(std::min(next, order.size())),
                   order.end());
    return b;
}

bool PileAccepts(const Board& b, int pile, int card) {
    if (pile < 0 || pile >= kPileCount) return false;
    const auto& p = Pile(b, pile);
    if (p.empty()) return ValueOf(card) == 13;
    const int last = p.back().card;
    return p.back().faceUp && IsRed(last) != IsRed(card) && ValueOf(last) == ValueOf(card) + 1;
}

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
            std::string from = m.fromPile < 0 ? std::string("waste")
                                              : "pile " + std::to_string(m.fromPile) + "@" +
                                                    std::to_string(m.depth);
            return from + (m.kind == Move::Kind::ToPile ? " to pile " : " to foundation ") +
                   std::to_string(m.to);
        }
    }
    return "?";
}

int MovedCard(const Board& b, const Move& m) {
    if (m.kind == Move::Kind::StockTap) return -1;
    if (m.fromPile < 0) return b.WasteTop().value_or(-1);
    if (m.fromPile >= kPileCount) return -1;
    const auto& p = Pile(b, m.fromPile);
    if (m.depth < 0 || m.depth >= static_cast<int>(p.size())) return -1;
    return p[At(m.depth)].card;
}

bool IsLegal(const Board& b, const Move& m) {
    if (m.kind == Move::Kind::StockTap) return true;
    const int card = MovedCard(b, m);
    if (card < 0) return false;
    if (m.fromPile >= 0) {
        const auto& p = Pile(b, m.fromPile);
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
        d.prevCardHolderIndex = b.wasteCount;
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
        --b.wasteCount;
        b.score += kWastePoints;
    } else {
        auto& src = b.piles[At(m.fromPile)];
        d.prevCardHolder = CardHolder::STACK;
        d.prevCardHolderIndex = m.fromPile;
        d.wasStackLastCardHidden = m.depth > 0 && !src[At(m.depth - 1)].faceUp;
        for (std::size_t k = At(m.depth); k < src.size(); ++k) d.cards.push_back(src[k].card);
        src.erase(src.begin() + m.depth, src.end());
        if (!src.empty()) src.back().faceUp = true;
    }
    if (toPile) {
        for (int c : d.cards) b.piles[At(m.to)].push_back({c, true});
    } else {
        b.foundations[At(m.to)].push_back(d.cards.front());
        b.score += kFoundationPoints;
    }
    return d;
}

void Undo(Board& b, const MoveData& d) {
    if (d.cards.empty()) {
        b.wasteCount = std::clamp(d.prevCardHolderIndex, 0, static_cast<int>(b.stock.size()));
        b.score = d.prevScoreCount;
        return;
    }
    const int first = d.cards.front();
    if (d.wasStackLastCardHidden && d.prevCardHolder == CardHolder::STACK &&
        d.prevCardHolderIndex >= 0 && d.prevCardHolderIndex < kPileCount) {
        auto& src = b.piles[At(d.prevCardHolderIndex)];
        if (!src.empty()) src.back().faceUp = false;
    }
    // Off the pile or foundation the cards went to.
    if (d.currCardHolder == CardHolder::STACK) {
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

void SetPileMove(FoundMove& f, int pile, int depth) {
    f.move.kind = f.kind == CardHolder::SLOT ? Move::Kind::ToFoundation : Move::Kind::ToPile;
    f.move.fromPile = pile;
    f.move.depth = depth;
    f.move.to = f.index;
}

bool Shown(const std::vector<PileCard>& p, std::size_t k) {
    return k + 1 == p.size() || p[k].faceUp;
}

}  // namespace

FoundMove GetOptimalCardMove(const Board& b, HintRng& rng) {
    std::vector<FoundMove> collected;
    std::vector<FoundMove> swaps;  // moves that only change places between two equal cards
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = Pile(b, p);
        for (std::size_t k = 0; k < pile.size(); ++k) {
            if (!Shown(pile, k) || !pile[k].faceUp) continue;
            FoundMove f = MoveOfCard(b, pile[k].card, k + 1 == pile.size(), p);
            if (f.IsNone()) continue;
            SetPileMove(f, p, static_cast<int>(k));
            if (f.kind == CardHolder::SLOT) return f;
            const auto& target = Pile(b, f.index);
            if (k == 0 && target.empty()) continue;  // a king between empty places
            if (k > 0 && pile[k - 1].faceUp && !target.empty() &&
                ValueOf(pile[k - 1].card) == ValueOf(target.back().card)) {
                swaps.push_back(f);
                continue;
            }
            collected.push_back(f);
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
    if (collected.empty()) {
        for (std::size_t i = 0; i < b.stock.size(); ++i) {
            const bool isTop = static_cast<int>(i) + 1 == b.wasteCount;
            FoundMove f = MoveOfCard(b, b.stock[i], true, -1);
            if (f.IsNone()) continue;
            f.fromStock = !isTop;
            if (isTop) SetPileMove(f, -1, 0);
            if (f.kind == CardHolder::SLOT) return f;
            collected.push_back(f);
        }
    }
    if (collected.empty()) {
        // The moves the hint leaves out still count: show one rather than end a game that goes on.
        if (!swaps.empty()) return swaps.front();
        return {};
    }
    return collected[At(rng.Next(static_cast<int>(collected.size())))];
}

bool IsThereAnyCardMove(const Board& b) {
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = Pile(b, p);
        for (std::size_t k = 0; k < pile.size(); ++k) {
            if (!pile[k].faceUp) continue;
            const int card = pile[k].card;
            if (k + 1 == pile.size() && FirstFoundationFor(b, card) >= 0) return true;
            for (int q = 0; q < kPileCount; ++q) {
                if (q == p || !PileAccepts(b, q, card)) continue;
                if (k == 0 && Pile(b, q).empty()) continue;  // the same position
                return true;
            }
        }
    }
    for (int card : b.stock) {
        if (FirstFoundationFor(b, card) >= 0 || FirstPileFor(b, card, -1) >= 0) return true;
    }
    return false;
}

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
            const bool top = static_cast<int>(i) + 1 == b.wasteCount;
            return {top ? CardHolder::DRAW_PILE : CardHolder::DECK, static_cast<int>(i), -1};
        }
    }
    return {};
}

bool EveryCardOnce(const Board& b) {
    std::array<int, kCardCount> seen{};
    auto add = [&](int c) {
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
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buf;
}

}  // namespace Solitaire
