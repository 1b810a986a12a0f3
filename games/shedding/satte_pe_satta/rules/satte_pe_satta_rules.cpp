/*
 * Works out the rules from plain data: the hand, the rows on the table and the seats' totals.
 * GetPlayableCards asks the rows for each card's position, ChooseBotPlay picks from that list, and
 * PlayCard moves the end of the card's row. PlayCard does not test the position again, so it must
 * be the one GetCardPlayPosition gave for the rows as they stand. The totals are ranked apart from
 * this, by RankSeats and IsClientWinner.
 */
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

#include <algorithm>
#include <numeric>

namespace SattePeSatta {

std::string_view PositionName(StackCardPosition position) {
    switch (position) {
        case StackCardPosition::TOP:
            return "TOP";
        case StackCardPosition::CENTER:
            return "CENTER";
        case StackCardPosition::BOTTOM:
            return "BOTTOM";
        case StackCardPosition::NONE:
            break;
    }
    return "NONE";
}

StackCardPosition SuitRow::GetCardPlayPosition(const Commons::ICard& card) const {
    if (card.cardType() != suit) return StackCardPosition::NONE;
    // An empty row has low and high at 0, so without this branch an ace (1) would pass as high + 1
    // and open the row.
    if (!HasSeven())
        return card.value() == kSevenValue ? StackCardPosition::CENTER : StackCardPosition::NONE;
    // With a row of 6 to 9, a 10 gives TOP and a 5 gives BOTTOM. A full row has high 13 and low 1
    // and would need a 14 or a 0, which the deck does not hold.
    if (card.value() == high + 1) return StackCardPosition::TOP;
    if (card.value() == low - 1) return StackCardPosition::BOTTOM;
    return StackCardPosition::NONE;
}

void SuitRow::AddCard(const Commons::ICard& card, StackCardPosition position) {
    switch (position) {
        case StackCardPosition::CENTER:
            // Both ends start at the seven, and a low other than 0 makes HasSeven true from here
            // on.
            low = high = card.value();
            break;
        case StackCardPosition::TOP:
            high = card.value();
            break;
        case StackCardPosition::BOTTOM:
            low = card.value();
            break;
        case StackCardPosition::NONE:
            break;
    }
}

StackCardPosition SuitRows::GetCardPlayPosition(const Commons::ICard& card) const {
    const int suit = static_cast<int>(card.cardType());
    // Tested before the cast, since a negative number would become a huge index.
    if (suit < 0 || suit >= kSuitCount) return StackCardPosition::NONE;
    return rows[static_cast<std::size_t>(suit)].GetCardPlayPosition(card);
}

void SuitRows::PlayCard(const Commons::ICard& card, StackCardPosition position) {
    const int suit = static_cast<int>(card.cardType());
    if (suit < 0 || suit >= kSuitCount) return;
    rows[static_cast<std::size_t>(suit)].AddCard(card, position);
}

void SuitRows::Reset() {
    // The suit stays, as GetCardPlayPosition still has to match cards against it.
    for (SuitRow& row : rows) row.low = row.high = 0;
}

int SuitRows::CardCount() const {
    int n = 0;
    // A row is one unbroken run, so 5 to 9 is 9 - 5 + 1 = 5 cards. An empty row would count as 1,
    // hence the test.
    for (const SuitRow& row : rows) n += row.HasSeven() ? row.high - row.low + 1 : 0;
    return n;
}

std::vector<PlayableCard> GetPlayableCards(const std::vector<SattePeSattaCard>& hand,
                                           const SuitRows& rows, bool isWaitingForSevenOfHearts) {
    std::vector<PlayableCard> out;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (isWaitingForSevenOfHearts && !IsSevenOfHearts(hand[i])) continue;
        const StackCardPosition at = rows.GetCardPlayPosition(hand[i]);
        if (at != StackCardPosition::NONE) out.push_back({static_cast<int>(i), at});
    }
    std::stable_sort(out.begin(), out.end(), [&hand](const PlayableCard& a, const PlayableCard& b) {
        return hand[static_cast<std::size_t>(a.handIndex)].value() >
               hand[static_cast<std::size_t>(b.handIndex)].value();
    });
    return out;
}

std::optional<PlayableCard> ChooseBotPlay(const std::vector<PlayableCard>& playable) {
    if (playable.empty()) return std::nullopt;
    return playable.front();
}

int GetTotalCardValue(const std::vector<SattePeSattaCard>& hand) {
    int total = 0;
    for (const SattePeSattaCard& card : hand) total += card.value();
    return total;
}

std::array<int, kSeatCount> RankSeats(const SeatTotals& totals) {
    std::array<int, kSeatCount> seats{};
    std::iota(seats.begin(), seats.end(), 0);
    // Totals of 30, 12, 30 and 5 give the seats 3, 1, 0, 2.
    std::stable_sort(seats.begin(), seats.end(), [&totals](int a, int b) {
        return totals[static_cast<std::size_t>(a)] < totals[static_cast<std::size_t>(b)];
    });
    return seats;
}

bool IsClientWinner(const SeatTotals& totals) {
    // True in just the cases where RankSeats puts seat 0 first, since ties there keep seat order.
    return totals[0] == *std::min_element(totals.begin(), totals.end());
}

bool IsMatchOver(int roundCount) {
    return roundCount >= kMaxRoundCount;
}

int CardsPerSeat(int deckCount, int seatCount) {
    if (seatCount <= 0 || deckCount <= 0) return 0;
    // 52 cards for 4 seats make 13 each; for 5 seats they would make 10, with 2 left over.
    return deckCount / seatCount;
}

}  // namespace SattePeSatta
