/*
 * Finds and scores three-card matches on the board and chooses placements from them. DetectMatch
 * takes the lines from LinesThrough, slides a window of three along each and lets GetMatch
 * classify it; GetTotalPoints turns the result into a score. TrialPoints runs that chain for a
 * card that is not yet placed, and BestPlacement compares such trials over the whole hand. Nothing
 * is kept between calls, and random picks come in as arguments, so equal input gives equal
 * results.
 */
#include "games/grid/tavlo/rules/tavlo_rules.h"

#include <algorithm>

namespace Tavlo {

std::string FaceName(const Face& f) {
    return std::string(Commons::CardTypeName(f.type)) + " " + std::to_string(f.value);
}

int Board::filled() const {
    return static_cast<int>(
        std::count_if(_cells.begin(), _cells.end(), [](const auto& c) { return c.has_value(); }));
}

std::string MatchName(MatchType type) {
    switch (type) {
        case MatchType::TRAIL:
            return "TRAIL";
        case MatchType::PURE_SEQ:
            return "Pure Sequence";
        case MatchType::SEQUENCE:
            return "SEQUENCE";
        case MatchType::COLOR:
            return "COLOR";
        case MatchType::PAIR:
            return "PAIR";
    }
    return "PAIR";
}

std::optional<MatchData> GetMatch(const std::array<std::optional<Face>, 3>& cards,
                                  const RuleLog& log) {
    for (const auto& c : cards) {
        if (!c) return std::nullopt;
    }
    const Face a = *cards[0], b = *cards[1], c = *cards[2];
    // The cards stay in the order they were passed, not sorted, so they line up with the slots
    // DetectMatch adds.
    auto make = [&](MatchType t) {
        MatchData m;
        m.type = t;
        m.name = MatchName(t);
        // The enumerator's number is the score, so renumbering MatchType changes the points.
        m.points = static_cast<int>(t);
        m.cards = {a, b, c};
        return m;
    };
    if (a.value == b.value && b.value == c.value) return make(MatchType::TRAIL);
    std::array<int, 3> v{a.value, b.value, c.value};
    // Sorting high to low reduces a run to two differences of 1, whatever the order on the board:
    // 11, 13, 12 becomes 13, 12, 11. It also brings equal values side by side for the pair test.
    std::sort(v.begin(), v.end(), std::greater<>());
    // The ace counts high only: queen-king-ace runs, king-ace-two does not.
    const bool consecutive = v[0] - v[1] == 1 && v[1] - v[2] == 1;
    if (a.type == b.type && b.type == c.type) {
        if (log) {
            log("__GetMatch: Color Matched = " + FaceName(a) + " == " + FaceName(b) +
                " == " + FaceName(c));
        }
        return make(consecutive ? MatchType::PURE_SEQ : MatchType::COLOR);
    }
    if (consecutive) return make(MatchType::SEQUENCE);
    // Ace-two-three sorts to 14, 3, 2, which the difference test misses, so it is matched by
    // value. Three cards of one type have already returned above.
    if (v[0] == 14 && v[1] == 3 && v[2] == 2) return make(MatchType::SEQUENCE);
    if (v[0] == v[1] || v[1] == v[2]) return make(MatchType::PAIR);
    return std::nullopt;
}

// Gives the row, the column and both diagonals through s, reaching two places to either side. The
// places kept are neighbours on the board, so padding at one end leaves no gap between them.
std::array<std::array<SlotIndex, 5>, 4> LinesThrough(SlotIndex s) {
    std::array<std::array<SlotIndex, 5>, 4> lines{};
    const int x = s.x, y = s.y;
    const std::array<std::array<SlotIndex, 5>, 4> raw{{
        {{{x - 2, y}, {x - 1, y}, {x, y}, {x + 1, y}, {x + 2, y}}},
        {{{x, y - 2}, {x, y - 1}, {x, y}, {x, y + 1}, {x, y + 2}}},
        {{{x + 2, y + 2}, {x + 1, y + 1}, {x, y}, {x - 1, y - 1}, {x - 2, y - 2}}},
        {{{x - 2, y + 2}, {x - 1, y + 1}, {x, y}, {x + 1, y - 1}, {x + 2, y - 2}}},
    }};
    for (std::size_t l = 0; l < 4; ++l) {
        std::vector<SlotIndex> kept;
        for (const SlotIndex& i : raw[l]) {
            if (i.valid()) kept.push_back(i);
        }
        // Off-board places drop out and the line is padded at its front.
        const std::size_t pad = 5 - kept.size();
        for (std::size_t k = 0; k < kept.size(); ++k) lines[l][pad + k] = kept[k];
    }
    return lines;
}

std::vector<MatchData> DetectMatch(const Board& board, SlotIndex s, const RuleLog& log) {
    std::vector<MatchData> out;
    if (!s.valid()) return out;
    for (const auto& line : LinesThrough(s)) {
        // Windows start at 0, 1 and 2. Since a line reaches no more than two places from s, a
        // window wholly on the board has to contain s; matches elsewhere are not counted again.
        for (std::size_t w = 0; w + 3 <= line.size(); ++w) {
            std::array<std::optional<Face>, 3> cards;
            bool onBoard = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const SlotIndex i = line[w + k];
                if (!i.valid()) {
                    onBoard = false;
                    break;
                }
                cards[k] = board.at(i);
            }
            if (!onBoard) continue;
            if (auto m = GetMatch(cards, log)) {
                m->slots = {line[w], line[w + 1], line[w + 2]};
                out.push_back(std::move(*m));
            }
        }
    }
    return out;
}

// The sum is multiplied by the number of matches: two matches of 3 points give 6 * 2 = 12. No
// match gives 0.
int GetTotalPoints(const std::vector<MatchData>& matches) {
    int sum = 0;
    for (const MatchData& m : matches) sum += m.points;
    return sum * static_cast<int>(matches.size());
}

// For the client, each empty slot is listed once. Otherwise the list holds the empty neighbours of
// filled cells, diagonals included, and a slot touching two cards appears twice. An empty board
// then yields nothing.
std::vector<SlotIndex> GetPlayableSlotIndexes(const Board& board, bool isClient) {
    std::vector<SlotIndex> out;
    for (int y = 0; y < kCols; ++y) {
        for (int x = 0; x < kRows; ++x) {
            const SlotIndex s{x, y};
            if (isClient) {
                if (board.empty(s)) out.push_back(s);
                continue;
            }
            if (board.empty(s)) continue;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    const SlotIndex n{nx, ny};
                    if (n.valid() && board.empty(n)) out.push_back(n);
                }
            }
        }
    }
    return out;
}

int TrialPoints(Board& board, SlotIndex s, const Face& face, const RuleLog& log) {
    if (!s.valid()) return 0;
    std::optional<Face>& cell = board.at(s);
    // The cell is a reference into the caller's board, so its old content is copied first and put
    // back after scoring.
    const std::optional<Face> before = cell;
    cell = face;
    const int points = GetTotalPoints(DetectMatch(board, s, log));
    cell = before;
    return points;
}

std::optional<Placement> BestPlacement(const Board& board, const std::vector<Face>& hand,
                                       const RuleLog& log) {
    const std::vector<SlotIndex> candidates = GetPlayableSlotIndexes(board, false);
    if (candidates.empty() || hand.empty()) return std::nullopt;
    Board trial = board;
    Placement best;
    // Starting at the lowest int means a placement worth 0 points is still returned. The strict
    // comparison below keeps the first of equals: the earlier card in the hand, then the earlier
    // slot.
    best.points = std::numeric_limits<int>::min();
    for (std::size_t c = 0; c < hand.size(); ++c) {
        for (const SlotIndex& s : candidates) {
            const int points = TrialPoints(trial, s, hand[c], log);
            if (points > best.points) {
                best = {static_cast<int>(c), s, points};
            }
        }
    }
    return best;
}

std::optional<Placement> BotPlacement(const Board& board, const std::vector<Face>& hand, int roll,
                                      int slotPick, int cardPick, const RuleLog& log) {
    if (roll >= 50) return BestPlacement(board, hand, log);
    const std::vector<SlotIndex> candidates = GetPlayableSlotIndexes(board, false);
    // This check also protects pick, which would divide by zero on an empty list.
    if (candidates.empty() || hand.empty()) return std::nullopt;
    // Wraps any number into the list, negative ones too: for -1 and 4 entries, -1 % 4 is -1, plus
    // 4 is 3, so the last entry is taken.
    auto pick = [](int i, std::size_t n) {
        const int m = static_cast<int>(n);
        return static_cast<std::size_t>(((i % m) + m) % m);
    };
    Placement p;
    p.slot = candidates[pick(slotPick, candidates.size())];
    p.cardIndex = static_cast<int>(pick(cardPick, hand.size()));
    // A random placement is not scored; it carries this constant instead.
    p.points = kRandomPoints;
    return p;
}

// The four cards form a two-by-two block, with 0 and 1 on row cy and 2 and the default on the row
// cy - 1.
SlotIndex CenterSlot(int cardIndex) {
    const int cx = kRows / 2, cy = kCols / 2 + 1;
    switch (cardIndex) {
        case 0:
            return {cx, cy};
        case 1:
            return {cx + 1, cy};
        case 2:
            return {cx, cy - 1};
        default:
            return {cx + 1, cy - 1};
    }
}

FirstGamePick PickFirstGameCards(const std::vector<Face>& sortedDeck) {
    FirstGamePick pick;
    int centerAces = 0, centerKings = 0, clientQueens = 0;
    for (std::size_t i = 0; i < sortedDeck.size(); ++i) {
        const int v = sortedDeck[i].value;
        // The first two aces and the first king go to the center. Later aces fall through to the
        // client, together with the first two queens. The picks are deck indexes in deck order, so
        // removing cards from the deck would shift those that follow.
        if ((v == 14 && centerAces < 2) || (v == 13 && centerKings == 0)) {
            (v == 14 ? centerAces : centerKings) += 1;
            pick.center.push_back(static_cast<int>(i));
        } else if (v == 14 || (v == 12 && clientQueens < 2)) {
            if (v == 12) ++clientQueens;
            pick.client.push_back(static_cast<int>(i));
        }
    }
    return pick;
}

// A tie goes to seat 0.
int Winner(int score0, int score1) {
    return score0 >= score1 ? 0 : 1;
}

}  // namespace Tavlo
