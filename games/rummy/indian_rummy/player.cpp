/*
 * Runs the human's hand from the dealing animation to the shrinking of the cards at game over.
 * Dealing, drawing, grouping and discarding lead to RepositionCards, which rebuilds the groups,
 * the order of playerCardTransToCardList and the row on screen together, then has EvaluateCards
 * score the result and perhaps declare. SetCards depends on _isInitDistribution: the first hand is
 * animated and sorted before trading begins, while later cards are treated as drawn. A turn runs
 * from TradeCard through SetCards to DiscardCard, which hands the board the callback that ends it.
 */
#include "games/rummy/indian_rummy/player.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/card_combos_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/input_handler.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/combo_rules.h"
#include "games/rummy/indian_rummy/rules/hand_groups.h"
#include "games/rummy/indian_rummy/rules/utilities.h"
#include "games/rummy/indian_rummy/table_sounds.h"
#include "shell/services/autoplay.h"

namespace IndianRummy {

namespace tw = engine::tw;
using engine::RectTransform;

// Scales the prefab's card size to this seat; without a builder or prefab the header's default
// stays. RepositionCards spaces the row by this width.
void Player::Start() {
    if (Commons::CardBuilder* b = Commons::CardBuilder::instance.get(); b && b->uiCardPr) {
        mCardSizeDelta = {b->uiCardPr->sizeDelta.x * mCardScale.x,
                          b->uiCardPr->sizeDelta.y * mCardScale.y};
    }
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(false, true, false);
}

bool Player::IsSelected(const CardPtr& card) const {
    return Contains(_selectedCardTransToCardList, card);
}

CardPair Player::PairOf(const CardPtr& card) const {
    const int at = GetIndexOfCard(playerCardTransToCardList, card);
    return at < 0 ? CardPair{} : playerCardTransToCardList[static_cast<std::size_t>(at)];
}

void Player::SetCards(const CardPairs& cards) {
    // The base appends the cards first, since RepositionCards ignores a card that is not yet in
    // playerCardTransToCardList.
    PlayerAndAi::SetCards(cards);
    if (_isInitDistribution) {
        InitCardDistributionAnim();
        return;
    }
    for (const CardPair& p : cards) {
        if (mPlayerUIManager) {
            mPlayerUIManager->ToggleGlows(false, false);
            mPlayerUIManager->ToggleDropButton(false, false);
        }
        RemoveCardLessGroups();
        RemoveAllSelectedCards();
        if (mCardCombosManager) mCardCombosManager->ToggleCardComboButtons();
        // Set before AddNewCardToList, because RepositionCards moves this card with
        // mNewCardMoveDur and the others with mCardMoveDur.
        _lastAddedCard = p.card;
        if (RectTransform* v = p.View(); v && mCardHolderTrans) {
            v->gameObject().SetParent(&mCardHolderTrans->gameObject(), true);
            tw::LocalRotate(*v, {0, 0, 0}, mNewCardMoveDur);
            if (mCardsAnimation && CardBackShows(*v, mCardsAnimation->cardBuilder.get()))
                mCardsAnimation->FlipCard(v->gameObject(), mNewCardMoveDur);
            SetCardShadows(*v, true, false);
        }
        AddNewCardToList(p);
    }
    // With 14 cards the draw is done and a discard is due; TradeCard asked autoplay only for the
    // draw.
    if (mIsPlayerTurn && handCount() == 14) AskAutoplay();
}

void Player::InitCardDistributionAnim() {
    const int n = handCount();
    if (n == 0 || !mCardHolderTrans) {
        OnInitCardsDistributionEnd();
        return;
    }
    engine::Handle<Player> self(this);
    for (int i = 0; i < n; ++i) {
        const CardPair& p = playerCardTransToCardList[static_cast<std::size_t>(i)];
        RectTransform* v = p.View();
        const bool last = i == n - 1;
        if (!v) {
            if (last) OnInitCardsDistributionEnd();
            continue;
        }
        v->gameObject().SetParent(&mCardHolderTrans->gameObject(), true);
        const float x =
            (static_cast<float>(i) - (static_cast<float>(n) - 1) * 0.5f) * _distributionCardOffsetX;
        engine::Handle<RectTransform> view(v);
        const float delay = static_cast<float>(i) * 0.06f;
        tw::AnchorPos(*v, {x, 0}, 0.25f)->SetDelay(delay)->OnComplete([self, view, i, last] {
            if (!self || !view) return;
            view->gameObject().SetSiblingIndex(i);
            tw::Scale(*view, self->mCardScale, 0.15f);
            SetCardShadows(*view, true, false);
            PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
            if (!self->mCardsAnimation) {
                if (last) self->OnInitCardsDistributionEnd();
                return;
            }
            engine::SequencePtr flip = self->mCardsAnimation->FlipCard(view->gameObject(), 0.2f);
            if (last && flip) {
                flip->OnComplete([self] {
                    if (self) self->OnInitCardsDistributionEnd();
                });
            } else if (last) {
                self->OnInitCardsDistributionEnd();
            }
        });
        tw::LocalRotate(*v, {0, 0, 0}, 0.3f)->SetDelay(delay);
    }
}

void Player::OnInitCardsDistributionEnd() {
    // Lets the end of the deal take effect once; a repeated call would start the trade sequence
    // again.
    if (!_isInitDistribution) return;
    // A dealt hand that already scores 0 is declared before the first turn.
    _isInitDistribution = false;
    // Sorting follows the clearing of the flag, because EvaluateCards declares nothing while it is
    // set, and precedes the trade sequence, so trading starts from a grouped hand.
    DoInitCardSort();
    if (mGameManager) mGameManager->InitTradeSequence();
}

void Player::DoInitCardSort() {
    CardGroups groups =
        Utilities::AiCardsCheck(GetAllValues(playerCardTransToCardList), false, engine::Log::Info);
    RepositionCards(groups);
}

// Opens the turn in its draw phase. Autoplay is asked last because PlayForHuman checks
// mIsPlayerTurn, mIsTakingCard and the input flag before choosing a draw.
void Player::TradeCard(std::function<void()> onTurnEnd) {
    PlayerAndAi::TradeCard(std::move(onTurnEnd));
    mIsPlayerTurn = true;
    mIsTakingCard = true;
    if (mInputHandler) mInputHandler->_isInputActive = true;
    if (mPlayerUIManager) mPlayerUIManager->OnPlayerTurn();
    if (IsPlaying()) AskAutoplay();
}

void Player::AddNewCardToList(const CardPair& pair) {
    CardGroups groups = groupICardTransToCard;
    // A hand without groups gets an empty one, so that the returned index has a group to name.
    if (groups.empty()) groups.push_back({});
    const int at = HandGroups::PlaceDrawnCard(groups, pair.card);
    groups[static_cast<std::size_t>(at)].push_back(pair.card);
    RepositionCards(groups);
}

// Makes the given groups the hand's layout. Callers may pass groups that still name a discarded
// card or lack a held one; both are put right before anything moves. With the default sizes (width
// 150, card gap 72, group gap 36), groups of 3 and 2 span 294 + 36 + 222 = 552, so the cards stand
// at x = -201, -129, -57 and 129, 201, with their labels at -129 and 165.
void Player::RepositionCards(const CardGroups& allCards) {
    if (mCardCombosManager) mCardCombosManager->AllComboHide();
    // Only cards of the hand, each once: a stale list never loses or doubles a card.
    CardGroups groups;
    CardList placed;
    for (const CardList& g : allCards) {
        CardList kept;
        for (const CardPtr& c : g) {
            if (GetIndexOfCard(playerCardTransToCardList, c) < 0 || Contains(placed, c)) continue;
            kept.push_back(c);
            placed.push_back(c);
        }
        if (!kept.empty()) groups.push_back(std::move(kept));
    }
    CardList missing;
    for (const CardPair& p : playerCardTransToCardList) {
        if (!Contains(placed, p.card)) missing.push_back(p.card);
    }
    if (!missing.empty()) {
        engine::Log::Error(engine::Cat("__RepositionCards: ", missing.size(),
                                       " cards of the hand were in no group; they join the last"));
        groups.push_back(missing);
    }
    groupICardTransToCard = groups;

    const float w = mCardSizeDelta.x;
    // The size is raised to at least 1 before subtracting, because an unsigned 0 - 1 would wrap to
    // a huge count.
    float total = mXGapPerGroup * static_cast<float>(std::max<std::size_t>(groups.size(), 1) - 1);
    for (const CardList& g : groups) total += w + mXGapPerCard * (static_cast<float>(g.size()) - 1);
    float x = -total / 2 + w / 2;
    int drawPos = 0;
    CardPairs ordered;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const CardList& g = groups[k];
        if (mCardCombosManager) mCardCombosManager->AddComboCardCount(static_cast<float>(g.size()));
        const float first = x;
        for (std::size_t i = 0; i < g.size(); ++i) {
            // This lookup needs the old list, so playerCardTransToCardList is replaced only after
            // the loop.
            const CardPair p = PairOf(g[i]);
            ordered.push_back(p);
            g[i]->GroupIndex = static_cast<int>(k);
            if (RectTransform* v = p.View()) {
                // A tween left from an earlier move or selection would compete with the new one
                // for the card's position.
                tw::Kill(v);
                v->gameObject().SetSiblingIndex(drawPos);
                const float dur = g[i] == _lastAddedCard ? mNewCardMoveDur : mCardMoveDur;
                tw::AnchorPos(*v, {x, 0}, dur);
                if (v->localScale.x != mCardScale.x || v->localScale.y != mCardScale.y)
                    tw::Scale(*v, mCardScale, dur);
            }
            ++drawPos;
            // No step follows the group's last card: x stays on its centre, from which the label's
            // midpoint and the next group's start are worked out.
            if (i + 1 < g.size()) x += mXGapPerCard;
        }
        if (mCardCombosManager) mCardCombosManager->AddComboPosX((first + x) / 2);
        x += mXGapPerGroup + w;
    }
    playerCardTransToCardList = ordered;
    _selectedCardTransToCardList.clear();
    EvaluateCards();
    UpdatePlayerButtonsUI();
    if (mInputHandler) mInputHandler->mIsCardMoving = false;
}

void Player::RemoveCardLessGroups() {
    groupICardTransToCard = HandGroups::WithoutEmpty(groupICardTransToCard);
}

void Player::RemoveAllSelectedCards() {
    _selectedCardTransToCardList.clear();
}

// Names each group touched by the selection once, in selection order: cards from groups 2, 0 and 2
// give {2, 0}.
std::vector<int> Player::GetSelectedCardComboIndexes() const {
    std::vector<int> out;
    for (const CardPtr& c : _selectedCardTransToCardList) {
        if (std::find(out.begin(), out.end(), c->GroupIndex) == out.end())
            out.push_back(c->GroupIndex);
    }
    return out;
}

bool Player::MayDeclareNow() const {
    if (!mGameManager) return false;
    // At once, whoever holds the turn: after the human's discard, or after a rearrangement
    // while a bot plays or after the game was called over.
    return mGameManager->_gameStatus == GameStatus::PLAYING ||
           mGameManager->_gameStatus == GameStatus::CALLED_FOR_GAME_OVER;
}

// Scores the groups as they stand and declares at 0. The hand must count 13, so a 14-card hand
// that scores 0 waits for its discard; the regrouping at the end of DiscardCard then comes through
// here again.
void Player::EvaluateCards() {
    const ComboTypes kinds = GetComboList(groupICardTransToCard, engine::Log::Info);
    mScore = GetScore(kinds, groupICardTransToCard);
    if (mPlayerUIManager) mPlayerUIManager->ScoreTextUpdate(mScore);
    if (mCardCombosManager) mCardCombosManager->ShowCombo(kinds);
    if (mScore == 0 && handCount() == 13 && !_isInitDistribution && MayDeclareNow())
        mGameManager->CallForGameOver(mPlayerIndex);
}

void Player::ToggleCardSelection(const CardPtr& card) {
    const CardPair p = PairOf(card);
    if (!p) return;
    RectTransform* v = p.View();
    if (IsSelected(card)) {
        std::erase(_selectedCardTransToCardList, card);
        if (v) tw::AnchorPosY(*v, mUnselectedCardYPos, 0.1f);
    } else {
        _selectedCardTransToCardList.push_back(card);
        if (v) tw::AnchorPosY(*v, mSelectedCardYPos, 0.1f);
    }
    UpdatePlayerButtonsUI();
    if (mCardCombosManager) mCardCombosManager->ToggleCardComboButtons();
}

// Offers Discard for one selected card on the player's own turn with 14 cards, and Group for two
// or more, whoever's turn it is. With the default limit of 6, five groups still allow another and
// six do not, even if the new group would use up an old one.
void Player::UpdatePlayerButtonsUI() {
    if (!mPlayerUIManager) return;
    const std::size_t n = _selectedCardTransToCardList.size();
    const bool playing = IsPlaying();
    if (n == 1 && mIsPlayerTurn && handCount() == 14 && playing) {
        mPlayerUIManager->ToggleDiscardButton(true, false);
        mPlayerUIManager->ToggleGroupButton(false, false);
    } else if (n >= 2 && static_cast<int>(groupICardTransToCard.size()) + 1 <= mMaxGroupCount) {
        mPlayerUIManager->ToggleDiscardButton(false, false);
        mPlayerUIManager->ToggleGroupButton(true, false);
        mPlayerUIManager->ToggleShowButton(false, false);
    } else {
        mPlayerUIManager->ToggleDiscardButton(false, false);
        mPlayerUIManager->ToggleGroupButton(false, false);
        mPlayerUIManager->ToggleShowButton(false, false);
    }
}

void Player::Regroup(const CardGroups& groups) {
    RepositionCards(groups);
    _selectedCardTransToCardList.clear();
    if (mCardCombosManager) mCardCombosManager->ToggleCardComboButtons();
}

void Player::CreateGroup() {
    const std::size_t n = _selectedCardTransToCardList.size();
    // One selected card forms no group; it would only leave the hand.
    if (n < 2) return;
    if (static_cast<int>(groupICardTransToCard.size()) >= mMaxGroupCount) return;
    Regroup(HandGroups::CreateGroup(groupICardTransToCard, _selectedCardTransToCardList));
}

void Player::SetSelectedCardsIntoCardGroup(int comboIndex) {
    const CardList selected = _selectedCardTransToCardList;
    if (selected.empty()) return;
    const CardGroups groups = HandGroups::AddToGroup(groupICardTransToCard, selected, comboIndex);
    _selectedCardTransToCardList.clear();
    if (mCardCombosManager) mCardCombosManager->ToggleCardComboButtons();
    UpdatePlayerButtonsUI();
    RepositionCards(groups);
}

// Both uses need 14 cards, but only a real discard needs the player's turn and a running game. A
// revert keeps the turn and returns it to the draw phase.
void Player::DiscardCard(const CardPair& cardTransToCard, bool isReverting) {
    if (handCount() != 14) return;
    if (!cardTransToCard && _selectedCardTransToCardList.empty()) return;
    // This is a copy because RevertCardTake passes the input handler's LastAddedCard by reference,
    // and that is reset below while the target is still needed.
    const CardPair target =
        cardTransToCard ? cardTransToCard : PairOf(_selectedCardTransToCardList.front());
    if (!target || GetIndexOfCard(playerCardTransToCardList, target.card) < 0) return;
    if (!isReverting && (!mIsPlayerTurn || !IsPlaying())) return;
    if (!mBoardCardsManager) return;
    RectTransform* v = target.View();
    if (!isReverting) {
        engine::Handle<Player> self(this);
        mBoardCardsManager->AddDiscardedCard(v, target.card, [self] {
            if (self && self->ONTurnEndCallback) self->ONTurnEndCallback();
        });
        if (mPlayerUIManager) {
            mPlayerUIManager->HideAllButtons(false);
            mPlayerUIManager->ToggleGlows(false, false);
        }
        if (mClientTurnIndicationManager)
            mClientTurnIndicationManager->ToggleIndication(false, false);
        mIsPlayerTurn = false;
    } else {
        InputHandler* input = mInputHandler;
        if (input) input->_isInputActive = false;
        engine::Handle<InputHandler> in(input);
        auto landed = [in] {
            if (in) in->_isInputActive = true;
        };
        if (input && input->mLastAddedCardHolder == CardHolder::HIDDEN_DECK) {
            mBoardCardsManager->AddHiddenCard(input->mLastAddedCardPos, v, target.card, landed);
        } else {
            mBoardCardsManager->AddDiscardedCard(v, target.card, landed);
        }
        if (input) input->LastAddedCard = {};
        if (mPlayerUIManager) {
            mPlayerUIManager->ToggleGlows(true, true);
            mPlayerUIManager->ToggleRevertButton(false, false);
        }
        if (mClientTurnIndicationManager)
            mClientTurnIndicationManager->ToggleIndication(false, false);
        mIsTakingCard = true;
    }
    RemoveCard(target.card);
    if (_lastAddedCard == target.card) _lastAddedCard = nullptr;
    // The stored groups still name the card here. RemoveCard has to run first, since
    // RepositionCards leaves out only cards that are no longer in the hand.
    Regroup(HandGroups::CreateGroup(groupICardTransToCard, {target.card}));
}

// Works only while the input handler remembers a drawn card; DiscardCard resets that memory, so a
// second undo does nothing.
void Player::RevertCardTake() {
    if (!mInputHandler || !mInputHandler->LastAddedCard) return;
    for (const CardPtr& c : _selectedCardTransToCardList) {
        if (RectTransform* v = ViewOf(c)) tw::AnchorPosY(*v, mUnselectedCardYPos, 0.1f);
    }
    _selectedCardTransToCardList.clear();
    DiscardCard(mInputHandler->LastAddedCard, true);
}

// The cards start shrinking 0.15 s before winnerShowDur ends and take 0.1 s: a duration of 2 gives
// 1.85 to 1.95. Durations below 0.15 are clamped to no wait.
void Player::OnGameOver(float winnerShowDur) {
    if (mScoreCountHolder) tw::Scale(*mScoreCountHolder, 0.0f, 0.15f);
    if (mClientTurnIndicationManager) mClientTurnIndicationManager->ToggleIndication(false, false);
    // Just before the scoreboard takes the cards into its rows.
    Invoke(
        [this] {
            for (const CardPair& p : playerCardTransToCardList) {
                if (RectTransform* v = p.View()) tw::Scale(*v, 0.0f, 0.1f);
            }
            if (mCardCombosManager) mCardCombosManager->AllComboHide();
        },
        std::max(winnerShowDur - 0.15f, 0.0f));
}

// The flag drops a request made while OnHumanTurn is still running, for example when a draw
// carried out at once makes SetCards ask again.
void Player::AskAutoplay() {
    if (_isAskingAutoplay) return;
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) {
        _isAskingAutoplay = true;
        seat->OnHumanTurn();
        _isAskingAutoplay = false;
    }
}

}  // namespace IndianRummy
