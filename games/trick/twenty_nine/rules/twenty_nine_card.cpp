/*
 * Builds a card from its value and suit, derives its points, and gives the names and checks used
 * on it. The constructor and IsValidCard both go through GetCardPoint, so a card's stored points
 * can be tested against its value.
 */
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

std::string_view TNCardTypeName(TNCardType type) {
    switch (type) {
        case TNCardType::SPADE:
            return "SPADE";
        case TNCardType::HEART:
            return "HEART";
        case TNCardType::CLUB:
            return "CLUB";
        case TNCardType::DIAMOND:
            return "DIAMOND";
        case TNCardType::SEVENTH:
            return "SEVENTH";
        case TNCardType::JOKER:
            return "JOKER";
        case TNCardType::NONE:
            break;
    }
    return "NONE";
}

bool IsSuit(TNCardType type) {
    const int n = static_cast<int>(type);
    // Relies on the four suits being numbered 0 to 3; renumbering the enum would break this test.
    return n >= 0 && n <= 3;
}

int GetCardPoint(int cardValue) {
    switch (cardValue) {
        case 9:
            return 2;
        case 10:
            return 1;
        case 11:
            return 3;
        case 14:
            return 1;
        default:
            return 0;
    }
}

TwentyNineCard::TwentyNineCard(int cardValue, TNCardType tnCardType)
    : TnCardType(tnCardType),
      CardType(static_cast<Commons::CardType>(static_cast<int>(tnCardType))),
      CardValue(cardValue),
      CardPoint(GetCardPoint(cardValue)) {}

static std::string_view KitSuitName(Commons::CardType type) {
    switch (type) {
        case Commons::CardType::Spade:
            return "Spade";
        case Commons::CardType::Heart:
            return "Heart";
        case Commons::CardType::Club:
            return "Club";
        case Commons::CardType::Diamond:
            return "Diamond";
        case Commons::CardType::None:
            break;
    }
    return "None";
}

// Prints both suit fields, so a mismatch between them shows up in the text; a jack of spades reads
// "SPADE Spade 11".
std::string TwentyNineCard::ToString() const {
    std::string out(TNCardTypeName(TnCardType));
    out += ' ';
    out += KitSuitName(CardType);
    out += ' ';
    out += std::to_string(CardValue);
    return out;
}

bool IsValidCard(const TwentyNineCard& card) {
    // Eight values, 7 to 14, in four suits give the 32 cards. The fields are public data that may
    // not come from the constructor, so derived ones are checked too: a jack carrying 2 points is
    // refused.
    return IsSuit(card.TnCardType) &&
           static_cast<int>(card.CardType) == static_cast<int>(card.TnCardType) &&
           card.CardValue >= 7 && card.CardValue <= 14 &&
           card.CardPoint == GetCardPoint(card.CardValue);
}

}  // namespace TwentyNine
