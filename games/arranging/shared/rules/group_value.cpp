/*
 * Ranks three-card groups in two ways that share no code: GetCombinationValue packs kind and card
 * values into one float, which ReturnComboName turns back into a name, while the yes-or-no tests
 * on plain vectors serve Classify and GetGroupOfCardPowerName. BestOfFour and GetGroupCombo try
 * the four ways to leave one card out of four, the first by value, the second by kind.
 * GetWinnerIndex compares finished values. The vector tests read three elements without checking
 * the size, so callers must supply at least three.
 */
#include "games/arranging/shared/rules/group_value.h"

#include <algorithm>
#include <sstream>

namespace Arranging {

using Commons::CardType;

std::string CardText(const Card& c) {
    static const char kSuit[] = {'S', 'H', 'C', 'D'};
    const int s = static_cast<int>(c.cardType);
    return GetCardName(c.value) + ((s >= 0 && s < 4) ? kSuit[s] : '?');
}

Hand ParseHand(const std::string& text) {
    Hand out;
    std::istringstream in(text);
    std::string word;
    // Words that are no card are skipped: "10H 1D AS" gives 10H and AS, since 1 is below the
    // lowest value, 2.
    while (in >> word) {
        if (word.size() < 2) continue;
        const char suit = word.back();
        const std::string rank = word.substr(0, word.size() - 1);
        int value = 0;
        if (rank == "A")
            value = 14;
        else if (rank == "K")
            value = 13;
        else if (rank == "Q")
            value = 12;
        else if (rank == "J")
            value = 11;
        else if (rank.find_first_not_of("0123456789") == std::string::npos)
            value = std::stoi(rank);
        const std::string suits = "SHCD";
        const auto s = suits.find(suit);
        if (value < 2 || value > 14 || s == std::string::npos) continue;
        out.push_back({static_cast<CardType>(s), value});
    }
    return out;
}

const char* ComboText(Combo c) {
    switch (c) {
        case Combo::Troy:
            return "Troy";
        case Combo::ColorRun:
            return "ColorRun";
        case Combo::Run:
            return "Run";
        case Combo::Color:
            return "Color";
        case Combo::Pair:
            return "Pair";
        case Combo::HighCard:
            return "HighCard";
    }
    return "HighCard";
}

float GetCombinationValue(const Card* c1, const Card* c2, const Card* c3) {
    if (!c1 || !c2 || !c3) return 0;
    return GetCombinationValue(*c1, *c2, *c3);
}

float GetCombinationValue(const Card& c1, const Card& c2, const Card& c3) {
    if (c1.value == c2.value && c2.value == c3.value) {
        return static_cast<float>(c1.value) * CardCombination::TROY;
    }
    // Highest first, stable.
    Card s[3] = {c1, c2, c3};
    for (int i = 1; i < 3; ++i) {
        const Card lifted = s[i];
        int j = i - 1;
        while (j >= 0 && s[j].value < lifted.value) {
            s[j + 1] = s[j];
            --j;
        }
        s[j + 1] = lifted;
    }
    const int a = s[0].value, b = s[1].value, c = s[2].value;
    const float fa = static_cast<float>(a), fb = static_cast<float>(b), fc = static_cast<float>(c);
    const bool run = a == b + 1 && a == c + 2;
    const bool aceLow = a == 14 && b == 3 && c == 2;
    if (s[0].cardType == s[1].cardType && s[1].cardType == s[2].cardType) {
        // Float addition rounds at each step, so the order of these sums is part of the result;
        // regrouping them could change close values.
        if (run) return ((fa + CardCombination::COLOR_RUN) + fb) + fc;
        // A-3-2 fails the run test, and its plain sum would be only 19 against 39 for A-K-Q, so it
        // gets a fixed value.
        if (aceLow) return 10000038.0f;
        return ((10.0f * fa + CardCombination::COLOR) + fb / 10.0f) + fc / 100.0f;
    }
    if (run) return ((fa + CardCombination::RUN) + fb) + fc;
    if (aceLow) return 1000038.0f;
    // Once sorted, a pair is the first two or the last two. Before rounding, 9-9-4 adds 90.4,
    // A-9-9 adds 91.4 and 10-10-2 adds 100.2, so the odd card does not outweigh the pair.
    if (a == b) return (10.0f * fa + CardCombination::PAIR) + fc / 10.0f;
    if (b == c) return (10.0f * fb + CardCombination::PAIR) + fa / 10.0f;
    // Before rounding, A-K-2 adds 141.32 and A-Q-J adds 141.31, so the second card outranks the
    // third.
    return ((10.0f * fa + CardCombination::HIGH_CARD) + fb / 10.0f) + fc / 100.0f;
}

std::string ReturnComboName(float comboValue) {
    if (comboValue >= CardCombination::TROY) return "Troy";
    if (comboValue >= CardCombination::COLOR_RUN) return "Color Run";
    if (comboValue >= CardCombination::RUN) return "Run";
    if (comboValue >= CardCombination::COLOR) return "Color";
    if (comboValue >= CardCombination::PAIR) return "Pair";
    return "High Card";
}

bool IsTroy(const std::vector<int>& v) {
    return v[0] == v[1] && v[1] == v[2];
}

bool IsColorRun(std::vector<int>& v, const std::vector<CardType>& t) {
    if (!IsColor(t)) return false;
    std::sort(v.begin(), v.end());
    if (v[1] == v[0] + 1 && v[2] == v[1] + 1) return true;
    return v[0] == 2 && v[1] == 3 && v[2] == 14;
}

// v comes back reordered: ascending for consecutive values, descending otherwise. Callers must not
// count on the order they passed in.
bool IsRun(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    if (v[1] == v[0] + 1 && v[2] == v[1] + 1) return true;
    std::reverse(v.begin(), v.end());
    return v[0] == 14 && v[1] == 3 && v[2] == 2;
}

bool IsColor(const std::vector<CardType>& t) {
    return t[0] == t[1] && t[1] == t[2];
}

bool IsPair(const std::vector<int>& v) {
    return v[0] == v[1] || v[1] == v[2] || v[0] == v[2];
}

std::string GetCardName(int cardValue) {
    if (cardValue <= 10) return std::to_string(cardValue);
    if (cardValue == 11) return "J";
    if (cardValue == 12) return "Q";
    if (cardValue == 13) return "K";
    return "A";
}

namespace {

// The three names from the highest value down, joined by "-"; the ace-three-two reads A-3-2.
std::string Descending(std::vector<int> v) {
    std::sort(v.begin(), v.end(), std::greater<>());
    return GetCardName(v[0]) + "-" + GetCardName(v[1]) + "-" + GetCardName(v[2]);
}

}  // namespace

std::string GetGroupOfCardPowerName(const Card& c1, const Card& c2, const Card& c3) {
    std::vector<int> v{c1.value, c2.value, c3.value};
    const std::vector<CardType> t{c1.cardType, c2.cardType, c3.cardType};
    // The tests go from strongest to weakest, because a color run would also pass as a run and as
    // a color.
    if (IsTroy(v)) return "Troy of " + GetCardName(v[0]);
    if (IsColorRun(v, t)) return "Color-Run of " + Descending(v);
    if (IsRun(v)) return "Run of " + Descending(v);
    const int highest = std::max({v[0], v[1], v[2]});
    if (IsColor(t)) return GetCardName(highest) + " top color";
    if (IsPair(v)) {
        std::sort(v.begin(), v.end());
        if (v[0] == v[1]) return "Pair of " + GetCardName(v[0]);
        return "Pair of " + GetCardName(v[1]);
    }
    return GetCardName(highest) + " top High-Card";
}

namespace {

constexpr int kChoices[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
// Entry k is the index that kChoices[k] omits, so the two tables must change together.
constexpr int kLeftOut[4] = {3, 2, 1, 0};

Combo Classify(const Card& a, const Card& b, const Card& c) {
    std::vector<int> v{a.value, b.value, c.value};
    const std::vector<CardType> t{a.cardType, b.cardType, c.cardType};
    if (IsTroy(v)) return Combo::Troy;
    if (IsColorRun(v, t)) return Combo::ColorRun;
    if (IsRun(v)) return Combo::Run;
    if (IsColor(t)) return Combo::Color;
    if (IsPair(v)) return Combo::Pair;
    return Combo::HighCard;
}

}  // namespace

// A kind with a smaller enum number is better, and a tie keeps the earlier choice. The index list
// stays empty when no choice beats HighCard or when fewer than four cards come in.
std::pair<Combo, std::vector<int>> GetGroupCombo(const Hand& four) {
    std::pair<Combo, std::vector<int>> best{Combo::HighCard, {}};
    if (four.size() < 4) return best;
    for (const auto& choice : kChoices) {
        const Combo c = Classify(four[choice[0]], four[choice[1]], four[choice[2]]);
        if (static_cast<int>(c) < static_cast<int>(best.first)) {
            best = {c, {choice[0], choice[1], choice[2]}};
        }
    }
    return best;
}

// The second result is the index left out. K, K, 4, K scores best as 0, 1, 3, so it returns 2;
// ties keep the earlier choice, and a hand of fewer than four gives 0 and 3.
std::pair<float, int> BestOfFour(const Hand& four) {
    std::pair<float, int> best{0.0f, 3};
    if (four.size() < 4) return best;
    for (int k = 0; k < 4; ++k) {
        const auto& ch = kChoices[k];
        const float v = GetCombinationValue(four[ch[0]], four[ch[1]], four[ch[2]]);
        if (v > best.first) best = {v, kLeftOut[k]};
    }
    return best;
}

// Because of >=, a tie goes to the later entry: 5, 8, 8 gives 2. The result is a place in values,
// or -1 when nothing is walked or all walked values are negative. A negative walkCount walks the
// whole list.
int GetWinnerIndex(const std::vector<float>& values, int walkCount) {
    float best = 0;
    int winner = -1;
    const int n = static_cast<int>(values.size());
    const int walk = walkCount < 0 ? n : std::min(walkCount, n);
    for (int i = 0; i < walk; ++i) {
        if (values[static_cast<std::size_t>(i)] >= best) {
            best = values[static_cast<std::size_t>(i)];
            winner = i;
        }
    }
    return winner;
}

}  // namespace Arranging
