/*
 * Starts the tweens that turn, move, rotate and tint cards, and plays a deck shuffle made of three
 * timed stages. ShuffleDeckAnim gathers the cards, ShuffleSplit parts them into two hands, and
 * ShuffleRegroup merges the hands and restores list order; each stage schedules the next with a
 * timer and passes on the deck and the end callback. The stages share the pile anchor and the
 * stacking step, and check each card handle again, so a card that has gone in the meantime is
 * skipped. Turning and tinting depend on the builder's child indexes matching the card's layout.
 */
#include "card_kit/cards_animation.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/ease.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/graphic.h"

namespace Commons {
namespace {

// Serves both as the length of the gathering tweens and as the wait before the split, which also
// passes when the cards are placed at once.
constexpr float kGatherDuration = 0.25f;
constexpr float kPileScaleDuration = 0.25f;
constexpr float kSettlePause = 0.1f;
constexpr int kOnTop = 999;  // clamped to the last sibling

// Turns a card over: `from` collapses, then `to` widens.
engine::SequencePtr TurnCard(engine::SceneObject& card, const char* operation, bool faceUp,
                             float duration) {
    // The child indexes come from the builder's shared instance here, while ColorCard reads them
    // from the animator's own cardBuilder field.
    CardBuilder* builder = CardBuilder::instance.get();
    engine::SceneObject* face = builder ? card.GetChild(builder->cardFrontIndex) : nullptr;
    engine::SceneObject* back = builder ? card.GetChild(builder->cardBackIndex) : nullptr;
    if (!face || !back) {
        engine::Log::Error(engine::Cat("CardsAnimation.", operation, ": ", card.name,
                                       builder ? " has no face or back" : ": no card builder"));
        // An empty sequence instead of null lets the caller chain on the result without a check.
        return engine::tw::Seq();
    }
    engine::RectTransform& from = (faceUp ? back : face)->transform();
    engine::RectTransform& to = (faceUp ? face : back)->transform();
    // A turn still running would keep writing the scales and leave the wrong side showing.
    engine::tw::Kill(&from);
    engine::tw::Kill(&to);
    // Sets the starting scales outright, whatever a stopped turn left behind.
    from.localScale = {1, 1, 1};
    to.localScale = {0, 1, 1};
    // Shows the end state before this call returns; the sequence below is still built, so
    // callbacks chained by the caller have something to hang on.
    if (duration <= 0) {
        from.localScale = {0, 1, 1};
        to.localScale = {1, 1, 1};
    }
    // Each half gets half the time: a turn of 0.3 seconds collapses one side in 0.15 and widens
    // the other in 0.15. The link ties the sequence to the card's lifetime.
    auto seq = engine::tw::Seq();
    seq->Append(engine::tw::ScaleX(from, 0, duration / 2)->SetEase(engine::Ease::InExpo))
        ->Append(engine::tw::ScaleX(to, 1, duration / 2)->SetEase(engine::Ease::OutExpo))
        ->SetLink(card);
    return seq;
}

// Called card by card in list order, this leaves the last card of the list drawn over the others.
void BringToTop(engine::RectTransform& rt) {
    rt.gameObject().SetSiblingIndex(kOnTop);
}

}  // namespace

engine::SequencePtr CardsAnimation::FlipCard(engine::SceneObject& card, float duration) {
    return TurnCard(card, "FlipCard", true, duration);
}

engine::SequencePtr CardsAnimation::HideCard(engine::SceneObject& card, float duration) {
    return TurnCard(card, "HideCard", false, duration);
}

engine::TweenerPtr CardsAnimation::RotateCard(engine::SceneObject& card, engine::Vec3 target,
                                              float duration) {
    return engine::tw::Rotate(card.transform(), target, duration, engine::tw::RotateMode::Fast);
}

engine::TweenerPtr CardsAnimation::MoveCardTo(engine::SceneObject& card, engine::Vec2 targetPos,
                                              engine::Vec2 offset, float duration) {
    return MoveCardTo(card.transform(), targetPos, offset, duration);
}

engine::TweenerPtr CardsAnimation::MoveCardTo(engine::RectTransform& rectTrans,
                                              engine::Vec2 targetPos, engine::Vec2 offset,
                                              float duration) {
    return engine::tw::AnchorPos(rectTrans, targetPos + offset, duration);
}

engine::TweenerPtr CardsAnimation::ColorCard(engine::SceneObject& cardGo, engine::Color color,
                                             float dur) {
    engine::SceneObject* face =
        cardBuilder ? cardGo.GetChild(cardBuilder->cardFrontIndex) : nullptr;
    // A face was found only if cardBuilder is set, so the builder can be read here without another
    // check.
    engine::SceneObject* background =
        face ? face->GetChild(cardBuilder->mBackgroundIndex) : nullptr;
    auto* image = background ? background->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Error(
            engine::Cat("CardsAnimation.ColorCard: ", cardGo.name,
                        cardBuilder ? " has no face background" : ": no card builder"));
        // A plain timer of the same length, so the caller's chained callbacks still run.
        return engine::tw::DelayedCall(dur, nullptr);
    }
    return engine::tw::Tint(*image, color, dur);
}

int CardsAnimation::StepsOf(int n) const {
    // Integer division drops the remainder: with a cap of 3, counts 1 and 2 give 0 steps, and 3 to
    // 5 give 1.
    return capPerCardCount == 0 ? 0 : n / capPerCardCount;
}

engine::Vec2 CardsAnimation::GetCardPos(int cardIndex) const {
    // The index becomes a count by adding one. With the default gap of 2 and cap of 3, cards 0 and
    // 1 lie at height 0, cards 2 to 4 at 2, and card 51 at 34 (52 / 3 = 17 steps).
    const auto q = static_cast<float>(StepsOf(std::max(cardIndex, 0) + 1));
    return {cardXGap * q, cardYGap * q};
}

// Each shuffle stage asks for the anchor again, so a pile that moves during the shuffle is
// followed from the next stage on.
engine::Vec2 CardsAnimation::PileAnchor() const {
    if (initialCardsTransform) return initialCardsTransform->anchoredPosition;
    engine::Log::Error("CardsAnimation: the deck pile's anchor is not set; using the origin");
    return {0, 0};
}

void CardsAnimation::ShuffleDeckAnim(const std::vector<engine::RectTransform*>& deck,
                                     bool isShufflingSideways, std::function<void()> shuffleEnded,
                                     bool isCardsScalingInAnimation) {
    // Turns the raw pointers into handles, which the later stages can test again after their
    // timers.
    ShuffleDeckAnim(Deck(deck.begin(), deck.end()), isShufflingSideways, std::move(shuffleEnded),
                    isCardsScalingInAnimation);
}

void CardsAnimation::ShuffleDeckAnim(const Deck& deck, bool isShufflingSideways,
                                     std::function<void()> shuffleEnded,
                                     bool isCardsScalingInAnimation) {
    const engine::Vec2 anchor = PileAnchor();
    for (std::size_t k = 0; k < deck.size(); ++k) {
        engine::RectTransform* card = deck[k].get();
        // A missing card still uses up its index, so the others keep their places in the pile.
        if (!card) continue;
        const engine::Vec2 pos = anchor + GetCardPos(static_cast<int>(k));
        if (isCardsScalingInAnimation) {
            engine::tw::AnchorPos(*card, pos, kGatherDuration);
            engine::tw::Scale(*card, shuffleCardsScale, kGatherDuration);
        } else {
            card->anchoredPosition = pos;
            card->localScale = shuffleCardsScale;
        }
        BringToTop(*card);
        if (!isShufflingSideways) {
            engine::tw::Rotate(*card, {0, 0, -90}, deckToInitDuration);
        }
        card->gameObject().SetActive(true);
    }
    // The deck is captured by copy because the split runs after this method has returned, when the
    // caller's list, a temporary in the raw-pointer overload, may be gone. The lambda is mutable
    // so that it can move the callback on.
    auto split = [this, deck, isShufflingSideways, ended = std::move(shuffleEnded)]() mutable {
        ShuffleSplit(deck, isShufflingSideways, std::move(ended));
    };
    // The callback uses this, so the timer is linked to the animator. An empty deck goes through
    // the same timers and still reaches shuffleEnded.
    engine::tw::DelayedCall(kGatherDuration, std::move(split))->SetLink(*this);
}

void CardsAnimation::ShuffleSplit(const Deck& deck, bool isShufflingSideways,
                                  std::function<void()> shuffleEnded) {
    const engine::Vec2 anchor = PileAnchor();
    // With an odd count the second hand gets the extra card: 5 cards split into 2 and 3.
    const int half = static_cast<int>(deck.size()) / 2;
    const engine::Vec2 d =
        isShufflingSideways ? engine::Vec2{leftRightPosXGap, 0} : engine::Vec2{0, leftRightPosYGap};
    for (int k = 0; k < static_cast<int>(deck.size()); ++k) {
        engine::RectTransform* card = deck[static_cast<std::size_t>(k)].get();
        if (!card) continue;
        const bool first = k < half;
        // Each hand stacks from its own start, so in a deck of 52 card 26 counts as the first of
        // the second hand.
        const auto q = static_cast<float>(StepsOf((first ? k : k - half) + 1));
        const engine::Vec2 step{cardXGap * q, cardYGap * q};
        // The hands move in opposite directions by the same gap: sideways at 150, the first goes
        // 150 to the left of the anchor and the second 150 to the right.
        const engine::Vec2 to = first ? anchor + engine::Vec2{step.x - d.x, step.y + d.y}
                                      : anchor + engine::Vec2{step.x + d.x, step.y - d.y};
        engine::tw::AnchorPos(*card, to, shuffleCardsToHandDuration)->SetEase(engine::Ease::Flash);
        BringToTop(*card);
        engine::tw::Scale(*card, shuffleHandCardsScale, shuffleCardsToHandDuration);
    }
    auto regroup = [this, deck, half, ended = std::move(shuffleEnded)]() mutable {
        ShuffleRegroup(deck, half, std::move(ended));
    };
    engine::tw::DelayedCall(shuffleCardsToHandDuration, std::move(regroup))->SetLink(*this);
}

void CardsAnimation::ShuffleRegroup(const Deck& deck, int half,
                                    std::function<void()> shuffleEnded) {
    const engine::Vec2 anchor = PileAnchor();
    // At least one card per group, or the hands would never empty.
    const std::size_t perGroup = static_cast<std::size_t>(std::max(cardMoveCount, 1));
    const auto mid = static_cast<std::size_t>(half);
    std::size_t nextOfFirst = 0, nextOfSecond = mid;
    // t is the start delay of the next group and c the next free place in the pile. Both run on
    // across the two hands, so the groups land in turn on one growing pile.
    float t = 0;
    int c = 0;
    // Advances the caller's cursor through the reference and stops at the hand's end, so the last
    // group may be short.
    auto takeGroup = [&](std::size_t& next, std::size_t end) {
        for (std::size_t taken = 0; taken < perGroup && next < end; ++taken, ++next) {
            engine::Handle<engine::RectTransform> handle = deck[next];
            const engine::Vec2 pos = anchor + GetCardPos(c++);
            engine::RectTransform* card = handle.get();
            if (!card) continue;
            // The card comes to the top when its delayed move begins; doing it now would reorder
            // the whole pile before the cards move. The handle is tested again because the card
            // may be gone by then.
            engine::tw::AnchorPos(*card, pos, handToInitDuration)->SetDelay(t)->OnStart([handle] {
                if (engine::RectTransform* rt = handle.get()) BringToTop(*rt);
            });
            engine::tw::Scale(*card, shuffleCardsScale, kPileScaleDuration)->SetDelay(t);
        }
        // The delay grows even for a hand that has run out. With 5 cards, groups of 2 and a delay
        // of 0.2, cards 0 and 1 start at 0, cards 2 and 3 at 0.2, and card 4 at 0.6.
        t += shuffleNextCardMoveDelay;
    };
    while (nextOfFirst < mid || nextOfSecond < deck.size()) {
        takeGroup(nextOfFirst, mid);
        takeGroup(nextOfSecond, deck.size());
    }
    // Lay the cards back in list order, so the drawing order follows the list.
    auto settle = [this, deck, ended = std::move(shuffleEnded)] {
        const engine::Vec2 pile = PileAnchor();
        for (std::size_t k = 0; k < deck.size(); ++k) {
            engine::RectTransform* card = deck[k].get();
            if (!card) continue;
            // Undoes the interleaving: in a deck of 52 with groups of 2, card 26 landed third, at
            // height 2, and goes to height 18 here.
            card->anchoredPosition = pile + GetCardPos(static_cast<int>(k));
            BringToTop(*card);
        }
        if (ended) ended();
    };
    // By now t is one delay past the last group's start. For 52 cards and the default settings, 26
    // groups bring t to 5.2; the last group starts at 5.0, lands at 5.1, and the cards settle at
    // 5.4.
    engine::tw::DelayedCall(t + handToInitDuration + kSettlePause, std::move(settle))
        ->SetLink(*this);
}

}  // namespace Commons
