/*
 * Carries cards through a deal and turns an arranging plan into moves that autoplay can make.
 * DealCards fills the seats; then, for a hand, HandInPlay::Take records a seat's group,
 * LayDownGroup shows it on the table, and TakeAwayCards flies the played cards to the winner and
 * destroys them. ResetSeats clears the seats for another deal. Shared services such as sound,
 * emojis and card animation are reached through static instances and checked for null, so a
 * missing one costs its effect and not the step. Work that runs later holds handles and tests them
 * again.
 */
#include "games/arranging/shared/play_steps.h"

#include <algorithm>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "engine/ui/event_system.h"
#include "games/arranging/shared/arranging_card.h"
#include "games/arranging/shared/arranging_table.h"
#include "games/arranging/shared/rules/arranging_plan.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Arranging {

using Commons::Utilities::EmojiManager;
using engine::RectTransform;

// Takes a pointer to member, so a caller can name a clip without first having the holder. The clip
// is read only once both the manager and the holder are known to exist; otherwise the call is
// silent.
void PlayTableClip(Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->*clip);
}

// Deals from two parallel lists: views[i] is the object that shows cards[i]. Both need at least 52
// entries, and this is tested before a seat is touched, so a false result means nothing was dealt.
// Seat 0 is the human, whose cards are animated into place; the other seats have theirs arranged
// at once.
bool DealCards(engine::Component& owner, const std::string& who, PlayerPool* pool,
               const std::vector<engine::Handle<RectTransform>>& views, const Hand& cards,
               Game game) {
    if (!pool || views.size() < 52 || cards.size() < 52) {
        engine::Log::Error(who + ": no seats or no full deck to deal");
        return false;
    }
    const int n = HandSize(game);
    // Nine-Card tells each card it gives; Hazari deals without a word.
    const bool tellsCards = game == Game::NineCard;
    for (int s = 0; s < kSeatCount; ++s) {
        PlayerCards* seat = pool->Seat(s);
        if (!seat) continue;
        if (tellsCards) engine::Log::Info(engine::Cat("Give Player = ", s));
        for (int k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(DealtPosition(s, k, n));
            if (tellsCards) {
                engine::Log::Info("Card = " + CardText(cards[at]));
                engine::Log::Info("Parent = " + seat->gameObject().name);
            }
            seat->AddCard(views[at].get(), cards[at], s == 0);
            if (tellsCards) engine::Log::Info("Gave a card");
        }
        if (tellsCards) engine::Log::Info("Gave cards");
        if (s == 0) {
            if (tellsCards) engine::Log::Info("Calling MoveCardsToPosition on player");
            if (CardStartAnim* a = CardStartAnim::instance.get()) a->MoveCardsToPosition(*seat);
            // The human arranges the hand by hand, so the bot steps below are skipped.
            continue;
        }
        // The arranging works on a copy. It must be stored with SetAllCards before the positions
        // are updated, or the cards would be laid out in their old order.
        Hand arranged = seat->allCards();
        ArrangeBotHand(game, arranged, engine::Log::Info);
        seat->SetAllCards(arranged);
        seat->UpdateCardPositionForAi();
        if (EmojiManager::Instance) {
            // Each bot draws its own delay of 2 to 3 seconds, so the emojis do not all appear at
            // the same moment.
            const float delay = engine::Random::Range(2.0f, 3.0f);
            owner.Invoke(
                [s] {
                    // Looked up afresh, because the manager seen when the delay began may be gone
                    // by now.
                    if (EmojiManager* e = EmojiManager::Instance.get()) {
                        e->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, s, 30, false);
                    }
                },
                delay);
        }
    }
    // The place a first card of one more seat would have marks the start of the undealt rest. Four
    // hands of nine use 36 of 52 cards and leave 16 to destroy; four hands of thirteen use them
    // all and leave none.
    for (auto i = static_cast<std::size_t>(DealtPosition(kSeatCount, 0, n)); i < views.size();
         ++i) {
        // Never played: kept, they would pile up under the table, a deck's rest every deal.
        if (RectTransform* v = views[i].get()) engine::SceneObject::Destroy(&v->gameObject());
    }
    return true;
}

// Reads one group out of a seat's hand without removing it there. The caller's views are replaced,
// while played, values and texts grow with each call, so one HandInPlay gathers the groups of
// several seats. A hand that is too short gives a shorter group instead of reading past its end.
Hand HandInPlay::Take(const PlayerCards& seat, Game game, int roundCount,
                      std::vector<RectTransform*>& views) {
    Hand group;
    views.clear();
    const int start = GroupStart(roundCount);
    for (int i = start; i < start + GroupSize(game, roundCount) && i < seat.CardCount(); ++i) {
        group.push_back(seat.allCards()[static_cast<std::size_t>(i)]);
        views.push_back(seat.ViewAt(i));
        played.emplace_back(seat.ViewAt(i));
    }
    // A group of fewer than three cards still adds a 0 and an empty name, which keeps values and
    // texts the same length, one entry per call. In a group of four only the first three cards
    // decide the value and the name.
    const bool three = group.size() >= 3;
    values.push_back(three ? GetCombinationValue(group[0], group[1], group[2]) : 0.0f);
    texts.push_back(three ? GetGroupOfCardPowerName(group[0], group[1], group[2]) : std::string());
    return group;
}

void LayDownGroup(PlayerCards& seat, const std::vector<RectTransform*>& group, int seatIndex,
                  int roundCount, Game game, float playCardMoveDur) {
    PlayTableClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    engine::Log::Info("Move card to board");
    // Rounds count from 0, so round 3 is Hazari's fourth group, the one with four cards and its
    // own starting place.
    const std::size_t place = game == Game::Hazari && roundCount == 3 ? 1 : 0;
    const engine::Vec2 target =
        place < seat.cardPlayingPos.size() ? seat.cardPlayingPos[place] : engine::Vec2{0, 0};
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    for (std::size_t k = 0; k < group.size(); ++k) {
        RectTransform* card = group[k];
        if (!card) continue;
        const ArrangingCard* face = card->gameObject().GetComponent<ArrangingCard>();
        engine::Log::Info(engine::Cat("Card ", k, " card = ", face ? CardText(face->card()) : ""));
        // Stops a slide or scale still running on the card. This has to come before the new tweens
        // below, or it would stop those as well.
        engine::tw::Kill(card);
        // Done card by card in group order, so each later card ends up above the one before it.
        card->gameObject().SetAsLastSibling();
        engine::tw::Scale(*card, engine::Vec3{kPlayedCardScale, kPlayedCardScale, 1},
                          playCardMoveDur);
        // The left-edge shadow marks every card lying over the one before it.
        if (card->gameObject().childCount() > 0) card->gameObject().GetChild(0)->SetActive(k > 0);
        // Cards lie 65 apart: for seat 0 a group of three starts at x = -65 and its offsets 0, 65
        // and 130 put the cards at -65, 0 and 65. Their starts are staggered too, at 0.025, 0.040
        // and 0.055 seconds.
        const engine::Vec2 offset{kPlayedCardStep * static_cast<float>(k), 0};
        if (anim) {
            anim->MoveCardTo(*card, target, offset, playCardMoveDur)
                ->SetDelay(0.025f + 0.015f * static_cast<float>(k));
            if (seatIndex != 0) anim->FlipCard(card->gameObject(), 0);
        } else {
            // Without the animation component the card jumps straight to the same final place.
            card->anchoredPosition = target + offset;
        }
    }
    // Closes up the human's remaining row. The table stores one row start fewer than there are
    // groups, so with Hazari's four groups rounds 0 to 2 have an entry, and after the last group
    // there is no row left to move.
    if (seatIndex == 0 && roundCount <= GroupCount(game) - 2) {
        seat.UpdateCardPositionInPlayMode(roundCount, 0.35f);
    }
}

void TakeAwayCards(engine::Component& owner, PlayerCards& winner, int winnerIndex,
                   const std::vector<engine::Handle<RectTransform>>& played, float moveDuration,
                   float scaleDuration) {
    engine::Log::Info("MOve cards to winner");
    const engine::Vec2 target = SeatPosition(winnerIndex);
    engine::TweenerPtr last;
    for (const auto& h : played) {
        RectTransform* card = h.get();
        if (!card) continue;
        // The card joins the winner's hand object, which sits at the table's centre, so the seat
        // position can serve directly as the target.
        card->gameObject().SetParent(&winner.gameObject(), true);
        engine::tw::Kill(card);
        // The moves share one duration and start together, so the end of the last one stands for
        // the arrival of them all.
        last = engine::tw::AnchorPos(*card, target, moveDuration);
    }
    PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    engine::Handle<engine::Component> self(&owner);
    // The list of handles is captured by copy, so the caller may clear its own list while the
    // cards are still in flight.
    auto arrived = [self, played, winnerIndex, scaleDuration] {
        engine::Component* o = self.get();
        if (!o) return;
        if (auto* c = ShowWinningComboNameInUi::instance.get()) c->HideComboNames(winnerIndex);
        for (const auto& h : played) {
            if (RectTransform* card = h.get()) engine::tw::Scale(*card, 0.0f, scaleDuration);
        }
        o->Invoke(
            [played] {
                for (const auto& h : played) {
                    if (RectTransform* card = h.get()) {
                        engine::SceneObject::Destroy(&card->gameObject());
                    }
                }
            },
            0.7f);
    };
    if (last) {
        last->OnComplete(arrived);
    } else {
        // No card was left to move, so no tween will report an end; the names still have to be
        // hidden.
        arrived();
    }
}

void ShowHandEmojis(int winner) {
    if (EmojiManager* e = EmojiManager::Instance.get()) {
        e->ShowEmojiForWinningPlayer(winner, 40);
        e->ShowEmojiForLosingPlayer(kSeatCount, winner, 40);
    }
}

void ResetSeats(PlayerPool& pool) {
    for (const auto& seat : pool.allPlayers) {
        if (seat) seat->ResetForNewRound();
    }
}

namespace {

// Passes null through, so a control that no longer exists becomes a missing target and not a bad
// reference.
template <class T>
engine::SceneObject* ObjectOf(const T* c) {
    return c ? &c->gameObject() : nullptr;
}

// Gives -1 when the card is not in the hand. The place is looked up at the moment of use, because
// sorting and grouping move cards to other places.
int PositionOf(const PlayerCards& hand, const Card& c) {
    const Hand& cards = hand.allCards();
    const auto it = std::find(cards.begin(), cards.end(), c);
    return it == cards.end() ? -1 : static_cast<int>(it - cards.begin());
}

// A drag ends where its last move leaves the card, which trails the finger by the distance the
// pointer went before the drag began: the drop lies far enough beyond the target's place for
// the last move to carry the card past it, and no further than the next place.
std::optional<engine::Vec2> DropPointFor(const PlayerCards& hand, const Card& c, int to) {
    const engine::RectTransform* view = hand.ViewOf(c);
    const std::optional<engine::Vec2> rest = hand.RestingScreenPoint(to);
    if (!view || !rest) return std::nullopt;
    const engine::Vec2 from = Commons::AutoplaySeat::PressPoint(view->gameObject());
    const engine::Vec2 path = *rest - from;
    const float dist = path.Length();
    // The finger is already on the target; returning here also avoids dividing by zero below.
    if (dist <= 0) return rest;
    // The longer of two lengths wins. With a drag threshold of 10, a path of 200 becomes 290,
    // while a short path of 40 would give 58 and is lengthened to 73.5 so that the drag still
    // carries the card over.
    const float length = std::max(1.45f * dist, 7.35f * engine::EventSystem::dragThreshold());
    return from + path * (length / dist);
}

// Turns one plan step into an autoplay choice with three parts: the taps or drag to make, a test
// that tells whether the step took effect, and a direct call to the handler with the same result.
Commons::AutoplayChoice ChoiceFor(const ArrangingStep& step, engine::Handle<PlayerCards> hand,
                                  engine::Handle<UserInputs> inputs) {
    using Kind = ArrangingStep::Kind;
    Commons::AutoplayChoice c;
    c.phase = "arranging";
    c.choice = StepText(step);
    // Names a button by pointer to member and finds it only when the tap is made, so a control
    // that has gone by then gives null.
    auto button = [inputs](engine::Handle<engine::Button> UserInputs::*which) {
        return [inputs, which]() -> engine::SceneObject* {
            const UserInputs* in = inputs.get();
            return in ? ObjectOf(((*in).*which).get()) : nullptr;
        };
    };
    // Copied out of the step, because the lambdas below outlive the plan that the step belongs to.
    const Card card = step.card;
    const Hand after = step.after;
    // Compares the whole hand in order, so the same cards in other places do not count as done.
    auto arranged = [hand, after] { return hand && hand->allCards() == after; };
    // A card still sliding to its place would move from under the finger between press and
    // release: a player waits until it lies still.
    auto view = [hand, card]() -> engine::SceneObject* {
        engine::RectTransform* v = hand ? hand->ViewOf(card) : nullptr;
        return v && !engine::tw::IsTweening(v) ? &v->gameObject() : nullptr;
    };
    switch (step.kind) {
        case Kind::Sort:
            c.actions.push_back(Commons::AutoplayAction::Tap(button(&UserInputs::sortButton)));
            c.done = arranged;
            c.byHandler = [inputs] {
                if (UserInputs* in = inputs.get()) in->OnSortButtonClicked();
            };
            break;
        case Kind::Tap:
            c.actions.push_back(Commons::AutoplayAction::Tap(view));
            c.done = [hand, card] {
                return hand && hand->model().IsSelected(PositionOf(*hand, card));
            };
            c.byHandler = [hand, card] {
                if (PlayerCards* h = hand.get()) h->OnCardClick(PositionOf(*h, card));
            };
            break;
        case Kind::Group:
            c.actions.push_back(Commons::AutoplayAction::Tap(button(&UserInputs::groupButton)));
            c.done = arranged;
            c.byHandler = [inputs] {
                if (UserInputs* in = inputs.get()) in->OnGroupButtonClicked();
            };
            break;
        case Kind::Drag: {
            const int to = step.to;
            c.actions.push_back(Commons::AutoplayAction::DragTo(view, [hand, card, to] {
                return hand ? DropPointFor(*hand, card, to) : std::nullopt;
            }));
            c.done = arranged;
            c.byHandler = [hand, card, to] {
                if (PlayerCards* h = hand.get()) h->MoveCard(PositionOf(*h, card), to);
            };
            break;
        }
        case Kind::Play:
            c.actions.push_back(Commons::AutoplayAction::Tap(button(&UserInputs::playButton)));
            c.done = [inputs] { return inputs && inputs->isPlayerReady(); };
            c.byHandler = [inputs] {
                if (UserInputs* in = inputs.get()) in->OnReadyButtonClicked();
            };
            break;
    }
    return c;
}

// The step made, undone with Undo and made again (a group with its cards tapped again): the
// hand ends as the plan has it, with the undo played on the way.
Commons::AutoplayChoice UndoneChoice(const ArrangingStep& step, const std::vector<Card>& tapped,
                                     engine::Handle<PlayerCards> hand,
                                     engine::Handle<UserInputs> inputs) {
    // Starts from the plain choice and keeps its done test and handler, since the final hand is
    // the same. For a group of three the actions run: group, undo, tap, tap, tap, group; for a
    // sort: sort, undo, sort.
    Commons::AutoplayChoice c = ChoiceFor(step, hand, inputs);
    // Copied before the list grows, so that it holds just the step's own actions to repeat at the
    // end.
    const std::vector<Commons::AutoplayAction> make = c.actions;
    c.choice += ", undo it and again";
    c.actions.push_back(Commons::AutoplayAction::Tap([inputs]() -> engine::SceneObject* {
        const UserInputs* in = inputs.get();
        return in ? ObjectOf(in->undoButton.get()) : nullptr;
    }));
    for (const Card& card : tapped) {
        ArrangingStep tap = step;
        tap.kind = ArrangingStep::Kind::Tap;
        tap.card = card;
        for (Commons::AutoplayAction& a : ChoiceFor(tap, hand, inputs).actions)
            c.actions.push_back(std::move(a));
    }
    c.actions.insert(c.actions.end(), make.begin(), make.end());
    return c;
}

}  // namespace

// Does nothing without an autoplay seat or while the human's cards cannot be dragged. The plan is
// made once from the present hand and sort mode, and its steps are passed on in order.
void PlayArrangingForHuman(Game game, PlayerCards& human, UserInputs& inputs) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (!seat || !human.isDragable) return;
    const ArrangingPlan plan = PlanHumanArranging(game, human.allCards(), inputs.isValueSort);
    engine::Handle<PlayerCards> hand(&human);
    engine::Handle<UserInputs> in(&inputs);
    std::vector<Card> tapped;
    for (const ArrangingStep& step : plan.steps) {
        Commons::AutoplayChoice c = ChoiceFor(step, hand, in);
        // A sort or a group, each undone exactly by Undo, may be undone and made again.
        if (step.kind == ArrangingStep::Kind::Sort || step.kind == ArrangingStep::Kind::Group) {
            // The taps made since the last other step are the cards this group needs selected
            // again. They are copied here because tapped is cleared below, before the lambda may
            // run.
            const std::vector<Card> again =
                step.kind == ArrangingStep::Kind::Group ? tapped : std::vector<Card>{};
            c.others = [step, again, hand, in] {
                return std::vector<Commons::AutoplayChoice>{UndoneChoice(step, again, hand, in)};
            };
        }
        if (step.kind == ArrangingStep::Kind::Tap) {
            tapped.push_back(step.card);
        } else {
            // Sorting, grouping, dragging or playing ends a run of taps, so the next group starts
            // with an empty list.
            tapped.clear();
        }
        seat->Play(std::move(c));
    }
}

}  // namespace Arranging
