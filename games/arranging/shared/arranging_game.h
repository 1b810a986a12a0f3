// The flow both arranging games share: the deck's side of a deal, and the game's steps around a
// hand (the cards dealt, a seat's group laid down, the winner taking the hand, the seats cleared
// after the deal). Each game's classes add their own hands, scores and panels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "games/arranging/shared/arranging_table.h"
#include "games/arranging/shared/rules/hand_arranging.h"
#include "games/arranging/shared/table_parts.h"
#include "shell/services/autoplay.h"

namespace Arranging {

class ArrangingGame;

// A new deal: the deck built and shuffled, then its cards handed to the game.
class DealController : public engine::Component {
public:
    engine::Handle<Deck> deck;
    engine::Handle<ArrangingGame> game;

    void RoundStart();
    virtual void CardDistributionStart();

protected:
    // logDeckSize: the deal logs the deck's size, as Hazari's does.
    explicit DealController(bool logDeckSize) : _logDeckSize(logDeckSize) {}

private:
    bool _logDeckSize;
};

class ArrangingGame : public engine::Component {
public:
    engine::Handle<PlayerPool> playerPool;
    int lastWinnerIndex = 0;
    std::vector<int> cardPlayingOrder;
    float winCardsMoveDur = 0.5f;
    float playCardMoveDur = 0.3f;

    // What a test may watch: the deal's number, the groups laid down in the current deal and
    // whether the deal's hands are being played.
    int dealCount = 0;
    struct PlayedGroup {
        int seat = 0;
        int hand = 0;
        Hand cards;
        int points = 0;
    };
    std::vector<PlayedGroup> playedThisDeal;
    bool isPlaying = false;

    virtual void DistributeCards(const std::vector<engine::Handle<engine::RectTransform>>& views,
                                 const Hand& cards);
    // The human pressed play.
    void StartPlay();
    virtual engine::Routine PlayCardAnimStart() = 0;
    void PlayCards(const std::vector<engine::RectTransform*>& group, int playerIndex,
                   int roundCount);
    void TakeAwayCards(const std::vector<engine::Handle<engine::RectTransform>>& played,
                       int winnerIndex);
    virtual void HideWinningCardGlow() = 0;
    void ResetForNewRound();
    // The bot's choice for the human seat (autoplay): arrange through taps and Group, then play.
    virtual void PlayForHuman();

protected:
    // who names the game in its error lines; taken cards shrink over takeScaleDur, or
    // winCardsMoveDur when it is negative.
    ArrangingGame(Game game, std::string who, float takeScaleDur)
        : _game(game), _who(std::move(who)), _takeScaleDur(takeScaleDur) {}

    Game _game;
    engine::RoutineId _playRoutine = 0;

private:
    std::string _who;
    float _takeScaleDur;
};

// The table's play button and autoplay's turns go to game; then the deal controller is added,
// last, so that a deal it starts finds every part in place.
template <class Controller>
Controller* AddDealController(engine::SceneObject& managers, const ArrangingTableView& view,
                              ArrangingGame* game) {
    view.userInputs->startPlay = [game] { game->StartPlay(); };
    auto* autoplay = managers.AddComponent<Commons::AutoplaySeat>();
    autoplay->mPlayForHuman = [game] { game->PlayForHuman(); };
    auto* controller = managers.AddComponent<Controller>();
    controller->deck = view.deck;
    controller->game = game;
    return controller;
}

}  // namespace Arranging
