/*
 * Turns a BotTurn into a hand position. ChooseBotCard narrows the hand to its legal cards, then
 * tries the cases in order: a forced card, giving way to a winning partner, leading, following.
 * The helpers work on card values, and Pick converts the chosen card back to its position in the
 * full hand. Nothing is kept between calls and the only randomness comes from the seed, so equal
 * input gives an equal choice.
 */
#include "games/trick/spades/rules/bot_play.h"

namespace Spades {
namespace {

// Scrambles the seed so that nearby seeds do not simply step through the pool in order. The
// arithmetic is unsigned and wraps by definition.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The pointer refers into cards, so it is valid only while that list is unchanged. On a tie, such
// as a heart 5 and a club 5, the earlier card stays.
const SpadesCard* Lowest(const Hand& cards) {
    const SpadesCard* lowest = cards.empty() ? nullptr : &cards.front();
    for (const SpadesCard& c : cards) {
        if (IsCard1BiggerThanCard2(*lowest, c)) lowest = &c;
    }
    return lowest;
}

// The first card of the lowest value, skipping spades when ignoreTrump; none when none is left.
const SpadesCard* LowestValue(const Hand& cards, bool ignoreTrump) {
    const SpadesCard* best = nullptr;
    // Starts above the highest card value, 14, so the first card considered is taken. Spades get
    // no extra rank here, unlike in Lowest: a spade 2 is lower than a heart 5.
    int lowest = 20;
    for (const SpadesCard& c : cards) {
        if (ignoreTrump && c.cardType() == kTrumpCardType) continue;
        if (c.value() < lowest) {
            lowest = c.value();
            best = &c;
        }
    }
    return best;
}

BotChoice Pick(const BotTurn& turn, const SpadesCard& card, std::string reason) {
    return BotChoice{IndexOf(turn.hand, card), std::move(reason)};
}

}  // namespace

// Suit is compared before value: a spade 2 is bigger than a heart 14, and a heart 9 is bigger than
// a club 7. Equal values in two side suits make neither card bigger, so callers keep the one they
// found first.
bool IsCard1BiggerThanCard2(const SpadesCard& card1, const SpadesCard& card2) {
    if (card1.cardType() == card2.cardType()) return card1.value() > card2.value();
    if (card1.cardType() == kTrumpCardType) return true;
    if (card2.cardType() == kTrumpCardType) return false;
    return card1.value() > card2.value();
}

bool IsCardSafe(const SpadesCard& card, const Hand& hand, const Hand& roundCards,
                const RuleLog& log) {
    if (log) log("__DoesHaveCounterOut: target card = " + card.ToString());
    // Walks down from the ace to just above the card. A heart 12 passes if 14 was played and 13 is
    // in the hand; if 13 is in neither list, it fails. An ace skips the loop and passes. Only the
    // card's own suit is examined.
    for (int v = 14; v > card.value(); --v) {
        const SpadesCard higher(card.cardType(), v);
        if (IndexOf(roundCards, higher) < 0 && IndexOf(hand, higher) < 0) {
            if (log) {
                log("__DoesHaveCounterOut: target card counter " + higher.ToString() +
                    " is still out");
            }
            return false;
        }
    }
    if (log) log("__DoesHaveCounterOut: target card has no counter out!");
    return true;
}

SpadesCard GetLeadPlayingCard(const Hand& playable, const Hand& hand, const Hand& roundCards,
                              std::uint64_t seed, const RuleLog& log) {
    Hand safe, sideSafe;
    for (const SpadesCard& c : playable) {
        if (!IsCardSafe(c, hand, roundCards, log)) continue;
        safe.push_back(c);
        if (c.cardType() != kTrumpCardType) sideSafe.push_back(c);
    }
    const SpadesCard* lowest = Lowest(playable);
    if (log) {
        log("__GetLeadPlayingCard: safeCards len = " + std::to_string(safe.size()));
        log("__GetLeadPlayingCard: nonTrumpSafeCards len = " + std::to_string(sideSafe.size()));
        log("__GetLeadPlayingCard: lowestCard = " + (lowest ? lowest->ToString() : std::string()));
    }
    // With heart 14, spade 14 and club 3 to choose from and no club gone, safe holds both aces but
    // sideSafe only the heart, so the heart is led whatever the seed. The emptiness test below
    // also keeps the modulo from dividing by zero.
    const Hand& pool = !sideSafe.empty() ? sideSafe : safe;
    if (!pool.empty()) return pool[static_cast<std::size_t>(Mix(seed) % pool.size())];
    return lowest ? *lowest : SpadesCard{};
}

// Finds both answers in one pass: the smallest card ranked above the current winner, and the
// smallest card overall as the fallback. Against a heart 11, hearts 5, 12 and 14 give the 12,
// while hearts 5 and 10 give the 5. No candidates give a default card.
SpadesCard GetOptimalCard(const Hand& candidates, const Hand& trick) {
    const int w = GetWinnerIndex(trick);
    const SpadesCard* beater = nullptr;
    const SpadesCard* lowest = candidates.empty() ? nullptr : &candidates.front();
    for (const SpadesCard& c : candidates) {
        if (w >= 0 && IsCard1BiggerThanCard2(c, trick[static_cast<std::size_t>(w)]) &&
            (!beater || IsCard1BiggerThanCard2(*beater, c))) {
            beater = &c;
        }
        if (IsCard1BiggerThanCard2(*lowest, c)) lowest = &c;
    }
    if (beater) return *beater;
    return lowest ? *lowest : SpadesCard{};
}

BotChoice ChooseBotCard(const BotTurn& turn, std::uint64_t seed, const RuleLog& log) {
    const std::string partnerCase = "__PartnerCase " + std::to_string(turn.seat);
    const auto say = [&log](const std::string& line) {
        if (log) log(line);
    };
    Hand playable;
    for (int at : turn.legal) {
        if (at >= 0 && at < static_cast<int>(turn.hand.size()))
            playable.push_back(turn.hand[static_cast<std::size_t>(at)]);
    }
    // Without a usable legal position the whole hand stands in, so a non-empty hand still yields a
    // card; an empty one returns index -1.
    if (playable.empty()) {
        if (turn.hand.empty()) return {};
        playable = turn.hand;
    }
    if (playable.size() == 1) {
        say(partnerCase + ": _playableCardsList.Count == 1");
        return Pick(turn, playable.front(), "the only legal card");
    }

    const auto seat = static_cast<std::size_t>(turn.seat);
    // The bounds test comes first to protect both array reads; a negative seat turns into a huge
    // unsigned number and fails it too.
    const bool madeBid = seat < turn.wins.size() && turn.wins[seat] >= turn.bids[seat];
    // The partner has already played only when two or three cards are down; with one card, only an
    // opponent has.
    if ((turn.trick.size() == 2 || turn.trick.size() == 3) && madeBid) {
        say(partnerCase + ": SPECIAL SPADES CASE");
        const int w = GetWinnerIndex(turn.trick);
        // The winner's place in the trick has to be mapped to a seat: with handSequence 1, 2, 3, 0
        // and the first card winning, the winner is seat 1, the partner of seat 3.
        const int winner = w >= 0 && w < static_cast<int>(turn.handSequence.size())
                               ? turn.handSequence[static_cast<std::size_t>(w)]
                               : -1;
        const int partner = GetPartnerIndex(turn.seat);
        const auto p = static_cast<std::size_t>(partner);
        if (partner < 0 || winner != partner) {
            say(partnerCase + ": Winner is not partner so play as normal");
        } else if (turn.bids[p] == kNilBid || turn.wins[p] >= turn.bids[p]) {
            say(partnerCase + ": Partner does not NEED to win so play as normal");
        } else {
            // Comparing the two ends is enough to tell a single suit, because the hand is grouped
            // by suit and playable keeps its order.
            if (playable.front().cardType() == playable.back().cardType()) {
                say(partnerCase + ": Send the lowest card");
                return Pick(turn, *LowestValue(playable, false),
                            "partner wins and needs the trick: the lowest card");
            }
            int spades = 0;
            for (const SpadesCard& c : playable) spades += c.cardType() == kTrumpCardType;
            const bool ignoreTrump = spades != static_cast<int>(turn.hand.size());
            // Takes the lowest value outside spades: from spade 2, heart 3 and club 4 it picks the
            // heart 3, saving the spade.
            const SpadesCard* low = LowestValue(playable, ignoreTrump);
            if (!low) low = LowestValue(playable, false);
            say(partnerCase + ": It's not same suit card play, send random low card");
            say(partnerCase + ": Send random lowest card");
            return Pick(turn, *low, "partner wins and needs the trick: the lowest side card");
        }
    }

    say("__GiveCard " + std::to_string(turn.seat) +
        ": isLead = " + (turn.trick.empty() ? "True" : "False"));
    if (turn.trick.empty()) {
        return Pick(turn, GetLeadPlayingCard(playable, turn.hand, turn.roundCards, seed, log),
                    "lead");
    }
    Hand candidates;
    for (const SpadesCard& c : playable) {
        if (c.cardType() == turn.trick.front().cardType()) candidates.push_back(c);
    }
    // A seat without the led suit chooses from everything it may play.
    if (candidates.empty()) candidates = playable;
    return Pick(turn, GetOptimalCard(candidates, turn.trick), "follow");
}

}  // namespace Spades
