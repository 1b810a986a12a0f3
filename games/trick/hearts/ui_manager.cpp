/*
 * Runs the Hearts table's visual side: it fills and fades the pass panel, slides a panel in over a
 * dark overlay, and animates played cards and finished tricks. The pass button leads either to the
 * game manager's continue step or to the human seat's finished selection, guarded by two flags
 * that ShowTradeCardsPanel resets. A finished trick enters through DeclareWinnerAnimation, which
 * starts the point icons, waits the time SetCardTypeIcons returns, gathers the cards and finally
 * runs the caller's callback. Work that outlives a call reaches its objects through handles and
 * checks them again on arrival, because a tween or delayed call may finish after its target is
 * gone. Start must run before the first queen of spades is taken, since it builds the icons of her
 * burst.
 */
#include "games/trick/hearts/ui_manager.h"

#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/table_sounds.h"
#include "shell/overlay/emoji_manager.h"

namespace Hearts {
namespace {

using Commons::Utilities::EmojiManager;

void ShowChild(engine::SceneObject& o, int index, bool isActive) {
    if (engine::SceneObject* child = o.GetChild(index)) child->SetActive(isActive);
}

void SetActive(const engine::Handle<engine::RectTransform>& t, bool isActive) {
    if (engine::RectTransform* r = t.get()) r->gameObject().SetActive(isActive);
}

void SetActive(const engine::Handle<engine::SceneObject>& o, bool isActive) {
    if (engine::SceneObject* go = o.get()) go->SetActive(isActive);
}

void SetText(const engine::Handle<engine::Text>& t, const std::string& text) {
    if (engine::Text* label = t.get()) label->text = text;
}

engine::Vec3 Uniform(float s) {
    return {s, s, s};
}

}  // namespace

// Gives null both for an index outside the list and for a handle whose object is gone, so callers
// need one check. Per-seat lists may therefore be shorter than the number of seats.
engine::RectTransform* UIManager::At(const std::vector<engine::Handle<engine::RectTransform>>& list,
                                     int i) const {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

// Points the scene handles at a cloned table's own objects. A handle field added to the class
// needs a line here too, or the clone would go on driving the source table's object. The burst
// icons are not listed, as Start creates them.
void UIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsAnimation);
    map.Remap(tradingCardIHolderTrans);
    map.Remap(playerITransforms);
    map.Remap(playerIPlayedCardPositionTransforms);
    map.Remap(fakeCardIPointTypeTransforms);
    map.Remap(cardIPointTypeTransforms);
    map.Remap(cardIPointTypeTexts);
    map.Remap(cardIPointTypeImages);
    map.Remap(cardTypeIconsParentTrans);
    map.Remap(spadeIconPrTrans);
    map.Remap(spadeIconParentTrans);
    map.Remap(tradeCardsPanelTrans);
    map.Remap(noPassHolderTrans);
    map.Remap(tradeCardsHolderTrans);
    map.Remap(mNoPassingThisRoundShadeGo);
    map.Remap(mPassCardsShadeGo);
    map.Remap(passToWhoText);
    map.Remap(roundCountText);
    map.Remap(passCardsText);
    map.Remap(passButton);
    map.Remap(panelDarkOverlayImage);
}

// Builds the burst icons once and keeps them hidden for reuse by each queen of spades. spadeCount
// is read only here, so changing it later does not alter the number of icons.
void UIManager::Start() {
    engine::RectTransform* templ = spadeIconPrTrans.get();
    engine::RectTransform* parent = spadeIconParentTrans.get();
    if (!templ || !parent) return;
    for (int k = 0; k < spadeCount; ++k) {
        engine::SceneObject* icon =
            engine::SceneObject::Clone(templ->gameObject(), &parent->gameObject(), false);
        icon->name = engine::Cat("Spade ", k);
        icon->transform().anchoredPosition = {0, 0};
        icon->SetActive(false);
        _spadeIconTransforms.emplace_back(&icon->transform());
    }
}

// ---- the pass panel ----

void UIManager::ShowTradeCardsPanel(int tradeRoundCount, int roundCount) {
    // DirectionOf picks between the two views from tradeRoundCount, while roundCount only feeds
    // the label.
    SetText(roundCountText, engine::Cat("Round - ", roundCount));
    const bool noPass = DirectionOf(tradeRoundCount) == PassDirection::None;
    SetActive(mNoPassingThisRoundShadeGo, noPass);
    SetActive(mPassCardsShadeGo, !noPass);
    SetActive(noPassHolderTrans, noPass);
    SetActive(tradeCardsHolderTrans, !noPass);
    SetText(passCardsText, noPass ? "Continue" : "Pass Cards");
    if (!noPass) SetText(passToWhoText, PassLabel(tradeRoundCount));
    _passActed = false;
    _isTradePanelShown = true;
    // Starts the button disabled in a passing round, as 0 chosen cards is below kPassCardCount.
    // This goes by gameManager->isPassingCards, so the game manager must set that flag before
    // showing the panel.
    OnTradeSelectionChanged(0);
    // With no pass there is nothing to select, so the button is enabled directly;
    // OnTradeSelectionChanged leaves it alone in such a round.
    if (engine::Button* b = passButton.get(); b && noPass) b->interactable = true;
    if (engine::CanvasGroup* panel = tradeCardsPanelTrans.get()) ShowPanel(*panel, 0.45f);
}

// Scans the slots in list order and takes the first whose mark is missing or switched off: with
// marks on slots 0 and 2, slot 1 is returned. Null means every slot is taken or gone. The mark's
// own flag is read, so the answer does not depend on whether the panel around it is visible.
engine::RectTransform* UIManager::GetEmptyTradeCardSlot() const {
    for (const auto& slot : tradingCardIHolderTrans) {
        engine::RectTransform* s = slot.get();
        if (!s) continue;
        const engine::SceneObject* mark = s->gameObject().GetChild(0);
        if (!mark || !mark->activeSelf()) return s;
    }
    return nullptr;
}

void UIManager::OnTradeSelectionChanged(int selectedCount) {
    engine::Button* b = passButton.get();
    if (!b || !gameManager || !gameManager->isPassingCards) return;
    // Works in both directions: dropping back below kPassCardCount disables the button again.
    b->interactable = selectedCount >= kPassCardCount;
}

void UIManager::OnPassButtonClick() {
    // Ignores a second click during the fade-out, when the button is still on screen.
    if (_passActed || !_isTradePanelShown || !gameManager) return;
    // Outside a passing round the same button means Continue, and no selection is required.
    if (!gameManager->isPassingCards) {
        _passActed = true;
        _isTradePanelShown = false;
        if (engine::CanvasGroup* panel = tradeCardsPanelTrans.get()) HidePanel(*panel, 0.45f);
        gameManager->OnTradeContinue();
        return;
    }
    // Returns before _passActed is set, so a click with too few cards does not use up the panel's
    // one action.
    if (!clientScript || clientScript->cardTradeCount < kPassCardCount) return;
    // The flags change before the seat is told, so code it calls already sees the panel as closed
    // and cannot trigger the pass twice.
    _passActed = true;
    _isTradePanelShown = false;
    if (engine::CanvasGroup* panel = tradeCardsPanelTrans.get()) HidePanel(*panel, 0.45f);
    clientScript->OnTradingCardsSelectComplete();
}

// ---- panels ----

void UIManager::ShowPanel(engine::CanvasGroup& panelCanvasGroup, float fadeDur) {
    // Stops a hide still in progress; otherwise its completion could switch off the panel being
    // shown here.
    engine::tw::Kill(&panelCanvasGroup);
    panelCanvasGroup.alpha = 0;
    panelCanvasGroup.gameObject().SetActive(true);
    engine::tw::Fade(panelCanvasGroup, 1, fadeDur);
}

void UIManager::HidePanel(engine::CanvasGroup& panelCanvasGroup, float fadeDur) {
    engine::tw::Kill(&panelCanvasGroup);
    engine::Handle<engine::CanvasGroup> handle(&panelCanvasGroup);
    // The object is switched off only after the fade, so that the fade can be seen.
    engine::tw::Fade(panelCanvasGroup, 0, fadeDur)->OnComplete([handle] {
        if (engine::CanvasGroup* g = handle.get()) g->gameObject().SetActive(false);
    });
}

void UIManager::ShowPanel(engine::RectTransform& panelTrans, float normalYPos) {
    const engine::Vec2 rest{0, panelNormalYPos};
    const engine::Vec2 d = panelTrans.anchoredPosition - rest;
    // Compares the squared distance, so 1e-10 means within 0.00001 units of rest. A panel already
    // there and visible is left alone, which keeps the overlay from fading in again.
    const bool atRest = d.x * d.x + d.y * d.y < 1e-10f;
    if (atRest && panelTrans.gameObject().activeInHierarchy()) return;
    if (!atRest) {
        // Any other position restarts the slide from off screen: a panel caught at -900 while
        // leaving jumps to -2200 and comes in from there.
        panelTrans.anchoredPosition = {0, panelOffscreenYPos};
        panelTrans.gameObject().SetActive(true);
    }
    engine::tw::Kill(&panelTrans);
    engine::tw::AnchorPos(panelTrans, {0, normalYPos}, 0.45f);
    TogglePanelDarkOverlay(true);
}

// Only moves the panel away and leaves its object active. The next ShowPanel recognises it as
// hidden by its position.
void UIManager::HidePanel(engine::RectTransform& panelTrans, float moveDur) {
    engine::tw::Kill(&panelTrans);
    engine::tw::AnchorPos(panelTrans, {0, panelOffscreenYPos}, moveDur);
    TogglePanelDarkOverlay(false);
}

void UIManager::TogglePanelDarkOverlay(bool isActive) {
    engine::Image* overlay = panelDarkOverlayImage.get();
    if (!overlay) return;
    // Showing and hiding fade the same image, so the earlier fade must go first; a pending hide
    // would switch the overlay off after it was shown.
    engine::tw::Kill(overlay);
    if (isActive) {
        overlay->color.a = 0;
        overlay->gameObject().SetActive(true);
        engine::tw::Fade(*overlay, 0.65f, 0.45f);
        return;
    }
    engine::Handle<engine::Image> handle(overlay);
    engine::tw::Fade(*overlay, 0, 0.45f)->OnComplete([handle] {
        if (engine::Image* o = handle.get()) o->gameObject().SetActive(false);
    });
}

// ---- the trick ----

void UIManager::MovePlayedCard(engine::RectTransform& cardTrans, int playerIndex) {
    constexpr float d = Commons::CommonGameData::CardMoveDur;
    engine::SceneObject& card = cardTrans.gameObject();
    const Commons::CardBuilder* b = Commons::CardBuilder::instance.get();
    engine::tw::Kill(&cardTrans);
    if (engine::RectTransform* place = At(playerIPlayedCardPositionTransforms, playerIndex)) {
        // The card joins the parent of its place before the tweens start, and the later
        // SetAsLastSibling puts it last among the cards there.
        if (engine::SceneObject* board = place->gameObject().parent()) card.SetParent(board, true);
        engine::tw::Move(cardTrans, place->position(), d);
        engine::tw::LocalRotate(cardTrans, place->localEulerAngles, d);
    }
    card.SetAsLastSibling();
    Commons::CardsAnimation* anim = cardsAnimation.get();
    if (anim) anim->ColorCard(card, engine::Color::White(), d);
    engine::Handle<engine::SceneObject> handle(card);
    // Without a card builder, the shadow children are taken to be 1 for the overall one and 0 for
    // the left one.
    const int overall = b ? b->cardOverallShadowIndex : 1;
    engine::tw::Scale(cardTrans, playedCardScale, 0.8f * d)->OnComplete([handle, overall] {
        if (engine::SceneObject* o = handle.get()) ShowChild(*o, overall, true);
    });
    ShowChild(card, b ? b->cardLeftShadowIndex : 0, false);
    // Seat 0 is the human's, whose cards are already face up; flipping them would turn them the
    // wrong way.
    if (playerIndex != 0 && anim) anim->FlipCard(card, d);
}

// Scans the trick by seat, prepares an icon for each heart, then starts the flights the points
// call for. Empty seats are skipped. heartIndex ends as the last seat that played a heart: hearts
// from seats 1 and 3 leave it at 3.
float UIManager::SetCardTypeIcons(const SeatCards& playedCards, int winnerIndex) {
    int queenIndex = -1, heartIndex = -1;
    engine::RectTransform* iconsParent = cardTypeIconsParentTrans.get();
    for (int i = 0; i < kSeatCount; ++i) {
        const std::optional<HeartsCard>& card = playedCards[static_cast<std::size_t>(i)];
        if (!card) continue;
        if (card->IsQueenOfSpades()) queenIndex = i;
        if (card->cardType() != CardType::Heart) continue;
        heartIndex = i;
        engine::RectTransform* icon = At(cardIPointTypeTransforms, i);
        const engine::RectTransform* place = At(fakeCardIPointTypeTransforms, i);
        if (!icon) continue;
        const auto at = static_cast<std::size_t>(i);
        if (at < cardIPointTypeImages.size()) {
            if (engine::Image* image = cardIPointTypeImages[at].get())
                image->sprite = heartIconSprite;
        }
        if (at < cardIPointTypeTexts.size())
            SetText(cardIPointTypeTexts[at], std::to_string(card->point()));
        if (iconsParent) icon->gameObject().SetParent(&iconsParent->gameObject(), true);
        if (place) icon->SetPosition(place->position());
        engine::tw::Kill(icon);
        // The icon is active but has no size until MoveHeartCardTypes grows it. That method picks
        // icons by their active flag, so this step must come first.
        icon->localScale = Uniform(0);
        icon->gameObject().SetActive(true);
    }
    engine::Log::Info(engine::Cat("__SetCardTypeIcons: winnerIndex = ", winnerIndex));
    engine::Log::Info(engine::Cat("__SetCardTypeIcons: queenIndex = ", queenIndex));
    engine::Log::Info(engine::Cat("__SetCardTypeIcons: heartIndex = ", heartIndex));
    EmojiManager* emojis = EmojiManager::Instance.get();
    // A trick without points shows no emoji and needs no wait.
    if (queenIndex < 0 && heartIndex < 0) return 0;
    if (queenIndex < 0) {
        if (emojis) {
            if (heartIndex != winnerIndex) {
                emojis->ShowEmojiForWinningPlayer(
                    emojis->GetRandomPlayerIndex(kSeatCount, winnerIndex), 40);
            }
            emojis->ShowEmoji(emojis->GetRandomNegativeEmoji(), winnerIndex, 60, false);
        }
        MoveHeartCardTypes(winnerIndex, -1);
        return 1.0f;
    }
    if (gameManager) {
        if (PlayerAndAi* winner = gameManager->Seat(winnerIndex)) winner->ShowSpadeCount();
    }
    MoveSpadeCardTypes(winnerIndex, queenIndex);
    if (emojis) {
        // The seat that gave the queen away laughs; her taker does not.
        emojis->ShowEmojiForWinningPlayer(queenIndex, 80);
        emojis->ShowEmoji(emojis->GetRandomNegativeEmoji(), winnerIndex, 100, false);
    }
    if (heartIndex >= 0) MoveHeartCardTypes(winnerIndex, queenIndex);
    return 1.5f;
}

// Flies the icons that SetCardTypeIcons activated; queenIndex is the seat to skip, or -1 for none.
// Growing, settling and pausing take 0.35 + 0.15 + 0.15 = 0.65 s and the flight 0.35 s, so a heart
// lands after 1 s, the wait returned for hearts alone.
void UIManager::MoveHeartCardTypes(int winnerIndex, int queenIndex) {
    engine::Handle<UIManager> self(this);
    for (int i = 0; i < kSeatCount; ++i) {
        if (i == queenIndex) continue;
        engine::RectTransform* icon = At(cardIPointTypeTransforms, i);
        if (!icon || !icon->gameObject().activeSelf()) continue;
        engine::Handle<engine::RectTransform> handle(icon);
        // Pops in over the card, then flies to the taker's heart counter.
        engine::SequencePtr seq = engine::tw::Seq();
        seq->Append(engine::tw::Scale(*icon, Uniform(1.5f), 0.35f));
        seq->Append(engine::tw::Scale(*icon, Uniform(1.25f), 0.15f));
        seq->AppendInterval(0.15f);
        // The target is looked up when the flight starts, so the icon heads for where the counter
        // is then. The seat is told of the heart only on landing, once per icon.
        seq->AppendCallback([self, handle, winnerIndex] {
            UIManager* ui = self.get();
            engine::RectTransform* ic = handle.get();
            PlayerAndAi* winner =
                ui && ui->gameManager ? ui->gameManager->Seat(winnerIndex) : nullptr;
            engine::RectTransform* target = winner ? winner->heartTrans.get() : nullptr;
            if (!ic || !target) return;
            engine::tw::Scale(*ic, Uniform(1), 0.35f);
            engine::Handle<PlayerAndAi> seat(winner);
            engine::tw::Move(*ic, target->position(), 0.35f)->OnComplete([handle, seat] {
                if (engine::RectTransform* done = handle.get()) done->gameObject().SetActive(false);
                if (PlayerAndAi* s = seat.get()) s->OnHeartReceive();
            });
        });
        // Ties the sequence to this component. The tweens started inside its callback are not part
        // of it, which is why they check their handles.
        seq->SetLink(*this);
    }
}

void UIManager::MoveSpadeCardTypes(int winnerIndex, int queenIndex) {
    if (gameManager) {
        if (PlayerAndAi* winner = gameManager->Seat(winnerIndex)) winner->ShowSpadeCount();
    }
    engine::RectTransform* parent = spadeIconParentTrans.get();
    if (!parent) return;
    // Puts the burst's parent on the queen's place in the middle, so icons at anchored position 0
    // start from her card.
    if (const engine::RectTransform* from = At(playerIPlayedCardPositionTransforms, queenIndex))
        parent->SetPosition(from->position());
    engine::Handle<UIManager> self(this);
    for (std::size_t k = 0; k < _spadeIconTransforms.size(); ++k) {
        engine::RectTransform* icon = _spadeIconTransforms[k].get();
        if (!icon) continue;
        engine::tw::Kill(icon);
        icon->anchoredPosition = {0, 0};
        icon->localScale = Uniform(0);
        icon->gameObject().SetActive(true);
        icon->gameObject().SetAsLastSibling();
        // Each axis lands within 50 units of the centre: a draw of 0.25 gives 25, a draw of 0.9
        // gives -40.
        const engine::Vec2 scatter{50 - 100 * static_cast<float>(_random.NextDouble()),
                                   50 - 100 * static_cast<float>(_random.NextDouble())};
        engine::Handle<engine::RectTransform> handle(icon);
        // Makes the icons leave one after another. The scatter ends at 0.2 + 0.35 = 0.55 s, so
        // icon 4 waits 0.2 s more, leaves at 0.75 s and lands at 1.25 s.
        const float stagger = 0.05f * static_cast<float>(k);
        engine::SequencePtr seq = engine::tw::Seq();
        seq->Append(engine::tw::Scale(*icon, Uniform(1), 0.4f));
        seq->Insert(0.2f, engine::tw::AnchorPos(*icon, scatter, 0.35f));
        seq->AppendInterval(stagger);
        seq->AppendCallback([self, handle, winnerIndex] {
            UIManager* ui = self.get();
            engine::RectTransform* ic = handle.get();
            PlayerAndAi* winner =
                ui && ui->gameManager ? ui->gameManager->Seat(winnerIndex) : nullptr;
            engine::RectTransform* target = winner ? winner->spadeTrans.get() : nullptr;
            if (!ic || !target) return;
            engine::Log::Info(engine::Cat("Target position = ", target->anchoredPosition));
            engine::Handle<PlayerAndAi> seat(winner);
            engine::tw::Move(*ic, target->position(), 0.5f)->OnComplete([handle, seat] {
                if (engine::RectTransform* done = handle.get()) done->gameObject().SetActive(false);
                if (PlayerAndAi* s = seat.get()) s->OnSpadeReceive();
            });
        });
        seq->SetLink(*this);
    }
    parent->gameObject().SetActive(true);
}

// Plays the whole end of a trick. After the icons' wait come 0.4 s for gathering and 1.4 s for the
// winning card, so a trick without points takes about 1.8 s and one with hearts alone 2.8 s.
// callback runs as the last step of that chain, and it needs a winnerIndex within the seats and a
// winning view that still exists.
void UIManager::DeclareWinnerAnimation(const SeatViews& playedCardTransforms,
                                       const SeatCards& currHandPlayedCards, int winnerIndex,
                                       std::function<void()> callback) {
    const float wait = SetCardTypeIcons(currHandPlayedCards, winnerIndex);
    if (winnerIndex < 0 || winnerIndex >= kSeatCount) return;
    engine::Handle<UIManager> self(this);
    // The views and callback are captured by value, so the caller may reuse its own arrays during
    // the wait.
    engine::tw::DelayedCall(wait, [self, playedCardTransforms, winnerIndex, callback] {
        UIManager* ui = self.get();
        engine::RectTransform* winning =
            ui ? playedCardTransforms[static_cast<std::size_t>(winnerIndex)].get() : nullptr;
        // winning is null whenever ui is, so this one check also covers the later uses of ui.
        if (!winning) return;
        winning->gameObject().SetAsLastSibling();
        for (const auto& view : playedCardTransforms) {
            engine::RectTransform* v = view.get();
            if (!v || v == winning) continue;
            engine::Handle<engine::RectTransform> handle(v);
            engine::tw::Move(*v, winning->position(), 0.35f)->OnComplete([handle] {
                if (engine::RectTransform* done = handle.get()) done->gameObject().SetActive(false);
            });
        }
        PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
        engine::Handle<engine::RectTransform> winningHandle(winning);
        // The 0.4 s delay outlasts the 0.35 s gathering, so the other cards are hidden under the
        // winning one before it starts to pulse.
        ui->Invoke(
            [self, winningHandle, winnerIndex, callback] {
                UIManager* u = self.get();
                engine::RectTransform* w = winningHandle.get();
                engine::RectTransform* target =
                    u ? u->At(u->playerITransforms, winnerIndex) : nullptr;
                if (!w) return;
                if (target) {
                    w->gameObject().SetParent(&target->gameObject(), true);
                    w->gameObject().SetAsLastSibling();
                }
                // Remembers the card's scale for the end: a card at 1 swells to 1.4, returns to 1,
                // flies, and shrinks to 0.
                const engine::Vec3 s = w->localScale;
                engine::SequencePtr seq = engine::tw::Seq();
                seq->Append(engine::tw::Scale(*w, {s.x + 0.4f, s.y + 0.4f, s.z + 0.4f}, 0.35f));
                seq->Append(engine::tw::Scale(*w, s, 0.35f));
                seq->AppendCallback([winningHandle] {
                    PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
                });
                // Without a target the card keeps its place and still shrinks away, so the
                // sequence reaches its callback.
                const engine::Vec3 to = target ? target->position() : w->position();
                seq->Append(engine::tw::Move(*w, to, 0.35f));
                seq->Append(engine::tw::Scale(*w, 0.0f, 0.35f));
                seq->AppendCallback([winningHandle, s, callback] {
                    if (engine::RectTransform* done = winningHandle.get()) {
                        done->gameObject().SetActive(false);
                        // The scale is restored once the card is hidden, so that the view is not
                        // left at size 0 when it is shown again.
                        done->localScale = s;
                    }
                    if (callback) callback();
                });
                seq->SetLink(*u);
            },
            0.4f);
    })->SetLink(*this);
}

}  // namespace Hearts
