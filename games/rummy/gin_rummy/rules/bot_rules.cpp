/*
 * Turns the meld search of Utilities into moves for a seat: a draw choice weighs the deadwood
 * passed in against what the search finds once the open card is added, and a discard is picked
 * from the best arrangement of the hand. ChooseBotDiscardOrGin runs ChooseBotDiscard first and
 * replaces its pick when a throw leaves no deadwood. The functions work on copies and keep no
 * state between calls; chance enters through the random argument alone.
 */
#include "games/rummy/gin_rummy/rules/bot_rules.h"

#include "games/rummy/gin_rummy/rules/utilities.h"

namespace GinRummy {

namespace U = Utilities;

namespace {

CardGroup Without(const CardGroup& cards, const CardPtr& card) {
    CardGroup rest;
    for (const CardPtr& c : cards)
        if (c != card) rest.push_back(c);
    return rest;
}

}  // namespace

bool BotOpenDeckCheck(const CardGroup& hand, const CardPtr& open) {
    if (!open) return false;
    for (const CardPtr& c : hand)
        if (c->GrCardType == open->GrCardType && c->Value == open->Value) return false;
    // The sorted arrangement keeps all its deadwood in one group, so the open card has to fit with
    // every loose card at once. Loose 5 and 6 of spades pass with the 7 of spades, but with a 9 of
    // hearts also loose the check fails. g is a copy, so adding the card leaves the hand alone.
    for (CardGroup g : U::GetBestSort(hand, true)) {
        if (g.empty() || U::GetCardGroupCombo(g) != ComboType::NOT_CORRECT) continue;
        g.push_back(open);
        if (U::OpenDeckCheck(g)) return true;
    }
    return false;
}

DrawChoice ChooseBotDraw(const CardGroup& hand, const CardPtr& open, int deadwood, bool isFirstTurn,
                         bool isStockEmpty) {
    const bool openGood = BotOpenDeckCheck(hand, open);
    CardGroup withOpen = hand;
    if (open) withOpen.push_back(open);
    // This counts all 11 cards before any throw, so an open card that joins no meld adds its own
    // points and can't look like a gain.
    const int withOpenDeadwood = U::GetMinDeadwood(withOpen);
    if (open && (withOpenDeadwood < deadwood || openGood)) return DrawChoice::OpenCard;
    // On its first turn the bot only takes the up-card or passes.
    if (isFirstTurn || isStockEmpty) return DrawChoice::Pass;
    return DrawChoice::Stock;
}

CardPtr ChooseBotDiscard(const CardGroup& hand, const CardPtr& lastAdded,
                         const RandomBelow& random) {
    const Arrangement a = U::GetBestSort(hand, true);
    if (a.empty()) return nullptr;
    auto collect = [&](auto keep) {
        CardGroup c;
        // Leaves out lastAdded, so whatever is collected can be thrown without giving back the
        // card just taken.
        for (const CardGroup& g : a)
            if (U::GetCardGroupCombo(g) == ComboType::NOT_CORRECT && keep(g))
                for (const CardPtr& card : g)
                    if (card != lastAdded) c.push_back(card);
        return c;
    };
    CardGroup c = collect([](const CardGroup& g) { return g.size() > 2; });
    if (c.empty()) c = Without(a.back(), lastAdded);
    if (c.empty()) c = collect([](const CardGroup& g) { return g.size() == 1; });
    if (c.empty()) c = collect([](const CardGroup&) { return true; });
    CardPtr choice = c.size() > 1 ? U::SortedByValue(c).back() : a.back().back();
    if (choice && choice == lastAdded) {
        const CardGroup r = collect([](const CardGroup& g) { return g.size() > 2; });
        if (r.size() >= 2) {
            choice = r[static_cast<std::size_t>(random(static_cast<int>(r.size())))];
        } else {
            const CardGroup others = Without(hand, lastAdded);
            if (!others.empty())
                choice = others[static_cast<std::size_t>(random(static_cast<int>(others.size())))];
        }
    }
    return choice;
}

BotDiscard ChooseBotDiscardOrGin(const CardGroup& hand, const CardPtr& lastAdded,
                                 const RandomBelow& random) {
    BotDiscard out{ChooseBotDiscard(hand, lastAdded, random), false};
    const CardPtr ginDiscard = U::GetOptimalDiscard(hand, U::DiscardKey::Value);
    // The discard is taken out before the test, because gin is judged on the cards that stay in
    // the hand.
    if (ginDiscard && U::IsGinAvailable(U::GetMinDeadwood(Without(hand, ginDiscard)))) {
        out.card = ginDiscard;
        out.isGin = true;
    }
    return out;
}

DrawChoice ChooseHumanDraw(const CardGroup& hand, const CardPtr& open, int deadwood,
                           bool isFirstTurn) {
    CardGroup withOpen = hand;
    if (open) withOpen.push_back(open);
    const CardPtr discard = U::GetOptimalDiscard(withOpen, U::DiscardKey::Point);
    // When the best throw is the open card itself, taking it would leave the hand as it was, so
    // that case is not a gain.
    if (open && discard != open && U::GetMinDeadwood(Without(withOpen, discard)) < deadwood)
        return DrawChoice::OpenCard;
    return isFirstTurn ? DrawChoice::Pass : DrawChoice::Stock;
}

}  // namespace GinRummy
