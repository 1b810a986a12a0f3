/*
 * Builds a scene holding a card kit and plays a single run of it. The scene builder creates the
 * objects, adds the kit and hands its parts to the manager, whose Start gathers the visuals, makes
 * a card for each card type and value, and shuffles both lists. The first card is shown from the
 * callback given to the shuffle animation, so the visuals stay in a member until then.
 */
#include "card_kit/playing_card_demo.h"

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Commons {

void PlayingCardDemoManager::Start() {
    if (!cardHelper || !cardAnimation) {
        engine::Log::Error("PlayingCardDemoManager: the card helper or animator is not set");
        return;
    }
    _visuals = cardHelper->GetDeckVisual(true, true);
    _cards.clear();
    for (const auto& card : CardsHelper::GetCards()) {
        _cards.push_back(std::make_shared<PlayingCardDemoCard>(card->cardType(), card->value()));
    }
    CardsHelper::ShuffleLists(_visuals, _cards);
    cardAnimation->ShuffleDeckAnim(
        _visuals, true, [this] { ShowFirstCard(); }, false);
}

void PlayingCardDemoManager::ShowFirstCard() {
    // Checked again because this runs from a callback: the list may be empty, and the card or the
    // animator may be gone by then.
    if (_visuals.empty() || !_visuals.front() || !cardAnimation) return;
    engine::RectTransform& first = *_visuals.front();
    // The callback keeps handles and tests both, as either object may be destroyed before the flip
    // completes.
    engine::Handle<engine::SceneObject> card = &first.gameObject();
    engine::Handle<CardsAnimation> animation = cardAnimation;
    cardAnimation->MoveCardTo(first, {0, 200}, {0, 0}, 0.35f);
    cardAnimation->FlipCard(first.gameObject(), 0.35f)->OnComplete([card, animation] {
        if (card && animation) animation->ColorCard(*card, engine::Color(0, 1, 0, 1), 0.35f);
    });
}

void BuildPlayingCardDemoScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Canvas", scene);
    root->AddComponent<engine::Canvas>();

    engine::SceneObject* table = engine::SceneObject::Create("Table", root);
    table->transform().Stretch();
    table->AddComponent<engine::Image>()->color = engine::Color::Bytes(18, 82, 48);

    engine::SceneObject* cards = engine::SceneObject::Create("Cards", root);
    cards->transform().Stretch();
    engine::SceneObject* pile = engine::SceneObject::Create("DeckPile", cards);
    pile->transform().sizeDelta = {0, 0};

    engine::SceneObject* kitHost = engine::SceneObject::Create("CardKit", root);
    const CardKit kit = AddCardKit(*kitHost, cards->transform(), pile->transform(), CardArt::Get());

    auto* demo = kitHost->AddComponent<PlayingCardDemoManager>();
    // The helper and animator must be set before Start runs, or it logs an error and leaves both
    // lists empty.
    demo->cardHelper = kit.helper;
    demo->cardAnimation = kit.animation;
    demo->cardsParent = &cards->transform();
    demo->pivotTrans = &pile->transform();
}

void RegisterCardKitScenes(engine::SceneManager& scenes) {
    scenes.Register(kPlayingCardDemoScene, BuildPlayingCardDemoScene);
}

}  // namespace Commons
