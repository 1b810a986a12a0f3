/*
 * Builds match records for the phases of a round, turns them into JSON text and reads them back,
 * checking what is accepted, what is refused and with which reason. RecordAt supplies sound
 * records; a test either uses one as it is or spoils it in one place, so a failure points at a
 * single rule. ReadSavedMatch is the strict reader, and ValidateGameData applies rules to a record
 * in memory. ReadResumableMatch is the lenient reader: when the hands do not fit, it gives back a
 * match that starts again from the round's deal. The hands in playerToCards, the split in
 * playerICards and the last trick have to agree with each other, so a change to RecordAt must keep
 * the three in step.
 */
#include "games/trick/twenty_nine/rules/saved_match.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Json = nlohmann::json;
using Fixture::C;

// A sound record in the given phase: dealt from a seeded deck, with tricks played in card play.
GameData RecordAt(GameState state, int tricksPlayed = 0) {
    GameData d;
    d.currRoundCount = 2;
    d.dealerIndex = 1;
    d.clientTeamData.gameScoreCount = 2;
    d.opponentTeamData.gameScoreCount = -1;
    d.currGameState = state;
    // Up to the first deal there are no cards, bid or trump to fill in, so the record keeps only
    // its match-wide values.
    if (state <= GameState::CardDistribution1) return d;

    // The fixed seed gives the same split on each call, so two records built here hold the same
    // cards in the same seats.
    SeededRandom random(9);
    CardList deck = BuildDeck();
    ShuffleDeck(deck, random);
    d.playerICards = GroupPlayerCards(deck, d.dealerIndex);
    // Before the single-hand phase a seat has only its first four cards. From there on it has
    // eight less one per finished trick: 5 after three tricks, 0 after eight.
    const int held = state >= GameState::SingleHand ? 8 - tricksPlayed : 4;
    for (int seat = 0; seat < 4; ++seat) {
        const CardList& own = d.playerICards[seat];
        // Cards leave a hand from its end, which is where a finished trick took them.
        d.playerToCards[seat] = CardList(own.begin(), own.begin() + held);
    }
    // These comparisons depend on the numeric order of GameState: a phase carries everything that
    // the phases before it have settled. Moving an enum value would change which fields get
    // filled.
    if (state >= GameState::TrumpSelection) {
        d.bidWinnerIndex = 2;
        d.winningBid = 18;
    }
    if (state >= GameState::DoubleRedouble) d.trumpCardType = TNCardType::HEART;
    // A last trick exists only once a trick has been finished, so card play with no tricks keeps
    // the default values.
    if (state >= GameState::CardPlay && tricksPlayed > 0) {
        d.currHandCount = tricksPlayed;
        for (int seat = 0; seat < 4; ++seat) {
            d.lastHandSeq.push_back(seat);
            // The index is the first one past the cards still held. After three tricks a hand
            // keeps 0 to 4 and the last trick took 5, so no card is both in a hand and in the
            // trick.
            d.lastHandCards.push_back(d.playerICards[seat][8 - tricksPlayed]);
        }
        // This is a position in lastHandSeq, not a seat. The sequence here is 0, 1, 2, 3, so
        // position 1 is seat 1 and agrees with handWinner below.
        d.lastHandWinningCardIndex = 1;
        d.handWinner = 1;
        // A fixed figure for the winning side, not a sum of the cards played. It counts toward the
        // 28 points of a round, which one of the refusal cases below relies on.
        d.opponentTeamData.roundScoreCount = 5;
    }
    return d;
}

// Saving, reading and saving again must give the same text, and the text must keep its member
// names, their order and its enum numbers, since existing saves are read by them.
TEST(SavedMatchTest, RoundTripsEveryPhaseWithTheSavedNames) {
    std::vector<GameData> records{
        RecordAt(GameState::CardDistribution1), RecordAt(GameState::Bidding),
        RecordAt(GameState::TrumpSelection),    RecordAt(GameState::DoubleRedouble),
        RecordAt(GameState::CardDistribution2), RecordAt(GameState::SingleHand),
        RecordAt(GameState::CardPlay),          RecordAt(GameState::CardPlay, 4),
        RecordAt(GameState::RoundEnd, 8)};
    // Record 7 is card play after four tricks. It gets values that differ from the defaults, so
    // that a flag, map entry or seat lost on the way shows up as a difference.
    records[7].isTrumpShown = true;
    records[7].isJackPlayed[TNCardType::CLUB] = true;
    records[7].isTrumpPlayedAgainstCardType[TNCardType::DIAMOND] = true;
    records[7].doubleRoundPlayerIndex = 3;
    records[7].playerToCards[0][0].playedAsTrump = true;
    for (const GameData& d : records) {
        SCOPED_TRACE(GameStateName(d.currGameState));
        // Checked before the text is made: if the fixture itself were unsound, the failure would
        // show here and not look like a reading error.
        ASSERT_EQ(ValidateGameData(d), std::nullopt);
        const std::string text = ToJson(d);
        const SavedMatch read = ReadSavedMatch(text);
        ASSERT_TRUE(read.data) << read.reason;
        // Comparing the two texts covers each member that is written, without listing fields here.
        // A member that is not written at all would go unnoticed by this line, which is why the
        // names are checked separately below.
        EXPECT_EQ(ToJson(*read.data), text);
        // Replaced, not appended to the fresh record's four empty lists.
        EXPECT_EQ(read.data->playerICards.size(), 4u);
        // The split is compared with the source record directly, so the check does not rest on the
        // writer alone.
        EXPECT_EQ(read.data->playerICards, d.playerICards);
    }

    const Json j = Json::parse(ToJson(records[7]));
    std::vector<std::string> names;
    // A plain Json object sorts its members by name, which would hide their order in the text. The
    // ordered kind keeps them as written.
    const auto ordered = nlohmann::ordered_json::parse(ToJson(records[7]));
    for (const auto& [name, value] : ordered.items()) {
        names.push_back(name);
    }
    const std::vector<std::string> expected{"isJackPlayed",
                                            "isNinePlayed",
                                            "isAcePlayed",
                                            "isTenPlayed",
                                            "isTrumpPlayedAgainstCardType",
                                            "playerICards",
                                            "playerToCards",
                                            "lastHandCards",
                                            "lastHandSeq",
                                            "lastHandWinningCardIndex",
                                            "seventhCard",
                                            "trumpCardType",
                                            "clientTeamData",
                                            "opponentTeamData",
                                            "bidWinnerIndex",
                                            "winningBid",
                                            "currRoundCount",
                                            "currHandCount",
                                            "dealerIndex",
                                            "marriagePlayerIndex",
                                            "singleHandPlayerIndex",
                                            "doubleRoundPlayerIndex",
                                            "redoubleRoundPlayerIndex",
                                            "teamWithoutTrumpIndex",
                                            "handWinner",
                                            "isTrumpShown",
                                            "isSingleHandLost",
                                            "isSeventhCardTrump",
                                            "isShowingSeventhCard",
                                            "currGameState"};
    // Whole lists are compared, so a renamed, moved, added or dropped member fails.
    EXPECT_EQ(names, expected);
    // An optional card that is not set is still written, as null, so the member is present in the
    // text.
    EXPECT_TRUE(j["seventhCard"].is_null());
    // Maps keyed by suit use the suit's name as the key, while the phase below is stored as a
    // number.
    EXPECT_EQ(j["isJackPlayed"]["CLUB"], true);
    EXPECT_EQ(j["clientTeamData"]["gameScoreCount"], 2);
    // Pins the number of CardPlay. Giving it another value would make stored matches resume in a
    // different phase.
    EXPECT_EQ(j["currGameState"], 7);
    // Seats are object keys, so they are strings here. This is the card that was marked as played
    // as trump above.
    const Json card = j["playerToCards"]["0"][0];
    for (const char* member :
         {"TnCardType", "CardType", "Value", "CardValue", "CardPoint", "playedAsTrump"}) {
        EXPECT_TRUE(card.contains(member)) << member;
    }
    EXPECT_EQ(card["playedAsTrump"], true);
    EXPECT_EQ(card["Value"], 0);
}

TEST(SavedMatchTest, NoTextIsNoMatch) {
    // Empty text is its own outcome: no data, but no reason either. The refusals in the next test
    // have a reason and leave isEmpty false, so a caller can tell a first start from a damaged
    // save.
    EXPECT_TRUE(ReadSavedMatch("").isEmpty);
    EXPECT_FALSE(ReadSavedMatch("").data);
    EXPECT_TRUE(ReadSavedMatch("").reason.empty());
}

TEST(SavedMatchTest, UnsoundTextsAreRefusedWithAReason) {
    // Three tricks are finished: each seat holds five cards, the last trick has four, and the
    // score stands at 5 points for the opponents. The edits below are measured against this state.
    const GameData sound = RecordAt(GameState::CardPlay, 3);
    const Json base = Json::parse(ToJson(sound));
    struct Case {
        const char* name;
        std::string text;
    };
    // What each refusal names, so a case cannot pass by failing some other check.
    const std::map<std::string, std::string> reasons{
        {"not JSON", "not JSON"},
        {"not an object", "not a JSON object"},
        {"missing state", "missing currGameState"},
        {"missing hands", "missing playerToCards"},
        {"state out of range", "currGameState is out of range"},
        {"state of the wrong type", "currGameState is not a whole number"},
        {"dealer out of range", "dealerIndex"},
        {"bid winner out of range", "bidWinnerIndex"},
        {"bid out of range", "winningBid"},
        {"a huge number that would wrap to -1", "bidWinnerIndex is out of range"},
        {"a trick seat out of range", "lastHandSeq"},
        {"game score out of range", "gameScoreCount"},
        {"round points past 28", "round points"},
        {"seat key out of range", "seat out of range"},
        {"a bad card", "bad card"},
        {"card points that disagree", "disagree"},
        {"a card held twice", "held twice"},
        {"a card missing from the 32", "32 cards"},
        {"hand size does not fit the phase", "hand sizes"},
        {"hand emptied by a reset but still in card play", "hand sizes"},
        {"a round end before the last trick", "last trick"},
        {"a later phase without a bid", "bid winner"},
        {"a split of five lists", "four hands"},
        {"last trick with a card still held", "still in a hand"},
        {"a seventh-card trump still unresolved in card play", "trump is out of range"},
        {"a trump past no trump", "trumpCardType is out of range"},
        {"a last-trick winner who did not play", "indexes do not fit"},
        {"a last trick with a seat twice", "indexes do not fit"},
        {"a last trick short of a card", "indexes do not fit"},
        {"a last-trick winner without a trick", "indexes do not fit"},
    };
    // Each call starts from a new copy of the sound record, so edits do not pile up from one case
    // to the next.
    auto edit = [&](auto change) {
        Json j = base;
        change(j);
        return j.dump();
    };
    // Some values are picked to sit just past a limit. A client score of 25 with the 5 already
    // booked makes 30, over 28. The huge bid winner is 2^64 - 1, which turns into -1 in a signed
    // 64-bit number, and -1 is the valid mark for no bid winner; it has to be refused before any
    // such conversion.
    const std::vector<Case> cases{
        {"not JSON", "{\"currGameState\": 7"},
        {"not an object", "[1, 2]"},
        {"missing state", edit([](Json& j) { j.erase("currGameState"); })},
        {"missing hands", edit([](Json& j) { j.erase("playerToCards"); })},
        {"state out of range", edit([](Json& j) { j["currGameState"] = 9; })},
        {"state of the wrong type", edit([](Json& j) { j["currGameState"] = "CardPlay"; })},
        {"dealer out of range", edit([](Json& j) { j["dealerIndex"] = 4; })},
        {"bid winner out of range", edit([](Json& j) { j["bidWinnerIndex"] = -2; })},
        {"a huge number that would wrap to -1",
         edit([](Json& j) { j["bidWinnerIndex"] = 18446744073709551615ull; })},
        {"a trick seat out of range", edit([](Json& j) { j["lastHandSeq"][0] = 4; })},
        {"bid out of range", edit([](Json& j) { j["winningBid"] = 12; })},
        {"game score out of range",
         edit([](Json& j) { j["clientTeamData"]["gameScoreCount"] = 7; })},
        {"round points past 28",
         edit([](Json& j) { j["clientTeamData"]["roundScoreCount"] = 25; })},
        {"seat key out of range", edit([](Json& j) { j["playerToCards"]["4"] = Json::array(); })},
        {"a bad card", edit([](Json& j) { j["playerToCards"]["1"][0]["CardValue"] = 6; })},
        {"card points that disagree",
         edit([](Json& j) { j["playerToCards"]["1"][0]["CardPoint"] = 3; })},
        {"a card held twice",
         edit([](Json& j) { j["playerToCards"]["1"][0] = j["playerToCards"]["0"][0]; })},
        {"a card missing from the 32",
         edit([](Json& j) { j["playerICards"][2][0] = j["playerICards"][3][0]; })},
        {"hand size does not fit the phase",
         edit([](Json& j) { j["playerToCards"]["2"].erase(0); })},
        {"hand emptied by a reset but still in card play", edit([](Json& j) {
             // All four seats are emptied alike, so the hands agree with each other and only their
             // size is wrong for card play after three tricks.
             for (auto& [seat, cards] : j["playerToCards"].items()) cards = Json::array();
         })},
        {"a round end before the last trick", edit([](Json& j) { j["currGameState"] = 8; })},
        {"a later phase without a bid", edit([](Json& j) { j["bidWinnerIndex"] = -1; })},
        {"a split of five lists",
         edit([](Json& j) { j["playerICards"].push_back(Json::array()); })},
        {"last trick with a card still held",
         edit([](Json& j) { j["lastHandCards"][0] = j["playerToCards"]["0"][0]; })},
        {"a seventh-card trump still unresolved in card play",
         edit([](Json& j) { j["trumpCardType"] = 4; })},
        {"a trump past no trump", edit([](Json& j) { j["trumpCardType"] = 6; })},
        {"a last-trick winner who did not play", edit([](Json& j) {
             // Position 3 now names seat 2, which is in the sequence twice, while handWinner still
             // says seat 1.
             j["lastHandSeq"] = Json::array({0, 1, 2, 2});
             j["lastHandWinningCardIndex"] = 3;
         })},
        {"a last trick with a seat twice", edit([](Json& j) {
             // Position 1 still names seat 1, the recorded winner, so the repeated seat is the
             // only thing out of order.
             j["lastHandSeq"] = Json::array({0, 1, 1, 3});
         })},
        {"a last trick short of a card", edit([](Json& j) {
             // The card and its seat go together, so both lists stay equally long at three. Three
             // entries fit only a single hand, where the partner sits out, and this record has no
             // single hand.
             j["lastHandCards"].erase(3);
             j["lastHandSeq"].erase(3);
         })},
        {"a last-trick winner without a trick", edit([](Json& j) {
             // The winner and the winning position stay behind and now refer to an empty trick.
             j["lastHandCards"] = Json::array();
             j["lastHandSeq"] = Json::array();
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedMatch read = ReadSavedMatch(c.text);
        EXPECT_FALSE(read.data);
        // A refused text must not look like a missing one, or a damaged save would pass for a
        // first start.
        EXPECT_FALSE(read.isEmpty);
        EXPECT_FALSE(read.reason.empty());
        // The lookup throws when a case has no entry in the reasons map, so a new case needs a
        // line in both tables.
        EXPECT_NE(read.reason.find(reasons.at(c.name)), std::string::npos) << read.reason;
    }
}

TEST(SavedMatchTest, TheResetRecordResumesAtTheDeal) {
    // A scored round, reset for the next deal, saves as the first deal and never as the end.
    GameData d = RecordAt(GameState::RoundEnd, 8);
    // The two sides add up to the full 28 points, as they do at the end of a complete round.
    d.clientTeamData.roundScoreCount = 20;
    d.opponentTeamData.roundScoreCount = 8;
    // The score has to be booked before the reset, because it rests on this round's bid and
    // points: seat 2 bid 18 and its side took 20.
    ApplyRoundScore(d, ScoreRound(d));
    PrepareNextDeal(d);
    const SavedMatch read = ReadSavedMatch(ToJson(d));
    ASSERT_TRUE(read.data) << read.reason;
    EXPECT_EQ(read.data->currGameState, GameState::CardDistribution1);
    // The made bid lifts the client side from 2 to 3, and the deal passes from seat 1 to seat 2.
    EXPECT_EQ(read.data->clientTeamData.gameScoreCount, 3);
    EXPECT_EQ(read.data->dealerIndex, 2);

    // The old way, the finished phase with the hands gone, is refused.
    GameData stale = RecordAt(GameState::CardPlay, 2);
    // The reset is called alone here, without the step to the next deal that PrepareNextDeal
    // brings.
    stale.ResetRoundData();
    EXPECT_TRUE(ValidateGameData(stale).has_value());
}

// In both forms the usual rules bend: one seat may hold more cards than the others, and the trump
// may be NONE or belong to a seventh card.
TEST(SavedMatchTest, SingleHandAndSeventhCardRecords) {
    GameData d = RecordAt(GameState::CardPlay, 2);
    // Seat 0 plays alone, so its partner is seat 2, two places on.
    d.singleHandPlayerIndex = 0;
    d.trumpCardType = TNCardType::NONE;
    // The partner sits out and keeps all eight cards.
    d.playerToCards[2] = d.playerICards[2];
    // Seat 2 is left out, yet position 1 is still seat 1, so the winner set by RecordAt remains
    // valid. Card 6 is the one each of the other seats gave up in the second trick.
    d.lastHandSeq = {0, 1, 3};
    d.lastHandCards = {d.playerICards[0][6], d.playerICards[1][6], d.playerICards[3][6]};
    ASSERT_EQ(ValidateGameData(d), std::nullopt);
    EXPECT_TRUE(ReadSavedMatch(ToJson(d)).data);

    // Seat 2 is the bid winner and still has eight cards here, so index 6 exists; the other seats
    // hold six, up to index 5.
    d.seventhCard = d.playerToCards[2][6];
    d.isSeventhCardTrump = true;
    const SavedMatch read = ReadSavedMatch(ToJson(d));
    ASSERT_TRUE(read.data) << read.reason;
    EXPECT_TRUE(SameCard(*read.data->seventhCard, d.playerToCards[2][6]));
}

}  // namespace
}  // namespace TwentyNine

namespace TwentyNine {
namespace {

TEST(SavedMatchTest, HandsThatDoNotFitThePhaseResumeFromTheDeal) {
    GameData d;
    d.currGameState = GameState::CardPlay;  // tricks, but nobody holds a card
    d.currRoundCount = 4;
    d.dealerIndex = 1;
    d.bidWinnerIndex = 2;
    d.winningBid = 18;
    d.trumpCardType = TNCardType::HEART;
    // Three finished tricks would leave five cards in each hand, while this record has none.
    d.currHandCount = 3;
    d.clientTeamData.gameScoreCount = 2;
    // The strict rules refuse hand sizes like these. This reader gives back a usable match instead
    // and says so through restartedFromDeal.
    const SavedMatch m = ReadResumableMatch(ToJson(d));
    ASSERT_TRUE(m.data) << m.reason;
    EXPECT_TRUE(m.restartedFromDeal);
    EXPECT_EQ(m.data->currGameState, GameState::CardDistribution1);
    // The match score survives the restart, while round values such as the bid winner go back to
    // their unset state.
    EXPECT_EQ(m.data->clientTeamData.gameScoreCount, 2);
    EXPECT_EQ(m.data->bidWinnerIndex, -1);
    // Other faults are refused as they are.
    EXPECT_FALSE(ReadResumableMatch("{\"dealerIndex\": 9}").data);
}

// Earlier versions dealt a resumed round's second half from a new deck, so their records can
// hold hands that are not the split's: the match goes on from that round's deal.
TEST(SavedMatchTest, HandsOffTheSplitResumeFromTheDeal) {
    GameData d = RecordAt(GameState::CardPlay, 2);
    // Both seats still hold six cards and no card appears twice, so counting and duplicate checks
    // see nothing wrong. Only a comparison with playerICards finds the swap.
    std::swap(d.playerToCards[0][0], d.playerToCards[1][0]);
    EXPECT_EQ(ReadSavedMatch(ToJson(d)).reason, "a hand holds a card not dealt to it");
    const SavedMatch m = ReadResumableMatch(ToJson(d));
    ASSERT_TRUE(m.data) << m.reason;
    EXPECT_TRUE(m.restartedFromDeal);
    EXPECT_EQ(m.data->currGameState, GameState::CardDistribution1);
    // The same round is dealt again: its number does not move on and neither side's game score
    // changes.
    EXPECT_EQ(m.data->currRoundCount, d.currRoundCount);
    EXPECT_EQ(m.data->clientTeamData.gameScoreCount, 2);
    EXPECT_EQ(m.data->opponentTeamData.gameScoreCount, -1);
}

}  // namespace
}  // namespace TwentyNine
