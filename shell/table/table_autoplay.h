// What the tables' autoplay choices share: a card of the hand pressed where it shows, the other
// cards a seat may play listed for the seat's exploring, the scoreboard's next round and play
// again, and the wait a player gives a panel before answering it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "shell/services/autoplay.h"

namespace Commons {

using AutoplayChoices = std::vector<AutoplayChoice>;

// Where a fanned card is pressed: near its left edge and high up, which the next card leaves
// uncovered. None without a view.
std::optional<engine::Vec2> FanCardTapPoint(const engine::RectTransform* view,
                                            engine::Vec2 fraction = {0.16f, 0.72f});

// What a table's autoplay step reads: the autoplay seat, the table's flow and its human seat,
// from controls holding handles to the last two. The seat is null while any of them is gone.
template <class Controls>
auto AutoplayParts(const Controls& c) {
    struct Parts {
        AutoplaySeat* seat;
        decltype(c.game.get()) game;
        decltype(c.human.get()) human;
    };
    AutoplaySeat* seat = c.game && c.human ? AutoplaySeat::Instance.get() : nullptr;
    return Parts{seat, c.game.get(), c.human.get()};
}

// The object of a component or a transform, as a handle an action can hold.
template <class T>
engine::Handle<engine::SceneObject> ObjectOf(const T* t) {
    return t ? engine::Handle<engine::SceneObject>(&t->gameObject())
             : engine::Handle<engine::SceneObject>();
}

// The object once it and everything above it has stopped moving: a card still flying or a
// panel still rising is not pressed yet.
std::function<engine::SceneObject*()> Settled(engine::Handle<engine::SceneObject> object);

// The table asks the autoplay seat for the human's answer after delay game seconds: the time a
// player takes to read a panel. Does nothing when the scene has no autoplay seat.
void AskAutoplayAfter(engine::Component& owner, float delay);

// Playing a card of a fanned hand, tapped at FanCardTapPoint: done once awaiting (a method of
// the seat) is false, made by play (the seat's method taking the card's view) when the screen
// cannot.
template <class Seat, class Awaiting, class Play>
AutoplayChoice FanCardChoice(const std::string& card, engine::Handle<engine::RectTransform> view,
                             engine::Handle<Seat> seat, Awaiting awaiting, Play play) {
    return {.phase = "play",
            .choice = "play " + card,
            .actions = {AutoplayAction::TapAt(TargetOf(view),
                                              [view] { return FanCardTapPoint(view.get()); })},
            .done = [seat, awaiting] { return !seat || !std::invoke(awaiting, *seat); },
            .byHandler =
                [seat, view, play] {
                    if (Seat* s = seat.get()) std::invoke(play, *s, view.get());
                }};
}

// Plays card chosen of the seat's hand, with every other card it may play on offer: legal
// and views name the seat's legal positions and the hand's views, make gives the choice of
// position k. Nothing is played when the chosen card has no view.
template <class Seat, class Legal, class Views, class Make>
void PlayCardOfHand(AutoplaySeat& autoplay, engine::Handle<Seat> seat, int chosen, Legal legal,
                    Views views, Make make) {
    const Seat* s = seat.get();
    if (!s || chosen < 0 || chosen >= static_cast<int>(std::invoke(views, *s).size())) return;
    AutoplayChoice choice = make(*s, static_cast<std::size_t>(chosen));
    choice.others = [seat, chosen, legal, views, make] {
        AutoplayChoices others;
        const Seat* h = seat.get();
        if (!h) return others;
        for (int i : std::invoke(legal, *h)) {
            const auto k = static_cast<std::size_t>(i);
            if (i != chosen && k < std::invoke(views, *h).size()) others.push_back(make(*h, k));
        }
        return others;
    };
    autoplay.Play(std::move(choice));
}

// The scoreboard's answer once a player has read it: after the match, play again (done once
// the table leaves); after a round, next round (done once waiting, a method of the board, is
// false). press finds the button when the press is made.
template <class Board, class Waiting, class Next, class Again>
AutoplayChoice ScoreboardChoice(engine::Handle<Board> board, bool over,
                                std::function<engine::SceneObject*()> press, Waiting waiting,
                                Next next, Again again) {
    AutoplayChoice choice;
    choice.phase = over ? "match end" : "round end";
    choice.choice = over ? "play again" : "next round";
    choice.actions.push_back(AutoplayAction::Tap(std::move(press)));
    if (over) {
        choice.done = [board] { return !board || board->isLeaving(); };
        choice.byHandler = [board, again] {
            if (Board* b = board.get()) std::invoke(again, *b);
        };
    } else {
        choice.done = [board, waiting] { return !board || !std::invoke(waiting, *board); };
        choice.byHandler = [board, next] {
            if (Board* b = board.get()) std::invoke(next, *b);
        };
    }
    return choice;
}

// A press target read off a field of a live owner when the press is made (a button the owner
// may make or replace later).
template <class Owner, class Field>
std::function<engine::SceneObject*()> FieldTarget(engine::Handle<Owner> owner, Field field) {
    return [owner, field]() -> engine::SceneObject* {
        if (!owner) return nullptr;
        return TargetOf(std::invoke(field, *owner))();
    };
}

}  // namespace Commons
