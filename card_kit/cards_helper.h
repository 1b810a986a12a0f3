// The deck helper: the 52-card deck and its visuals, and the shuffle and sorts of a hand held as
// two parallel lists (entry k of the visual list shows entry k of the record list). Every
// reorder moves both lists alike, so the pairing never breaks; lists of unequal length are
// refused with an error line and left as they were.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "card_kit/card.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/transform.h"

namespace Commons {

class CardBuilder;
class CardsAnimation;

using CardList = std::vector<std::shared_ptr<Card>>;
using CardVisualList = std::vector<engine::Handle<engine::RectTransform>>;

// A pointer-like handle to a card record (shared_ptr<Card>, a game's own record type, a raw
// pointer): what the sorts read suits and values through.
template <class R>
concept CardRecordPtr = requires(const R& r) {
    { r->cardType() } -> std::convertible_to<CardType>;
    { r->value() } -> std::convertible_to<int>;
    { r == nullptr } -> std::convertible_to<bool>;
};

class CardsHelper : public engine::Component {
public:
    // The newest table scene's helper.
    static inline engine::Handle<CardsHelper> instance;

    engine::Handle<CardsAnimation> cardAnimation;
    engine::Handle<CardBuilder> cardBuilder;

    void Awake() override { instance = this; }

    // 52 new records in deck order: Spade, Heart, Club, Diamond, values 2 to 14 in each; the
    // card of suit s and value v at s * 13 + v - 2.
    static CardList GetCards();

    // 52 new face-down visuals in deck order, shown or hidden by isCardsActive; when stacked,
    // each lies one stacking gap further than the one before.
    CardVisualList GetDeckVisual(bool isCardsActive, bool isCardsStacked) const;

    // Forward Fisher-Yates with the same swaps on both lists, from a fresh generator drawn from
    // the seeded root.
    template <class A, class B>
    static void ShuffleLists(std::vector<A>& list1, std::vector<B>& list2);

    // Groups by suit in the order Spade, Heart, Club, Diamond, keeping the input order within a
    // suit; records without a suit follow, in input order. Both lists are replaced.
    template <class V, CardRecordPtr R>
    static void SortCardsByColor(std::vector<V>& cardObjs, std::vector<R>& cards);

    // A stable exchange sort by value; with isSortedByColor only neighbours of the same suit are
    // compared, so each run of one suit is sorted on its own and the runs stay in place.
    template <class V, CardRecordPtr R>
    static void SortCardsByValue(std::vector<V>& cardObjs, std::vector<R>& cards,
                                 bool isSortedByColor, bool isAscending);

    // Highest value first over the whole hand; equal values in suit order.
    template <class V, CardRecordPtr R>
    static void SortCardsByColorAndValue(std::vector<V>& cardObjs, std::vector<R>& cards);

private:
    template <class T>
    static void SwapArrValue(std::vector<T>& list, std::size_t i, std::size_t j) {
        using std::swap;
        swap(list[i], list[j]);
    }
    template <class A, class B>
    static bool SameLength(std::string_view operation, const std::vector<A>& a,
                           const std::vector<B>& b);
    template <class R>
    static bool NoNullRecord(std::string_view operation, const std::vector<R>& cards);
};

// ---- templates ----

template <class A, class B>
bool CardsHelper::SameLength(std::string_view operation, const std::vector<A>& a,
                             const std::vector<B>& b) {
    if (a.size() == b.size()) return true;
    engine::Log::Error(engine::Cat("CardsHelper.", operation, ": lists of ", a.size(), " and ",
                                   b.size(), " entries; both left unchanged"));
    return false;
}

template <class R>
bool CardsHelper::NoNullRecord(std::string_view operation, const std::vector<R>& cards) {
    for (const R& c : cards) {
        if (c == nullptr) {
            engine::Log::Error(
                engine::Cat("CardsHelper.", operation,
                            ": a card record is missing; both lists left unchanged"));
            return false;
        }
    }
    return true;
}

template <class A, class B>
void CardsHelper::ShuffleLists(std::vector<A>& list1, std::vector<B>& list2) {
    if (!SameLength("ShuffleLists", list1, list2)) return;
    engine::Rng rng = engine::Rng::FromRoot();
    for (std::size_t i = 0; i < list1.size(); ++i) {
        const auto j = static_cast<std::size_t>(rng.Next(0, static_cast<int>(i) + 1));
        SwapArrValue(list1, i, j);
        SwapArrValue(list2, i, j);
    }
}

template <class V, CardRecordPtr R>
void CardsHelper::SortCardsByColor(std::vector<V>& cardObjs, std::vector<R>& cards) {
    if (!SameLength("SortCardsByColor", cardObjs, cards)) return;
    if (!NoNullRecord("SortCardsByColor", cards)) return;
    // Buckets 0 to 3 are the suits; 4 holds records without a suit (None or out of range).
    constexpr int kBuckets = 5;
    auto bucketOf = [](const R& c) {
        const int s = static_cast<int>(static_cast<CardType>(c->cardType()));
        return (s >= 0 && s < 4) ? s : 4;
    };
    std::vector<V> objs;
    std::vector<R> recs;
    objs.reserve(cardObjs.size());
    recs.reserve(cards.size());
    for (int b = 0; b < kBuckets; ++b) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (bucketOf(cards[i]) != b) continue;
            objs.push_back(cardObjs[i]);
            recs.push_back(cards[i]);
        }
    }
    cardObjs = std::move(objs);
    cards = std::move(recs);
}

template <class V, CardRecordPtr R>
void CardsHelper::SortCardsByValue(std::vector<V>& cardObjs, std::vector<R>& cards,
                                   bool isSortedByColor, bool isAscending) {
    if (!SameLength("SortCardsByValue", cardObjs, cards)) return;
    if (!NoNullRecord("SortCardsByValue", cards)) return;
    std::size_t i = 0, r = 0;
    while (i + 1 < cardObjs.size()) {
        if (isSortedByColor && cards[i]->cardType() != cards[i + 1]->cardType()) {
            r = i;
            ++i;
            continue;
        }
        const int a = cards[i]->value(), b = cards[i + 1]->value();
        if (isAscending ? a > b : a < b) {
            SwapArrValue(cardObjs, i, i + 1);
            SwapArrValue(cards, i, i + 1);
            i = isSortedByColor ? r : 0;
        } else {
            ++i;
        }
    }
}

template <class V, CardRecordPtr R>
void CardsHelper::SortCardsByColorAndValue(std::vector<V>& cardObjs, std::vector<R>& cards) {
    if (!SameLength("SortCardsByColorAndValue", cardObjs, cards)) return;
    if (!NoNullRecord("SortCardsByColorAndValue", cards)) return;
    SortCardsByColor(cardObjs, cards);
    SortCardsByValue(cardObjs, cards, false, false);
}

// A seat's hand, as a table keeps it: the rule records and their views, entry by entry.

// The position of a view in the list, or -1 (also for no view).
int IndexOfVisual(const CardVisualList& views, const engine::RectTransform* view);

// Adds dealt records and their views to the end of a hand; false, adding nothing, when the two
// lists differ in length.
template <class Records>
bool AddCardsToHand(Records& cards, CardVisualList& views, const Records& dealt,
                    const CardVisualList& dealtViews) {
    if (dealt.size() != dealtViews.size()) return false;
    cards.insert(cards.end(), dealt.begin(), dealt.end());
    views.insert(views.end(), dealtViews.begin(), dealtViews.end());
    return true;
}

// Takes entry index out of the records and out of the views alike; nothing when index is past
// the records.
template <class Records>
void RemoveCardAt(Records& cards, CardVisualList& views, int index) {
    if (index < 0 || index >= static_cast<int>(cards.size())) return;
    cards.erase(cards.begin() + index);
    if (index < static_cast<int>(views.size())) views.erase(views.begin() + index);
}

}  // namespace Commons
