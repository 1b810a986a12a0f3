/*
 * Ranks the seats at the end of a game and fills one scoreboard row for each. GameOver fades the
 * panel in, orders the seats through RankSeats and hands each row its seat, groups and card views;
 * the row then moves those same views from the table into its own holder instead of making new
 * cards. It also reports to the GameOverManager whether the human came first. GameOver takes
 * effect once, and both exit buttons share one leaving flag.
 */
#include "games/rummy/indian_rummy/scoreboard_manager.h"

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/card_combos_manager.h"
#include "games/rummy/indian_rummy/player_and_ai.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"

namespace IndianRummy {

namespace tw = engine::tw;
using engine::RectTransform;
using ViewMap = std::map<const IndianRummyCard*, RectTransform*>;

std::pair<CardGroups, ViewMap> ScoreboardManager::GetCardDataFromPlayer(const PlayerAndAi& seat) {
    ViewMap map;
    // The keys are plain pointers that own nothing, so the map is good only while the seat still
    // holds its cards.
    for (const CardPair& p : seat.playerCardTransToCardList) map[p.card.get()] = p.View();
    return {seat.FinalGroups(), map};
}

void ScoreboardManager::GameOver(const std::vector<PlayerAndAi*>& seats) {
    if (_isShown) return;
    // Set before any work, so a second call returns at once and cannot move the cards or report
    // the result again.
    _isShown = true;
    if (mScrollRect) mScrollRect->vertical = seats.size() == 4;
    if (engine::CanvasGroup* cg = mScoreboardCg.get()) {
        // Made transparent before it is activated, so the panel does not flash at full strength
        // before the fade.
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
        tw::Fade(*cg, 1, 0.35f);
    }
    engine::Log::Info(engine::Cat("__GameOver: playingPlayers len = ", seats.size()));
    std::vector<int> scores;
    for (const PlayerAndAi* s : seats) scores.push_back(s->mScore);
    // Holds seat indices in rank order: if ranked is {2, 0, 1}, the first row shows seats[2].
    const std::vector<int> ranked = RankSeats(scores);
    for (std::size_t i = 0; i < mScoreboardPlayerManagers.size(); ++i) {
        ScoreboardPlayerManager* row = mScoreboardPlayerManagers[i];
        const bool shown = i < seats.size();
        // Rows beyond the number of seats are switched off, and the loop moves on before ranked[i]
        // would run past its end.
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        const PlayerAndAi& seat = *seats[static_cast<std::size_t>(ranked[i])];
        if (row->mBackgroundImage)
            row->mBackgroundImage->color =
                seat.mPlayerIndex == 0 ? mClientScoreboardBg : mOtherScoreboardBg;
        auto [groups, map] = GetCardDataFromPlayer(seat);
        row->SetPlayer(seat, groups, map, static_cast<int>(i) + 1);
    }
    const bool humanWon =
        !ranked.empty() && seats[static_cast<std::size_t>(ranked.front())]->mPlayerIndex == 0;
    if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get())
        g->OnGameOver(humanWon, true, true, true);
    // The human seat is asked once the board has been on show for a while.
    if (Commons::AutoplaySeat::IsOn()) Commons::AskAutoplayAfter(*this, playAgainDelay);
}

bool ScoreboardManager::IsShown() const {
    return _isShown;
}

void ScoreboardManager::OnPlayAgainButtonClick() {
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::OnLobbyButtonClick() {
    Commons::LeaveTable(_isLeaving, false);
}

void ScoreboardPlayerManager::SetPlayer(const PlayerAndAi& seat, const CardGroups& groups,
                                        const ViewMap& map, int rankNo) {
    if (mPlayerProfile && seat.mPlayerProfile)
        mPlayerProfile->ReplicateProfile(*seat.mPlayerProfile);
    if (mScoreCountText) mScoreCountText->text = std::to_string(seat.mScore);
    if (mRankText) mRankText->text = std::to_string(rankNo);
    RepositionCards(groups, map);
}

void ScoreboardPlayerManager::RepositionCards(const CardGroups& groups, const ViewMap& map) {
    engine::Log::Info("__CardPositionUpdate: ");
    // kinds runs parallel to groups, empty ones included, and is therefore read with k. Labels
    // have their own counter, so an empty group uses none.
    const ComboTypes kinds = GetComboList(groups, engine::Log::Info, true);
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    const float templateWidth = builder && builder->uiCardPr ? builder->uiCardPr->sizeDelta.x : 150;
    const float w = mCardScale.x * templateWidth;
    // x is the centre of the next card. With a width of 93 and gaps of 46 and 18, three cards
    // stand at 46.5, 92.5 and 138.5, their label is centred at 92.5, and the next group starts at
    // 249.5.
    float x = w / 2;
    int drawPos = 0;
    // All labels go off first, so those that no group claims below stay hidden.
    for (CardComboUIManager* label : mComboList) label->gameObject().SetActive(false);
    std::size_t labelIndex = 0;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const CardList& g = groups[k];
        if (g.empty()) continue;
        const float first = x;
        for (std::size_t i = 0; i < g.size(); ++i) {
            auto it = map.find(g[i].get());
            RectTransform* v = it == map.end() ? nullptr : it->second;
            if (v && mCardsHolderTrans) {
                // A tween still running from play would go on moving the view after it has been
                // placed here.
                tw::Kill(v);
                v->gameObject().SetParent(&mCardsHolderTrans->gameObject(), false);
                v->gameObject().SetSiblingIndex(drawPos);
                v->anchoredPosition = {x, 0};
                v->localEulerAngles = {0, 0, 0};
                v->localScale = mCardScale;
                SetCardShadows(*v, true, false);
                if (anim && CardBackShows(*v, builder)) anim->FlipCard(v->gameObject(), 0);
            }
            // A card without a view still takes its place in the order and in the row, so its
            // neighbours do not close up.
            ++drawPos;
            if (i + 1 < g.size()) x += mXGapPerCard;
        }
        const float centre = (first + x) / 2;
        engine::Log::Info(engine::Cat("__CardPositionUpdate: currComboXPos = ", centre));
        // If there are more groups than labels, the surplus groups are laid out without one.
        if (labelIndex < mComboList.size()) {
            CardComboUIManager* label = mComboList[labelIndex++];
            label->gameObject().SetActive(true);
            label->ShowCombo(kinds[k], w, centre, mXGapPerCard, static_cast<int>(g.size()));
        }
        x += w + mXGapPerGroup;
    }
}

}  // namespace IndianRummy
