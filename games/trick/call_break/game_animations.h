// The card flights of the Call Break table: the round's shuffle, the deal seat by seat, a played
// card's flight to its place in the middle, and a finished trick gathered onto its winning card,
// which grows, shrinks back and flies to the winner's seat. Each ends by calling back the flow.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace CallBreak {

class GameManager;

class GameAnimations : public engine::Component {
public:
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    GameManager* gameManager = nullptr;
    // Per seat: the parent of its dealt views.
    std::vector<engine::Handle<engine::RectTransform>> playerPositionTransforms;
    // Per seat: the point by its widget where a bot's dealt cards go and a won trick goes.
    std::vector<engine::Handle<engine::RectTransform>> playersInitCardPositionTransforms;
    // Per seat: where its played card lies.
    std::vector<engine::Handle<engine::RectTransform>> playerPlayedCardsPositionTransforms;
    // Where gathered views return.
    engine::Handle<engine::RectTransform> deckParentTransform;
    float winningCardSizeChangeDur = 0;
    float winningCardToAvatarDur = 0;
    float winningCardSizeDecreaseDur = 0;
    float cardToAiDur = 0;
    float cardsToWinningCardMoveDur = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void CardShuffleAnimation(const Commons::CardVisualList& deckTrans,
                              std::function<void()> callback);
    // Deals seat 0 to 3 from the flow's deal lists, a quarter second apart, then calls back.
    void CardsDistributionAnimation(std::function<void()> callback);
    // card, seat index's played card at place i of the playing order, flies to its place.
    void PlayerPlayedCardsAnimation(engine::RectTransform& card, int i, int index,
                                    std::function<void(int)> callback);
    void HandWinnerCardsAnimation(const Commons::CardVisualList& playedCardsTrans,
                                  engine::RectTransform& winningCard, int winnerIndex,
                                  std::function<void(int)> showWinHandCountInUi,
                                  std::function<void()> callback);

private:
    void MovePlayersCards(int i, std::function<void()> callback);
    void ShowChild(engine::SceneObject& card, int index, bool isActive) const;
};

}  // namespace CallBreak
