// The kit's demo table, not listed in the lobby: a deck shuffled, riffled on the pile, and its
// first card drawn out, turned and tinted.
#pragma once

#include <memory>
#include <vector>

#include "card_kit/card.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace Commons {

inline constexpr const char* kPlayingCardDemoScene = "PlayingCardDemoScene";

// A demo card carries a point, which the demo leaves at 0.
class PlayingCardDemoCard : public Card {
public:
    using Card::Card;
    int point() const { return _point; }
    void SetPoint(int point) { _point = point; }

private:
    int _point = 0;
};

class PlayingCardDemoManager : public engine::Component {
public:
    engine::Handle<CardsHelper> cardHelper;
    engine::Handle<CardsAnimation> cardAnimation;
    engine::Handle<engine::RectTransform> cardsParent;
    engine::Handle<engine::RectTransform> pivotTrans;

    void Start() override;

    const CardVisualList& visuals() const { return _visuals; }
    const std::vector<std::shared_ptr<PlayingCardDemoCard>>& cards() const { return _cards; }

private:
    void ShowFirstCard();

    CardVisualList _visuals;
    std::vector<std::shared_ptr<PlayingCardDemoCard>> _cards;
};

// The table: a canvas, the felt, the card layer, the pile anchor, the kit and the manager.
void BuildPlayingCardDemoScene(engine::Scene& scene);
void RegisterCardKitScenes(engine::SceneManager& scenes);

}  // namespace Commons
