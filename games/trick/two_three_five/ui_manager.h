// What the round shows on the table: the trump's suit at the top, a played card's flight from
// the hand to the seat's place in the middle, and a finished trick gathering on its winning card
// and flying to the winner's avatar.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace TwoThreeFive {

class GameManager;

class UIManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIPlayedCardPosition;
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIAvatarTrans;
    engine::Handle<engine::CanvasGroup> mTrumpHolderCg;
    engine::Handle<engine::Image> mTrumpCardIcon;
    engine::Vec3 mPlayedCardScale{2, 2, 2};

    void ToggleRoundTrump(bool isShowing);
    void PlayerPlayedCardAnimation(engine::RectTransform* cardTrans, int playerIndex,
                                   std::function<void()> callback);
    void PlayerTrickWinAnimation(
        const std::vector<engine::Handle<engine::RectTransform>>& cardTransforms,
        int winnerCardIndex, int winnerIndex, std::function<void()> callback);
};

}  // namespace TwoThreeFive
