// A seat of the Crazy Eights table, human or bot: its hand, kept sorted by suit and value and
// laid out on an arc in front of the seat (on one or two cards, flat or spread), the count
// label, the seat widget lit during its turn, the block mark a queen shows, the playable cards
// and the hand's penalty score, and the three turn operations the loop calls. The subclasses
// answer each turn once through the callback it carries.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/shedding/crazy_eights/card_manager.h"
#include "games/shedding/crazy_eights/player_turn.h"
#include "games/shedding/crazy_eights/rules/bot.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace CrazyEights {

class CardsManager;
class GameLoop;
class GameManager;

class PlayerAndAI : public engine::Component {
public:
    std::map<const engine::RectTransform*, engine::TweenerPtr> _repositionDelayCardTransToTween;
    CardList PlayingCardManagers;
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    CardsManager* mCardsManager = nullptr;
    GameLoop* mGameLoop = nullptr;
    engine::Handle<engine::RectTransform> mCardsHolderTrans;
    engine::Handle<engine::CanvasGroup> mBlockIndicationHolderCg;
    engine::Handle<engine::Text> mCardCountText;
    PlayerTurnType CurrPlayerTurnType = PlayerTurnType::CARDS_ADD_CHOOSE;
    float mCurveRadiusMultiplier = 10;
    float mCurveAngleOffset = 10;
    float mCardSpacing = 400;
    // The widest the arc spreads either side, in degrees, so a long hand stays on the table.
    float mMaxCurveAngle = 90;
    float mCardScale = 1;
    static constexpr float DistributedCardMoveDur = 0.15f;
    float mNewCardMoveDur = 0.5f;
    static constexpr float DelayPerNewCardAdd = 0.1f;
    float mPlayerCardsZRot = 0;
    int mPlayerIndex = 0;

    void Start() override;

    virtual void AddCards(const CardList& cardManagers, std::function<void()> callback);
    virtual void RemoveCard(CardManager& cardManager);
    virtual void EndTurn();
    virtual void UpdateCardInfo();
    virtual void AddCardsOrStack(GiveCardCallback callback);
    virtual void GiveCard(GiveCardCallback callback);
    virtual void SetPlayingSuit(SuitCallback callback);
    virtual void OnRoundEnd();

    CardList GetPlayableCardManagers(const CardList& cardManagers) const;
    int GetTotalScoreCount() const;
    void ToggleBlockIndication(float blockShowDur);
    void RepositionCards(const CardList& newCardManagers);

    Hand HandCards() const { return CardsOf(PlayingCardManagers); }
    // The normal turn as a bot decides it from this seat: the hand, what a play must match and
    // the card counts of the seats after, before and two after it.
    BotTurn BotTurnView() const;
    int CardCount() const { return static_cast<int>(PlayingCardManagers.size()); }
    // Turns handed to this seat and answers it gave (whole-match checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    // Runs a label's number from `from` to `to` over dur, each step written as text(n) and the
    // exact end last, in place of the label's running count.
    void CountLabel(engine::TweenerPtr& running, const engine::Handle<engine::Text>& label,
                    int from, int to, float dur, std::function<std::string(int)> text);
    void SetCardInUI(engine::RectTransform& cardTrans, engine::Vec2 pos, engine::Vec3 euler,
                     bool isNew);
    // Wraps a turn's callback so that it runs once; a second answer is refused and logged.
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback);

private:
    void TurnFaceUp(engine::SceneObject& card, float d);

    engine::TweenerPtr _cardCountChangeTween;
    int _lastCardCount = 0;
    Commons::SeatRequests _requests;
};

template <class... A>
std::function<void(A...)> PlayerAndAI::Once(std::function<void(A...)> callback) {
    return _requests.Once(std::move(callback),
                          engine::Cat("__Seat: Player ", mPlayerIndex, " answered a turn twice"));
}

}  // namespace CrazyEights
