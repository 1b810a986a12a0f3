// The steps of a deal that both games take alike: dealing the cards to the seats (the bots
// arranging at once, the human's cards flying into the row), laying a seat's group down on the
// table, the winner taking a hand's cards, and the bot's choice for the human seat made on the
// arranging controls.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "games/arranging/shared/rules/hand_arranging.h"
#include "games/arranging/shared/table_parts.h"
#include "games/arranging/shared/user_inputs.h"
#include "shell/services/audio_clips_holder.h"

namespace Arranging {

// HandSize(game) cards to each seat in pool order from the shuffled deck; the timers of the
// bots' reactions belong to owner. Cards left over leave the table. False, with an error line
// naming who, when there are no seats or no full deck.
bool DealCards(engine::Component& owner, const std::string& who, PlayerPool* pool,
               const std::vector<engine::Handle<engine::RectTransform>>& views, const Hand& cards,
               Game game);

// One hand being played: the groups the seats lay down in playing order, their values and
// banner texts, and the views of every card laid down.
struct HandInPlay {
    std::vector<float> values;
    std::vector<std::string> texts;
    std::vector<engine::Handle<engine::RectTransform>> played;

    // Takes seat's group of hand roundCount from its arrangement: its cards, their views in
    // views; notes the value and banner text of its first three cards.
    Hand Take(const PlayerCards& seat, Game game, int roundCount,
              std::vector<engine::RectTransform*>& views);
};

// Seat's group of hand roundCount flies to its table place, face up and larger; the human's
// remaining cards close up after it, except after the deal's last two hands.
void LayDownGroup(PlayerCards& seat, const std::vector<engine::RectTransform*>& group,
                  int seatIndex, int roundCount, Game game, float playCardMoveDur);

// The hand's cards fly to the winner's seat, then shrink over scaleDuration and are destroyed
// 0.7 s later by a timer of owner; the winner's caption fades when they arrive.
void TakeAwayCards(engine::Component& owner, PlayerCards& winner, int winnerIndex,
                   const std::vector<engine::Handle<engine::RectTransform>>& played,
                   float moveDuration, float scaleDuration);

void ResetSeats(PlayerPool& pool);

// The reactions to a won hand: one over the winner, one over a bot that lost, each at 40 %.
void ShowHandEmojis(int winner);

// The bot's arrangement for seat 0, made on the table as a player makes it (see
// PlanHumanArranging): each press of the plan is one autoplay choice, pressed on the card or
// control that makes it, and made by its handler when the screen cannot.
void PlayArrangingForHuman(Game game, PlayerCards& human, UserInputs& inputs);

}  // namespace Arranging
