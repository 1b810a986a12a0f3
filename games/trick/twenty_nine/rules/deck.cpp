/*
 * Builds, checks and reorders the 32-card deck, and plans strong hands for a deal. Deck order ties
 * the functions together: packet k is four neighbouring cards and SeatForPacket turns it into a
 * seat, so dealing, resuming and arranging must use the same dealer. GatherDeck collects a round's
 * cards again, and ChooseGoodCards yields a plan that ArrangeDeck can bind to deck cards. Nothing
 * is kept between calls; randomness comes from the caller's source, whose Range leaves out its
 * upper bound.
 */
#include "games/trick/twenty_nine/rules/deck.h"

#include <algorithm>
#include <array>

#include "games/trick/twenty_nine/rules/rules_log.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

namespace TwentyNine {

CardList BuildDeck() {
    CardList deck;
    deck.reserve(kDeckSize);
    for (TNCardType suit :
         {TNCardType::SPADE, TNCardType::HEART, TNCardType::CLUB, TNCardType::DIAMOND}) {
        for (int value = 7; value <= 14; ++value) deck.emplace_back(value, suit);
    }
    return deck;
}

void ShuffleDeck(CardList& deck, RandomSource& random) {
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) {
        // The bound i + 1 lets a card stay where it is; drawing below i would rule out many
        // orders, the unchanged one among them.
        std::swap(deck[i], deck[random.Range(0, i + 1)]);
    }
}

// Maps a valid card to a slot from 0 to 31: a nine of the suit with enum value 2 gives 2 * 8 + 2 =
// 18. Other cards could index outside the seen arrays, so callers test IsValidCard first.
static int DeckSlot(const TwentyNineCard& c) {
    return static_cast<int>(c.TnCardType) * 8 + (c.CardValue - 7);
}

// Thirty-two valid cards with no slot hit twice must fill all 32 slots, so missing cards need no
// search.
bool IsCompleteDeck(const CardList& deck) {
    if (deck.size() != kDeckSize) return false;
    std::array<bool, kDeckSize> seen{};
    for (const TwentyNineCard& c : deck) {
        if (!IsValidCard(c) || seen[DeckSlot(c)]) return false;
        seen[DeckSlot(c)] = true;
    }
    return true;
}

// Both ends are clamped to the deck's size: with 30 cards, packet 7 runs from 28 to 30 and holds
// two; a packet past the end is empty.
CardList PacketCards(const CardList& deck, int packet) {
    const auto begin = std::min(deck.size(), static_cast<size_t>(packet * kPacketSize));
    const auto end = std::min(deck.size(), begin + kPacketSize);
    return CardList(deck.begin() + begin, deck.begin() + end);
}

// Eight packets go round four seats, so packets k and k + 4 reach the same seat, the first deal's
// four cards ahead of the second's.
std::vector<CardList> GroupPlayerCards(const CardList& deck, int dealerIndex) {
    std::vector<CardList> hands(kSeatCount);
    for (int packet = 0; packet < 2 * kSeatCount; ++packet) {
        CardList cards = PacketCards(deck, packet);
        CardList& hand = hands[SeatForPacket(packet, dealerIndex)];
        hand.insert(hand.end(), cards.begin(), cards.end());
    }
    return hands;
}

std::optional<CardList> SecondDealDeck(const std::vector<CardList>& playerICards,
                                       const std::map<int, CardList>& hands, int dealerIndex) {
    if (playerICards.size() != kSeatCount) return std::nullopt;
    CardList deck;
    // Packet 4 opens the second deal; with dealer 0 it goes to seat (0 + 1 + 4) % 4 = 1. Four
    // seats with four cards make 16.
    for (int packet = kSeatCount; packet < 2 * kSeatCount; ++packet) {
        const int seat = SeatForPacket(packet, dealerIndex);
        const auto hand = hands.find(seat);
        const CardList& split = playerICards[static_cast<size_t>(seat)];
        if (hand == hands.end() || hand->second.size() != kPacketSize ||
            split.size() != 2 * kPacketSize) {
            return std::nullopt;
        }
        CardList rest;
        for (const TwentyNineCard& c : split) {
            const bool held = std::any_of(hand->second.begin(), hand->second.end(),
                                          [&](const TwentyNineCard& h) { return SameCard(h, c); });
            if (!held) rest.push_back(c);
        }
        // A hand card that is not in the split removes nothing, so too many cards are left and the
        // hands are refused.
        if (rest.size() != kPacketSize) return std::nullopt;
        deck.insert(deck.end(), rest.begin(), rest.end());
    }
    return deck;
}

GatheredDeck GatherDeck(const CardList& played, const std::vector<CardList>& hands) {
    CardList all = played;
    for (const CardList& hand : hands) all.insert(all.end(), hand.begin(), hand.end());

    // The last copy of a card survives, as the gathered order then matches the table's.
    GatheredDeck out;
    std::array<bool, kDeckSize> seen{};
    // Walking from the back meets the last copy first, and the reverse below restores the order: A
    // B A becomes B A.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!IsValidCard(*it) || seen[DeckSlot(*it)]) continue;
        seen[DeckSlot(*it)] = true;
        out.deck.push_back(*it);
        out.deck.back().playedAsTrump = false;
    }
    std::reverse(out.deck.begin(), out.deck.end());
    if (out.deck.size() != kDeckSize) {
        out.deck = BuildDeck();
        out.wasRebuilt = true;
    }
    return out;
}

bool ShouldPlanGoodHand(int roundCount, bool isFirstGameEver, RandomSource& random) {
    if (roundCount <= 0) return isFirstGameEver;
    return TwentyNineUtility::IsOddInFavor(isFirstGameEver ? 20 : 10, random);
}

bool ShouldClearFirstGameMarker(RandomSource& random) {
    return random.Range(0, 15) == 0;
}

namespace {

// Suits without replacement and values from a pool without sevens.
class PlanDraws {
public:
    explicit PlanDraws(RandomSource& random) : _random(random) {}

    TNCardType NextSuit() {
        const int i = _random.Range(0, static_cast<int>(_suits.size()));
        const TNCardType suit = _suits[i];
        _suits.erase(_suits.begin() + i);
        RulesLog("__SetGoodCardsForClientPlayer: Random card type = ", suit);
        // The position among the suits still left, not the enum value; it shifts as suits are
        // taken.
        lastSuitIndex = i;
        return suit;
    }
    int lastSuitIndex = -1;
    // The pool starts empty, so this has to run before the first NextValue. Drawn values leave the
    // pool, which keeps a suit from getting the same card twice; a new suit needs a refill.
    void FreshPool(std::vector<int> pool = {8, 9, 10, 11, 12, 13, 14}) { _pool = std::move(pool); }
    int NextValue() {
        const int i = _random.Range(0, static_cast<int>(_pool.size()));
        const int value = _pool[i];
        _pool.erase(_pool.begin() + i);
        return value;
    }
    RandomSource& random() { return _random; }

private:
    RandomSource& _random;
    std::vector<TNCardType> _suits{TNCardType::SPADE, TNCardType::HEART, TNCardType::CLUB,
                                   TNCardType::DIAMOND};
    std::vector<int> _pool;
};

}  // namespace

// Three fixed cards and five draws make eight. Draws 0, 2 and 4 change suit, so all four suits
// appear as 3-2-2-1, and the first packet is J Q K plus one card of the second suit.
CardList GetClientPlayerMarriageCards(RandomSource& random) {
    PlanDraws draws(random);
    const TNCardType s1 = draws.NextSuit();
    CardList cards{{11, s1}, {12, s1}, {13, s1}};
    TNCardType suit = s1;
    for (int draw = 0; draw < 5; ++draw) {
        if (draw == 0 || draw == 2 || draw == 4) {
            suit = draws.NextSuit();
            draws.FreshPool();
        }
        cards.emplace_back(draws.NextValue(), suit);
    }
    return cards;
}

// Plans just five cards: the first packet is all one suit, the other jack opens the second packet,
// and ArrangeDeck fills the last three slots at random.
CardList GetGoodCards0(RandomSource& random) {
    PlanDraws draws(random);
    const TNCardType s1 = draws.NextSuit();
    CardList cards{{11, s1}, {9, s1}};
    cards.emplace_back(random.Range(0, 2) == 0 ? 13 : 10, s1);
    cards.emplace_back(14, s1);
    const TNCardType s2 = draws.NextSuit();
    RulesLog("randomCardTypeIndex = ", draws.lastSuitIndex);
    RulesLog("randomCardType = ", s2);
    cards.emplace_back(11, s2);
    return cards;
}

CardList GetGoodCards1(RandomSource& random) {
    PlanDraws draws(random);
    // Length of the long suit with its jack, 4 or 5. The rest of the eight cards then splits 2 and
    // 2, or 2 and 1. The jack is left out of the first pool because the hand already has it.
    const int e = random.Range(4, 6);
    const TNCardType s1 = draws.NextSuit();
    CardList cards{{11, s1}};
    draws.FreshPool({8, 9, 10, 12, 13, 14});
    for (int i = 0; i < e - 1; ++i) cards.emplace_back(draws.NextValue(), s1);
    TNCardType suit = s1;
    for (int draw = 0; draw < 8 - e; ++draw) {
        if (draw == 0 || draw == 2) {
            suit = draws.NextSuit();
            draws.FreshPool();
        }
        cards.emplace_back(draws.NextValue(), suit);
    }
    return cards;
}

CardList ChooseGoodCards(RandomSource& random) {
    if (random.Range(0, 10) == 0) return GetClientPlayerMarriageCards(random);
    return random.Range(0, 2) == 1 ? GetGoodCards1(random) : GetGoodCards0(random);
}

CardList ArrangeDeck(const CardList& deck, const std::map<int, CardList>& plannedCards,
                     int dealerIndex, RandomSource& random) {
    CardList source = IsCompleteDeck(deck) ? deck : BuildDeck();
    for (TwentyNineCard& c : source) c.playedAsTrump = false;

    // Bind each planned card to its deck card, in plan order.
    std::map<int, CardList> bound;
    // Seats bind in ascending order and a bound card leaves the source. If two plans name the same
    // card, the lower seat gets it and the other seat's later cards move up a slot.
    for (const auto& [seat, plan] : plannedCards) {
        if (seat < 0 || seat >= kSeatCount) continue;
        for (const TwentyNineCard& card : plan) {
            if (bound[seat].size() >= 8) break;
            const int at = TwentyNineUtility::GetCardIndexInList(source, card);
            if (at == kNotFound) continue;
            RulesLog("__Player ", seat, " Fixed card = ", card, " Index = ", at);
            bound[seat].push_back(source[at]);
            source.erase(source.begin() + at);
        }
    }

    std::array<CardList, kSeatCount> seatCards;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const CardList* plan = bound.contains(seat) ? &bound[seat] : nullptr;
        for (size_t slot = 0; slot < 8; ++slot) {
            if (plan && slot < plan->size()) {
                seatCards[seat].push_back((*plan)[slot]);
                RulesLog("__SetFixedDeck: Set card from set cards, card = ", (*plan)[slot]);
            } else {
                // The source cannot run dry: it began with 32 cards for 32 slots, and the bound
                // cards taken out match the slots they fill. Binding all plans first keeps a
                // planned card from being drawn for an earlier seat.
                const int i = random.Range(0, static_cast<int>(source.size()));
                seatCards[seat].push_back(source[i]);
                source.erase(source.begin() + i);
                RulesLog("__SetFixedDeck: Set random card");
            }
            const TwentyNineCard& card = seatCards[seat].back();
            RulesLog("__SetFixedDeck: Player: ", seat, " Is first half? = ", slot < 4,
                     " Card = ", Commons::CardTypeName(card.CardType), " ", card.CardValue, " ",
                     card);
        }
    }

    // Puts the halves in packet order: packets 0 to 3 are the first fours, starting after the
    // dealer, and packets 4 to 7 the second fours. GroupPlayerCards with the same dealer gives
    // back these hands.
    CardList firstHalves, secondHalves;
    for (int k = 0; k < kSeatCount; ++k) {
        const CardList& cards = seatCards[SeatForPacket(k, dealerIndex)];
        firstHalves.insert(firstHalves.end(), cards.begin(), cards.begin() + 4);
        secondHalves.insert(secondHalves.end(), cards.begin() + 4, cards.end());
    }
    RulesLog("__SetFixedDeck: playerIFirstFourCardsTrans.Count = ", firstHalves.size());
    RulesLog("__SetFixedDeck: playerISecondFourCards.Count = ", secondHalves.size());
    firstHalves.insert(firstHalves.end(), secondHalves.begin(), secondHalves.end());
    RulesLog("__SetFixedDeck: playingCardsTrans.Count = ", firstHalves.size());
    return firstHalves;
}

}  // namespace TwentyNine
