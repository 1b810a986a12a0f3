// Seven cards at once, the way the table needs them most often: the standard strength of their
// best five (the showdown and the pots) and the evaluation number of the quick rules (the win
// estimate, whose random cards may repeat), each from one sum over the cards and two reads.
//
// Each card adds a 64-bit key. Its low sixteen bits count the suits, four bits each, starting
// at three, so that a suit of five or more sets its nibble's top bit. The forty-eight bits above
// hold a random weight of the card's value: their sum is a hash of how many cards fall on each
// value, the one thing the answer hangs on when there is no flush. The 50,388 ways seven cards
// can fall on thirteen values are told apart by a perfect hash built at first use: the hash's
// top bits pick a bucket, and the bucket's displacement, chosen while building, sends each of
// its ways to a slot of its own (the bits below). With a flush, the flush suit's values index a
// table of their own.
//
// The sum is taken two cards at a time: the two bytes of a pair of codes, read as one number,
// index the sum of their two keys. Seven cards so cost four reads of codes and four of keys
// rather than seven of each.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace Poker {

class SevenCardEvaluator {
public:
    static constexpr int kCards = 7;

    // Built on first use, from any thread.
    static const SevenCardEvaluator& Get();

    // Seven different cards as codes (CardCode): StandardStrength of their best five.
    int Strength(const std::uint8_t* codes) const {
        const std::uint64_t sum = KeySum(codes);
        // About one hand in thirty-three holds a flush: out of line, so the common path keeps
        // its registers and no copy of the cards. The flush bits are tested, not kept: the
        // out-of-line path takes them from the sum itself.
        if (sum & kFlushBits) [[unlikely]]
            return FlushStrength(codes, sum);
        return _strength[Slot(sum)];
    }
    // Seven cards as codes, repeats allowed: EvaluateSevenCodes(codes, 7).evaluation.
    int Evaluation(const std::uint8_t* codes) const { return EvaluationOf(KeySum(codes), codes); }

    // The same in two steps, for a caller that keeps the sum of the cards it already knows:
    // a card's key, and the evaluation of seven cards whose keys (Key) add up to keySum, plus
    // kSuitStart.
    std::uint64_t Key(std::uint8_t code) const { return _keys[code]; }
    static constexpr std::uint64_t kSuitStart = 0x3333;
    int EvaluationOf(std::uint64_t keySum, const std::uint8_t* codes) const {
        const std::uint32_t slot = Slot(keySum);
        if (const std::uint64_t flush = keySum & kFlushBits) {
            // A royal flush can only stand in the flush suit; it scores every value held.
            if ((FlushMask(codes, flush) & kRoyalMask) == kRoyalMask)
                return _royalBase + Sum(codes);
            return _flushEvaluation[slot];
        }
        return _evaluation[slot];
    }

    // Every one of the 133,784,560 hands of seven different cards, counted by the rank of its
    // strength (HandRank order). The cards are walked in order with their keys summed as they
    // go, so the whole deck takes about a second.
    std::array<std::int64_t, 10> CountEveryHandByRank() const;

    // Ways the table holds, and slots it has room for.
    int countVectors() const { return _countVectors; }
    static constexpr int slots() { return kSlots; }

private:
    SevenCardEvaluator();

    static constexpr std::uint64_t kFlushBits = 0x8888;
    static constexpr int kWeightShift = 16;
    static constexpr std::uint32_t kRoyalMask = 0x1F00;  // 10 to ace
    static constexpr int kSlotBits = 16;
    static constexpr int kSlots = 1 << kSlotBits;
    static constexpr int kBucketBits = 13;
    static constexpr int kWeightBits = 64 - kWeightShift;

    std::uint64_t KeySum(const std::uint8_t* codes) const {
        const std::uint64_t* pair = _pairKeys.data();
        return pair[PairIndex(codes)] + pair[PairIndex(codes + 2)] + pair[PairIndex(codes + 4)] +
               _keys[codes[6]] + kSuitStart;
    }
    // Two codes read as one 16-bit number, in the machine's byte order (the table is filled
    // the same way). Below kPairIndices, as both codes are below 52.
    static std::uint16_t PairIndex(const std::uint8_t* two) {
        std::uint16_t index;
        std::memcpy(&index, two, sizeof index);
        return index;
    }
    static constexpr int kPairIndices = 52 * 256;
    // The hash of the values (the weights' sum) split: the top bits the bucket, the bits
    // below them the slot before its bucket's displacement.
    static std::uint32_t BucketOf(std::uint64_t keySum) {
        return static_cast<std::uint32_t>(keySum >> (64 - kBucketBits));
    }
    static std::uint32_t SlotOf(std::uint64_t keySum) {
        return static_cast<std::uint32_t>(keySum >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1);
    }
    std::uint32_t Slot(std::uint64_t keySum) const {
        // In 32 bits throughout: a 16-bit xor would merge into a part of a register. Both
        // sides are below kSlots, so their xor is too.
        const std::uint32_t displacement = _displacement[BucketOf(keySum)];
        return SlotOf(keySum) ^ displacement;
    }
    // The strength of seven cards whose key sum (with kSuitStart) holds a flush.
    [[gnu::noinline]] int FlushStrength(const std::uint8_t* codes, std::uint64_t keySum) const;
    // The values of the flush suit (the only suit whose nibble can be set), without branches:
    // which cards are of the suit cannot be foreseen.
    static std::uint32_t FlushMask(const std::uint8_t* codes, std::uint64_t flush) {
        const auto suit = static_cast<unsigned>(__builtin_ctzll(flush) >> 2);
        std::uint32_t mask = 0;
#pragma GCC unroll 7
        for (int i = 0; i < kCards; ++i)
            mask |= static_cast<std::uint32_t>((codes[i] & 3u) == suit) << (codes[i] >> 2);
        return mask;
    }
    static int Sum(const std::uint8_t* codes) {
        int sum = 0;
        for (int i = 0; i < kCards; ++i) sum += (codes[i] >> 2) + 2;
        return sum;
    }

    // In the object itself, not behind pointers: one static instance holds them all.
    std::array<std::uint64_t, 52> _keys{};
    std::array<std::uint64_t, kPairIndices> _pairKeys{};  // by PairIndex: the two keys' sum
    std::array<std::uint16_t, 1 << kBucketBits> _displacement{};
    std::array<std::int32_t, kSlots> _strength{};
    std::array<std::int16_t, kSlots> _evaluation{};
    std::array<std::int16_t, kSlots> _flushEvaluation{};
    std::array<std::int32_t, 1 << 13> _flushStrength{};
    int _royalBase = 0;
    int _countVectors = 0;
};

}  // namespace Poker
