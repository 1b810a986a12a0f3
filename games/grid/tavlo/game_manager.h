// A game of Tavlo as a chain of timed steps: the deck (scripted in the player's first game,
// shuffled afterwards), the board's pop-up, the three centre cards, four cards to each seat, then
// eleven rounds in which each seat places a card and draws one, and the end panel.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/graphic.h"
#include "shell/table/match_tally.h"
#include "shell/table/table_instance.h"

namespace Tavlo {

class GameEndManager;
class GridManager;
class PlayerAndAi;

inline constexpr const char* kGameName = "Tavlo";

class GameManager : public Commons::TableInstance<GameManager> {
public:
    std::vector<PlayerAndAi*> playerScripts;
    GameEndManager* gameEndManager = nullptr;
    engine::Handle<Commons::CardsHelper> cardsHelper;
    GridManager* gridManager = nullptr;
    Commons::CardVisualList _cardTransforms;
    Commons::CardList _cards;
    std::vector<int> handSequence;
    engine::Handle<engine::RectTransform> roundCountTrans;
    engine::Handle<engine::Text> roundCountText;
    engine::Vec2 _roundCountInitPos{0, 0};
    int _dealerIndex = 0;
    int centerCards = 3;
    int currHandIndex = 0;
    int currRoundHandCount = 0;
    int maxRoundCount = 10;
    int roundCount = 0;

    // Test hook: the game has ended, with the two scores handed to the end panel.
    static inline std::function<void(GameManager&)> onGameEnd;

    void Start() override;

    void SetCards();
    void SetFirstGameCards();
    void SendCenterCards();
    void SendInitCards();
    void SendPlayerICard(int playerIndex);
    void SetHandSeq();
    void InitRound();
    void ChangeRoundCountText();
    void GetCurrHandPlayerCard(bool isInitial);
    void SetPlayerIPlayedCard(engine::RectTransform* slotTrans, engine::RectTransform* cardTrans,
                              const std::shared_ptr<Commons::Card>& card, int playerIndex);
    // The board's two hand-overs: its pop-up has ended; the centre cards are down.
    void OnGridShown();
    void OnCenterCardsSet();

    PlayerAndAi* Seat(int seat) const;
    PlayerAndAi* CurrentSeat() const;
    bool isOver() const { return _isOver; }
    engine::Rng& random() { return _random; }

private:
    engine::Rng _random = engine::Rng::FromRoot();
    bool _isOver = false;
};

// Games ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace Tavlo
