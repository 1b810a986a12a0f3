// The match at the 2-3-5 table, as a chain of callbacks and timed steps: six rounds, each with
// its shuffle, the five cards to the trump chooser, the trump, the rest of the deal, the trades
// that settle the previous round, ten tricks and the score card; after the sixth round the final
// score card and the match's winner.
#pragma once

#include <functional>
#include <vector>

#include "engine/generation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/graphic.h"
#include "games/trick/two_three_five/card_pair.h"
#include "shell/table/match_tally.h"
#include "shell/table/table_instance.h"

namespace TwoThreeFive {

class CardTradingManager;
class DeckManager;
class HandManager;
class PlayerAndAI;
class ScoreCardManager;
class UIManager;

inline constexpr const char* kGameName = "TwoThreeFive";

class GameManager : public Commons::TableInstance<GameManager> {
public:
    std::vector<PlayerAndAI*> mPlayerAndAis;
    CardTradingManager* mCardTradingManager = nullptr;
    ScoreCardManager* mScoreCardManager = nullptr;
    DeckManager* mDeckManager = nullptr;
    HandManager* mHandManager = nullptr;
    UIManager* mUIManager = nullptr;
    std::vector<SeatCounts> _roundIPlayerJScoreCount;
    std::vector<int> _dealerSequence;
    engine::Handle<engine::Text> mRoundCountText;
    CardType _trumpCardType = CardType::None;
    int mDealerIndex = 0;
    static constexpr int MaxRoundCount = kMaxRoundCount;
    int mRoundCount = 0;
    int mDistributionCompleteCount = 0;
    int _currSeqRoundCount = 0;

    void Start() override;
    void OnDestroy() override;

    void InitRound();
    void SetTrumpCard(CardType trumpCardType);
    void OnRoundEnd();
    void DistributeCards(bool isDistributingToTrumpSetter, std::function<void()> callback);
    void SetDealerSequence();
    void SetTargetTrickCounts();
    CardType GetTrumpType() const { return _trumpCardType; }
    void GameOver();

    PlayerAndAI* Seat(int seat) const;
    // The table's draws, from the engine's seeded root.
    engine::Rng& random() { return _random; }
    // A delayed step of the current deal: dropped once the round is dealt again or the table
    // has gone.
    void RoundLater(engine::Component& owner, float delay, std::function<void()> fn);
    engine::GenerationToken RoundToken() const { return _deal.Token(); }
    // The previous round's tricks won and targets, as recorded for the trades.
    const SeatCounts& tradeWon() const { return _tradeWon; }
    const SeatCounts& tradeTarget() const { return _tradeTarget; }
    int redealCount() const { return _redealCount; }

    // Test hooks: the deal of a round is complete (every seat holds its ten cards, before the
    // trades); the trades are done (before the first trick); a round's row was added.
    static inline std::function<void(GameManager&)> onDealt;
    static inline std::function<void(GameManager&)> onTradesDone;
    static inline std::function<void(GameManager&, const SeatCounts& row)> onRoundScored;
    // Test hook: runs before each seat's share of the second stage is taken from the deck.
    static inline std::function<void(GameManager&, int seat)> beforeSecondStageShare;

private:
    // Steps 2 to 12 of a round, with the trade counts already recorded.
    void StartRound();
    void DealSecondStageTo(int seat, int trumpSetter, std::function<void()> delivered);
    // A round whose deal broke: logged, the deck rebuilt and the round dealt again.
    void RedealRound(const std::string& reason);

    engine::Rng _random = engine::Rng::FromRoot();
    engine::Generation _deal;
    SeatCounts _tradeWon{};
    SeatCounts _tradeTarget{};
    int _redealCount = 0;
    bool _isMatchLogged = false;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace TwoThreeFive
