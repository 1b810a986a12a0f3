// Twenty-Nine, as a player tells it: four players in two partnerships (you and the player opposite
// against the two beside you) play with 32 cards, seven to ace. The jack is worth 3 points, the
// nine 2, the ace and the ten 1 each, 28 in all, and in each suit the jack ranks highest, then
// the nine, ace, ten, king, queen, eight and seven. After four cards each, the players bid from
// 16 to 28 for the right to name a trump, which stays hidden face down: a suit, the suit of your
// seventh card, or no trump. The other side may double and you may re-double; then the last four
// cards come, and you may play a single hand alone, without trump, to take every trick. You must
// follow suit; when you cannot, you may ask for the trump to be shown, and the pair holding its
// king and queen moves the bid by 4 then. Eight tricks later your side scores a game point if it
// took at least its bid and loses one if not (two if doubled, four if re-doubled, three for a
// single hand); the first side to reach six wins the match, and falling to minus six loses it.
// Hopeless deals are simply dealt again.
#pragma once

#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/rules/saved_match.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
