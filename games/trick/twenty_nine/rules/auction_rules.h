// The auction: two seats bid at a time from the seat after the dealer; the earlier seat of the
// pair may keep the bid by matching it, the later one must raise; a seat that passes is out.
#pragma once

#include <array>
#include <vector>

namespace TwentyNine {

inline constexpr int kPass = -1;
inline constexpr int kMinBid = 16;
inline constexpr int kMaxBid = 28;

enum class AuctionStep {
    Rejected,       // not the asked seat's turn, or a bid the rules do not allow: nothing changed
    NextBidder,     // ask `seat`
    Won,            // `seat` won with `bid`
    EveryonePassed  // nobody bid: the round is redealt
};

struct AuctionResult {
    AuctionStep step = AuctionStep::Rejected;
    int seat = -1;
    int bid = kPass;
};

// The auction's own state; it keeps none of the round record, so after each answer the caller
// stores the standing bid and its holder as GameData's winningBid and bidWinnerIndex.
class Auction {
public:
    // Starts afresh with the seat after the dealer as the first bidder.
    void Start(int dealerIndex);

    // The seat being asked and the standing bid (kPass while nobody has bid) with its holder.
    int CurrentBidder() const { return _currBidderIndex; }
    int StandingBid() const { return _winningBid; }
    int StandingBidHolder() const { return _bidWinnerIndex; }
    int firstBidder() const { return _firstBidder; }
    int secondBidder() const { return _secondBidder; }
    bool isCurrBidAChallenge() const { return _isCurrBidAChallenge; }
    int passCount() const { return _passCount; }
    bool IsOver() const { return _isOver; }

    // The seat may keep the standing bid by matching it: it is the first bidder of the pair and
    // another seat has raised the bid it must answer.
    bool CanPlayerIStayOnBid(int seat) const;
    // Whether the asked seat may answer `bid` now (kPass is always allowed).
    bool IsLegalBid(int seat, int bid) const;
    // The lowest bid the seat may make now, or kPass when it may only pass.
    int MinimumBid(int seat) const;
    // The seat's last answer: 0 before it answered, kPass after a pass; kPass outside 0 to 3.
    int GetPlayerIBid(int seat) const;

    // Applies the asked seat's answer.
    AuctionResult OnPlayerBid(int seat, int bid);

private:
    std::vector<int> _currentBidders;
    std::array<int, 4> _playerIBidCount{};
    int _passCount = 0;
    int _firstBidder = 0;
    int _secondBidder = 1;
    int _currBidderIndex = 0;
    int _currBidChallenger = -1;
    bool _isCurrBidAChallenge = false;
    bool _hasSecondPlayerBid = false;
    int _bidWinnerIndex = -1;
    int _winningBid = kPass;
    bool _isOver = true;
};

}  // namespace TwentyNine
