/*
 * Writes a match record as JSON text and reads it back in two stages: Reader checks each member's
 * type and range alone, then ValidateGameData checks that the members agree with each other and
 * with the phase. ReadSavedMatch fills data only when both stages pass; when the second fails it
 * leaves the record in parsed beside the reason. ReadResumableMatch uses that parsed record to
 * turn certain hand faults into a fresh deal with the scores kept. The writer and the reader must
 * use the same member names.
 */
#include "games/trick/twenty_nine/rules/saved_match.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "games/trick/twenty_nine/rules/deck.h"

namespace TwentyNine {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

// Both suit fields are stored as their enum numbers, so renumbering either enum would change the
// meaning of records already saved.
OrderedJson CardToJson(const TwentyNineCard& c) {
    return OrderedJson{{"TnCardType", static_cast<int>(c.TnCardType)},
                       {"CardType", static_cast<int>(c.CardType)},
                       {"Value", c.Value},
                       {"CardValue", c.CardValue},
                       {"CardPoint", c.CardPoint},
                       {"playedAsTrump", c.playedAsTrump}};
}

OrderedJson CardsToJson(const CardList& cards) {
    OrderedJson out = OrderedJson::array();
    for (const TwentyNineCard& c : cards) out.push_back(CardToJson(c));
    return out;
}

// Suits are keyed by name here, unlike in cards. Reader::Flags looks up the same names, so a
// renamed suit would be passed over in older records and keep its default.
OrderedJson FlagsToJson(const SuitFlags& flags) {
    OrderedJson out = OrderedJson::object();
    for (TNCardType suit : kSuitKeyOrder) out[std::string(TNCardTypeName(suit))] = flags[suit];
    return out;
}

OrderedJson TeamToJson(const TeamData& t) {
    return OrderedJson{{"gameScoreCount", t.gameScoreCount},
                       {"roundScoreCount", t.roundScoreCount}};
}

// A whole number that fits an int; unsigned values past the range do not wrap into it.
std::optional<int> WholeNumber(const Json& v) {
    // The parser stores non-negative integers as unsigned, so they are tested in that type first.
    // Read as a signed number, 18446744073709551615 would turn into -1, which many members accept
    // as "none".
    if (v.is_number_unsigned()) {
        const auto n = v.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

// Reading: each helper sets `error` to the member at fault and leaves the target alone.
struct Reader {
    // A reference, so the parsed document must outlive the Reader and the pointers Member returns.
    const Json& root;
    // Keeps the first fault: later ones do not overwrite it. That lets ReadSavedMatch call one
    // helper after another and test for an error once at the end.
    std::string error;

    // A null result is an error only for a required member. For an optional one the caller returns
    // quietly, and the target keeps the value it had in the fresh record.
    const Json* Member(const char* name, bool required) {
        auto it = root.find(name);
        if (it == root.end()) {
            if (required && error.empty()) error = std::string("missing ") + name;
            return nullptr;
        }
        return &*it;
    }
    void Fail(std::string_view what) {
        if (error.empty()) error = std::string(what);
    }

    void Int(const char* name, int& target, bool required, int min, int max) {
        const Json* v = Member(name, required);
        if (!v) return;
        // Refuses a number written with a fraction or exponent, such as 16.0, because the parser
        // stores it as floating point.
        if (!v->is_number_integer()) return Fail(std::string(name) + " is not a whole number");
        const std::optional<int> n = WholeNumber(*v);
        if (!n || *n < min || *n > max) return Fail(std::string(name) + " is out of range");
        target = *n;
    }
    void Bool(const char* name, bool& target, bool required) {
        const Json* v = Member(name, required);
        if (!v) return;
        if (!v->is_boolean()) return Fail(std::string(name) + " is not true or false");
        target = v->get<bool>();
    }
    void Flags(const char* name, SuitFlags& target) {
        const Json* v = Member(name, false);
        if (!v) return;
        if (!v->is_object()) return Fail(std::string(name) + " is not an object");
        for (TNCardType suit : kSuitKeyOrder) {
            auto it = v->find(std::string(TNCardTypeName(suit)));
            // A suit missing from the object keeps its present value, and names outside the known
            // suits are ignored.
            if (it == v->end()) continue;
            if (!it->is_boolean())
                return Fail(std::string(name) + " holds a value not true or false");
            target[suit] = it->get<bool>();
        }
    }
    void Team(const char* name, TeamData& target) {
        const Json* v = Member(name, true);
        if (!v) return;
        if (!v->is_object()) return Fail(std::string(name) + " is not an object");
        // A second Reader collects the team's own fault, which is then reported with the outer
        // name in front, as in "clientTeamData: gameScoreCount is out of range".
        Reader inner{*v, {}};
        inner.Int("gameScoreCount", target.gameScoreCount, true, -kMaxGameScore, kMaxGameScore);
        // Limits one team only; that the two teams together stay within 28 is checked in
        // ValidateGameData.
        inner.Int("roundScoreCount", target.roundScoreCount, true, 0, 28);
        if (!inner.error.empty()) Fail(std::string(name) + ": " + inner.error);
    }
    std::optional<TwentyNineCard> Card(const Json& v, std::string_view where) {
        if (!v.is_object()) {
            Fail(std::string(where) + " holds a card that is not an object");
            return std::nullopt;
        }
        Reader inner{v, {}};
        int tn = 0, kit = 0, value = 0, cardValue = 0, point = 0;
        bool trump = false;
        inner.Int("TnCardType", tn, true, 0, 3);
        inner.Int("CardType", kit, true, 0, 3);
        inner.Int("Value", value, false, -1000, 1000);
        inner.Int("CardValue", cardValue, true, 7, 14);
        inner.Int("CardPoint", point, true, 0, 3);
        inner.Bool("playedAsTrump", trump, false);
        TwentyNineCard card;
        // The casts stay within the enums even after a failed read, since Int leaves its target
        // alone and the locals start at 0.
        card.TnCardType = static_cast<TNCardType>(tn);
        card.CardType = static_cast<Commons::CardType>(kit);
        card.Value = value;
        card.CardValue = cardValue;
        card.CardPoint = point;
        card.playedAsTrump = trump;
        // Each field can be in range while the combination is no real card. This is asked only
        // when the fields were read without error, so it does not replace a more exact reason.
        if (inner.error.empty() && !IsValidCard(card)) inner.error = "fields that disagree";
        if (!inner.error.empty()) {
            Fail(std::string(where) + " holds a bad card: " + inner.error);
            return std::nullopt;
        }
        return card;
    }
    bool Cards(const Json& v, std::string_view where, CardList& target) {
        if (!v.is_array()) {
            Fail(std::string(where) + " is not a list");
            return false;
        }
        // Filled on the side and moved over at the end, so a bad card leaves the target list as it
        // was.
        CardList cards;
        for (const Json& item : v) {
            auto card = Card(item, where);
            if (!card) return false;
            cards.push_back(*card);
        }
        target = std::move(cards);
        return true;
    }
};

// Cards each seat holds now for the phase, or -1 where the count depends on the seat's part.
int HandSizeForPhase(const GameData& d) {
    switch (d.currGameState) {
        case GameState::RoundBegin:
        case GameState::CardDistribution1:
            return 0;
        case GameState::Bidding:
        case GameState::TrumpSelection:
        case GameState::DoubleRedouble:
        case GameState::CardDistribution2:
            return 4;
        case GameState::SingleHand:
            return 8;
        case GameState::CardPlay:
        case GameState::RoundEnd:
            // A record with currHandCount 3 must show five cards in each playing seat. One taken
            // in the middle of a trick, when only some seats have played, has uneven hands and
            // does not fit.
            return 8 - d.currHandCount;
    }
    return -1;
}

bool IsSeatOrNone(int seat) {
    return seat >= -1 && seat < kSeatCount;
}

}  // namespace

std::string ToJson(const GameData& d) {
    OrderedJson j = OrderedJson::object();
    j["isJackPlayed"] = FlagsToJson(d.isJackPlayed);
    j["isNinePlayed"] = FlagsToJson(d.isNinePlayed);
    j["isAcePlayed"] = FlagsToJson(d.isAcePlayed);
    j["isTenPlayed"] = FlagsToJson(d.isTenPlayed);
    j["isTrumpPlayedAgainstCardType"] = FlagsToJson(d.isTrumpPlayedAgainstCardType);
    OrderedJson iCards = OrderedJson::array();
    for (const CardList& cards : d.playerICards) iCards.push_back(CardsToJson(cards));
    j["playerICards"] = std::move(iCards);
    OrderedJson toCards = OrderedJson::object();
    // JSON object keys are text, so the seat number is written as "0" to "3", the form
    // ReadSavedMatch expects.
    for (const auto& [seat, cards] : d.playerToCards)
        toCards[std::to_string(seat)] = CardsToJson(cards);
    j["playerToCards"] = std::move(toCards);
    j["lastHandCards"] = CardsToJson(d.lastHandCards);
    j["lastHandSeq"] = d.lastHandSeq;
    j["lastHandWinningCardIndex"] = d.lastHandWinningCardIndex;
    // Null stands for no seventh card; the reader takes a null and an absent member alike.
    j["seventhCard"] = d.seventhCard ? CardToJson(*d.seventhCard) : OrderedJson(nullptr);
    j["trumpCardType"] = static_cast<int>(d.trumpCardType);
    j["clientTeamData"] = TeamToJson(d.clientTeamData);
    j["opponentTeamData"] = TeamToJson(d.opponentTeamData);
    j["bidWinnerIndex"] = d.bidWinnerIndex;
    j["winningBid"] = d.winningBid;
    j["currRoundCount"] = d.currRoundCount;
    j["currHandCount"] = d.currHandCount;
    j["dealerIndex"] = d.dealerIndex;
    j["marriagePlayerIndex"] = d.marriagePlayerIndex;
    j["singleHandPlayerIndex"] = d.singleHandPlayerIndex;
    j["doubleRoundPlayerIndex"] = d.doubleRoundPlayerIndex;
    j["redoubleRoundPlayerIndex"] = d.redoubleRoundPlayerIndex;
    j["teamWithoutTrumpIndex"] = d.teamWithoutTrumpIndex;
    j["handWinner"] = d.handWinner;
    j["isTrumpShown"] = d.isTrumpShown;
    j["isSingleHandLost"] = d.isSingleHandLost;
    j["isSeventhCardTrump"] = d.isSeventhCardTrump;
    j["isShowingSeventhCard"] = d.isShowingSeventhCard;
    j["currGameState"] = static_cast<int>(d.currGameState);
    // Replacement of bad UTF-8 keeps the dump from throwing; there is no text in the record.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

SavedMatch ReadSavedMatch(std::string_view text) {
    SavedMatch out;
    // Empty text means there is no saved match: it sets isEmpty and gives no reason, which keeps
    // it apart from a damaged record.
    if (text.empty()) {
        out.isEmpty = true;
        return out;
    }
    // With exceptions off, malformed text comes back as a discarded value, tested next.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        out.reason = "the text is not JSON";
        return out;
    }
    if (!root.is_object()) {
        out.reason = "the text is not a JSON object";
        return out;
    }

    GameData d;
    Reader r{root, {}};
    // The helpers test types before reading, so this is a last resort: an exception from the
    // library becomes a reason like any other fault and does not reach the caller.
    try {
        r.Flags("isJackPlayed", d.isJackPlayed);
        r.Flags("isNinePlayed", d.isNinePlayed);
        r.Flags("isAcePlayed", d.isAcePlayed);
        r.Flags("isTenPlayed", d.isTenPlayed);
        r.Flags("isTrumpPlayedAgainstCardType", d.isTrumpPlayedAgainstCardType);

        // Replaced, never appended to the fresh record's four empty lists.
        if (const Json* v = r.Member("playerICards", true)) {
            if (!v->is_array() || v->size() != kSeatCount) {
                r.Fail("playerICards is not a list of four hands");
            } else {
                // Four empty hands are made first so that each seat fills its own slot; they
                // replace the record's lists only if all of them were read.
                std::vector<CardList> lists(kSeatCount);
                for (int s = 0; s < kSeatCount && r.error.empty(); ++s) {
                    r.Cards((*v)[s], "playerICards", lists[s]);
                }
                if (r.error.empty()) d.playerICards = std::move(lists);
            }
        }
        if (const Json* v = r.Member("playerToCards", true)) {
            if (!v->is_object()) {
                r.Fail("playerToCards is not an object");
            } else {
                for (auto it = v->begin(); it != v->end() && r.error.empty(); ++it) {
                    const std::string& key = it.key();
                    // Exactly one character from 0 to 3 passes, so subtracting '0' below gives a
                    // valid seat. Keys such as "00" or "-1" are refused.
                    if (key.size() != 1 || key[0] < '0' || key[0] > '3') {
                        r.Fail("playerToCards has a seat out of range");
                        break;
                    }
                    r.Cards(it.value(), "playerToCards", d.playerToCards[key[0] - '0']);
                }
            }
        }
        if (const Json* v = r.Member("lastHandCards", false))
            r.Cards(*v, "lastHandCards", d.lastHandCards);
        if (const Json* v = r.Member("lastHandSeq", false)) {
            if (!v->is_array()) {
                r.Fail("lastHandSeq is not a list");
            } else {
                for (const Json& item : *v) {
                    const std::optional<int> seat = WholeNumber(item);
                    if (!seat || *seat < 0 || *seat >= kSeatCount) {
                        r.Fail("lastHandSeq has a seat out of range");
                        break;
                    }
                    d.lastHandSeq.push_back(*seat);
                }
            }
        }
        r.Int("lastHandWinningCardIndex", d.lastHandWinningCardIndex, false, -1, 3);
        if (const Json* v = r.Member("seventhCard", false); v && !v->is_null()) {
            d.seventhCard = r.Card(*v, "seventhCard");
        }
        // Read through an int that starts at the present value, so a failed read casts back the
        // old trump and not a number outside the range. currGameState is read the same way.
        int trump = static_cast<int>(d.trumpCardType);
        r.Int("trumpCardType", trump, true, -1, 5);
        d.trumpCardType = static_cast<TNCardType>(trump);
        r.Team("clientTeamData", d.clientTeamData);
        r.Team("opponentTeamData", d.opponentTeamData);
        r.Int("bidWinnerIndex", d.bidWinnerIndex, true, -1, 3);
        // A coarse range: the numbers between a pass and the lowest bid get through here and are
        // refused by ValidateGameData.
        r.Int("winningBid", d.winningBid, true, -1, kMaxBid);
        // The upper limit leaves room for PrepareNextDeal to add one without overflowing.
        r.Int("currRoundCount", d.currRoundCount, true, 0, 1 << 30);
        r.Int("currHandCount", d.currHandCount, true, 0, 8);
        r.Int("dealerIndex", d.dealerIndex, true, 0, 3);
        r.Int("marriagePlayerIndex", d.marriagePlayerIndex, false, -1, 3);
        r.Int("singleHandPlayerIndex", d.singleHandPlayerIndex, true, -1, 3);
        r.Int("doubleRoundPlayerIndex", d.doubleRoundPlayerIndex, false, -1, 3);
        r.Int("redoubleRoundPlayerIndex", d.redoubleRoundPlayerIndex, false, -1, 3);
        r.Int("teamWithoutTrumpIndex", d.teamWithoutTrumpIndex, false, -1, 1);
        r.Int("handWinner", d.handWinner, false, -1, 3);
        r.Bool("isTrumpShown", d.isTrumpShown, false);
        r.Bool("isSingleHandLost", d.isSingleHandLost, false);
        r.Bool("isSeventhCardTrump", d.isSeventhCardTrump, false);
        r.Bool("isShowingSeventhCard", d.isShowingSeventhCard, false);
        int state = static_cast<int>(d.currGameState);
        r.Int("currGameState", state, true, 0, 8);
        d.currGameState = static_cast<GameState>(state);
    } catch (const std::exception& e) {
        r.Fail(std::string("the text could not be read: ") + e.what());
    }

    // A fault at this stage leaves parsed empty, because the record may be half filled.
    // ReadResumableMatch then has nothing to restart from.
    if (!r.error.empty()) {
        out.reason = r.error;
        return out;
    }
    if (auto why = ValidateGameData(d)) {
        out.reason = *why;
        out.parsed = std::move(d);
        return out;
    }
    out.data = std::move(d);
    return out;
}

// Returns the first broken rule, or nullopt. It repeats ranges Reader has checked because it
// judges a record from any source, such as the restarted one in ReadResumableMatch. The order
// counts: seats are checked before they are used to find a partner or a hand, and the list sizes
// before they are indexed.
std::optional<std::string> ValidateGameData(const GameData& d) {
    const int state = static_cast<int>(d.currGameState);
    if (state < 0 || state > 8) return "currGameState is out of range";
    if (d.dealerIndex < 0 || d.dealerIndex >= kSeatCount) return "dealerIndex is out of range";
    for (int seat : {d.bidWinnerIndex, d.marriagePlayerIndex, d.singleHandPlayerIndex,
                     d.doubleRoundPlayerIndex, d.redoubleRoundPlayerIndex, d.handWinner,
                     d.lastHandWinningCardIndex}) {
        if (!IsSeatOrNone(seat)) return "a seat is out of range";
    }
    if (d.teamWithoutTrumpIndex < -1 || d.teamWithoutTrumpIndex > 1) {
        return "teamWithoutTrumpIndex is out of range";
    }
    if (d.winningBid != kPass && (d.winningBid < kMinBid || d.winningBid > kMaxBid)) {
        return "winningBid is out of range";
    }
    const int trump = static_cast<int>(d.trumpCardType);
    if (trump < -1 || trump > 5) return "trumpCardType is out of range";
    if (std::abs(d.clientTeamData.gameScoreCount) > kMaxGameScore ||
        std::abs(d.opponentTeamData.gameScoreCount) > kMaxGameScore) {
        return "a game score is out of range";
    }
    // Each team may pass its own limit and the pair still fail: 15 and 14 make 29, more than the
    // 28 points of a round.
    if (d.clientTeamData.roundScoreCount < 0 || d.opponentTeamData.roundScoreCount < 0 ||
        d.clientTeamData.roundScoreCount + d.opponentTeamData.roundScoreCount > 28) {
        return "the round points are out of range";
    }
    if (d.currHandCount < 0 || d.currHandCount > 8) return "currHandCount is out of range";

    // What the phase says must already be settled.
    const bool afterAuction = d.currGameState >= GameState::TrumpSelection;
    // The phases are compared by their order in the enum, so a phase added or moved there changes
    // these tests as well as the numbers in saved records.
    if (afterAuction && (d.bidWinnerIndex < 0 || d.winningBid == kPass)) {
        return "the phase needs a bid winner";
    }
    // A single hand may go on without a trump, so it is exempt.
    if (d.currGameState >= GameState::DoubleRedouble && d.trumpCardType == TNCardType::NONE &&
        !d.IsSingleHand()) {
        return "the phase needs a trump";
    }
    // From the second deal on the seventh-card choice has become its card's suit.
    if (d.currGameState >= GameState::SingleHand && d.currGameState <= GameState::CardPlay &&
        d.trumpCardType == TNCardType::SEVENTH) {
        return "the trump is out of range in card play";
    }
    if (d.IsSingleHand() && d.currGameState < GameState::CardPlay) {
        return "a single hand before its phase";
    }
    // Only a lost single hand may end before the eighth trick.
    if (d.currGameState == GameState::RoundEnd && d.currHandCount < 8 && !d.isSingleHandLost) {
        return "the round ends before its last trick";
    }
    if (d.currGameState != GameState::CardPlay && d.currGameState != GameState::RoundEnd &&
        d.currHandCount != 0) {
        return "tricks counted outside card play";
    }

    // Hands: sizes that fit the phase, and cards that are the seat's own, each once.
    const int size = HandSizeForPhase(d);
    const bool dealt = d.currGameState >= GameState::Bidding;
    // Gathers the cards still held by all four seats. It finds duplicates across hands here, and
    // later shows whether a card of the last trick is still in a hand.
    std::set<int> seen;
    auto key = [](const TwentyNineCard& c) {
        // One number for each card: card values run from 7 to 14, below the step of 16, so suits
        // cannot overlap. Suit 1 with value 14 gives 30, and suit 2 with value 7 gives 39.
        return static_cast<int>(c.TnCardType) * 16 + c.CardValue;
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The single-hand player's partner does not play and keeps all eight cards. After three
        // tricks the other seats hold five each.
        const bool sitsOut = d.IsSingleHand() && seat == PartnerSeat(d.singleHandPlayerIndex);
        const int expected = sitsOut ? 8 : size;
        const CardList& hand = d.HandOf(seat);
        if (static_cast<int>(hand.size()) != expected) return "hand sizes do not fit the phase";
        if (dealt && !d.playerToCards.contains(seat)) return "a seat's hand is missing";
        for (const TwentyNineCard& c : hand) {
            if (!seen.insert(key(c)).second) return "a card is held twice";
        }
    }
    // Before the deal the split must be empty, and the check ends here: the deck and last-trick
    // rules below need dealt cards.
    if (!dealt) {
        for (const CardList& cards : d.playerICards) {
            if (!cards.empty()) return "cards split before the deal";
        }
        return std::nullopt;
    }

    // From the first deal on, the split holds the 32 cards, eight a seat, and each hand and the
    // last trick come out of it.
    CardList all;
    for (const CardList& cards : d.playerICards) {
        if (cards.size() != 8) return "the split hands are not eight cards each";
        all.insert(all.end(), cards.begin(), cards.end());
    }
    // Lists of eight that together make up the 32 cards must be four lists, which lets the lambda
    // below index them by seat.
    if (!IsCompleteDeck(all)) return "the split hands are not the 32 cards each once";
    auto holds = [&](int seat, const TwentyNineCard& c) {
        for (const TwentyNineCard& own : d.playerICards[seat]) {
            if (SameCard(own, c)) return true;
        }
        return false;
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const TwentyNineCard& c : d.HandOf(seat)) {
            if (!holds(seat, c)) return "a hand holds a card not dealt to it";
        }
    }
    // Card i of the last trick was played by seat i of the sequence, so the two lists must be
    // equally long before they are walked together.
    if (d.lastHandCards.size() != d.lastHandSeq.size() || d.lastHandCards.size() > kSeatCount) {
        return "the last trick's seats do not fit";
    }
    for (int seat : d.lastHandSeq) {
        if (seat < 0 || seat >= kSeatCount) return "lastHandSeq has a seat out of range";
    }
    // The last trick is a whole trick (three seats in a single hand), each seat once, won by one
    // of them; or there is none.
    if (!d.lastHandCards.empty() || d.lastHandWinningCardIndex != -1) {
        const size_t seats = d.IsSingleHand() ? 3 : 4;
        // The set drops repeated seats, so its size shows whether each seat played once: seats 0,
        // 1, 1, 3 leave three entries where four are needed. The winning index is looked up among
        // these seats, so it is a seat number and not a position in the trick.
        std::set<int> played(d.lastHandSeq.begin(), d.lastHandSeq.end());
        if (d.lastHandCards.size() != seats || played.size() != seats ||
            !played.contains(d.lastHandWinningCardIndex)) {
            return "the last trick's indexes do not fit";
        }
    }
    for (size_t i = 0; i < d.lastHandCards.size(); ++i) {
        // A played card must have been dealt to the seat that played it and must have left the
        // hands.
        if (!holds(d.lastHandSeq[i], d.lastHandCards[i]) ||
            seen.contains(key(d.lastHandCards[i]))) {
            return "the last trick holds a card still in a hand";
        }
    }
    if (d.seventhCard && !IsValidCard(*d.seventhCard)) return "seventhCard is not a card";
    return std::nullopt;
}

SavedMatch ReadResumableMatch(std::string_view text) {
    // The faults that allow a restart are recognised by their exact text, so the three messages
    // below must stay the same as those ValidateGameData returns.
    SavedMatch saved = ReadSavedMatch(text);
    // A hand that holds a card its split does not: earlier versions wrote such records after a
    // resume dealt the second half from a new deck. The round is lost, not the match.
    if (saved.data || !saved.parsed ||
        (saved.reason != "hand sizes do not fit the phase" &&
         saved.reason != "a seat's hand is missing" &&
         saved.reason != "a hand holds a card not dealt to it")) {
        // Good records, empty or unreadable text and the other faults go back unchanged, with
        // their reason if they have one.
        return saved;
    }
    // Scores, round count and dealer kept, the round cleared.
    GameData restarted = *saved.parsed;
    // Unlike PrepareNextDeal, this neither counts a round nor moves the dealer, so the same round
    // is dealt again. The phase is set back too, because the cleared hands fit only a phase before
    // the deal.
    restarted.ResetRoundData();
    restarted.currGameState = GameState::CardDistribution1;
    // If the cleared record still breaks a rule, the caller gets the first reading with its
    // original reason.
    if (ValidateGameData(restarted)) return saved;
    // The reason and the parsed record stay filled beside data, so a reason alone does not mean
    // that the match cannot go on.
    saved.data = std::move(restarted);
    saved.restartedFromDeal = true;
    return saved;
}

}  // namespace TwentyNine
