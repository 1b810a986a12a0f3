/*
 * Plays a bot's turn as two delayed steps over one hand list. TradeCard schedules TakeCard and
 * DiscardCard, which test the hand for 13 and 14 cards, so the second drops out when the first
 * drew nothing. CreateGroups then rebuilds mGroupICards from the whole hand, CardPositionUpdate
 * writes the group indexes into the cards, and EvaluateCards scores the groups and may call the
 * game over.
 */
#include "games/rummy/indian_rummy/ai.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/utilities.h"
#include "shell/overlay/emoji_manager.h"

namespace IndianRummy {

namespace tw = engine::tw;

void Ai::Start() {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(false, true, false);
}

void Ai::SetCards(const CardPairs& cards) {
    PlayerAndAi::SetCards(cards);
    if (mIsShowingCards) {
        CreateGroups();
        return;
    }
    for (const CardPair& p : cards) {
        engine::RectTransform* v = p.View();
        // The base class has been given the card above; without a view or a holder just the
        // animation is left out.
        if (!v || !mCardHolderTrans) continue;
        // Handles, because the callback runs 0.35 s later and either object may be gone by then.
        engine::Handle<engine::RectTransform> view(v);
        engine::Handle<engine::RectTransform> holder = mCardHolderTrans;
        tw::Move(*v, mCardHolderTrans->position(), 0.28f);
        tw::Scale(*v, 0.0f, 0.35f)->OnComplete([view, holder] {
            if (view && holder) view->gameObject().SetParent(&holder->gameObject(), true);
        });
    }
    Invoke(
        [this] {
            // A deal leaves 13 cards and is grouped here; a draw makes 14, and its grouping waits
            // until DiscardCard has brought the hand back to 13.
            if (handCount() == 13) CreateGroups();
        },
        0.35f);
}

void Ai::TradeCard(std::function<void()> onTurnEnd) {
    PlayerAndAi::TradeCard(std::move(onTurnEnd));
    engine::Log::Info("__TradeCard: ");
    mSelectedCards.clear();
    const float t1 = engine::Random::Range(mMinMaxTakingCardDelay.x, mMinMaxTakingCardDelay.y);
    const float t2 =
        engine::Random::Range(mMinMaxDiscardingCardDelay.x, mMinMaxDiscardingCardDelay.y);
    Invoke(&Ai::TakeCard, t1);
    // Counted from now, not from the draw: with t1 = 0.5 and t2 = 0.8 the bot draws at 0.5 s and
    // discards at 1.3 s.
    Invoke(&Ai::DiscardCard, t1 + t2);
}

void Ai::TakeCard() {
    if (!IsPlaying() || !mBoardCardsManager || handCount() != 13) return;
    const CardList hand = GetAllValues(playerCardTransToCardList);
    // Just a look: false leaves the card on the pile until the bot has decided.
    const CardPair open = mBoardCardsManager->GetDiscardedDeckCard(false);
    CardPair taken;
    bool fromStock = false;
    if (open && ShouldTakeOpenCard(hand, open.card, mScore)) {
        taken = mBoardCardsManager->GetDiscardedDeckCard(true);
        _lastAddedCard = taken.card;
    } else {
        taken = mBoardCardsManager->GetHiddenDeckCard();
        fromStock = true;
    }
    // Both piles answer with an empty pair when they have no card; the hand then stays at 13 and
    // DiscardCard returns early.
    if (!taken) return;
    SetCards({taken});
    if (fromStock) {
        Invoke(
            [this] {
                if (Commons::Utilities::EmojiManager* e =
                        Commons::Utilities::EmojiManager::Instance.get())
                    e->ShowEmoji(
                        static_cast<Commons::Utilities::Emoji>(engine::Random::Range(0, 4)),
                        mPlayerIndex, 50, false);
            },
            mNewCardMoveDur);
    }
}

void Ai::DiscardCard() {
    if (!IsPlaying() || !mBoardCardsManager || handCount() != 14) return;
    engine::Log::Info("__SetDiscardingCards: ");
    const CardPtr chosen = ChooseDiscard(
        GetAllValues(playerCardTransToCardList), _lastAddedCard,
        [](int n) { return engine::Random::Range(0, n); }, engine::Log::Info);
    const int at = GetIndexOfCard(playerCardTransToCardList, chosen);
    if (at < 0) return;
    // Copied before RemoveCard changes the list the pair sits in.
    const CardPair pair = playerCardTransToCardList[static_cast<std::size_t>(at)];
    mSelectedCards = {pair};
    RemoveCard(pair.card);
    engine::RectTransform* v = pair.View();
    // SetCards shrank the cards of a hidden hand to nothing; the scale is set back at once so that
    // the card can be seen from the start of its flight.
    if (v) {
        v->localScale =
            mCardsAnimation ? mCardsAnimation->shuffleCardsScale : engine::Vec3{1, 1, 1};
    }
    mBoardCardsManager->AddDiscardedCard(v, pair.card, [this] {
        if (ONTurnEndCallback) ONTurnEndCallback();
    });
    CreateGroups();
}

void Ai::OnGameEnding() {
    std::size_t grouped = 0;
    for (const CardList& g : mGroupICards) grouped += g.size();
    // A bot that has drawn and not yet discarded holds a card its groups do not.
    if (static_cast<int>(grouped) != handCount()) CreateGroups();
}

void Ai::CreateGroups() {
    mGroupICards.clear();
    for (CardList& g : Utilities::AiCardsCheck(GetAllValues(playerCardTransToCardList), true,
                                               engine::Log::Info)) {
        // Empty groups are dropped, so GroupIndex later runs 0, 1, 2 without gaps.
        if (!g.empty()) mGroupICards.push_back(std::move(g));
    }
    CardPositionUpdate();
}

void Ai::CardPositionUpdate() {
    engine::Log::Info("__AICardPositionUpdate: Start");
    engine::Log::Info("__AICardPositionUpdate: ");
    for (std::size_t g = 0; g < mGroupICards.size(); ++g) {
        for (const CardPtr& c : mGroupICards[g]) c->GroupIndex = static_cast<int>(g);
    }
    if (mIsShowingCards && mCardHolderTrans) {
        float x = 0;
        int i = 0;
        for (const CardList& g : mGroupICards) {
            for (const CardPtr& c : g) {
                if (engine::RectTransform* v = ViewOf(c)) {
                    v->gameObject().SetParent(&mCardHolderTrans->gameObject(), true);
                    v->gameObject().SetSiblingIndex(i);
                    tw::AnchorPos(*v, {x, 0}, mCardMoveDur);
                    tw::Scale(*v, mCardScale, mCardMoveDur);
                    // Flipped only while its back shows; a card already face up would be turned
                    // away.
                    if (mCardsAnimation && CardBackShows(*v, mCardsAnimation->cardBuilder.get()))
                        mCardsAnimation->FlipCard(v->gameObject(), mCardMoveDur);
                }
                x += mXGapPerCard;
                ++i;
            }
            x += mXGapPerGroup;
        }
    }
    EvaluateCards();
}

void Ai::EvaluateCards() {
    mScore = ScoreOfGroups(mGroupICards, engine::Log::Info, true);
    engine::Log::Info(engine::Cat("__EvaluateCards: mScore = ", mScore));
    // Zero with 14 cards does not count: the bot has to discard first, and the regrouping after
    // that comes back here.
    if (mScore == 0 && handCount() == 13 && mGameManager)
        mGameManager->CallForGameOver(mPlayerIndex);
}

}  // namespace IndianRummy
