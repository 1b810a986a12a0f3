// The auction: asks one seat at a time through its SetBid and applies the answers with the
// auction rules; ends the phase with the bid winner, or redeals when everyone passed.
#pragma once

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/auction_rules.h"

namespace TwentyNine {

class GameManager;

class BidSystemManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    float bidEndDelay = 1.0f;

    void InitBidding();
    void OnPlayerBid(int bid);
    void MakePlayerBid(int playerIndex);
    void OnBidEnd(int bidWinnerIndex);
    bool CanPlayerIStayOnBid(int playerIndex) const {
        return _auction.CanPlayerIStayOnBid(playerIndex);
    }
    int GetPlayerIBid(int playerIndex) const { return _auction.GetPlayerIBid(playerIndex); }
    bool isCurrBidAChallenge() const { return _auction.isCurrBidAChallenge(); }
    const Auction& auction() const { return _auction; }

private:
    Auction _auction;
};

}  // namespace TwentyNine
