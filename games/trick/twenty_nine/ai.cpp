/*
 * Decides each request at once from the shared game data, then hands the result to the caller's
 * callback. Bids, challenge answers and cards go through the game manager's RoundLater, so the
 * delayed lambdas carry a finished decision and make no new one. The trump choice is the exception
 * and is answered before the call returns. Decisions that need chance draw from the game manager's
 * generator, while the think delays draw from the seat's own, so pacing uses up none of the
 * numbers the decisions depend on.
 */
#include "games/trick/twenty_nine/ai.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/rules/bot_play.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/trump_manager.h"

namespace TwentyNine {

// Replaces the placeholder generator, built with 0 in the class, before the first delay is drawn.
void AI::Awake() {
    _random = engine::Rng::FromRoot();
}

float AI::Think(float minDelay, float maxDelay) {
    return static_cast<float>(ThinkTime(minDelay, maxDelay, _random.NextDouble()));
}

// Stores trumpCard before answering, so that code run by the callback already finds the seat's
// choice.
void AI::SetTrumpCard(TrumpCallback callback) {
    auto answer = Once(std::move(callback));
    trumpCard = DecideTrump(playerIndex, Data(), gameManager->random());
    answer(trumpCard);
}

// The answer is settled from the hand as it is now; the timer only delays telling it.
void AI::DoDoubleOrPass(ChallengeCallback callback) {
    auto answer = Once(std::move(callback));
    const BotChallengeAnswer a =
        DecideDouble(playerIndex, Data(), distributedCardsList, gameManager->random());
    const float t = Think(minDoubleDelay, maxDoubleDelay);
    const int seat = playerIndex;
    gameManager->RoundLater(*this, t, [this, a, answer, seat] {
        // A null text means a silent answer. The text comes before the answer, because the
        // callback may move the game on.
        if (a.text) SetAiText(a.text, kChallengeTextSeconds);
        answer(a.option, seat);
    });
}

void AI::SetAiText(const std::string& text, float showDur) {
    callText = text;
    PlayAudioClipForText(text);
    ShowCall(*gameManager, playerIndex, text, showDur);
    // The bubble pops as the call comes.
    engine::RectTransform* bubble =
        gameManager->table.seats[static_cast<size_t>(playerIndex)].chatHolder
            ? &gameManager->table.seats[static_cast<size_t>(playerIndex)].chatHolder->transform()
            : nullptr;
    // A seat without a bubble has still stored and spoken its call; only the pop is skipped.
    if (!bubble) return;
    const float pop = bubblePopSeconds;
    // A call arriving in mid-pop would otherwise start from a half-grown bubble, so the old tween
    // is stopped and the scale put back to 1.
    engine::tw::Kill(bubble);
    bubble->localScale = {1, 1, 1};
    auto seq = engine::tw::Seq();
    seq->Append(engine::tw::Scale(*bubble, engine::Vec3{1.2f, 1.2f, 0}, pop));
    seq->Append(engine::tw::Scale(*bubble, engine::Vec3{1, 1, 1}, pop));
    seq->SetLink(*this);
}

void AI::DoRedoubleOrPass(ChallengeCallback callback) {
    auto answer = Once(std::move(callback));
    const BotChallengeAnswer a = DecideRedouble(playerIndex, Data());
    const float t = Think(minDoubleDelay, maxDoubleDelay);
    const int seat = playerIndex;
    gameManager->RoundLater(*this, t, [this, a, answer, seat] {
        if (a.text) SetAiText(a.text, kChallengeTextSeconds);
        answer(a.option, seat);
    });
}

// The decision takes no arguments, so it cannot depend on the hand or the seat. The answer and the
// bubble's fade are two separate timers.
void AI::DoSingleHandOrPass(OptionCallback callback) {
    auto answer = Once(std::move(callback));
    const BotChallengeAnswer a = DecideSingleHand();
    gameManager->RoundLater(*this, 0, [answer, a] { answer(a.option); });
    // The call bubble goes a while after the last question before the play.
    gameManager->RoundLater(*this, kSingleHandBubbleSeconds,
                            [this] { FadeOutCall(*gameManager, playerIndex); });
}

void AI::SetBid(BidCallback callback, int targetBid) {
    auto answer = Once(std::move(callback));
    const BotBidAnswer a =
        DecideBid(playerIndex, Data(), distributedCardsList,
                  gameManager->bidSystemManager->auction(), botState, gameManager->random());
    const float t = Think(minBidDelay, maxBidDelay);
    // "Thinking" gives way at once to the base's "-", which the bubble shows while the bot thinks.
    SetAiText("Thinking", 0);
    engine::Log::Info(engine::Cat("__AI: Player ", playerIndex, " bid delay = ", t));
    // The base gets no callback, so the bid is answered by the timer below and not here.
    PlayerAndAI::SetBid(nullptr, targetBid);
    gameManager->RoundLater(*this, t, [this, a, answer] {
        // The answer comes last: it can lead the auction to ask the next seat within the same
        // call, and by then this seat's call and turn marker must be up to date.
        SetMyCall(a.call);
        SetAiText(BidText(a.call), 0);
        ShowTurn(*gameManager, playerIndex, false);
        answer(a.call);
    });
}

void AI::SetCards(const CardList& cards) {
    GameData& d = Data();
    // Worked out before the base takes the cards, because it needs the hand's size from before
    // this delivery.
    const std::optional<TwentyNineCard> seventh =
        SeventhCardOfDelivery(d, playerIndex, distributedCardsList.size(), cards);
    PlayerAndAI::SetCards(cards);
    if (seventh) {
        d.seventhCard = *seventh;
        gameManager->trumpManager->SetTrumpCard(seventh->TnCardType);
    }
}

void AI::PlayerGivesCard(int seqIndex, GiveCardCallback callback) {
    auto answer = Once(std::move(callback));
    HandManager* hands = gameManager->handManager;
    const BotCardChoice choice = DecideCard(playerIndex, Data(), hands->prevHandsDataList,
                                            hands->currentHand, botState, gameManager->random());
    engine::Log::Info(engine::Cat("GiveCard ", playerIndex, ": ", choice.card.ToString(),
                                  choice.revealTrumpFirst ? ", after asking for the trump" : ""));
    if (choice.wasCorrected) {
        engine::Log::Info(engine::Cat("__AI: Player ", playerIndex, " choice corrected to ",
                                      choice.card.ToString()));
    }
    if (choice.handIndex < 0) {
        engine::Log::Error(engine::Cat("__AI: Player ", playerIndex, " has no card to play"));
        return;
    }
    // Done before the wait is chosen, so that PlayWait sees the animation flags as the reveal
    // leaves them.
    if (choice.revealTrumpFirst && !Data().isTrumpShown) gameManager->trumpManager->RevealTrump();
    // This draw is made even when a fixed wait replaces it below. The fixed waits are not added to
    // it: a running marriage animation gives 3.0 s by default, not 3.0 plus the draw.
    float t = Think(minPlayingCardDelay, maxPlayingCardDelay);
    switch (PlayWait(gameManager->marriageManager->isMarriageAnimationRunning,
                     gameManager->trumpManager->isTrumpRevealAnimRunning)) {
        case BotWait::MarriageAnim:
            t = waitForMarriageAnimEndDelay;
            engine::Log::Info(engine::Cat("Marriage animation is running, delay = ", t));
            break;
        case BotWait::TrumpRevealAnim:
            t = trumpResetDelay;
            break;
        default:
            break;
    }
    // The card leaves the hand before the wait starts, so the lambda below carries its own copy.
    RemoveCardFromCollections(choice.card);
    ShowTurn(*gameManager, playerIndex, true);
    const int seat = playerIndex;
    gameManager->RoundLater(*this, t, [this, answer, card = choice.card, seqIndex, seat] {
        ShowTurn(*gameManager, seat, false);
        answer(card, seqIndex, seat);
    });
}

// Both parts must go together: DecideBid and DecideCard are given botState, and would otherwise
// start a round with the last one's state.
void AI::ResetRoundData() {
    PlayerAndAI::ResetRoundData();
    botState.ResetRoundData();
}

}  // namespace TwentyNine
