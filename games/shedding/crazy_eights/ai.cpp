/*
 * Runs a bot's turn in two steps: the answer is worked out as soon as the turn arrives, and a
 * delayed call delivers it. Playing a card and answering a pending draw share the path from Answer
 * through AnswerAfter to SendCard, while the suit choice has a delayed step of its own. Both paths
 * end with EndTurn after the table's callback. The delayed steps hold a handle to the bot and do
 * nothing if it has gone.
 */
#include "games/shedding/crazy_eights/ai.h"

#include "games/shedding/crazy_eights/game_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace CrazyEights {

using Commons::Utilities::Emoji;

// Scales a random fraction into the range: 0.25 in a range of 0.5 to 1.5 gives 0.75 seconds.
// Without a game manager the delay is the minimum.
float AI::Delay(engine::Vec2 range) {
    const double r = mGameManager ? mGameManager->random().NextDouble() : 0.0;
    return range.x + static_cast<float>(r) * (range.y - range.x);
}

// Shows the emoji over this bot with the given chance in 100.
void AI::Emoji(int emoji, int chance) {
    // Inside the class plain Emoji names this method, so the cast spells out the enum's full name.
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get())
        e->ShowEmoji(static_cast<Commons::Utilities::Emoji>(emoji), mPlayerIndex, chance, false);
}

PlayerTurnGiveData AI::Answer(int handIndex) {
    PlayerTurnGiveData data;
    // A position outside the hand, such as -1, leaves the card empty, which stands for drawing or
    // picking up.
    if (handIndex >= 0 && handIndex < CardCount())
        data.cardManager = PlayingCardManagers[static_cast<std::size_t>(handIndex)];
    data.playerTurnType = CurrPlayerTurnType;
    data.playerIndex = mPlayerIndex;
    // The count still includes the card about to be played, since SendCard removes it only after
    // the delay.
    data.isLastCardCalled =
        ShouldLastCardBeCalled(static_cast<bool>(data.cardManager), CardCount());
    return data;
}

void AI::GiveCard(GiveCardCallback callback) {
    GiveCardCallback answer = Once(std::move(callback));
    // The base gets no callback, because AnswerAfter delivers the answer.
    PlayerAndAI::GiveCard(nullptr);
    AnswerAfter(Answer(GetPlayingCard(BotTurnView())), std::move(answer), mDelayToPlayCard);
}

void AI::AddCardsOrStack(GiveCardCallback callback) {
    GiveCardCallback answer = Once(std::move(callback));
    PlayerAndAI::AddCardsOrStack(nullptr);
    AnswerAfter(Answer(GetStackingTwo(HandCards())), std::move(answer), mDelayToAddCardOrStack);
}

// Sends the answer after the thinking delay, with the emoji that goes with it: a play now and
// then laughs, a draw may surprise; against a pending draw a stacked two laughs and taking the
// cards is met with anger or tears, more often.
void AI::AnswerAfter(PlayerTurnGiveData data, GiveCardCallback answer, engine::Vec2 delay) {
    // Read now and carried along, so the emoji fits the turn that was answered even if the turn
    // type changes during the delay.
    const bool pending = CurrPlayerTurnType == PlayerTurnType::CARDS_ADD_CHOOSE;
    engine::Handle<AI> self(this);
    Invoke(
        [self, data, answer, pending] {
            AI* ai = self.get();
            if (!ai) return;
            if (data.cardManager) {
                ai->Emoji(static_cast<int>(Emoji::LAUGH), pending ? 80 : 5);
            } else if (pending) {
                // Without a game manager angry stays false and the bot cries.
                const bool angry = ai->mGameManager && ai->mGameManager->random().Next(0, 2) == 0;
                ai->Emoji(static_cast<int>(angry ? Emoji::ANGRY : Emoji::CRY), 80);
            } else {
                ai->Emoji(static_cast<int>(Emoji::SURPRISED), 30);
            }
            ai->SendCard(data, answer);
        },
        Delay(delay));
}

void AI::SetPlayingSuit(SuitCallback callback) {
    SuitCallback answer = Once(std::move(callback));
    PlayerAndAI::SetPlayingSuit(nullptr);
    const Commons::CardType suit = GetPlayingSuit(HandCards());
    engine::Handle<AI> self(this);
    Invoke(
        [self, suit, answer] {
            AI* ai = self.get();
            if (!ai) return;
            ai->Emoji(static_cast<int>(Emoji::LAUGH), 70);
            answer(suit, ai->mPlayerIndex);
            // The callback runs table code that may remove this bot, so the handle is read again
            // before the turn is ended.
            if (AI* still = self.get()) still->EndTurn();
        },
        Delay(mDelayToSelectPlayingSuit));
}

void AI::SendCard(const PlayerTurnGiveData& data, const GiveCardCallback& callback) {
    // The card leaves the hand before the callback, so the table sees the hand as it is after the
    // play; an empty card removes nothing.
    if (CardManager* card = data.cardManager.get()) RemoveCard(*card);
    engine::Handle<AI> self(this);
    if (callback) callback(data);
    if (AI* ai = self.get()) ai->EndTurn();
}

}  // namespace CrazyEights
