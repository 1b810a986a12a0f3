/*
 * Decides at table start whether a stored match can go on, and keeps that store up to date
 * afterwards. Start reads the saved text, puts a refused one aside under the backup key, and then
 * either hands the game manager a fresh record or rebuilds the table from the saved one. A
 * restored match then waits, with isGameResuming set, until OnResumeClick runs the stored phase or
 * OnNewGameClick wipes the save and reloads the scene. Every write of the save goes through
 * WriteSave.
 */
#include "games/trick/twenty_nine/resume_gameplay_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "games/trick/twenty_nine/card_distribution_manager.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/saved_match.h"
#include "games/trick/twenty_nine/table_links.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"

namespace TwentyNine {

namespace {

// The record in one line for the log: where the match stands.
std::string RecordSummary(const GameData& d) {
    return engine::Cat("{currGameState: ", GameStateName(d.currGameState),
                       ", currRoundCount: ", d.currRoundCount, ", dealerIndex: ", d.dealerIndex,
                       ", gameScores: ", d.clientTeamData.gameScoreCount, " ",
                       d.opponentTeamData.gameScoreCount, "}");
}

// What a settings row holds when it is not text, for the error line.
std::string_view StoredKindName(engine::StoredValue::Kind kind) {
    // Null and any value outside the enum leave the switch and share the last return, so there is
    // an answer on every path.
    switch (kind) {
        case engine::StoredValue::Kind::Integer:
            return "an integer";
        case engine::StoredValue::Kind::Real:
            return "a real number";
        case engine::StoredValue::Kind::Blob:
            return "bytes";
        case engine::StoredValue::Kind::Text:
            return "text";
        case engine::StoredValue::Kind::Null:
            break;
    }
    return "no value";
}

}  // namespace

void ResumeGameplayManager::Start() {
    // Stays empty unless a text row is found, so a missing row and a row of another kind both go
    // on without a record.
    std::string text;
    if (const std::optional<engine::StoredValue> stored = engine::Prefs::GetStored(kSaveDataKey);
        stored && stored->kind != engine::StoredValue::Kind::Text) {
        // A save is text: anything else is no save, and is kept aside before a new one is written.
        engine::Log::Error(engine::Cat("__ResumeGameplayManager: saved match refused (stored as ",
                                       StoredKindName(stored->kind),
                                       ", not as text); kept aside, a new match starts"));
        // The copy has to be made before ClearGameState, which overwrites the row it is taken
        // from.
        engine::Prefs::SetString(kSaveDataBackupKey, stored->Text());
        ClearGameState();
    } else if (stored) {
        text = stored->text;
    }
    engine::Log::Info(engine::Cat("__ResumeGameplayManager: Game data str = ", text));
    SavedMatch saved = ReadResumableMatch(text);
    std::optional<GameData> record = saved.data;
    GameData fresh;
    // With -1 the first InitRound counts up to 0 and so takes its opening-round branch, which sets
    // the dealer and the deck instead of scoring a round.
    fresh.currRoundCount = -1;
    engine::Log::Info(engine::Cat("__ResumeGameplayManager: Saved game data = ",
                                  record ? RecordSummary(*record) : std::string("null")));
    engine::Log::Info(engine::Cat("__ResumeGameplayManager: Game data = ",
                                  RecordSummary(record ? *record : fresh)));
    if (saved.restartedFromDeal) {
        engine::Log::Info(engine::Cat("__ResumeGameplayManager: ", saved.reason,
                                      "; the round starts again from the deal"));
    }
    // An empty save is the normal case of no match and passes quietly. Only text that was there
    // but could not be used is reported and kept aside.
    if (!record && !saved.isEmpty) {
        engine::Log::Error(engine::Cat("__ResumeGameplayManager: saved match refused (",
                                       saved.reason, "); kept aside, a new match starts"));
        engine::Prefs::SetString(kSaveDataBackupKey, text);
        ClearGameState();
    }
    // Without a record the game manager starts at once; the resume panel and the table restoring
    // below are for a saved match only.
    if (!record) {
        engine::Prefs::SetInt(kIsGameRestartedKey, 0);
        gameManager->SetGameData(fresh, false);
        return;
    }
    isGameResuming = true;
    gameManager->SetGameData(*record, true);
    isResumePanelShown = true;
    engine::Log::Info("__ResumeGameplayManager: Test");
    engine::Prefs::SetInt(kIsGameRestartedKey, 0);
    // The hands and deck are put back before the record is shown, so that the display finds the
    // cards in place.
    RestoreTable();
    ShowRecordOnTable(*gameManager);
    const GameData& d = gameManager->gameData;
    // The winner index is checked against the seats because a record can have no bid winner yet,
    // and the phase must be past the bidding.
    if (d.bidWinnerIndex >= 0 && d.bidWinnerIndex < kSeatCount &&
        d.currGameState > GameState::Bidding) {
        engine::Log::Info(engine::Cat("Show bid icon for player ", d.bidWinnerIndex));
    }
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
        seat && Commons::AutoplaySeat::IsOn()) {
        // The resume panel is answered as a person answers it: resume.
        engine::Handle<ResumeGameplayManager> self = this;
        // Both the manager and the button are held by handle, since the choice may be carried out
        // after the table has gone. The choice counts as done once the panel is answered or the
        // manager no longer exists.
        engine::Handle<engine::SceneObject> button = gameManager->table.resumeButton;
        Commons::AutoplayChoice choice;
        choice.phase = "resume";
        choice.choice = "resume";
        choice.actions.push_back(Commons::AutoplayAction::Tap(SettledTarget(button)));
        choice.done = [self] { return !self || !self->isGameResuming; };
        choice.byHandler = [self] {
            if (self) self->OnResumeClick();
        };
        seat->Play(std::move(choice));
    }
}

// Rebuilds deck, hands and played cards from the record. The deck is set up first, then the hands
// are dealt from the saved lists, and only then can the rest of the deck be read as cards already
// played.
void ResumeGameplayManager::RestoreTable() {
    GameData& d = gameManager->gameData;
    // Seats hand back their own lists as their hands; read them out before the seats take them.
    const std::map<int, CardList> hands = d.playerToCards;
    gameManager->deckManager->SetModifiedDeck(0);
    gameManager->cardDistributionManager->DistributeForResumingGame(hands);
    // In these phases the second deal is still ahead, so the remaining deck is put in order for
    // it. The test compares phases by their order in GameState, so moving an enumerator changes
    // which ones it covers.
    if (d.currGameState >= GameState::Bidding && d.currGameState <= GameState::CardDistribution2) {
        gameManager->deckManager->OrderForSecondDeal();
    }
    d.isShowingSeventhCard = false;
    const auto seat0 = d.playerToCards.find(0);
    // A full hand is eight cards, so in card play seat 0 holding, say, six means that tricks have
    // been played. The record must also list all four seats; otherwise the deck is left as dealt.
    const bool tricksPlayed = d.currGameState == GameState::CardPlay &&
                              d.playerToCards.size() == 4 && seat0 != d.playerToCards.end() &&
                              seat0->second.size() != 8;
    engine::Log::Info(engine::Cat("isCardNeededToDistribute = ", !tricksPlayed));
    engine::Log::Info(
        engine::Cat("__ResumeGameplayManager: Team scores = ", d.clientTeamData.roundScoreCount,
                    " ", d.opponentTeamData.roundScoreCount));
    if (tricksPlayed) {
        // What the deck still holds was played in the round's earlier tricks: off the table,
        // save the last trick, which the viewer shows again.
        for (const TwentyNineCard& c : gameManager->deckManager->playingCards) {
            // A card without a visual is passed over; it still moves to the played cards below.
            if (engine::RectTransform* v = CardVisualOf(*gameManager, c)) {
                v->gameObject().SetActive(false);
            }
        }
        // The copy must come before the clear, or the played cards would be lost.
        gameManager->handManager->playedCards = gameManager->deckManager->playingCards;
        gameManager->deckManager->playingCards.clear();
        // A winning index of -1 means that no trick is finished yet, so there is nothing for the
        // button to show.
        if (d.lastHandWinningCardIndex != -1 && !d.lastHandCards.empty()) {
            gameManager->lastHandManager->ToggleLastHandButton(true);
        }
    }
}

// The flag is dropped on the first call, so a second tap, or a tap followed by the autoplay
// handler, cannot run the current phase twice.
void ResumeGameplayManager::OnResumeClick() {
    if (!isGameResuming) return;
    isGameResuming = false;
    isResumePanelShown = false;
    TogglePanel(*gameManager, gameManager->table.resumePanel.get(), false);
    gameManager->DoCurrentState();
}

// The save is cleared before the reload, because the reloaded table's Start reads it again and
// would offer the old match. The restart flag set here is put back to 0 by that same Start.
void ResumeGameplayManager::OnNewGameClick() {
    engine::Prefs::SetInt(kIsGameRestartedKey, 1);
    ClearGameState();
    if (Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get()) h->ReloadCurrentScene();
}

// Saves the whole record as it stands, so the phase must already be stored in it when this is
// called.
void ResumeGameplayManager::SaveGameState() {
    const GameData& d = gameManager->gameData;
    engine::Log::Info(engine::Cat("__SaveGameState: Save game state because ",
                                  GameStateName(d.currGameState), " just started"));
    WriteSave(ToJson(d));
}

// Stores empty text in place of the record; a save kept aside under the backup key stays.
void ResumeGameplayManager::ClearGameState() {
    WriteSave("");
}

void ResumeGameplayManager::WriteSave(const std::string& text) {
    engine::Prefs::SetString(kSaveDataKey, text);
    // Reading the text back is how a failed write is noticed. It is only logged, and play goes on.
    if (engine::Prefs::GetString(kSaveDataKey) != text) {
        engine::Log::Error("__SaveGameState: the saved match could not be written");
    }
}

}  // namespace TwentyNine
