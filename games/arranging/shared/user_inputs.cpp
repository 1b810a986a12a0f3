/*
 * Flies the human's dealt cards into the row, turns them up and then answers the arranging
 * buttons. MoveCardsToPosition sets a timer for FlipPlayerCards, whose last timer makes the hand
 * draggable and shows the buttons. From then on the click handlers read and rewrite the hand held
 * by PlayerCards, until the play button closes arranging and calls startPlay. The player's
 * isDragable flag is the gate between these phases: while it is false the click handlers return
 * without acting.
 */
#include "games/arranging/shared/user_inputs.h"

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/tweens.h"
#include "games/arranging/shared/player_cards.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Arranging {

using engine::RectTransform;
using engine::Vec2;

namespace {

// The clip is named by a pointer to member, so it is looked up only when it is played; without a
// manager or holder nothing sounds.
void PlayClip(Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->*clip);
}

}  // namespace

// Lays out the slots and staggers the flights by 0.05 s. With 13 cards the last one starts at
// about 0.95 s and lands at about 1.30 s, while the flips begin at about 1.00 s; the last card's
// own flip comes 12 waits later, after it has landed.
void CardStartAnim::MoveCardsToPosition(PlayerCards& player) {
    Vec2 p = player.firstCardPosition;
    float d = 0.35f;
    const int n = player.CardCount();
    player.cardPosition.clear();
    for (int i = 0; i < n; ++i) {
        RectTransform* card = player.ViewAt(i);
        if (card) {
            if (Commons::CardsAnimation* a = Commons::CardsAnimation::instance.get()) {
                a->MoveCardTo(*card, p, {0, 0}, 0.35f)->SetDelay(d)->OnStart([] {
                    PlayClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
                });
            } else {
                card->anchoredPosition = p;
            }
            engine::tw::Scale(*card, player.cardScale, 0.35f);
        }
        // Recorded even when the view is missing, so that slot i stays the place of card i.
        player.cardPosition.push_back({p.x, p.y, 0});
        // A wide gap follows every third card, except before the very last card, which joins the
        // group in front of it. With 13 cards the wide gaps come after cards 3, 6 and 9, giving
        // groups of 3, 3, 3 and 4.
        p.x += ((i + 1) % 3 != 0 || i == n - 2) ? player.differenceBetweenTwoCards
                                                : player.differenceBetweenTwoCardSets;
        d += 0.05f;
    }
    engine::Handle<PlayerCards> h(&player);
    Invoke(
        [this, h] {
            if (PlayerCards* pc = h.get()) FlipPlayerCards(*pc);
        },
        d);
}

// Card i turns after i waits and arranging opens after n waits. With 13 cards and a wait of 0.07 s
// the last flip starts at 0.84 s and the buttons appear at 0.91 s.
void CardStartAnim::FlipPlayerCards(PlayerCards& player) {
    const int n = player.CardCount();
    engine::Handle<PlayerCards> h(&player);
    for (int i = 0; i < n; ++i) {
        engine::Handle<RectTransform> card(player.ViewAt(i));
        Invoke(
            [card] {
                RectTransform* c = card.get();
                if (!c) return;
                if (c->gameObject().childCount() > 0) c->gameObject().GetChild(0)->SetActive(true);
                if (Commons::CardsAnimation* a = Commons::CardsAnimation::instance.get()) {
                    a->FlipCard(c->gameObject(), 0.15f);
                }
            },
            static_cast<float>(i) * cardFlipWaitTime);
    }
    Invoke(
        [h] {
            PlayerCards* pc = h.get();
            if (!pc) return;
            pc->isDragable = true;
            pc->MakeDraggableCards();
            pc->ShowCombo();
            pc->VisiableCombo();
            // The buttons are reset before autoplay hears of the turn: ShowAllButton clears
            // _isPlayerReady, and while that is still set from the last deal a press of play is
            // ignored.
            if (UserInputs* u = UserInputs::instance.get()) u->ShowAllButton();
            // Arranging is open: the human's turn, which autoplay answers on a later frame.
            if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) {
                seat->OnHumanTurn();
            }
        },
        static_cast<float>(n) * cardFlipWaitTime);
}

void UserInputs::Awake() {
    if (!instance) instance = this;
    ToggleGroupButton(false);
}

void UserInputs::OnDestroy() {
    if (instance.get() == this) instance = {};
}

namespace {

// The cover is the dark overlay of a disabled button, so it is shown exactly when the button is
// off.
void SetOn(engine::SceneObject* cover, bool on) {
    if (cover) cover->SetActive(!on);
}

}  // namespace

void UserInputs::ToggleSortButton(bool isAvailable) {
    isSortButtonOn = isAvailable;
    SetOn(sortButtonDarkOverlayGo.get(), isAvailable);
}

void UserInputs::ToggleGroupButton(bool isAvailable) {
    const bool wasOn = isGroupButtonOn;
    isGroupButtonOn = isAvailable;
    SetOn(groupButtonDarkOverlayGo.get(), isAvailable);
    engine::Button* b = groupButton.get();
    // The button pulses only on the change from off to on, so repeated calls with true do not
    // restart it. It grows for 0.3 s, and the second tween, delayed by the same 0.3 s, shrinks it
    // back.
    if (game == Game::Hazari && isAvailable && !wasOn && b) {
        RectTransform& t = b->transform();
        engine::tw::Scale(t, 1.075f, 0.3f);
        engine::tw::Scale(t, 1.0f, 0.3f)->SetDelay(0.3f);
    }
}

void UserInputs::ToggleUndoButton(bool isAvailable) {
    isUndoButtonOn = isAvailable;
    SetOn(undoButtonDarkOverlayGo.get(), isAvailable);
}

// Puts the controls into their state for a fresh deal: sort on, group and undo off, and the play
// button ready to be pressed once.
void UserInputs::ShowAllButton() {
    if (engine::SceneObject* o = buttonsHolder.get()) o->SetActive(true);
    ToggleSortButton(true);
    if (engine::SceneObject* o = playButtonHolder.get()) o->SetActive(true);
    ToggleGroupButton(false);
    ToggleUndoButton(false);
    _isPlayerReady = false;
    // A shine that already runs is left alone, so a second call does not stack another loop. Each
    // round waits 1.5 + 2.5 = 4 s, sweeps for 1.5 s and jumps back to its start.
    if (RectTransform* shine = playButtonShineTrans.get(); shine && !_playButtonShineSeq) {
        shine->anchoredPosition = initPlayButtonShinePos;
        engine::Handle<RectTransform> h(shine);
        const Vec2 back = initPlayButtonShinePos;
        _playButtonShineSeq = engine::tw::Seq();
        _playButtonShineSeq
            ->Append(engine::tw::AnchorPos(*shine, targetPlayButtonPos, shineMoveDur)
                         ->SetDelay(shineMoveDur + 2.5f)
                         ->SetEase(engine::Ease::Flash))
            ->AppendCallback([h, back] {
                if (RectTransform* t = h.get()) t->anchoredPosition = back;
            })
            ->SetLoops(-1);
        _playButtonShineSeq->SetLink(*this);
    }
}

void UserInputs::HideAllButtons() {
    if (engine::SceneObject* o = buttonsHolder.get()) o->SetActive(false);
    if (engine::SceneObject* o = playButtonHolder.get()) o->SetActive(false);
    // Nothing hidden keeps the table drawing: the shine stops with the button and starts anew
    // at the next show.
    if (_playButtonShineSeq) {
        _playButtonShineSeq->Kill();
        // Emptied as well as killed, because ShowAllButton builds a new shine only when this
        // pointer is null.
        _playButtonShineSeq.reset();
    }
}

void UserInputs::PlayClick() {
    PlayClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
}

void UserInputs::OnSortButtonClicked() {
    PlayerCards* p = player.get();
    if (!p || !p->isDragable || !isSortButtonOn) return;
    PlayClick();
    // Both records are made before the hand changes, since undo needs the order from before the
    // sort.
    p->SavingRecentDistributedCards();
    p->SavingSortClickedInQueue();
    Hand cards = p->allCards();
    // isValueSort tells which sort the next press makes, and the label names that same sort. After
    // a value sort the flag is false and the label reads COLOR SORT.
    if (isValueSort) {
        SortByValue(cards);
        isValueSort = false;
        if (sortButtonText) sortButtonText->text = "COLOR SORT";
    } else {
        SortBySuit(cards);
        isValueSort = true;
        if (sortButtonText) sortButtonText->text = "VALUE SORT";
    }
    p->SetAllCards(cards);
    p->UpdateCardPosition(0.35f);
}

void UserInputs::OnGroupButtonClicked() {
    PlayerCards* p = player.get();
    if (!p || !p->isDragable) return;
    // Only Hazari refuses the press here when the button is off; in the other case the press goes
    // on to the player's hand. Undo works the same way.
    if (game == Game::Hazari && !isGroupButtonOn) return;
    PlayClick();
    p->OnGroupButtonClicked();
}

void UserInputs::OnUndoButtonClick() {
    PlayerCards* p = player.get();
    if (!p || !p->isDragable) return;
    if (game == Game::Hazari && !isUndoButtonOn) return;
    PlayClick();
    p->OnUndoButtonClicked([this] { ReverseSortButtonTask(); });
}

// Takes back what the sort did to the button as well as to the cards. After a value sort the flag
// is false; undoing makes it true again, so the next press repeats the value sort.
void UserInputs::ReverseSortButtonTask() {
    isValueSort = !isValueSort;
    if (sortButtonText) sortButtonText->text = isValueSort ? "VALUE SORT" : "COLOR SORT";
    if (PlayerCards* p = player.get()) p->ReverseSort();
}

void UserInputs::OnReadyButtonClicked() {
    PlayerCards* p = player.get();
    if (!p || _isPlayerReady || !p->isDragable || p->isDraging()) return;
    if (p->RepairHand()) {
        // A hand that is not the dealt cards is never played: it is put back for another look.
        p->UpdateCardPosition(0.35f);
        return;
    }
    _isPlayerReady = true;
    // Closes the gate before anything else changes, so sort, group and undo no longer touch the
    // hand being finished.
    p->isDragable = false;
    p->HideCombo();
    PlayClick();
    HideAllButtons();
    Hand cards = p->allCards();
    FinishHumanHand(game, cards);
    p->SetAllCards(cards);
    p->UpdateCardPosition(0.35f);
    // Comes last, because the hand must already be written back in its finished order when the
    // deal's hands start.
    if (startPlay) startPlay();
}

}  // namespace Arranging
