/*
 * Lays out the board's slots and carries each placement from the rules to the screen. Two grids,
 * both indexed [y][x], hold the same cards: _board has the faces that the rules read, _gridCards
 * the card objects that lead to their views, so each write touches both. SetGridEmptyCards must
 * run first, since it fills the lookup from slot to index that validates placements. From there
 * control moves by delayed calls: the pop-up and the centre cards report to the game manager, and
 * a placement goes through its matches to OnMatchAnimationEnd, which credits the seat and passes
 * the turn on.
 */
#include "games/grid/tavlo/grid_manager.h"

#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/player_and_ai.h"
#include "games/grid/tavlo/ui_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace Tavlo {

Face FaceOf(const Commons::Card& card) {
    return {card.cardType(), card.value()};
}

std::string SlotName(SlotIndex s) {
    return engine::Cat("Slot: ", s.y, " ", s.x);
}

void GridManager::SetGridEmptyCards() {
    engine::RectTransform* holder = cardSpacesHolderTrans.get();
    engine::RectTransform* templ = emptyCardSpaceTransPr.get();
    if (!holder || !templ) {
        engine::Log::Error("__SetGridEmptyCards: the board has no holder or slot template");
        return;
    }
    const engine::Vec2 W = holder->sizeDelta, w = templ->sizeDelta;
    // The space left over is shared by the gaps between slots and the two at the edges, hence one
    // more gap than slots. If five slots of 100 lie across a holder 560 wide, 60 is left for six
    // gaps of 10. kRows counts the slots along x and kCols those along y.
    rowGapPerCard = (W.x - w.x * kRows) / (kRows + 1);
    colGapPerCard = (W.y - w.y * kCols) / (kCols + 1);
    for (int y = 0; y < kCols; ++y) {
        for (int x = 0; x < kRows; ++x) {
            engine::SceneObject* slot =
                engine::SceneObject::Clone(templ->gameObject(), &holder->gameObject());
            slot->name = SlotName({x, y});
            slot->SetActive(true);
            engine::RectTransform& rt = slot->transform();
            // Must follow the gap computation above, because GetCardIPosition reads both gaps. The
            // arguments go in as y, then x.
            rt.anchoredPosition = GetCardIPosition(y, x);
            // Slots start at zero scale so that the pop-up wave can grow them.
            rt.localScale = {0, 0, 0};
            cardSlotToImageDictionary[&rt] = slot->GetComponent<engine::Image>();
            gridCardSlotTransforms[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = &rt;
            _gridCards[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = nullptr;
            cardSlotToIndex[&rt] = {x, y};
        }
    }
    ShowGridPopUpAnimation();
}

// Grows the slots in a wave from the lower left. The delay follows the smaller coordinate, so the
// whole bottom row and left column start together; slot (3, 1) starts after 0.2 s and (3, 3) after
// 0.6 s at the default step.
void GridManager::ShowGridPopUpAnimation() {
    for (int y = 0; y < kCols; ++y) {
        for (int x = 0; x < kRows; ++x) {
            engine::RectTransform* rt = SlotAt({x, y});
            if (!rt) continue;
            engine::tw::Scale(*rt, slotScale, emptySlotScaleDur)
                ->SetDelay(nextEmptySlotSpawnDelay * static_cast<float>(std::min(x, y)))
                ->SetEase(engine::Ease::OutBack);
        }
    }
    // The wait allows a full step for each of the kCols rows plus one growth, so it outlasts the
    // last slot, whose delay is at least one step shorter. OnGridShown is therefore called with
    // the slots at full size.
    Invoke(
        [this] {
            engine::Log::Info("__ShowGridPopUpAnimation: Grid animation ended");
            if (gameManager) gameManager->OnGridShown();
        },
        nextEmptySlotSpawnDelay * kCols + emptySlotScaleDur);
}

engine::Vec2 GridManager::GetCardIPosition(int colIndex, int rowIndex) const {
    const engine::RectTransform* holder = cardSpacesHolderTrans.get();
    const engine::RectTransform* templ = emptyCardSpaceTransPr.get();
    if (!holder || !templ) return {0, 0};
    const engine::Vec2 w = templ->sizeDelta;
    // From the holder's lower left corner; the holder's anchor point is its centre.
    const engine::Vec2 origin = holder->sizeDelta * -0.5f;
    // Centre of a slot: one gap and half a slot in from the corner, then a whole slot and gap for
    // each index. With slots of 100 and gaps of 10, index 0 lies 60 from the edge and index 2 lies
    // 280. colIndex moves along y and rowIndex along x.
    return {
        origin.x + rowGapPerCard + w.x / 2 + static_cast<float>(rowIndex) * (w.x + rowGapPerCard),
        origin.y + colGapPerCard + w.y / 2 + static_cast<float>(colIndex) * (w.y + colGapPerCard)};
}

void GridManager::SetCenterCards(const Commons::CardVisualList& cardTransforms,
                                 const Commons::CardList& cards) {
    float d = 0;
    const std::size_t n = std::min(cardTransforms.size(), cards.size());
    for (std::size_t i = 0; i < n; ++i) {
        const SlotIndex s = CenterSlot(static_cast<int>(i));
        engine::RectTransform* view = cardTransforms[i].get();
        engine::RectTransform* slot = SlotAt(s);
        // A skipped entry leaves its slot empty and does not advance the delay d.
        if (!view || !slot || !cards[i]) continue;
        _gridCards[static_cast<std::size_t>(s.y)][static_cast<std::size_t>(s.x)] = cards[i];
        _board.at(s) = FaceOf(*cards[i]);
        // The card becomes a sibling of the slot, so the slot's anchored position can be copied as
        // it is.
        view->gameObject().SetParent(slot->gameObject().parent(), false);
        view->anchoredPosition = slot->anchoredPosition;
        view->localScale = {0, 0, 0};
        view->localEulerAngles = {0, 0, 0};
        view->gameObject().SetActive(true);
        auto grow = engine::tw::Scale(*view, cardScaleInBoard, 0.35f)->SetDelay(d);
        engine::Handle<engine::SceneObject> go(&view->gameObject());
        engine::Handle<Commons::CardsAnimation> anim = cardsAnimation;
        // The flip starts with the card's growth and lasts as long. The handles let it do nothing
        // if the view or the animator has gone by then.
        Invoke(
            [go, anim] {
                if (go && anim) anim->FlipCard(*go, 0.35f);
            },
            d);
        if (i + 1 == n) {
            engine::Handle<GridManager> self(this);
            // The hand-over hangs on the growth of the last card in the list. With three cards the
            // delays are 0, 0.23 and 0.46 s, so the game manager is told after about 0.81 s.
            grow->OnComplete([self] {
                if (self && self->gameManager) self->gameManager->OnCenterCardsSet();
            });
        }
        d += 0.23f;
    }
}

bool GridManager::SetCardToEmptySlot(engine::RectTransform* emptySlotTrans,
                                     engine::RectTransform* cardTrans, const CardPtr& card,
                                     int playerIndex) {
    const SlotIndex s = IndexOf(emptySlotTrans);
    // All checks come before the first write, so a refused card changes neither grid and starts no
    // animation.
    if (!s.valid() || !cardTrans || !card || !_board.empty(s)) {
        engine::Log::Error(engine::Cat("__SetCardToEmptySlot: refused a card for ",
                                       emptySlotTrans ? emptySlotTrans->gameObject().name : "none",
                                       ": not an empty slot of the board"));
        return false;
    }
    _gridCards[static_cast<std::size_t>(s.y)][static_cast<std::size_t>(s.x)] = card;
    _board.at(s) = FaceOf(*card);
    // Matches are sought with the new card already on _board, before its flight begins; the
    // animation only shows a result that is settled here.
    const std::vector<MatchData> matches = DetectMatch(_board, s, engine::Log::Info);
    engine::Log::Info("Neighboring diagonal ");
    if (onPlacement) onPlacement(*this, playerIndex, s, matches);

    engine::RectTransform* holder = cardSpacesHolderTrans.get();
    engine::tw::Kill(cardTrans);
    // Slots are children of the holder too, so once the card is moved under it, the slot's
    // anchored position is the right target for the flight.
    if (holder) cardTrans->gameObject().SetParent(&holder->gameObject(), true);
    cardTrans->gameObject().SetAsLastSibling();
    engine::tw::AnchorPos(*cardTrans, emptySlotTrans->anchoredPosition,
                          playerIndex == 0 ? 0.15f : 0.45f);
    engine::tw::Scale(*cardTrans, cardScaleInBoard, 0.35f);
    engine::tw::LocalRotate(*cardTrans, {0, 0, 0}, 0.35f);
    // Seat 0's card is not flipped here; cards from the other seats turn over while they fly.
    if (playerIndex != 0) {
        if (Commons::CardsAnimation* anim = cardsAnimation.get())
            anim->FlipCard(cardTrans->gameObject(), 0.35f);
    }
    if (playerIndex == 1) {
        if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get())
            e->ShowEmoji(Commons::Utilities::Emoji::LAUGH, 1, 35 * static_cast<int>(matches.size()),
                         false);
    }
    // Half a second outlasts the longest flight, 0.45 s, so the matches are shown with the card in
    // place. They are captured by value because the local list is gone by then.
    Invoke([this, matches] { AnimateMatchDatas(matches); }, 0.5f);
    return true;
}

void GridManager::AnimateMatchDatas(const std::vector<MatchData>& matchDatas) {
    _currMatchScoreCount = 0;
    // Without matches or a UI manager there is nothing to wait for, so the turn ends at once, with
    // the points still counted.
    if (matchDatas.empty() || !uiManager) {
        _currMatchScoreCount = GetTotalPoints(matchDatas);
        OnMatchAnimationEnd();
        return;
    }
    std::vector<engine::Handle<engine::RectTransform>> views;
    for (const MatchData& m : matchDatas) {
        for (const SlotIndex& s : m.slots) {
            const CardPtr& card =
                _gridCards[static_cast<std::size_t>(s.y)][static_cast<std::size_t>(s.x)];
            const auto it =
                card ? cardToCardTransDictionary.find(card.get()) : cardToCardTransDictionary.end();
            // An empty handle stands in for a card without a known view, which keeps the list in
            // step with the matches' slots. A card in two matches appears twice.
            views.push_back(it == cardToCardTransDictionary.end()
                                ? engine::Handle<engine::RectTransform>()
                                : it->second);
        }
    }
    // Stored before the display starts, because OnMatchAnimationEnd takes the points from this
    // field. This branch does not end the turn itself.
    _currMatchScoreCount = GetTotalPoints(matchDatas);
    uiManager->DoMatchSliderAnim(matchDatas, views);
}

void GridManager::OnMatchAnimationEnd() {
    if (!gameManager) return;
    // The seat is credited before GetCurrHandPlayerCard is called, while the current seat is still
    // the one that placed the card. A placement without matches passes through here too, with its
    // total.
    if (PlayerAndAi* seat = gameManager->CurrentSeat())
        seat->OnPlayerWinPoints(_currMatchScoreCount);
    gameManager->GetCurrHandPlayerCard(false);
}

// Only asks the rules for the points: no card object, view or turn is touched.
int GridManager::SetCardToEmptySlotTest(engine::RectTransform* emptySlotTrans,
                                        const Commons::Card& card) {
    return TrialPoints(_board, IndexOf(emptySlotTrans), FaceOf(card), engine::Log::Info);
}

std::vector<SlotIndex> GridManager::GetPlayableSlotIndexes(bool isClient) const {
    return Tavlo::GetPlayableSlotIndexes(_board, isClient);
}

engine::RectTransform* GridManager::SlotAt(SlotIndex s) const {
    if (!s.valid()) return nullptr;
    return gridCardSlotTransforms[static_cast<std::size_t>(s.y)][static_cast<std::size_t>(s.x)]
        .get();
}

// A pointer that is not in the lookup, null included, gives a default index, which callers reject
// through valid().
SlotIndex GridManager::IndexOf(const engine::RectTransform* slot) const {
    const auto it = slot ? cardSlotToIndex.find(slot) : cardSlotToIndex.end();
    return it == cardSlotToIndex.end() ? SlotIndex{} : it->second;
}

bool GridManager::IsEmptySlot(const engine::RectTransform* slot) const {
    const SlotIndex s = IndexOf(slot);
    return s.valid() && _board.empty(s);
}

}  // namespace Tavlo
