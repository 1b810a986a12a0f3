/*
 * Plays a bot's turn and keeps its cards out of sight. GiveCard has ChooseBotCard pick a card
 * through GetPlayingCardIndex, then SendPlayingCard waits a random time and answers through the
 * callback. Suits noted by OnHandEndUnsuccessfully feed later choices through _triedSuitTypes.
 */
#include "games/shedding/bhabhi/ai.h"

#include "card_kit/card_builder.h"
#include "engine/tweens.h"
#include "games/shedding/bhabhi/game_logic.h"
#include "shell/overlay/emoji_manager.h"

namespace Bhabhi {

// The base remaps its own references first; gameLogic belongs to this class and has to be remapped
// here.
void AI::RemapReferences(const engine::CloneMap& map) {
    PlayerAndAI::RemapReferences(map);
    map.Remap(gameLogic);
}

void AI::SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) {
    PlayerAndAI::SetCards(cards, cardTransList);
    engine::RectTransform* holder = playerCardsHolderTrans.get();
    const Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    // The cards gather at the seat and shrink away: a bot's hand is never shown.
    for (const auto& view : cardTransList) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // Tweens still running on the card are stopped first, or they would compete with the move
        // and scale started below.
        engine::tw::Kill(v);
        if (holder) card.SetParent(&holder->gameObject(), true);
        engine::tw::Move(*v, transform().position(), 0.35f);
        engine::tw::Scale(*v, 0.0f, 0.35f);
        // Only a card that is showing its face needs hiding, and this takes the same 0.35 as the
        // shrinking.
        if (!Commons::IsCardFaceDown(card, builder)) {
            if (Commons::CardsAnimation* anim = cardsAnimation.get()) anim->HideCard(card, 0.35f);
        }
    }
}

// SetCards has scaled these cards to zero; here their objects are switched off as well.
void AI::OnCardsDistributed() {
    for (const auto& view : distributedCardTransList) {
        if (engine::RectTransform* v = view.get()) v->gameObject().SetActive(false);
    }
}

void AI::GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) {
    GiveCardCallback answer = Once(std::move(getCardFromPlayers));
    // The base gets no callback, because the answer is given by SendPlayingCard once the delay is
    // over.
    PlayerAndAI::GiveCard(playedCards, index, nullptr);
    if (distributedCards.empty()) {
        engine::Log::Error(engine::Cat("__GiveCard: Player ", seatIndex(), " holds no card"));
        return;
    }
    const BhabhiCard card = GetPlayingCardIndex(playedCards);
    if (auto* emojis = Commons::Utilities::EmojiManager::Instance.get())
        emojis->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, seatIndex(), 15, false);
    SendPlayingCard(card, index, std::move(answer));
}

// Returns the card itself, not its index, and a default card when the chooser finds none.
BhabhiCard AI::GetPlayingCardIndex(const Hand& currHandPlayedCards) {
    const BotChoice choice = ChooseBotCard(distributedCards, currHandPlayedCards, _triedSuitTypes);
    for (const std::string& line : choice.reasons) engine::Log::Info(line);
    if (choice.handIndex < 0) return {};
    return distributedCards[static_cast<std::size_t>(choice.handIndex)];
}

void AI::SendPlayingCard(const BhabhiCard& card, int index, GiveCardCallback callback) {
    engine::Log::Info("Bot Sending Card: " + card.ToString());
    // If the maximum is below the minimum, it is raised to it and the delay becomes fixed. With
    // bounds 0.6 and 1.5, a draw of 500 gives 0.6 + 0.9 * 0.5 = 1.05.
    const float lo = mAiMinCardPlayDelay, hi = std::max(mAiMinCardPlayDelay, mAiMaxCardPlayDelay);
    // Both bounds may come up.
    const float delay = lo + (hi - lo) * static_cast<float>(_random.Next(0, 1001)) / 1000.0f;
    // The bot may be gone before the delay ends, so the lambda holds a handle and tests it.
    engine::Handle<AI> self(this);
    Invoke(
        [self, card, index, callback] {
            AI* bot = self.get();
            if (!bot) return;
            // The position is looked up when the delay ends, since the hand may have changed
            // meanwhile. The same index finds the card's view, so the card and view lists must
            // stay in step.
            const int at = IndexOf(bot->distributedCards, card);
            if (at < 0) {
                engine::Log::Error(engine::Cat("__SendPlayingCard: Player ", bot->seatIndex(),
                                               " does not hold ", card.ToString()));
                return;
            }
            engine::RectTransform* view =
                bot->distributedCardTransList[static_cast<std::size_t>(at)].get();
            // The callback runs while the card is still in the hand; only then is it removed. The
            // count is set after the removal, so it reflects the smaller hand.
            callback(card, view, index);
            bot->RemoveCardAt(at);
            bot->SetCardCount();
            if (Commons::PlayerProfile* p = bot->mPlayerProfile.get())
                p->ToggleIndication(false, false, false);
        },
        delay);
}

void AI::OnHandEndUnsuccessfully(CardType firstPlayedCardSuit) {
    engine::Log::Info(engine::Cat("__AIHandData: firstPlayedCardSuit = ",
                                  Commons::CardTypeName(firstPlayedCardSuit)));
    NoteTriedSuit(_triedSuitTypes, firstPlayedCardSuit);
    engine::Log::Info(engine::Cat("__AIHandData: _triedSuitTypes len = ", _triedSuitTypes.size()));
}

// Until this runs, suits noted in earlier hands keep influencing the bot's choice.
void AI::ClearTriedSuitData() {
    engine::Log::Info("__AIHandData: ");
    _triedSuitTypes.clear();
}

}  // namespace Bhabhi
