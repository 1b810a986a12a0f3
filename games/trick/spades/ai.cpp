/*
 * Answers the table's two requests for a bot seat and lays out its fan. A bid is answered inside
 * the request itself, while a card is chosen at once but handed over only after playDelay.
 * GiveCard gathers what the seat knows into a BotTurn and passes the chosen card to
 * SendPlayingCard, whose timer gives it to the table, removes it from the hand and closes up the
 * fan. The hand and its views are matched by position alone, so one index serves both lists.
 */
#include "games/trick/spades/ai.h"

#include <cmath>

#include "engine/tweens.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/rules/bot_play.h"

namespace Spades {

void Ai::GiveBidAmount(GiveBidCallback callback) {
    GiveBidCallback answer = Once(std::move(callback));
    bidAmount = GetBotBid(distributedCards, playerIndex);
    // The number is the tricks won so far, not the bid: GameManager::DeclareWinner passes the win
    // count to the same method.
    SetBidAmountText(0);
    answer(bidAmount, playerIndex);
}

void Ai::GiveCard(const Hand& playedCards, GiveCardCallback callback) {
    GiveCardCallback answer = Once(std::move(callback));
    // Runs before playableCardsIndexes is read below, and gets no callback because the answer
    // leaves through SendPlayingCard.
    PlayerAndAi::GiveCard(playedCards, nullptr);
    _playableCards.clear();
    _playableCardsList.clear();
    for (int at : playableCardsIndexes) {
        _playableCardsList.push_back(distributedCardTransforms[static_cast<std::size_t>(at)]);
        _playableCards.push_back(distributedCards[static_cast<std::size_t>(at)]);
    }
    const std::string giveCard = engine::Cat("__GiveCard ", playerIndex);
    engine::Log::Info(
        engine::Cat(giveCard, ": _playableCardsList len = ", _playableCardsList.size()));
    engine::Log::Info(engine::Cat(giveCard, ": _playableCards len = ", _playableCards.size()));
    engine::Log::Info(engine::Cat(
        giveCard, ": distributedCardTransforms len = ", distributedCardTransforms.size()));
    engine::Log::Info(engine::Cat(giveCard, ": distributedCards len = ", distributedCards.size()));
    engine::Log::Info(engine::Cat(giveCard, ": playedCards len = ", playedCards.size()));
    GameManager* game = gameManager.get();
    if (!game) return;
    // The bot sees its own hand, the trick so far, the bids, the wins and the cards already gone;
    // no other seat's hand is passed in.
    BotTurn turn;
    turn.hand = distributedCards;
    turn.legal = playableCardsIndexes;
    turn.trick = playedCards;
    turn.handSequence = game->handSequence;
    turn.bids = game->playerIBidAmount;
    turn.wins = game->playerIHandWinCount;
    turn.roundCards = game->mCurrRoundCards;
    turn.seat = playerIndex;
    // Takes one draw from the table's generator per request, even when a single card is legal, so
    // an added or dropped draw shifts the later choices of a seeded run.
    const BotChoice choice = ChooseBotCard(turn, game->random().NextU64(), engine::Log::Info);
    if (choice.handIndex < 0) return;
    engine::Log::Info(engine::Cat("__GiveCard ", playerIndex, ": ", choice.reason));
    SendPlayingCard(distributedCards[static_cast<std::size_t>(choice.handIndex)],
                    std::move(answer));
}

void Ai::SendPlayingCard(const SpadesCard& playingCard, GiveCardCallback callback) {
    if (!callback) return;
    engine::Log::Info(engine::Cat("__AI ", playerIndex, " Played card = ", playingCard.ToString()));
    engine::Log::Info(engine::Cat("__AI ", playerIndex,
                                  " Card index = ", IndexOf(distributedCards, playingCard)));
    Invoke(
        [this, playingCard, callback] {
            // The position is looked up by card when the timer fires, so it fits the hand as it
            // stands then and not as it stood when the card was chosen.
            const int at = IndexOf(distributedCards, playingCard);
            if (at < 0) {
                engine::Log::Error(
                    engine::Cat("__AI ", playerIndex, " does not hold ", playingCard.ToString()));
                return;
            }
            engine::Log::Info(engine::Cat("__AI ", playerIndex, " Send card"));
            engine::RectTransform* view =
                distributedCardTransforms[static_cast<std::size_t>(at)].get();
            // The table hears of the card while the seat still holds it. RemoveCardAt below reuses
            // the index found above, so the callback must leave this hand unchanged.
            callback(view, playingCard, playerIndex);
            engine::Log::Info(engine::Cat("__AI ", playerIndex, " Sent card"));
            RemoveCardAt(at);
            _playableCardsList.clear();
            _playableCards.clear();
            RepositionCards();
            if (Commons::PlayerProfile* p = mPlayerProfile.get())
                p->ToggleIndication(false, false, false);
        },
        playDelay);
}

void Ai::RepositionCards() {
    const int n = static_cast<int>(distributedCardTransforms.size());
    engine::Log::Info(engine::Cat("MovePlayerCards(_): Distributed card trans list count = ", n));
    engine::RectTransform* pivot = cardsPivotTrans.get();
    if (n == 0 || !pivot) return;
    const float d = cardMoveDur;
    const engine::Vec3 scale{cardScale.x, cardScale.y, 1};
    auto view = [this](int i) {
        return distributedCardTransforms[static_cast<std::size_t>(i)].get();
    };
    // One or two cards get fixed places, since the arc below divides by n - 1, which is 0 for a
    // single card. Two cards sit at y -10 and 10, turned to zRot - 10 and zRot + 10.
    if (n <= 2) {
        for (int i = 0; i < n; ++i) {
            engine::RectTransform* v = view(i);
            if (!v) continue;
            engine::tw::Kill(v);
            v->gameObject().SetParent(&pivot->gameObject(), true);
            const float side = n == 1 ? 0.0f : (i == 0 ? -1.0f : 1.0f);
            engine::tw::AnchorPos(*v, {0, 10 * side}, d);
            engine::tw::LocalRotate(*v, {0, 0, zRot + 10 * side}, d);
            engine::tw::Scale(*v, scale, d);
        }
        if (n == 2) engine::tw::AnchorPos(*pivot, pivotPosOnCardSet, d);
        return;
    }
    const float radius = curveRadiusMultiplier * cardSpacing;
    const float a = curveAngleOffset;
    // Half the arc in degrees, shrinking with the hand: with a = 7 and 13 cards c is 12, so theta
    // runs from 102 down to 78 in steps of 2. The tilt keeps its full range, zRot - 7 to zRot + 7.
    const float c = a * static_cast<float>(n - 1) / 7.0f;
    // Stays 0 until a card not yet under the pivot turns up; from then on it delays that card, the
    // later ones and the pivot's own move.
    float wait = 0;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v = view(i);
        if (!v) continue;
        engine::tw::Kill(v);
        if (v->gameObject().parent() != &pivot->gameObject()) {
            // The first layout after the deal: gathered on the anchor, then spread.
            v->gameObject().SetParent(&pivot->gameObject(), true);
            engine::tw::AnchorPos(*v, {0, 0}, d);
            wait = d;
            engine::Log::Info("MovePlayerCards(_): Distributed cards parent is not pivot");
        }
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float theta = (90.0f + c - 2.0f * c * t) * engine::kDeg2Rad;
        const engine::Vec2 at{radius * std::sin(theta) - radius, radius * std::cos(theta)};
        const engine::Vec3 angles{0, 0, zRot - a + 2.0f * a * t};
        if (wait > 0) {
            engine::tw::AnchorPos(*v, at, d)->SetDelay(wait);
            engine::tw::LocalRotate(*v, angles, d)->SetDelay(wait);
        } else {
            engine::tw::AnchorPos(*v, at, d);
            engine::tw::LocalRotate(*v, angles, d);
        }
        engine::tw::Scale(*v, scale, d);
        // Run in hand order, this leaves entry 0 last among the siblings, the reverse of the human
        // fan.
        v->gameObject().SetAsFirstSibling();
    }
    const engine::Vec2 p = pivot->anchoredPosition;
    const float dx = p.x - pivotPosOnCardSet.x, dy = p.y - pivotPosOnCardSet.y;
    // Compares squared distance, so a pivot within 0.001 of its place gets no new tween.
    if (dx * dx + dy * dy > 1e-6f)
        engine::tw::AnchorPos(*pivot, pivotPosOnCardSet, 0.35f)->SetDelay(wait);
    engine::Log::Info("MovePlayerCards(_): ");
}

}  // namespace Spades
