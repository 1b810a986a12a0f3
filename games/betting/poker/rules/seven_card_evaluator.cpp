#include "games/betting/poker/rules/seven_card_evaluator.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include "games/betting/poker/rules/card_evaluator.h"

namespace Poker {
namespace {

constexpr int kValues = 13;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Every way seven cards fall on the thirteen values, as counts per value (index 0 the two).
std::vector<std::array<int, kValues>> CountVectors() {
    std::vector<std::array<int, kValues>> out;
    std::array<int, kValues> counts{};
    std::function<void(int, int)> fill = [&](int value, int left) {
        if (value == kValues - 1) {
            counts[static_cast<std::size_t>(value)] = left;
            out.push_back(counts);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            counts[static_cast<std::size_t>(value)] = c;
            fill(value + 1, left - c);
        }
    };
    fill(0, SevenCardEvaluator::kCards);
    return out;
}

}  // namespace

const SevenCardEvaluator& SevenCardEvaluator::Get() {
    static const SevenCardEvaluator evaluator;
    return evaluator;
}

int SevenCardEvaluator::FlushStrength(const std::uint8_t* codes, std::uint64_t keySum) const {
    return _flushStrength[FlushMask(codes, keySum & kFlushBits)];
}

std::array<std::int64_t, 10> SevenCardEvaluator::CountEveryHandByRank() const {
    // The rank of every slot's and every flush's strength, read off once: each hand then costs
    // its sum, its hash and two reads, with no call.
    std::array<std::uint8_t, kSlots> slotRank{};
    for (std::size_t s = 0; s < slotRank.size(); ++s)
        slotRank[s] = static_cast<std::uint8_t>(CardEvaluator::RankOfStrength(_strength[s]));
    std::array<std::uint8_t, std::tuple_size_v<decltype(_flushStrength)>> flushRank{};
    for (std::size_t m = 0; m < flushRank.size(); ++m)
        flushRank[m] = static_cast<std::uint8_t>(CardEvaluator::RankOfStrength(_flushStrength[m]));

    std::array<std::int64_t, 10> counts{};
    std::uint8_t codes[kCards] = {};
    std::uint64_t sums[kCards - 1] = {kSuitStart};
    // The first five cards by recursion, the last two in loops of their own: the innermost
    // loop runs once a hand.
    std::function<void(int, int)> walk = [&](int depth, int from) {
        if (depth < kCards - 2) {
            for (int c = from; c <= 52 - (kCards - depth); ++c) {
                codes[depth] = static_cast<std::uint8_t>(c);
                sums[depth + 1] = sums[depth] + _keys[static_cast<std::size_t>(c)];
                walk(depth + 1, c + 1);
            }
            return;
        }
        for (int a = from; a < 51; ++a) {
            codes[kCards - 2] = static_cast<std::uint8_t>(a);
            const std::uint64_t six = sums[kCards - 2] + _keys[static_cast<std::size_t>(a)];
            for (int b = a + 1; b < 52; ++b) {
                codes[kCards - 1] = static_cast<std::uint8_t>(b);
                const std::uint64_t sum = six + _keys[static_cast<std::size_t>(b)];
                if (const std::uint64_t flush = sum & kFlushBits) {
                    ++counts[flushRank[FlushMask(codes, flush)]];
                } else {
                    ++counts[slotRank[Slot(sum)]];
                }
            }
        }
    };
    walk(0, 0);
    return counts;
}

SevenCardEvaluator::SevenCardEvaluator() {
    _royalBase = CardEvaluator::HandRankIValue()[static_cast<std::size_t>(HandRank::ROYAL_FLUSH)];

    // A flush: the best five of the suit's values, a straight flush when they run.
    for (std::uint32_t mask = 0; mask < (1u << kValues); ++mask) {
        const int n = std::popcount(mask);
        if (n < 5 || n > kCards) continue;
        std::uint8_t codes[kCards] = {};
        int k = 0;
        for (int v = 0; v < kValues; ++v) {
            if (mask & (1u << v)) codes[k++] = static_cast<std::uint8_t>(v * 4);
        }
        _flushStrength[mask] = MaskHandStrength(codes, n);
    }

    const std::vector<std::array<int, kValues>> vectors = CountVectors();
    _countVectors = static_cast<int>(vectors.size());

    // The weights, and the perfect hash over them: buckets placed largest first, each at the
    // first displacement that sends all its ways to free slots. Weights that leave a bucket
    // unplaceable (or two of its ways on one slot) are replaced by the next of a fixed
    // sequence, so the tables come out the same on every run.
    std::uint64_t seed = 0x5EC7E11;
    std::vector<std::uint64_t> sums(vectors.size());
    for (;;) {
        std::array<std::uint64_t, kValues> weight{};
        for (auto& w : weight) w = SplitMix(seed) << kWeightShift;
        for (int code = 0; code < 52; ++code) {
            _keys[static_cast<std::size_t>(code)] =
                weight[static_cast<std::size_t>(code >> 2)] | (1ull << (4 * (code & 3)));
        }
        std::vector<std::vector<std::uint32_t>> buckets(1u << kBucketBits);
        for (std::uint32_t i = 0; i < vectors.size(); ++i) {
            std::uint64_t sum = 0;
            for (int v = 0; v < kValues; ++v)
                sum += static_cast<std::uint64_t>(vectors[i][static_cast<std::size_t>(v)]) *
                       weight[static_cast<std::size_t>(v)];
            sums[i] = sum;
            buckets[BucketOf(sum)].push_back(i);
        }
        std::vector<std::uint32_t> order(buckets.size());
        for (std::uint32_t b = 0; b < order.size(); ++b) order[b] = b;
        std::stable_sort(order.begin(), order.end(), [&buckets](std::uint32_t a, std::uint32_t b) {
            return buckets[a].size() > buckets[b].size();
        });
        _displacement.fill(0);
        std::vector<bool> taken(kSlots, false);
        std::vector<std::uint32_t> base;
        bool placed = true;
        for (std::uint32_t b : order) {
            const auto& members = buckets[b];
            if (members.empty()) break;
            base.clear();
            for (std::uint32_t i : members) base.push_back(SlotOf(sums[i]));
            bool found = false;
            for (std::uint32_t d = 0; d < static_cast<std::uint32_t>(kSlots) && !found; ++d) {
                found = true;
                for (std::size_t m = 0; m < base.size() && found; ++m) {
                    const std::uint32_t slot = base[m] ^ d;
                    if (taken[slot]) found = false;
                    for (std::size_t e = 0; e < m && found; ++e) found = (base[e] ^ d) != slot;
                }
                if (found) {
                    _displacement[b] = static_cast<std::uint16_t>(d);
                    for (std::uint32_t slot : base) taken[slot ^ d] = true;
                }
            }
            if (!found) {
                placed = false;
                break;
            }
        }
        if (placed) break;
    }

    for (int a = 0; a < 52; ++a) {
        for (int b = 0; b < 52; ++b) {
            const std::uint8_t two[2] = {static_cast<std::uint8_t>(a),
                                         static_cast<std::uint8_t>(b)};
            _pairKeys[PairIndex(two)] =
                _keys[static_cast<std::size_t>(a)] + _keys[static_cast<std::size_t>(b)];
        }
    }

    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const auto& v = vectors[i];
        const std::uint32_t slot = Slot(sums[i]);
        std::array<int, 15> byValue{};
        int most = 0;
        for (int k = 0; k < kValues; ++k) {
            byValue[static_cast<std::size_t>(k + 2)] = v[static_cast<std::size_t>(k)];
            most = std::max(most, v[static_cast<std::size_t>(k)]);
        }
        _evaluation[slot] =
            static_cast<std::int16_t>(QuickRankOfCounts(byValue, false, false).evaluation);
        _flushEvaluation[slot] =
            static_cast<std::int16_t>(QuickRankOfCounts(byValue, true, false).evaluation);
        if (most > 4) continue;  // no such seven different cards
        // Seven different cards with these values and no flush: the suits dealt round.
        std::uint8_t codes[kCards] = {};
        int k = 0;
        for (int value = 0; value < kValues; ++value) {
            for (int c = 0; c < v[static_cast<std::size_t>(value)]; ++c, ++k)
                codes[k] = static_cast<std::uint8_t>(value * 4 + k % 4);
        }
        _strength[slot] = MaskHandStrength(codes, kCards);
    }
}

}  // namespace Poker
