// The real table posed from saved rounds: a resumed round at a chosen moment, waits on the
// table's clock and a finger's taps.
#pragma once

#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/ui/screen_space.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/saved_match.h"
#include "shell/services/ad_manager.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {

// A round in card play after `tricks` tricks, each seat's eight cards one suit: seat 0 spades,
// seat 1 clubs, seat 2 diamonds, seat 3 hearts, the lowest cards still held. Spades are trump.
inline GameData CardPlayRecord(int tricks, bool trumpShown) {
    GameData d;
    const TNCardType suits[4] = {TNCardType::SPADE, TNCardType::CLUB, TNCardType::DIAMOND,
                                 TNCardType::HEART};
    d.playerICards.assign(4, {});
    for (int s = 0; s < 4; ++s) {
        // Highest first, so the tricks played took the point cards.
        for (int v : {11, 9, 14, 10, 13, 12, 8, 7}) d.playerICards[s].emplace_back(v, suits[s]);
        d.playerToCards[s] = CardList(d.playerICards[s].begin() + tricks, d.playerICards[s].end());
        if (tricks > 0) {
            d.lastHandSeq.push_back((3 + s) % 4);
        }
    }
    for (int seat : d.lastHandSeq) d.lastHandCards.push_back(d.playerICards[seat][tricks - 1]);
    d.lastHandWinningCardIndex = 3;
    d.handWinner = 3;
    d.dealerIndex = 2;
    d.currRoundCount = 2;
    d.currGameState = GameState::CardPlay;
    d.currHandCount = tricks;
    d.bidWinnerIndex = 0;
    d.winningBid = 16;
    d.trumpCardType = TNCardType::SPADE;
    d.isTrumpShown = trumpShown;
    d.marriagePlayerIndex = 0;
    d.clientTeamData.roundScoreCount = 14;
    d.opponentTeamData.roundScoreCount = 13;
    return d;
}

// The last trick of a round whose points give the human's side, five game points up, the
// match: its end panel comes next.
inline GameData MatchEndRecord() {
    GameData d = CardPlayRecord(7, true);
    d.clientTeamData.gameScoreCount = 5;
    d.clientTeamData.roundScoreCount = 16;
    d.opponentTeamData.roundScoreCount = 12;
    return d;
}

// The human, bid winner on a seventh-card trump of hearts still hidden, leads the fourth trick;
// the eight of hearts is that seventh card.
inline GameData HiddenSeventhCardRecord() {
    GameData d;
    using T = TNCardType;
    d.playerToCards[0] = {
        {11, T::SPADE}, {9, T::SPADE}, {14, T::CLUB}, {7, T::CLUB}, {8, T::HEART}};
    d.playerToCards[1] = {
        {13, T::SPADE}, {12, T::SPADE}, {10, T::CLUB}, {13, T::CLUB}, {12, T::CLUB}};
    d.playerToCards[2] = {
        {8, T::SPADE}, {7, T::SPADE}, {11, T::DIAMOND}, {9, T::DIAMOND}, {14, T::DIAMOND}};
    d.playerToCards[3] = {
        {10, T::DIAMOND}, {13, T::DIAMOND}, {12, T::DIAMOND}, {8, T::DIAMOND}, {7, T::DIAMOND}};
    // The three tricks gone.
    const CardList played[4] = {{{11, T::HEART}, {9, T::HEART}, {14, T::HEART}},
                                {{10, T::HEART}, {13, T::HEART}, {12, T::HEART}},
                                {{7, T::HEART}, {11, T::CLUB}, {9, T::CLUB}},
                                {{8, T::CLUB}, {14, T::SPADE}, {10, T::SPADE}}};
    d.playerICards.assign(4, {});
    for (int s = 0; s < 4; ++s) {
        d.playerICards[s] = d.playerToCards[s];
        d.playerICards[s].insert(d.playerICards[s].end(), played[s].begin(), played[s].end());
    }
    d.currGameState = GameState::CardPlay;
    d.currHandCount = 3;
    d.currRoundCount = 2;
    d.dealerIndex = 3;
    d.handWinner = 0;
    d.bidWinnerIndex = 0;
    d.winningBid = 17;
    d.trumpCardType = T::HEART;
    d.isSeventhCardTrump = true;
    d.seventhCard = TwentyNineCard(8, T::HEART);
    d.teamWithoutTrumpIndex = -1;
    return d;
}
// The double question of a round the human won at 17 with spades, his side five game points up,
// so the first bot asked doubles.
inline GameData DoubleQuestionRecord() {
    GameData d;
    const CardList deck = BuildDeck();
    d.playerICards.assign(4, {});
    for (int s = 0; s < 4; ++s) {
        d.playerICards[s] = CardList(deck.begin() + 8 * s, deck.begin() + 8 * s + 8);
        d.playerToCards[s] = CardList(deck.begin() + 8 * s, deck.begin() + 8 * s + 4);
    }
    d.currGameState = GameState::DoubleRedouble;
    d.currRoundCount = 2;
    d.dealerIndex = 3;
    d.bidWinnerIndex = 0;
    d.winningBid = 17;
    d.trumpCardType = TNCardType::SPADE;
    d.clientTeamData.gameScoreCount = 5;
    return d;
}

class TableSceneTest : public FlowTest {
protected:
    // Opens the table on the saved round and presses resume; true once play goes on.
    bool Resume(const GameData& record) {
        engine::Prefs::SetString(kSaveDataKey, ToJson(record));
        if (!StartMatch(kSceneName, 3)) return false;
        return Game()->resumeGameplayManager->isGameResuming &&
               PlayUntil([] { return !Game()->resumeGameplayManager->isGameResuming; }, 10000);
    }
    // Resumes MatchEndRecord and waits until its end panel stands with no advert over it.
    GameEndManager* OpenTheEndPanel() {
        if (!Resume(MatchEndRecord())) return nullptr;
        GameEndManager* end = Game()->table.gameEnd.get();
        if (!PlayUntil([end] { return end->isShowing(); }, 100000)) return nullptr;
        // The advert that comes with a match's end is closed as soon as it may be.
        if (!PlayUntil(
                [] {
                    CloseHouseAdverts();
                    Commons::AdManager* ads = Commons::AdManager::Instance.get();
                    return !ads || !ads->service() || !ads->service()->showing();
                },
                100000))
            return nullptr;
        Wait(1.0);
        return end;
    }
    void Wait(double seconds) {
        const double until = engine::Time::unscaledTime() + seconds;
        PlayUntil([until] { return engine::Time::unscaledTime() >= until; }, 100000);
    }
    // A finger's tap on the object's centre.
    void Tap(const engine::SceneObject& o) {
        const engine::Vec2 at = engine::ScreenPointOf(o);
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        rt->Frame(1.0 / 60);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        rt->Frame(1.0 / 60);
    }
};

}  // namespace twenty_nine_testing
