/*
 * Goes through a fixed list of choices on a board it only reads and returns the first that
 * applies, so the order of the blocks is the order of preference. Nothing here carries out the
 * move or counts the taps; both are left to the caller.
 */
#include "games/patience/solitaire/rules/bot.h"

namespace Solitaire {

BotChoice ChooseBotMove(const Board& b, int tapsSinceCardMove, bool autoCompleteShown) {
    BotChoice c;
    if (autoCompleteShown && CanAutoComplete(b)) {
        c.kind = BotChoice::Kind::AutoComplete;
        return c;
    }
    c.kind = BotChoice::Kind::Play;
    // Anything to a foundation.
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = b.piles[static_cast<std::size_t>(p)];
        if (pile.empty()) continue;
        const int f = FirstFoundationFor(b, pile.back().card);
        if (f >= 0) {
            c.move = {Move::Kind::ToFoundation, p, static_cast<int>(pile.size()) - 1, f};
            return c;
        }
    }
    if (const auto top = b.WasteTop()) {
        const int f = FirstFoundationFor(b, *top);
        if (f >= 0) {
            c.move = {Move::Kind::ToFoundation, -1, 0, f};
            return c;
        }
    }
    // A run lying on a face-down card.
    for (int p = 0; p < kPileCount; ++p) {
        const auto& pile = b.piles[static_cast<std::size_t>(p)];
        // Starting at 1 leaves out a run at a pile's bottom, which has no card beneath it to turn
        // up.
        for (std::size_t k = 1; k < pile.size(); ++k) {
            if (!pile[k].faceUp || pile[k - 1].faceUp) continue;
            const int to = FirstPileFor(b, pile[k].card, p);
            if (to >= 0) {
                c.move = {Move::Kind::ToPile, p, static_cast<int>(k), to};
                return c;
            }
        }
    }
    if (const auto top = b.WasteTop()) {
        const int to = FirstPileFor(b, *top, -1);
        if (to >= 0) {
            c.move = {Move::Kind::ToPile, -1, 0, to};
            return c;
        }
    }
    // With n cards listed, counts 0 to n allow n + 1 taps. For 3 cards that is three turns and the
    // tap that turns the waste back, which ends at the waste count the pass began with.
    if (!b.stock.empty() && tapsSinceCardMove <= static_cast<int>(b.stock.size())) {
        c.move = {Move::Kind::StockTap, -1, 0, -1};
        return c;
    }
    if (const auto step = StepTowardsProgress(b)) {
        c.move = *step;
        return c;
    }
    c.kind = BotChoice::Kind::GiveUp;
    return c;
}

}  // namespace Solitaire
