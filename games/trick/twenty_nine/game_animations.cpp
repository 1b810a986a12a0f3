/*
 * Plays the table's visual effects: played cards, the trick winner, the trump card and the timed
 * panels. The game managers call in, and methods that take a callback report back when their
 * effect is over. The trump methods share _trumpCardFrontTrans, the face now in use, and
 * _trumpCardFlipSequence, the turn now running, so a new turn must stop or respect the old one.
 * Later steps run through After or tween callbacks, and many hold handles because a card may be
 * gone by then. Scene references are mostly optional, and a missing one drops its part of the
 * effect.
 */
#include "games/trick/twenty_nine/game_animations.h"

#include <string>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/marriage_icon_manager.h"
#include "games/trick/twenty_nine/table_flow.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/vibration.h"

namespace TwentyNine {
namespace {

using engine::Ease;
namespace tw = engine::tw;

void Play(const Commons::AudioClip& clip) {
    if (auto* audio = Commons::AudioManager::Instance.get()) audio->PlayAudioClip(clip);
}

// Gives null for an index outside the children, so a card prefab without a given layer is
// tolerated.
engine::SceneObject* ChildAt(engine::SceneObject& o, int index) {
    return index >= 0 && index < o.childCount() ? o.GetChild(index) : nullptr;
}

void SetChildActive(engine::SceneObject& card, int index, bool on) {
    if (engine::SceneObject* c = ChildAt(card, index)) c->SetActive(on);
}

// Prefers the builder wired to the table's own card animation and falls back to the shared
// instance, which may also be null; callers check for that.
Commons::CardBuilder* Builder(const engine::Handle<Commons::CardsAnimation>& animation) {
    if (animation && animation->cardBuilder) return animation->cardBuilder.get();
    return Commons::CardBuilder::instance.get();
}

// Names are from the human's view at seat 0; an index outside 1 to 3 also reads as "You".
std::string SeatName(int seat) {
    switch (seat) {
        case 1:
            return "Opponent (R)";
        case 2:
            return "Team";
        case 3:
            return "Opponent (L)";
        default:
            return "You";
    }
}

}  // namespace

void GameAnimations::Awake() {
    _instances.Add(this, instance);
}

void GameAnimations::OnDestroy() {
    _instances.Remove(this, instance);
}

// Points the scene handles at the copied objects when the table is cloned; a new scene handle
// belongs in this list too, or the clone would keep driving the source's object.
void GameAnimations::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsAnimation);
    map.Remap(panelAnimations);
    map.Remap(uiManager);
    map.Remap(playerPositionTransforms);
    map.Remap(playerPlayedCardsTransforms);
    map.Remap(trumpCardsGO);
    map.Remap(seventhTrumpSecondLightTrans);
    map.Remap(seventhTrumpPanelHolderCanvasGroup);
    map.Remap(trumpCardTrans);
    map.Remap(jokerTrumpCardHolder);
    map.Remap(trumpCardBackTrans);
    map.Remap(lastHandRectTrans);
    map.Remap(allPlayedCardsTrans);
    map.Remap(playedCardsGoldenMaskTrans);
    map.Remap(playedCardsShineTrans);
    map.Remap(marriagePanelCanvasGroup);
    map.Remap(seventhCardTrumpTypeText);
    map.Remap(marriageWhoGotMarriageText);
    map.Remap(marriageBidReducedText);
    map.Remap(darkOverlayImage);
    map.Remap(marriageIconManager);
    map.Remap(doubleAnimator);
    map.Remap(redoubleAnimator);
    map.Remap(trumpFlipEyeIconCg);
}

void GameAnimations::After(float seconds, std::function<void()> fn) {
    Invoke(std::move(fn), seconds);
}

// Switches a panel through the shared panel animations, or sets its active state and alpha
// directly when there are none. A null group is ignored, so callers may pass an unwired panel.
void GameAnimations::Panel(engine::CanvasGroup* group, bool isOn) {
    if (!group) return;
    Commons::Panels::PanelAnimations* panels =
        panelAnimations ? panelAnimations.get() : Commons::Panels::PanelAnimations::mInstance.get();
    if (panels) {
        panels->TogglePanel(group, isOn, true);
    } else {
        group->gameObject().SetActive(isOn);
        group->alpha = isOn ? 1.0f : 0.0f;
    }
}

// Without game data the trump counts as hidden.
bool GameAnimations::IsTrumpShown() const {
    const GameData* data = TableGameData(gameManager);
    return data && data->isTrumpShown;
}

// Picks the face object for a trump type and hides the others. The chosen face keeps its current
// active state, so callers switch it on and set its scale themselves. A type with no object gives
// null, and then the whole set is hidden.
engine::RectTransform* GameAnimations::UseTrumpFace(TNCardType type) {
    engine::SceneObject* face = nullptr;
    if (type == TNCardType::JOKER) {
        face = jokerTrumpCardHolder.get();
    } else {
        const int i = static_cast<int>(type);
        // The range check must come before the index is used, since not every type has an entry in
        // trumpCardsGO.
        if (i >= 0 && i < static_cast<int>(trumpCardsGO.size())) {
            face = trumpCardsGO[static_cast<std::size_t>(i)].get();
        }
    }
    for (auto& other : trumpCardsGO) {
        if (other && other.get() != face) other->SetActive(false);
    }
    if (jokerTrumpCardHolder && jokerTrumpCardHolder.get() != face) {
        jokerTrumpCardHolder->SetActive(false);
    }
    return face ? &face->transform() : nullptr;
}

// Sends a card from a seat to its place on the table within playedCardRepositionDur, then passes
// seqIndex to the callback. Other seats' cards are turned over on the way; the human's card isn't
// flipped.
void GameAnimations::PlayerPlayedCardsAnimation(engine::SceneObject& card, int seqIndex,
                                                int playerIndex,
                                                std::function<void(int)> callback) {
    const float d = playedCardRepositionDur;
    const auto at = static_cast<std::size_t>(playerIndex);
    engine::RectTransform* place =
        at < playerPlayedCardsTransforms.size() ? playerPlayedCardsTransforms[at].get() : nullptr;
    Commons::CardBuilder* builder = Builder(cardsAnimation);
    const int leftShadow = builder ? builder->cardLeftShadowIndex : 0;
    const int overallShadow = builder ? builder->cardOverallShadowIndex : 1;
    // The card may be destroyed before a delayed step runs, so those steps hold a handle and test
    // it.
    engine::Handle<engine::SceneObject> cardHandle = &card;
    auto showShadow = [cardHandle, overallShadow] {
        if (cardHandle) SetChildActive(*cardHandle, overallShadow, true);
    };

    if (playerIndex != 0) {
        card.SetActive(true);
        // The card joins its place first, so anchored position 0, 0 is the centre it has to reach.
        if (place) card.SetParent(&place->gameObject(), true);
        card.SetAsFirstSibling();
        if (cardsAnimation) cardsAnimation->FlipCard(card, d);
        tw::AnchorPos(card.transform(), {0, 0}, d)->OnComplete(showShadow);
    } else {
        SetChildActive(card, leftShadow, false);
        engine::Handle<engine::RectTransform> placeHandle = place;
        // The human's card changes parent halfway through its flight.
        After(d / 2, [cardHandle, placeHandle] {
            if (!cardHandle || !placeHandle) return;
            cardHandle->SetParent(&placeHandle->gameObject(), true);
            cardHandle->SetAsFirstSibling();
        });
        if (place) {
            // Aims at the place's position rather than at an anchored one, because an anchored
            // target would change meaning when the parent changes halfway.
            tw::Move(card.transform(), place->position(), d)->OnComplete(showShadow);
        }
    }
    tw::LocalRotate(card.transform(), {0, 0, 0}, d);
    tw::Scale(card.transform(), 1.0f, d);
    // The callback hangs on a timer and not on the move tween, so the game goes on even when the
    // seat has no place and no move is started.
    After(d, [callback = std::move(callback), seqIndex] {
        if (callback) callback(seqIndex);
    });
    if (auto* kit = Commons::AudioClipsHolder::Instance.get())
        Play(kit->mCardPlayingSoundAudioClip);
}

void GameAnimations::HandWinnerCardsAnimation(
    const std::vector<engine::RectTransform*>& boardVisuals, const CardList& /*boardCards*/,
    const std::vector<int>& playOrder, engine::RectTransform* winningVisual, int winnerIndex,
    std::function<void()> callback) {
    const float p = handWinnerCardSizePopDur;
    engine::Log::Info("Winning card = " +
                      (winningVisual ? winningVisual->gameObject().name : std::string("null")));
    // The win sound is for the human's team, seats 0 and 2.
    if (winnerIndex % 2 == 0) {
        if (auto* kit = Commons::AudioClipsHolder::Instance.get()) Play(kit->mHandWinAudioClip);
    }
    const auto wAt = static_cast<std::size_t>(winnerIndex);
    engine::RectTransform* place =
        wAt < playerPlayedCardsTransforms.size() ? playerPlayedCardsTransforms[wAt].get() : nullptr;
    const engine::Vec2 placePos = place ? place->anchoredPosition : engine::Vec2{0, 0};
    const engine::Vec3 placeRot = place ? place->localEulerAngles : engine::Vec3{0, 0, 0};
    Commons::CardBuilder* builder = Builder(cardsAnimation);
    const int leftShadow = builder ? builder->cardLeftShadowIndex : 0;
    const int overallShadow = builder ? builder->cardOverallShadowIndex : 1;

    // The cards are brought under one parent first, because the sibling order set below counts
    // only among children of the same parent.
    for (std::size_t i = 0; i < boardVisuals.size(); ++i) {
        engine::RectTransform* v = boardVisuals[i];
        if (!v) continue;
        if (allPlayedCardsTrans)
            v->gameObject().SetParent(&allPlayedCardsTrans->gameObject(), true);
    }
    if (winningVisual) {
        winningVisual->gameObject().SetSiblingIndex(static_cast<int>(boardVisuals.size()));
    }
    for (engine::RectTransform* v : boardVisuals) {
        if (!v || v == winningVisual) continue;
        // Losing cards go to the front of the sibling order, which leaves the winning card after
        // them.
        v->gameObject().SetAsFirstSibling();
        engine::Log::Info("Moving " + v->gameObject().name + " to " + std::to_string(placePos.x) +
                          ", " + std::to_string(placePos.y));
        SetChildActive(v->gameObject(), leftShadow, false);
        SetChildActive(v->gameObject(), overallShadow, false);
        engine::Handle<engine::SceneObject> loser = &v->gameObject();
        // Hidden on arrival, not before, so the slide stays visible.
        tw::AnchorPos(*v, placePos, p)->OnComplete([loser] {
            if (loser) loser->SetActive(false);
        });
        tw::LocalRotate(*v, placeRot, p);
    }
    (void)playOrder;

    // The golden frame goes under the winning card's parent with the place's position and
    // rotation, so both are measured in the same space. This needs the card's parent, so it
    // follows the reparenting above.
    if (playedCardsGoldenMaskTrans && winningVisual && winningVisual->parent()) {
        engine::Log::Info("Set winning card parent " + winningVisual->parent()->gameObject().name +
                          " " + playedCardsGoldenMaskTrans->gameObject().name);
        engine::SceneObject& frame = playedCardsGoldenMaskTrans->gameObject();
        frame.SetParent(&winningVisual->parent()->gameObject(), false);
        frame.SetSiblingIndex(999);
        playedCardsGoldenMaskTrans->anchoredPosition = placePos;
        playedCardsGoldenMaskTrans->localEulerAngles = placeRot;
        playedCardsGoldenMaskTrans->localScale = {1, 1, 1};
        frame.SetActive(true);
    }
    if (playedCardsShineTrans) AnimateShine(*playedCardsShineTrans, 0.75f);

    engine::Handle<engine::RectTransform> w = winningVisual;
    engine::Handle<engine::RectTransform> frame = playedCardsGoldenMaskTrans;
    const auto avatarAt = wAt;
    engine::RectTransform* avatar = avatarAt < playerPositionTransforms.size()
                                        ? playerPositionTransforms[avatarAt].get()
                                        : nullptr;
    // Copied now, so the flight later doesn't depend on the avatar still being there.
    const engine::Vec3 avatarPos = avatar ? avatar->position() : engine::Vec3{0, 0, 0};
    const float toAvatar = winningCardToAvatarPosDur;
    const float shrink = winningCardSizeDecreaseDur;
    // Starts once the losing cards have arrived. The lambda is mutable because it moves the
    // callback on into the sequence; a const capture would be copied instead.
    After(p, [w, frame, p, avatarPos, toAvatar, shrink, callback = std::move(callback)]() mutable {
        // A missing winning card still leads to the callback, otherwise whoever waits for the
        // trick to end would wait forever.
        if (!w) {
            if (callback) callback();
            return;
        }
        engine::Log::Info("Increase card size");
        // The swell is relative to the current scale: from 1 it goes to 1.3 and back to 1.
        const engine::Vec3 s = w->localScale;
        auto seq = tw::Seq();
        seq->Append(tw::Scale(*w, engine::Vec3{s.x + 0.3f, s.y + 0.3f, s.z + 0.3f}, p));
        seq->AppendCallback([] { engine::Log::Info("Decrease card size"); });
        seq->Append(tw::Scale(*w, s, p));
        seq->AppendCallback([frame] {
            engine::Log::Info("Move cards to avatar");
            if (frame) frame->gameObject().SetActive(false);
        });
        seq->Append(tw::Move(*w, avatarPos, toAvatar));
        seq->AppendCallback([] { engine::Log::Info("Decrease card.size"); });
        seq->Append(tw::Scale(*w, 0.0f, shrink));
        seq->AppendCallback([callback = std::move(callback)] {
            engine::Log::Info("SetLastPanelCards(playedCardsGO");
            if (callback) callback();
        });
        // Ties the sequence to the card it moves, since its tweens work on that object directly.
        seq->SetLink(w->gameObject());
    });
}

void GameAnimations::AnimateShine(engine::RectTransform& shine, float moveDur) {
    engine::Log::Info("__LastHandShine: Animating shine = " + shine.gameObject().name);
    // A run still under way is stopped first, so two tweens don't pull the shine to different
    // positions.
    tw::Kill(&shine);
    shine.gameObject().SetActive(true);
    shine.anchoredPosition = shineInitPosition;
    tw::AnchorPos(shine, shineTargetPosition, moveDur)->SetEase(Ease::InOutSine);
}

// Starts an endless shine over one card and returns the sequence so the caller can stop it. Gives
// null when the card has no shine holder or the holder is empty. With moveDur = 0.5 a round takes
// 2 seconds: 0.5 of movement and 1.5 of rest.
engine::SequencePtr GameAnimations::DoShineOnCard(engine::RectTransform& card, float moveDur) {
    engine::SceneObject* holder = ChildAt(card.gameObject(), cardShineHolderIndex);
    engine::SceneObject* shine = holder ? ChildAt(*holder, 0) : nullptr;
    if (!shine) return nullptr;
    engine::Handle<engine::RectTransform> s = &shine->transform();
    const engine::Vec2 init = shineInitPosition;
    auto seq = tw::Seq();
    seq->Append(tw::AnchorPos(*s, shineTargetPosition, moveDur));
    seq->AppendInterval(1.5f);
    // The jump back to the start comes after the pause, just before the next round begins.
    seq->AppendCallback([s, init] {
        if (s) s->anchoredPosition = init;
    });
    seq->SetLoops(-1, engine::LoopType::Restart);
    // The loop has no end of its own, so it is tied to the shine object.
    seq->SetLink(*shine);
    return seq;
}

// Fills and opens the marriage panel, then closes it after a fixed time. The bid text reads
// winningBid from the game data, so the bid must already be changed when this is called.
void GameAnimations::ShowMarriagePanel(TNCardType marriageTrumpType, int playerIndex,
                                       bool hasBidReduced) {
    if (auto* clips = AudioClipsHolder::instance.get()) {
        Play(playerIndex % 2 == 0 ? clips->mMarriageTeam : clips->mMarriageOpponent);
    }
    engine::Log::Info("__Marriage: marriageTrumpType = " +
                      std::string(TNCardTypeName(marriageTrumpType)));
    if (marriageWhoGotMarriageText) {
        marriageWhoGotMarriageText->text = SeatName(playerIndex) + " got marriage!";
    }
    const GameData* data = TableGameData(gameManager);
    const int bid = data ? data->winningBid : 0;
    if (marriageBidReducedText) {
        marriageBidReducedText->text =
            std::string(hasBidReduced ? "Call reduced to " : "Call increased to ") +
            std::to_string(bid);
    }
    // The trump in the game data wins if it is a suit; otherwise the caller's marriage type
    // supplies the symbols. That covers trump types such as JOKER, which have no king and queen to
    // show.
    const TNCardType trump = data ? data->trumpCardType : marriageTrumpType;
    const int t = static_cast<int>(IsSuit(trump) ? trump : marriageTrumpType);
    Commons::CardBuilder* builder = Builder(cardsAnimation);
    // The symbol lists are indexed by suit, so values outside 0 to 3 skip the icons while the
    // texts still show.
    if (marriageIconManager && t >= 0 && t < 4) {
        const bool red = t == 1 || t == 3;
        auto pick = [t](const std::vector<engine::SpritePtr>& v) {
            // A list that is too short yields an empty sprite instead of a read past its end.
            return static_cast<std::size_t>(t) < v.size() ? v[static_cast<std::size_t>(t)]
                                                          : engine::SpritePtr();
        };
        marriageIconManager->SetMarriageCards(
            red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 0, 1),
            builder ? pick(builder->cardSymbols) : nullptr,
            builder ? pick(builder->kingSymbols) : nullptr,
            builder ? pick(builder->queenSymbols) : nullptr);
    }
    Panel(marriagePanelCanvasGroup.get(), true);
    // Only the look ends here: the marriage manager's round timer ends the step itself.
    After(marriagePanelScaleDur + 0.2f + marriageShowDur, [this] {
        // Gives back one count of the dark background, which stays up while other panels still
        // hold it.
        SetDarkBackgroundState(false);
        Panel(marriagePanelCanvasGroup.get(), false);
    });
}

void GameAnimations::TogglePanel(engine::CanvasGroup* group, bool isActive, float /*dur*/) {
    Panel(group, isActive);
}

// Turns the trump card face up for the rest of the round, raising and enlarging it for a moment.
// The turn squeezes the back to zero width and then widens the face, so it takes twice
// trumpCardFlipDur.
void GameAnimations::RevealTrump() {
    Commons::Vibration::Vibrate(500);
    if (auto* clips = AudioClipsHolder::instance.get()) Play(clips->mGirlTrumpRevealClip);
    const GameData* data = TableGameData(gameManager);
    const TNCardType type = data ? data->trumpCardType : TNCardType::NONE;
    engine::Log::Info("__Trump: " +
                      (trumpCardTrans ? trumpCardTrans->gameObject().name : std::string("null")));
    engine::Log::Info("__Trump: " + std::string(TNCardTypeName(type)));
    if (trumpFlipEyeIconCg) tw::Fade(*trumpFlipEyeIconCg, 0.0f, 0.35f);
    // A peek still turning would fight the reveal over the same faces.
    if (_trumpCardFlipSequence) {
        _trumpCardFlipSequence->Kill();
        _trumpCardFlipSequence.reset();
    }
    // Chosen after the old turn is stopped, because UseTrumpFace may hide the face that turn was
    // moving.
    engine::RectTransform* face = UseTrumpFace(type);
    _trumpCardFrontTrans = face;
    engine::Log::Info("__Trump: Trump card front = " +
                      (face ? face->gameObject().name : std::string("null")));
    if (face) {
        tw::Kill(face);
        face->gameObject().SetActive(true);
        // The face starts at zero width and the back at full width, whatever an interrupted peek
        // left behind.
        face->localScale = {0, 1, 1};
    }
    if (trumpCardBackTrans) {
        tw::Kill(trumpCardBackTrans.get());
        trumpCardBackTrans->localScale = {1, 1, 1};
    }
    engine::Log::Info("__Trump: set scale");
    auto flip = tw::Seq();
    if (trumpCardBackTrans) {
        flip->Append(tw::ScaleX(*trumpCardBackTrans, 0, trumpCardFlipDur)->SetEase(Ease::InExpo));
    }
    if (face) flip->Append(tw::ScaleX(*face, 1, trumpCardFlipDur)->SetEase(Ease::OutExpo));
    flip->SetLink(*this);

    if (trumpCardTrans) {
        engine::RectTransform& card = *trumpCardTrans;
        tw::Kill(&card);
        // Position and scale are noted before the tweens start, as they are the values to return
        // to. A card at y = 100 rises to 140 and comes back to 100.
        const engine::Vec2 p = card.anchoredPosition;
        // A card still hidden when revealed rests at full size afterwards: the revealed trump
        // must stay in sight for the rest of the round.
        const engine::Vec3 s = card.localScale.x < 0.01f ? engine::Vec3{1, 1, 1} : card.localScale;
        engine::Log::Info("__Trump: set sequence, trumpCard = " + card.gameObject().name);
        tw::AnchorPos(card, {p.x, p.y + 40}, trumpScaleDur);
        tw::Scale(card, 1.6f, trumpScaleDur);
        engine::Log::Info("__Trump: set sequence");
        engine::Handle<engine::RectTransform> cardHandle = &card;
        // The trump manager's round timer ends the reveal step; this only puts the card back.
        After(trumpResetDelay, [this, cardHandle, p, s] {
            // The card may be gone when the delay ends.
            if (!cardHandle) return;
            tw::AnchorPos(*cardHandle, p, trumpScaleDur);
            tw::Scale(*cardHandle, s, trumpScaleDur);
        });
    }
    engine::Log::Info("__AI Reveal Trump: Revealtrump call done");
}

// Turns the card face up, either as a short peek or, with isRevealed, for good. With
// trumpShowFlipDur = 0.6 a peek takes 0.3 to close the back, 0.3 to open the face, 1.5 of showing
// and 0.6 to turn back, 3 tenths short of 3 seconds.
void GameAnimations::FlipTrumpCard(bool isRevealed) {
    // A reveal replaces a running turn, while a repeated peek request is ignored until the running
    // turn has ended.
    if (isRevealed) {
        if (_trumpCardFlipSequence) _trumpCardFlipSequence->Kill();
        _trumpCardFlipSequence.reset();
    } else if (_trumpCardFlipSequence) {
        return;
    }
    const GameData* data = TableGameData(gameManager);
    engine::RectTransform* face = UseTrumpFace(data ? data->trumpCardType : TNCardType::NONE);
    _trumpCardFrontTrans = face;
    auto seq = tw::Seq();
    _trumpCardFlipSequence = seq;
    if (face) {
        face->gameObject().SetActive(true);
        face->localScale = {0, 1, 1};
    }
    if (trumpCardBackTrans) trumpCardBackTrans->localScale = {1, 1, 1};
    engine::Log::Info("__Trump: set scale");
    // Zero length makes the reveal jump to its end state while using the same sequence as a peek.
    const float half = isRevealed ? 0.0f : trumpShowFlipDur / 2;
    if (trumpCardBackTrans) {
        seq->Append(tw::ScaleX(*trumpCardBackTrans, 0, half)->SetEase(Ease::InExpo));
    }
    if (face) seq->Append(tw::ScaleX(*face, 1, half)->SetEase(Ease::OutExpo));
    FadePeekIcon(false, false);
    // A weak pointer, because the sequence stores this callback and a strong one would make it
    // keep itself alive.
    std::weak_ptr<engine::Sequence> mine = seq;
    seq->OnComplete([this, isRevealed, mine] {
        // Cleared only if the member still holds this sequence; a newer turn that has taken its
        // place must stay recorded.
        if (_trumpCardFlipSequence == mine.lock()) _trumpCardFlipSequence.reset();
        if (isRevealed) return;
        After(1.5f, [this] {
            // The trump may have been revealed during the peek, and then the face must stay up.
            if (IsTrumpShown()) return;
            FlipHideTrumpCard([this] {
                // The peek icon comes back only after the card is face down again.
                _trumpCardFlipSequence.reset();
                FadePeekIcon(true, false);
            });
        });
    });
    seq->SetLink(*this);
}

void GameAnimations::FlipHideTrumpCard() {
    FlipHideTrumpCard(nullptr);
}

// Turns the card face down in the opposite order, face first and back second. It works on the face
// remembered by the last showing method, and without one only the back is widened.
void GameAnimations::FlipHideTrumpCard(std::function<void()> onEnd) {
    if (_trumpCardFlipSequence) _trumpCardFlipSequence->Kill();
    auto seq = tw::Seq();
    _trumpCardFlipSequence = seq;
    engine::RectTransform* face = _trumpCardFrontTrans.get();
    if (face) face->gameObject().SetActive(true);
    engine::Log::Info("__Trump: set scale");
    if (face) seq->Append(tw::ScaleX(*face, 0, trumpShowFlipDur / 2)->SetEase(Ease::InExpo));
    if (trumpCardBackTrans) {
        seq->Append(
            tw::ScaleX(*trumpCardBackTrans, 1, trumpShowFlipDur / 2)->SetEase(Ease::OutExpo));
    }
    std::weak_ptr<engine::Sequence> mine = seq;
    seq->OnComplete([this, mine, onEnd = std::move(onEnd)] {
        // The same identity check as in FlipTrumpCard; onEnd runs whether or not the member was
        // cleared.
        if (_trumpCardFlipSequence == mine.lock()) _trumpCardFlipSequence.reset();
        if (onEnd) onEnd();
    });
    seq->SetLink(*this);
}

// Restores the end state of a reveal directly, with face width 1 and back width 0, since a resumed
// table has no turn to replay. With no trump chosen the card is left alone.
void GameAnimations::ShowTrumpOnResume(const GameData& gameData) {
    engine::Log::Info("__ShowTrumpOnResume: Trump card type = " +
                      std::string(TNCardTypeName(gameData.trumpCardType)));
    if (gameData.trumpCardType == TNCardType::NONE) return;
    engine::RectTransform* face = UseTrumpFace(gameData.trumpCardType);
    _trumpCardFrontTrans = face;
    if (face) {
        face->gameObject().SetActive(true);
        face->localScale = {1, 1, 1};
    }
    if (trumpCardBackTrans) trumpCardBackTrans->localScale = {0, 1, 1};
}

// Shrinks the trump card out of sight while turning its face down. Without a remembered face there
// is nothing to turn, and the shrink is enough.
void GameAnimations::HideTrumpCard() {
    if (!trumpCardTrans) return;
    engine::RectTransform& card = *trumpCardTrans;
    tw::Kill(&card);
    tw::Scale(card, 0.0f, 0.35f);
    engine::RectTransform* face = _trumpCardFrontTrans.get();
    if (!face || card.gameObject().childCount() == 0) return;
    // A running turn is stopped because it would move the same face and back.
    if (_trumpCardFlipSequence) {
        _trumpCardFlipSequence->Kill();
        _trumpCardFlipSequence.reset();
    }
    // The back is taken to be the card's last child, so the order of the children matters here.
    engine::RectTransform& back =
        card.gameObject().GetChild(card.gameObject().childCount() - 1)->transform();
    back.localScale = {0, 1, 1};
    face->localScale = {1, 1, 1};
    auto seq = tw::Seq();
    seq->Append(tw::ScaleX(*face, 0, trumpCardFlipDur)->SetEase(Ease::OutExpo));
    seq->Append(tw::ScaleX(back, 1, trumpCardFlipDur)->SetEase(Ease::InExpo));
    seq->SetLink(*this);
}

// Shows the seventh card as trump in a panel with a turning light, then clears it away. With
// seventhTrumpShowTime = 3 the panel closes at 3 seconds, the content starts to fade at 3.5 and
// the light stops at 3.85.
void GameAnimations::RevealSeventhCardTrump(const TwentyNineCard& card) {
    engine::CanvasGroup* holder = uiManager ? uiManager->seventhTrumpPanelHolderCg.get() : nullptr;
    Panel(holder, true);
    if (engine::CanvasGroup* content = seventhTrumpPanelHolderCanvasGroup.get()) {
        tw::Kill(content);
        content->gameObject().SetActive(true);
        // The previous display ended by fading the content to 0, so the alpha must be restored
        // before it grows again.
        content->alpha = 1;
        content->transform().localScale = {0, 0, 0};
        tw::Scale(content->transform(), 1.0f, 0.35f);
    }
    if (seventhTrumpSecondLightTrans) {
        engine::RectTransform& light = *seventhTrumpSecondLightTrans;
        // The light turns without end, so an earlier one must be stopped before a new one takes
        // over the member.
        if (_seventhLightTween) _seventhLightTween->Kill();
        light.localEulerAngles = {0, 0, 0};
        _seventhLightTween = tw::LocalRotate(light, {0, 0, -180}, firstLightRotationDuration,
                                             tw::RotateMode::FullTurns);
        _seventhLightTween->SetLoops(-1, engine::LoopType::Restart)->SetEase(Ease::Flash);
    }
    if (seventhCardTrumpTypeText) {
        seventhCardTrumpTypeText->text =
            std::string(TNCardTypeName(card.TnCardType)) + " is the Trump Card";
    }
    // One visual at a time: the last display's card goes.
    if (_seventhCardVisual) engine::SceneObject::Destroy(&_seventhCardVisual->gameObject());
    Commons::CardBuilder* builder = Builder(cardsAnimation);
    if (builder && seventhTrumpSecondLightTrans && seventhTrumpSecondLightTrans->parent()) {
        if (engine::RectTransform* v = builder->GetCardVisual(card.CardType, card.CardValue)) {
            v->gameObject().SetParent(&seventhTrumpSecondLightTrans->parent()->gameObject(), false);
            v->anchoredPosition = {0, 0};
            v->localEulerAngles = {0, 0, 0};
            // Position, rotation and scale are set after the parent, since they are relative to
            // it.
            v->localScale = seventhTrumpCardSize;
            SetChildActive(v->gameObject(), builder->cardOverallShadowIndex, true);
            // Front at full size and back hidden: the card lies open without a flip.
            if (engine::SceneObject* f = ChildAt(v->gameObject(), builder->cardFrontIndex)) {
                f->transform().localScale = {1, 1, 1};
            }
            SetChildActive(v->gameObject(), builder->cardBackIndex, false);
            // Remembered so the next display can destroy it.
            _seventhCardVisual = v;
        }
    }
    After(seventhTrumpShowTime, [this] {
        Panel(uiManager ? uiManager->seventhTrumpPanelHolderCg.get() : nullptr, false);
        After(0.5f, [this] {
            engine::CanvasGroup* content = seventhTrumpPanelHolderCanvasGroup.get();
            // Cleanup shared by both endings: after the fade, or at once when there is no content
            // to fade.
            auto done = [this] {
                if (_seventhLightTween) _seventhLightTween->Kill();
                _seventhLightTween.reset();
                if (seventhTrumpPanelHolderCanvasGroup) {
                    seventhTrumpPanelHolderCanvasGroup->gameObject().SetActive(false);
                }
                if (seventhTrumpSecondLightTrans) {
                    seventhTrumpSecondLightTrans->localEulerAngles = {0, 0, 0};
                }
            };
            if (!content) {
                done();
                return;
            }
            tw::Fade(*content, 0.0f, 0.35f)->OnComplete(done);
        });
    });
}

// Shows the double or re-double banner for a fixed time, then runs the callback. The callback
// doesn't depend on the panel: ChallengeManager ends its phase with it, so it runs even when no
// panel is wired.
void GameAnimations::ShowDoubleRedoublePanel(bool isDouble, std::function<void()> callback) {
    engine::CanvasGroup* panel = uiManager
                                     ? (isDouble ? uiManager->doubleDeclarationPanelCg.get()
                                                 : uiManager->redoubleDeclarationPanelCg.get())
                                     : nullptr;
    Panel(panel, true);
    engine::Handle<engine::CanvasGroup> p = panel;
    After(doubleRedoublePanelShowDur, [this, p, isDouble, callback = std::move(callback)] {
        Panel(p.get(), false);
        // The shield's closing clip starts as the panel closes, and an animator without that clip
        // is left alone.
        if (engine::Animator* shield = isDouble ? doubleAnimator.get() : redoubleAnimator.get()) {
            if (shield->HasClip("DoubleReDoubleEnd")) shield->Play("DoubleReDoubleEnd");
        }
        if (callback) callback();
    });
}

// Counts the open panels that want a dark background, so the overlay leaves with the last of them.
// Two calls with true and one with false leave the count at 1 and the overlay up; the second false
// brings it to 0 and starts the fade. Calls must therefore come in pairs.
void GameAnimations::SetDarkBackgroundState(bool state) {
    engine::Log::Info(std::string("__Panels: SetDarkBackgroundState(_): state = ") +
                      (state ? "True" : "False"));
    engine::Image* overlay = darkOverlayImage.get();
    if (state) {
        ++_activePanelCount;
        // A fade-out still running would end by scaling the overlay to zero, which would hide it
        // under the newly opened panel.
        if (_backgroundOverlayFadeTween) _backgroundOverlayFadeTween->Kill();
        _backgroundOverlayFadeTween.reset();
        engine::Log::Info("__Panels: New panel activated!, panel count = " +
                          std::to_string(_activePanelCount));
        if (!overlay) return;
        overlay->gameObject().SetActive(true);
        // Undoes the zero scale that the last fade-out left.
        overlay->transform().localScale = {1, 1, 1};
        tw::Fade(*overlay, darkOverlayMaxOpacity, 0.25f);
        return;
    }
    --_activePanelCount;
    engine::Log::Info("__Panels: Panel closed!, panel count = " +
                      std::to_string(_activePanelCount));
    if (_activePanelCount > 0) return;
    // Keeps an extra close from going below zero. At -1, opening two panels would give only 1, and
    // closing one of them would already remove the overlay.
    _activePanelCount = 0;
    if (!overlay) return;
    engine::Handle<engine::Image> o = overlay;
    _backgroundOverlayFadeTween = tw::Fade(*overlay, 0.0f, 0.25f);
    _backgroundOverlayFadeTween->OnComplete([o] {
        // The faded overlay is put away by scale, not by its active state, so the opening branch
        // has to restore the scale.
        if (o) o->transform().localScale = {0, 0, 0};
    });
}

// The same isWon decides between two panels; a null uiManager or unwired panel shows nothing.
void GameAnimations::ToggleSingleHandResultPanel(bool isWon) {
    engine::CanvasGroup* panel = uiManager ? (isWon ? uiManager->singleHandWonPanelCg.get()
                                                    : uiManager->singleHandLostPanelCg.get())
                                           : nullptr;
    TogglePanelForDuration(panel, singleHandShowTime);
}

void GameAnimations::TogglePanelForDuration(engine::CanvasGroup* group, float showDur) {
    Panel(group, true);
    // The panel may be destroyed while it is showing; an empty handle then gives null, which Panel
    // ignores.
    engine::Handle<engine::CanvasGroup> g = group;
    After(showDur, [this, g] { Panel(g.get(), false); });
}

void GameAnimations::HideLastHandPanel() {
    // Gives up the last-hand panel's share of the dark background, even when its transform isn't
    // wired.
    SetDarkBackgroundState(false);
    if (lastHandRectTrans) tw::Scale(*lastHandRectTrans, 0.0f, lastHandScaleDur);
}

void GameAnimations::HideGameElements() {
    HideLastHandPanel();
}

// Brings the trump card up with its back showing, before the trump is known to the table. The
// tween on the card is stopped first, since HideTrumpCard may still be shrinking it.
void GameAnimations::ShowTrumpCardFaceDown(float dur) {
    if (!trumpCardTrans) return;
    engine::RectTransform& card = *trumpCardTrans;
    tw::Kill(&card);
    card.gameObject().SetActive(true);
    // Called for its side effect of hiding the faces; the result isn't needed.
    UseTrumpFace(TNCardType::NONE);
    // A reveal or a resume leaves the back at zero width, so it is widened again here.
    if (trumpCardBackTrans) trumpCardBackTrans->localScale = {1, 1, 1};
    // A duration of zero or less sets the size at once instead of starting a tween.
    if (dur <= 0) {
        card.localScale = {1, 1, 1};
    } else {
        tw::Scale(card, 1.0f, dur);
    }
}

// Shows or hides the eye icon that offers a peek, first through the trump manager's toggle and
// then on the icon held here.
void GameAnimations::FadePeekIcon(bool isOn, bool isResumed) {
    ToggleTrumpFlipEyeIcon(trumpManager, isOn, isResumed);
    engine::CanvasGroup* icon = trumpFlipEyeIconCg.get();
    if (!icon) return;
    // A request to show the icon has no effect once the trump is revealed, because there is
    // nothing left to peek at.
    const float to = isOn && !IsTrumpShown() ? 0.8f : 0.0f;
    tw::Kill(icon);
    // The object is switched on only when it is to be seen; fading out leaves it active at alpha
    // 0.
    if (to > 0) icon->gameObject().SetActive(true);
    // On resume the icon takes its final alpha at once, without a fade.
    if (isResumed) {
        icon->alpha = to;
        return;
    }
    tw::Fade(*icon, to, 0.35f);
}

}  // namespace TwentyNine
