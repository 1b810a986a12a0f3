/*
 * Each operation builds its answer from a copy of the groups, so the caller's layout changes only
 * when the result is stored. Cards are matched by pointer, which keeps the two decks' copies of a
 * card apart. AddToGroup and MoveCard keep emptied groups until their last step, because the
 * target index refers to the layout they were given, and then drop them through WithoutEmpty.
 * PlaceDrawnCard changes nothing and asks GetCardGroupCombo what each group would become.
 */
#include "games/rummy/indian_rummy/rules/hand_groups.h"

#include <algorithm>

#include "games/rummy/indian_rummy/rules/combo_rules.h"

namespace IndianRummy::HandGroups {

CardGroups CreateGroup(const CardGroups& groups, const CardList& selected) {
    if (selected.empty()) return groups;
    CardGroups kept;
    // Groups {a b c} and {d e} with b and d selected give {b d}, {a c}, {e}: e alone is too small
    // to stay a group.
    CardList singles;
    for (const CardList& g : groups) {
        CardList rest;
        for (const CardPtr& c : g) {
            if (!Contains(selected, c)) rest.push_back(c);
        }
        if (rest.size() >= 2) {
            kept.push_back(rest);
        } else if (rest.size() == 1) {
            singles.push_back(rest.front());
        }
    }
    CardGroups out;
    if (selected.size() != 1) out.push_back(selected);
    out.insert(out.end(), kept.begin(), kept.end());
    if (!singles.empty()) out.push_back(singles);
    return out;
}

CardGroups AddToGroup(const CardGroups& groups, const CardList& selected, int comboIndex) {
    if (comboIndex < 0 || comboIndex >= static_cast<int>(groups.size())) return groups;
    CardGroups out;
    for (const CardList& g : groups) {
        CardList rest;
        for (const CardPtr& c : g) {
            if (!Contains(selected, c)) rest.push_back(c);
        }
        out.push_back(rest);
    }
    // This group may be empty by now if all its cards were selected; the selection then refills
    // it.
    CardList& target = out[static_cast<std::size_t>(comboIndex)];
    target.insert(target.end(), selected.begin(), selected.end());
    return WithoutEmpty(out);
}

int PlaceDrawnCard(const CardGroups& groups, const CardPtr& card) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ComboType own = GetCardGroupCombo(groups[i]);
        // A finished meld is passed over even if the card would extend it; it can get the card
        // only as the last group.
        if (own == ComboType::FIRST_LIFE || own == ComboType::SECOND_LIFE || own == ComboType::SET)
            continue;
        CardList trial = groups[i];
        trial.push_back(card);
        const ComboType k = GetCardGroupCombo(trial);
        if (k == ComboType::FIRST_LIFE || k == ComboType::SECOND_LIFE || k == ComboType::SET)
            return static_cast<int>(i);
    }
    // No group was completed, so the last one is named. Without any groups this is -1.
    return static_cast<int>(groups.size()) - 1;
}

CardGroups MoveCard(const CardGroups& groups, const CardPtr& card, int target, int position) {
    if (target < 0 || target >= static_cast<int>(groups.size())) return groups;
    if (Find(groups, card.get()).first < 0) return groups;
    CardGroups out = groups;
    for (CardList& g : out) std::erase(g, card);
    CardList& t = out[static_cast<std::size_t>(target)];
    // The position counts after the card has left: moving the first of four cards to position 3 of
    // its own group puts it behind the other three.
    const int at = std::clamp(position, 0, static_cast<int>(t.size()));
    t.insert(t.begin() + at, card);
    return WithoutEmpty(out);
}

CardGroups WithoutEmpty(const CardGroups& groups) {
    CardGroups out;
    for (const CardList& g : groups) {
        if (!g.empty()) out.push_back(g);
    }
    return out;
}

CardList Flatten(const CardGroups& groups) {
    CardList out;
    for (const CardList& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
}

std::pair<int, int> Find(const CardGroups& groups, const IndianRummyCard* card) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            if (groups[g][i].get() == card) return {static_cast<int>(g), static_cast<int>(i)};
        }
    }
    return {-1, -1};
}

}  // namespace IndianRummy::HandGroups
