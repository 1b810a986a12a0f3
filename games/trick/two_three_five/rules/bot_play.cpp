/*
 * Makes the bots' choices as functions of their arguments alone, so the same hand, trick, trump or
 * seed gives the same answer. Cards are passed around as hand positions, and the helpers filter or
 * compare lists of these. ChooseCard narrows the hand with BotPlayableIndexes, then takes one path
 * when the playable cards share a suit and another when they are mixed. The suit scans and the
 * suit test rely on a hand grouped by suit with ascending values.
 */
#include "games/trick/two_three_five/rules/bot_play.h"

#include <algorithm>

namespace TwoThreeFive {
namespace {

// The first card, in the order given, whose value is the smallest; -1 for none.
int Lowest(const Hand& hand, const std::vector<int>& among) {
    int best = -1;
    for (int i : among) {
        if (best < 0 || hand[static_cast<std::size_t>(i)].value() <
                            hand[static_cast<std::size_t>(best)].value())
            best = i;
    }
    return best;
}

bool TrumpInTrick(const Hand& trick, CardType trump) {
    return trump != CardType::None && HasSuit(trick, trump);
}

// The highest-valued of the playable cards whose suit is not ignored; equal values: the later.
int GetMaxCard(const Hand& hand, const std::vector<int>& playable,
               const std::vector<CardType>& ignoreTypes) {
    int best = -1;
    for (int i : playable) {
        const Card& c = hand[static_cast<std::size_t>(i)];
        if (std::find(ignoreTypes.begin(), ignoreTypes.end(), c.cardType()) != ignoreTypes.end())
            continue;
        if (best < 0 || c.value() >= hand[static_cast<std::size_t>(best)].value()) best = i;
    }
    return best;
}

// Small and seedable, so the draws of a trade depend on the seed alone.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : _state(seed) {}
    // From 0 to n - 1.
    int Below(int n) {
        // Unsigned arithmetic wraps around by definition, so overflow in these steps is well
        // defined and part of the mixing.
        _state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = _state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The guard keeps a zero n from reaching the remainder, which would be a division by zero.
        return n <= 0 ? 0 : static_cast<int>(z % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t _state;
};

}  // namespace

TrumpChoice ChooseTrump(const Hand& hand) {
    std::vector<TrumpChoice> counts;
    for (const Card& c : hand) {
        // Suits are listed in the order they are met. The stable sort below keeps that order among
        // equal counts, so two spades, two hearts and a club give Spade with 2.
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&c](const TrumpChoice& t) { return t.suit == c.cardType(); });
        if (it == counts.end()) {
            counts.push_back({c.cardType(), 1});
        } else {
            ++it->count;
        }
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TrumpChoice& a, const TrumpChoice& b) { return a.count > b.count; });
    // An empty hand still yields a real suit, Spade, with a count of 0.
    return counts.empty() ? TrumpChoice{CardType::Spade, 0} : counts.front();
}

std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal) {
    std::vector<int> out;
    bool met = false;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const Card& c = hand[i];
        // For None this test never fires, so the whole hand is scanned.
        if (cardType != CardType::None && c.cardType() != cardType) {
            if (met) break;
            continue;
        }
        // Set before the value test, so a card too low to be listed still opens the run. With
        // spades 8 and 14, then heart 9, asking for spades above 10 passes over the 8, lists
        // position 1 and stops at the heart.
        met = true;
        if (c.value() > minVal) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::vector<int> BotPlayableIndexes(const Hand& hand, const Hand& trick, CardType trump) {
    if (!trick.empty()) {
        // A minimum of 0 filters nothing out, as the deck's values start at 8. On a sorted hand
        // the result matches LegalPlays.
        std::vector<int> led = GetCardTypeIndexes(hand, trick.front().cardType(), 0);
        if (!led.empty()) return led;
        if (trump != CardType::None) {
            std::vector<int> trumps = GetCardTypeIndexes(hand, trump, 0);
            if (!trumps.empty()) return trumps;
        }
    }
    return GetCardTypeIndexes(hand, CardType::None, 0);
}

BotCardChoice ChooseCard(const Hand& hand, const Hand& trick, CardType trump) {
    BotCardChoice out;
    const std::vector<int> playable = BotPlayableIndexes(hand, trick, trump);
    // With the deck's values this happens only for an empty hand, and the index stays -1.
    if (playable.empty()) return out;
    auto at = [&hand](int i) -> const Card& { return hand[static_cast<std::size_t>(i)]; };
    if (playable.size() == 1) {
        out.index = playable.front();
        return out;
    }
    const bool trumpInTrick = TrumpInTrick(trick, trump);
    const CardType firstSuit = at(playable.front()).cardType();
    const bool playableAreTrumps = firstSuit == trump;
    // Positions ascend and the hand is grouped by suit, so equal suits at both ends mean that all
    // playable cards are of one suit.
    if (firstSuit == at(playable.back()).cardType()) {
        // Two cards on the table make this bot the last of three to play, so it can look for the
        // cheapest card that wins. Against 9 and 12 of the led suit, a holding of 8, 13 and 14
        // plays the 13; a holding of 8 and 10 cannot beat 12 and gives up the 8.
        if (!trumpInTrick && !playableAreTrumps && trick.size() == 2) {
            int x = 0;
            for (const Card& c : trick) x = std::max(x, c.value());
            const CardType led = trick.front().cardType();
            const int beat = Lowest(hand, GetCardTypeIndexes(hand, led, x));
            out.log.push_back(" Can player beat " + std::to_string(x) + "? " +
                              (beat >= 0 ? "True" : "False"));
            if (beat >= 0) {
                out.index = beat;
                return out;
            }
            const int follow = Lowest(hand, GetCardTypeIndexes(hand, led, 0));
            out.log.push_back(" Can play target suit? ");
            if (follow >= 0) {
                out.index = follow;
                return out;
            }
            out.log.push_back(" Can play trump suit? ");
            out.log.push_back(" Play any");
            // Reached when the hand has neither the led suit nor a trump and what is left is a
            // single suit. The whole hand is playable then, so position 0 is a legal card.
            out.index = 0;
            return out;
        }
        // The walk goes upward in value, so a heart ace (14) is met before the seven of hearts
        // (16) and is played first. With a trump in the trick the ace is passed over and the seven
        // is taken.
        for (int i : playable) {
            const int v = at(i).value();
            if (v == kSevenOfHeartsValue || (v == kAceValue && !trumpInTrick)) {
                out.log.push_back(" We have max val card for suit");
                out.index = i;
                return out;
            }
        }
        if (trumpInTrick && !playableAreTrumps) {
            out.log.push_back(" there is spade on the board play lowest card");
            out.index = Lowest(hand, playable);
            return out;
        }
        // An ace found here is a trump ace facing a trump already in the trick; the earlier
        // branches have returned in the other cases.
        for (int i : playable) {
            if (at(i).value() == kAceValue) {
                out.log.push_back(" Send Max val card");
                out.index = i;
                return out;
            }
        }
        out.log.push_back(" We cant play any high card play any lowest card");
        out.index = Lowest(hand, playable);
        return out;
    }
    if (playableAreTrumps) {
        out.log.push_back(" AI needs to beat -1 to win");
        out.index = playable.front();
        return out;
    }
    if (trick.empty()) {
        std::vector<int> trumps;
        for (int i : playable) {
            if (at(i).cardType() == trump) trumps.push_back(i);
        }
        if (!trumps.empty()) {
            int highest = trumps.front();
            for (int i : trumps) {
                if (at(i).value() > at(highest).value()) highest = i;
            }
            if (at(highest).value() == kAceValue) {
                out.log.push_back(" Lead the trump ace");
                out.index = highest;
                return out;
            }
        }
        std::vector<CardType> ignore{trump};
        // Each pass takes the highest card outside the ignored suits and, if it is not an ace,
        // drops its suit, so the loop ends once the suits run out. With clubs as trump and spade
        // 14, heart 16 and diamond 10 in hand, the first pass drops hearts and the second leads
        // the spade ace.
        for (;;) {
            const int max = GetMaxCard(hand, playable, ignore);
            if (max < 0) break;
            if (at(max).value() == kAceValue) {
                out.log.push_back(" Lead an ace of another suit");
                out.index = max;
                return out;
            }
            ignore.push_back(at(max).cardType());
        }
        std::vector<int> nonTrumps;
        for (int i : playable) {
            if (at(i).cardType() != trump) nonTrumps.push_back(i);
        }
        out.log.push_back(" Lead the lowest card");
        out.index = Lowest(hand, nonTrumps.empty() ? playable : nonTrumps);
        return out;
    }
    // A mixed choice while following means that neither the led suit nor a trump is held, so the
    // lowest card of the whole hand is also a playable one.
    std::vector<int> all(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) all[i] = static_cast<int>(i);
    out.log.push_back(" Play the lowest card");
    out.index = Lowest(hand, all);
    return out;
}

std::vector<int> DrawTradePositions(int count, int handSize, std::uint64_t seed) {
    std::vector<int> left;
    for (int i = 0; i < handSize; ++i) left.push_back(i);
    SplitMix rng(seed);
    std::vector<int> drawn;
    // Stops early when the positions run out, so a count above handSize returns each position
    // once.
    for (int k = 0; k < count && !left.empty(); ++k) {
        const int at = rng.Below(static_cast<int>(left.size()));
        // The entry drawn is a position in the original hand, not in the shrinking list. From
        // three cards, drawing entry 1 twice gives positions 1 and then 2, because the list is 0,
        // 2 after the first draw.
        drawn.push_back(left[static_cast<std::size_t>(at)]);
        left.erase(left.begin() + at);
    }
    return drawn;
}

}  // namespace TwoThreeFive
