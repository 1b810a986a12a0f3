// The turn loop of a Satte Pe Satta round: seat 0 first, then round the table in seat order;
// each seat is asked once and answers once, a laid card is followed by a short wait, a pass by
// none, and the round ends the moment a seat has laid its last card.
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "games/shedding/satte_pe_satta/card_manager.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

namespace SattePeSatta {

class GameManager;
class SuitStacksManager;

class GameLoop : public engine::Component {
public:
    static inline engine::Handle<GameLoop> Instance;

    // True from a round's start until its first card is laid: only the seven of hearts then.
    bool mIsWaitingForSevenOfHearts = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void InitCardPlay();
    // Every seat's answer to its turn: the laid card and its place, or none and NONE.
    void SetCardFromPlayer(CardManager* cardManager, StackCardPosition position);

    int currentSeat() const { return _currPlayerTurnIndex; }

    // Test hooks: a seat is given its turn; a seat's answer, before it is applied to the rows.
    static inline std::function<void(GameLoop&, int seat)> onTurn;
    static inline std::function<void(GameLoop&, int seat, CardManager*, StackCardPosition)>
        onAnswer;

private:
    void MakeCurrentPlayerGiveTurn();
    void AfterTurn();

    engine::Handle<GameManager> _gameManager;
    engine::Handle<SuitStacksManager> _suitStacksManager;
    int _currPlayerTurnIndex = 0;
};

}  // namespace SattePeSatta
