// Card kit fixtures: a table with the kit wired over stand-in art (blank sprites, told apart by
// identity, so nothing is painted), and the demo table with the real art and fonts.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/card_template.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "card_kit/playing_card_demo.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"

namespace card_kit_testing {

// Every call makes its own texture and sprite, so two sprites never compare equal by pointer even
// though they look the same. The 4 by 4 size carries no meaning for the tests, which do not read
// its pixels.
inline engine::SpritePtr FlatSprite(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(4, 4);
    return engine::MakeSprite(name, texture);
}

inline Commons::CardArt StandInArt() {
    Commons::CardArt art;
    // The order must match CardType, since tests and builder index the arrays with the cast suit:
    // 0 is Spade and 3 is Diamond.
    const std::array<const char*, 4> suits{"Spade", "Heart", "Club", "Diamond"};
    for (int s = 0; s < 4; ++s) {
        const std::string suit = suits[static_cast<std::size_t>(s)];
        art.suitSymbols[static_cast<std::size_t>(s)] = FlatSprite(suit + " symbol");
        art.jacks[static_cast<std::size_t>(s)] = FlatSprite(suit + " jack");
        art.queens[static_cast<std::size_t>(s)] = FlatSprite(suit + " queen");
        art.kings[static_cast<std::size_t>(s)] = FlatSprite(suit + " king");
    }
    art.back = FlatSprite("back");
    art.faceBackground = FlatSprite("face");
    art.border = FlatSprite("border");
    art.leftShadow = FlatSprite("left shadow");
    art.overallShadow = FlatSprite("overall shadow");
    art.darkOverlay = FlatSprite("dark");
    return art;
}

// Wires a complete kit before each test. The base class is constructed first, then the members
// with their initialisers, and only then the constructor body, so art is already filled when
// AddCardKit receives it, although it is declared further down.
class CardKitTest : public testing_support::EngineTest {
protected:
    CardKitTest() {
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        layer = engine::SceneObject::Create("Cards", canvas);
        layer->transform().Stretch();
        // The pile is a child of the layer that also holds the cards, and its zero size makes it a
        // mere point.
        pile = engine::SceneObject::Create("DeckPile", layer);
        pile->transform().sizeDelta = {0, 0};
        host = engine::SceneObject::Create("CardKit", canvas);
        kit = Commons::AddCardKit(*host, layer->transform(), pile->transform(), art);
    }

    Commons::CardArt art = StandInArt();
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* layer = nullptr;
    engine::SceneObject* pile = nullptr;
    engine::SceneObject* host = nullptr;
    Commons::CardKit kit;
};

// The demo table, loaded with the real art and fonts.
class DemoSceneTest : public testing_support::EngineTest {
protected:
    DemoSceneTest() {
        // Fonts go in before the scene is loaded, because loading it brings in the real art.
        engine::sdl::InstallFonts();
        // The scene has to be registered before it can be loaded by name.
        Commons::RegisterCardKitScenes(rt->scenes());
        rt->scenes().LoadSceneNow(Commons::kPlayingCardDemoScene);
        // The lookup relies on the load above having finished, and on the demo manager sitting on
        // the object named "CardKit".
        demo = engine::SceneObject::FindByName("CardKit")
                   ->GetComponent<Commons::PlayingCardDemoManager>();
    }
    Commons::PlayingCardDemoManager* demo = nullptr;
};

}  // namespace card_kit_testing
