/*
 * Plays the bot's turn as a chain of delayed steps. TradeCard waits, TakeCard draws or passes, and
 * after a second wait DiscardCard gives up a card and ends the turn or the round. The choices
 * themselves come from the bot rules; this class applies them to the hand and the piles.
 * CreateGroups must run after a change of hand, because the groups and the deadwood count are read
 * by the next decision. _isPassing carries a pass back to TradeCard, and LastAddedCard tells the
 * discard step which card came from the open pile.
 */
#include "games/rummy/gin_rummy/ai.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/rules/bot_rules.h"
#include "games/rummy/gin_rummy/table_sounds.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace GinRummy {

namespace U = Utilities;

void Ai::SetCards(const CardPairs& pairs) {
    PlayerAndAi::SetCards(pairs);
    if (!mIsShowingCards) HideNewCards(pairs);
    // Read before CreateGroups, which rebuilds the list, so that a growing number of groups can be
    // noticed.
    const std::size_t before = _groupICards.size();
    CreateGroups();
    if (_groupICards.size() > before) {
        if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get())
            e->ShowEmojiForWinningPlayer(mPlayerIndex, 30);
    }
}

// Sends new cards to the seat while shrinking them to nothing, so the bot's hand is never laid
// out. Starts are staggered by 0.06 s: the tenth card leaves 0.54 s after the first.
void Ai::HideNewCards(const CardPairs& pairs) {
    const engine::Vec2 seat =
        mCardHolderTrans ? mCardHolderTrans->anchoredPosition : engine::Vec2{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        engine::RectTransform* v = pairs[i].view.get();
        if (!v) continue;
        const float delay = 0.06f * static_cast<float>(i);
        // A tween still running on the view would pull against the three started below.
        engine::tw::Kill(v);
        engine::tw::AnchorPos(*v, seat, 0.8f * mCardMoveDur)->SetDelay(delay);
        engine::tw::Scale(*v, {0, 0, 1}, mCardMoveDur)->SetDelay(delay);
        engine::tw::LocalRotate(*v, {0, 0, 0}, mCardMoveDur)->SetDelay(delay);
    }
}

void Ai::TradeCard(std::function<void()> callback) {
    PlayerAndAi::TradeCard(std::move(callback));
    _isPassing = false;
    const float t1 = engine::Random::Range(mMinMaxTakingCardDelay.x, mMinMaxTakingCardDelay.y);
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get())
        e->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, mPlayerIndex, 20, false);
    if (!mGameManager) return;
    mGameManager->RoundLater(*this, t1, [this] {
        // The round may have ended during the wait, so the status is checked again before a card
        // is touched.
        if (mGameManager->GetGameStatus() != GameStatus::PLAYING) return;
        TakeCard();
        // A pass added no card, so the turn ends here without a discard.
        if (_isPassing) {
            LoseTurn(0);
            return;
        }
        const float t2 =
            engine::Random::Range(mMinMaxDiscardingCardDelay.x, mMinMaxDiscardingCardDelay.y);
        mGameManager->RoundLater(*this, t2, [this] { DiscardCard(); });
    });
}

void Ai::TakeCard() {
    if (!mGameManager || mGameManager->GetGameStatus() != GameStatus::PLAYING) return;
    if (!mBoardCardsManager) return;
    // Only a look at the open card; it leaves the pile further down, once the bot has chosen it.
    const CardPair open = mBoardCardsManager->GetDiscardedDeckCard(false);
    const DrawChoice choice =
        ChooseBotDraw(CardsOf(PlayerCardTransToCardList), open.card, mDeadWoodCount, _isFirstTurn,
                      mBoardCardsManager->IsHiddenDeckEmpty());
    // Stays null for a stock draw or a pass, so an open card from an earlier turn cannot influence
    // this turn's discard.
    LastAddedCard = nullptr;
    if (choice == DrawChoice::OpenCard) {
        const CardPair taken = mBoardCardsManager->GetDiscardedDeckCard(true);
        LastAddedCard = taken.card;
        SetCards({taken});
        return;
    }
    if (choice == DrawChoice::Pass) {
        _isPassing = true;
        return;
    }
    SetCards({mBoardCardsManager->GetHiddenDeckCard(true)});
}

void Ai::DiscardCard() {
    if (!mGameManager || mGameManager->GetGameStatus() != GameStatus::PLAYING) return;
    if (!mBoardCardsManager) return;
    // A discard needs exactly one card above the dealt number: with ten dealt, the hand must hold
    // eleven.
    if (static_cast<int>(PlayerCardTransToCardList.size()) !=
        mBoardCardsManager->mCardCountPerPlayer + 1)
        return;
    const BotDiscard choice =
        ChooseBotDiscardOrGin(CardsOf(PlayerCardTransToCardList), LastAddedCard,
                              [](int n) { return engine::Random::Range(0, n); });
    const CardPtr discard = choice.card;
    const bool gin = choice.isGin;
    const int index = GetIndexOfCard(PlayerCardTransToCardList, discard);
    if (index < 0) return;
    // Copied before RemoveCard takes the entry out of the list, because the view is still needed
    // for the flight to the pile.
    const CardPair pair = PlayerCardTransToCardList[static_cast<std::size_t>(index)];
    RemoveCard(discard);
    CreateGroups();
    if (gin) {
        engine::Log::Info(engine::Cat("__DiscardCard: seat ", mPlayerIndex, " goes gin with ",
                                      mDeadWoodCount, " deadwood"));
    }
    // Ties the delayed steps to this round. The token is tested when the card lands and again
    // after the gin animation, so a round restarted meanwhile is not ended by an old call.
    const engine::GenerationToken token = mGameManager->RoundToken();
    mBoardCardsManager->AddDiscardedCard(pair, [this, gin, token] {
        if (!gin || !token.IsCurrent()) return;
        auto roundOver = [this, token] {
            if (token.IsCurrent()) mGameManager->RoundOver(RoundOverType::GIN, mPlayerIndex);
        };
        if (mUiManager) {
            mUiManager->ShowKnockOrGinAnim(true, roundOver);
        } else {
            roundOver();
        }
    });
    // Announced at once, while RoundOver waits for the card to land and the animation to finish.
    if (gin) mGameManager->OnKnockOrGinCall();
    _lastRemoveCard = discard;
    LoseTurn(0);
}

// Clears the first-turn flag after a pass as well as after a discard, so the first-turn choice is
// offered once in a round. A delay of zero ends the turn immediately.
void Ai::LoseTurn(float delay) {
    CreateGroups();
    _isFirstTurn = false;
    _isPassing = false;
    if (delay <= 0 || !mGameManager) {
        EndTurn();
        return;
    }
    mGameManager->RoundLater(*this, delay, [this] { EndTurn(); });
}

void Ai::CreateGroups() {
    const CardGroup hand = CardsOf(PlayerCardTransToCardList);
    _groupICards.clear();
    // Empty groups are dropped so that GroupIndex, the position in the list, has no gaps.
    for (CardGroup& g : U::GetBestSort(hand, true, engine::Log::Info))
        if (!g.empty()) _groupICards.push_back(std::move(g));
    for (std::size_t gi = 0; gi < _groupICards.size(); ++gi)
        for (const CardPtr& c : _groupICards[gi]) c->GroupIndex = static_cast<int>(gi);
    mDeadWoodCount = U::GetDeadwood(_groupICards);
}

std::vector<std::vector<engine::Handle<engine::RectTransform>>> Ai::GetGroupICardTransforms()
    const {
    std::vector<std::vector<engine::Handle<engine::RectTransform>>> out;
    for (const CardGroup& g : _groupICards) {
        std::vector<engine::Handle<engine::RectTransform>> views;
        for (const CardPtr& c : g) views.emplace_back(ViewOf(c));
        out.push_back(std::move(views));
    }
    return out;
}

// False for an empty hand too, as there is no last group to judge.
bool Ai::IsLastGroupValid() const {
    return !_groupICards.empty() &&
           U::GetCardGroupCombo(_groupICards.back()) != ComboType::NOT_CORRECT;
}

void Ai::OnRoundRestart() {
    PlayerAndAi::OnRoundRestart();
    _groupICards.clear();
    LastAddedCard = nullptr;
    _isFirstTurn = true;
    _isPassing = false;
}

}  // namespace GinRummy
