/*
 * Runs the bidding as a small state machine that the caller drives one answer at a time. Start
 * must come first, since a fresh object counts as over; after that OnPlayerBid checks an answer
 * with IsLegalBid, records it, and either ends the auction or moves the question to another seat.
 * The first and second bidder are the pair now duelling, and a pass brings the next seat into that
 * pair.
 */
#include "games/trick/twenty_nine/rules/auction_rules.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

void Auction::Start(int dealerIndex) {
    _currentBidders = {0, 1, 2, 3};
    _playerIBidCount = {0, 0, 0, 0};
    _passCount = 0;
    _firstBidder = NextSeat(dealerIndex);
    _secondBidder = NextSeat(_firstBidder);
    _currBidderIndex = _firstBidder;
    _currBidChallenger = -1;
    _isCurrBidAChallenge = false;
    _hasSecondPlayerBid = false;
    // The holder is only a placeholder until someone bids; _winningBid being kPass is what says
    // that no bid stands.
    _bidWinnerIndex = _firstBidder;
    _winningBid = kPass;
    _isOver = false;
}

bool Auction::CanPlayerIStayOnBid(int seat) const {
    return !_isOver && seat == _firstBidder && _winningBid != kPass && _bidWinnerIndex != seat;
}

int Auction::MinimumBid(int seat) const {
    if (_isOver || seat != _currBidderIndex) return kPass;
    if (_winningBid == kPass) return kMinBid;
    const int min = CanPlayerIStayOnBid(seat) ? _winningBid : _winningBid + 1;
    // With 28 standing, the later seat would need 29 and so may only pass, while the earlier seat
    // can still match 28.
    return min > kMaxBid ? kPass : min;
}

bool Auction::IsLegalBid(int seat, int bid) const {
    if (_isOver || seat != _currBidderIndex) return false;
    if (bid == kPass) return true;
    if (bid < kMinBid || bid > kMaxBid) return false;
    const int min = MinimumBid(seat);
    return min != kPass && bid >= min;
}

int Auction::GetPlayerIBid(int seat) const {
    if (seat < 0 || seat >= kSeatCount) return kPass;
    return _playerIBidCount[seat];
}

AuctionResult Auction::OnPlayerBid(int seat, int bid) {
    if (!IsLegalBid(seat, bid)) return {};

    _playerIBidCount[seat] = bid;
    if (bid == kPass) {
        std::erase(_currentBidders, seat);
        _isCurrBidAChallenge = false;
        ++_passCount;
    } else {
        if (bid > _winningBid) {
            _currBidChallenger = seat;
            _isCurrBidAChallenge = _winningBid >= kMinBid;
        } else {
            _isCurrBidAChallenge = false;
        }
        _bidWinnerIndex = seat;
        _winningBid = bid;
    }

    if (_passCount == 4 || (_passCount == 3 && _winningBid != kPass)) {
        _isOver = true;
        if (_winningBid == kPass) return {AuctionStep::EveryonePassed, -1, kPass};
        return {AuctionStep::Won, _currentBidders.front(), _winningBid};
    }

    const bool isFirst = seat == _firstBidder;
    if (isFirst && bid == kPass) {
        _firstBidder = _secondBidder;
        _secondBidder = NextSeat(_firstBidder);
        // If seat 1 bids 16, seat 2 bids 17 and seat 1 passes, seat 2 has already spoken, so seat
        // 3 is asked. If seat 1 passes at once, seat 2 must open.
        if (_hasSecondPlayerBid) {
            _hasSecondPlayerBid = false;
            _currBidderIndex = _secondBidder;
        } else {
            _currBidderIndex = _firstBidder;
        }
    } else if (isFirst) {
        _currBidderIndex = _secondBidder;
    } else if (bid == kPass) {
        _secondBidder = NextSeat(_secondBidder);
        _currBidderIndex = _secondBidder;
    } else {
        _hasSecondPlayerBid = true;
        _currBidderIndex = _firstBidder;
    }
    return {AuctionStep::NextBidder, _currBidderIndex, _winningBid};
}

}  // namespace TwentyNine
