// The landscape table both arranging games are played on: the felt, the deck in the middle,
// four seats (the human at the bottom with the arranging row, bots right, top and left), each
// seat's hand object, played-group place and caption, the arranging controls and the card kit.
// Each game adds its own score displays and panels on top.
#pragma once

#include <array>
#include <string>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/arranging/shared/player_cards.h"
#include "games/arranging/shared/rules/hand_arranging.h"
#include "games/arranging/shared/table_parts.h"
#include "games/arranging/shared/user_inputs.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/table_labels.h"

namespace Arranging {

struct ArrangingSeatView {
    engine::SceneObject* root = nullptr;  // the seat widget's place
    Commons::PlayerProfile* profile = nullptr;
    PlayerCards* hand = nullptr;
    engine::RectTransform* emojiAnchor = nullptr;
    // Under the seat widget: where a game puts its score line or lights.
    engine::SceneObject* infoAnchor = nullptr;
    engine::CanvasGroup* captionGroup = nullptr;
    engine::Text* captionText = nullptr;
    // Where taken cards fly, in the hand object's space.
    engine::Vec2 takePos{0, 0};
};

struct ArrangingTableView {
    Game game = Game::Hazari;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* table = nullptr;
    engine::SceneObject* components = nullptr;
    // Above the cards: banners, badges and panels.
    engine::SceneObject* overlay = nullptr;
    Commons::CardsHelper* cardsHelper = nullptr;
    Commons::CardBuilder* cardBuilder = nullptr;
    Commons::CardsAnimation* cardsAnimation = nullptr;
    engine::RectTransform* cardsLayer = nullptr;
    std::array<ArrangingSeatView, 4> seats;
    Deck* deck = nullptr;
    PlayerPool* pool = nullptr;
    UserInputs* userInputs = nullptr;
    CardStartAnim* cardStartAnim = nullptr;
    ShowWinningComboNameInUi* captions = nullptr;
    // A line of text in the middle of the table, hidden: countdowns and messages.
    engine::SceneObject* messagePanel = nullptr;
    engine::Text* messageText = nullptr;
};

// Seat widget places on the 1920 x 1080 table.
engine::Vec2 SeatPosition(int seat);
// Where seat's played group starts (its first card), and the step to the next card.
engine::Vec2 PlayedGroupPosition(int seat, int cardCount);
inline constexpr float kPlayedCardStep = 65;
inline constexpr float kPlayedCardScale = 0.8f;

ArrangingTableView BuildArrangingTable(engine::SceneObject* root, Game game);

// The effects of a win, thrown out of a rectangle of the table: golden sparks and stars over a
// won hand (bigger for Hazari's last hand), a smaller glint at a seat's score, and confetti with
// stars over a match's winner.
enum class WinEffect { Hand, LastHand, Score, Match };
WinParticles* AddWinParticles(engine::SceneObject* parent, const std::string& name,
                              engine::Vec2 pos, engine::Vec2 size, WinEffect effect);

// The table's labels: bold, outlined, shrinking to fit their boxes.
inline constexpr Commons::TableKit::LabelMaker TableLabel{14, 3, engine::Color{0, 0, 0, 0.7f}};

}  // namespace Arranging
