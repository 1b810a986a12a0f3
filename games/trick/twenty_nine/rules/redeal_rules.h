// The deals that cannot give a fair round and are redealt without score: nobody bids, the human
// must open without a point, a seat with no point, one suit or four jacks, a seventh-card trump
// that leaves its holder or his opponents without trump, a team without trump at the reveal, and
// a trump still hidden at the last trick.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

namespace RedealReason {
inline constexpr std::string_view kNoPointForHuman = "You don't have any point cards!";
inline constexpr std::string_view kEveryonePassed = "Everyone passed";
inline constexpr std::string_view kNoTrumpPointCard = "You don't have any trump point card!!";
inline constexpr std::string_view kNoPointCard = " got no Point Card !";
inline constexpr std::string_view kOneCardType = " got only One Card Type !";
inline constexpr std::string_view kFourJacks = " got four JACKS !";
inline constexpr std::string_view kYourTeamNoTrump = "Your team got no trump card!";
inline constexpr std::string_view kOpponentTeamNoTrump = "Opponent team got no trump card!";
inline constexpr std::string_view kOpponentsNoTrumpAtReveal =
    "Opponents do not have any Trump card";
inline constexpr std::string_view kYourTeamNoTrumpAtReveal = "Your team do not have any Trump card";
inline constexpr std::string_view kTrumpNotShown = "Trump not shown till last round!";
}  // namespace RedealReason

// "You ", "Opponent (Right) ", "Your Partner ", "Opponent (Left) "; empty for other seats.
std::string_view GetPlayerString(int seat);

bool HasMoreThanOneCardType(const CardList& hand);
bool HasFourJacks(const CardList& hand);
// Always true unless the trump is the seventh card; then whether the hand holds a card of the
// trump suit besides the seventh card itself (worth points, when asked).
bool HasTrumpCard(const CardList& hand, const GameData& data, bool isWithPoint);
// Whether a neighbour of the seat holds a card of the trump suit.
bool DoesOpponentHaveTrump(const GameData& data, int seat);

// After the first deal: the human, first to bid, holds no point. None when the deal stands.
std::optional<std::string> CheckPersonNextToDealerCards(const GameData& data);
// At the start of the first trick. Sets teamWithoutTrumpIndex (read at the reveal) and gives the
// reason to redeal, or none.
std::optional<std::string> AllPlayerCardOkCheck(GameData& data);
// At the reveal: the team found without trump at the first trick.
std::optional<std::string> RevealRedealReason(const GameData& data);
// At the start of a trick (currHandCount already counts it): the last trick with the trump hidden.
std::optional<std::string> LastTrickRedealReason(const GameData& data);

}  // namespace TwentyNine
