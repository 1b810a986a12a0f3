/*
 * Builds the Nine-Card scene on the shared arranging table and registers it as a game. The game,
 * score, coin and match-flow components all go on one managers object and are linked by handles.
 * Their per-seat lists are filled in seat order from 0 to 3, so one index means the same seat in
 * each of them; the code in nine_card_game.cpp relies on that.
 */
#include "games/arranging/nine_card/nine_card_scene.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/shared/arranging_art.h"
#include "games/arranging/shared/arranging_table.h"
#include "shell/art/ui_art.h"
#include "shell/services/game_registration.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace NineCard {
namespace {

using namespace Commons::TableKit;

engine::Text* Label(SceneObject* parent, const std::string& text, Vec2 size, float fontSize) {
    return Arranging::TableLabel(parent, "Text", text, {0, 0}, size, fontSize, kGold);
}

}  // namespace

void BuildNineCardScene(engine::Scene& scene) {
    SceneObject* root = SceneObject::CreateIn("NineCard", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kLandscapeCanvas;
    const Arranging::ArrangingTableView view =
        Arranging::BuildArrangingTable(root, Arranging::Game::NineCard);
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* managers = view.components;

    auto* game = managers->AddComponent<NinecardGame>();
    game->playerPool = view.pool;
    auto* score = managers->AddComponent<NinecardScore>();
    game->score = score;

    SceneObject* glows = Child("Glows", view.table, {0, 0}, {0, 0});
    glows->SetSiblingIndex(5);
    auto* coins = managers->AddComponent<Arranging::GamesCoinSystemController>();
    for (int s = 0; s < 4; ++s) {
        const Arranging::ArrangingSeatView& seat = view.seats[static_cast<std::size_t>(s)];
        // Three lights under the seat widget, one per hand.
        auto* bulbs = seat.infoAnchor->AddComponent<ScoreBulb>();
        // The lights sit at x = −56, 0 and 56, centred under the seat. They are added in hand
        // order, because ScoreBulb picks a light by the hand's index.
        for (int h = 0; h < 3; ++h) {
            SceneObject* b = Child("Bulb" + std::to_string(h), seat.infoAnchor,
                                   {-56.0f + 56.0f * static_cast<float>(h), 0}, {40, 40});
            bulbs->scorebulbs.emplace_back(AddImage(b, ui.softCircle));
        }
        score->playerScoreBulbs.emplace_back(bulbs);
        const Vec2 p = Arranging::PlayedGroupPosition(s, 3);
        // The centre is one card step right of the group's position, on the middle card. The width
        // covers two steps plus one card, and the extra 60 leaves a margin of 30 on each side. The
        // sparks below use the same area without the margin.
        SceneObject* g = Child(
            "Glow" + std::to_string(s), glows, {p.x + Arranging::kPlayedCardStep, p.y},
            {2 * Arranging::kPlayedCardStep + cards.cardWidth * Arranging::kPlayedCardScale + 60,
             cards.cardHeight * Arranging::kPlayedCardScale + 60});
        AddImage(g, Arranging::ArrangingArt::Get().glow);
        // Dark until ShowWinningCradGlow picks this seat.
        g->SetActive(false);
        score->winning3CardGlows.emplace_back(g);
        score->handWinParticles.emplace_back(Arranging::AddWinParticles(
            view.overlay, "HandWin" + std::to_string(s), {p.x + Arranging::kPlayedCardStep, p.y},
            {2 * Arranging::kPlayedCardStep + cards.cardWidth * Arranging::kPlayedCardScale,
             cards.cardHeight * Arranging::kPlayedCardScale},
            Arranging::WinEffect::Hand));
        // Controllers and target transforms are added together, keeping the two lists equally long
        // and in the same order.
        coins->coinAnimationControllers.emplace_back(
            Commons::BuildCoinController(view.overlay, Arranging::SeatPosition(s)));
        coins->playerCoinTransforms.emplace_back(&seat.root->transform());
    }

    auto* ui_ = managers->AddComponent<UiManager>();
    // ShowWinner reports through this handle; without it no result would be shown and no further
    // match would start.
    score->uiManager = ui_;
    for (int s = 0; s < 4; ++s) {
        const Arranging::ArrangingSeatView& seat = view.seats[static_cast<std::size_t>(s)];
        ui_->playerProfiles.emplace_back(seat.profile);
        ui_->playerWinParticle.emplace_back(Arranging::AddWinParticles(
            view.overlay, "MatchWin" + std::to_string(s), Arranging::SeatPosition(s), {220, 80},
            Arranging::WinEffect::Match));
    }
    // One panel serves both the countdown and the draw message, which follow each other without
    // hiding it.
    ui_->messagePanel = view.messagePanel;
    ui_->gameNotificationText = view.messageText;
    SceneObject* banner = Child("WinBanner", view.overlay, {0, 60}, {820, 130});
    AddImage(banner, ui.toast, true);
    // The banner starts hidden with an empty text; _YouWinOrLose writes the text before fading it
    // in.
    ui_->mWinnerCoinCountHolderCg = HiddenGroup(banner);
    ui_->mWinnerCoinCountText = Label(banner, "", {760, 90}, 60);
    SceneObject* cost = Child("GameAmountCost", view.overlay, {0, -40}, {360, 64});
    AddImage(cost, ui.toast, true);
    Label(cost, "Pot 30 coins", {330, 48}, 36);
    // Shown by the countdown and hidden again by InitMatch, so the first match, which has no
    // countdown, starts without it.
    cost->SetActive(false);
    ui_->gameAmountCost = cost;

    // InitMatch finds this controller through GameController::instance; without it no match would
    // be dealt.
    Arranging::AddDealController<GameController>(*managers, view, game);
}

Commons::MiniGameDescriptor NineCardDescriptor() {
    return Commons::CardTableDescriptor(Arranging::ArrangingArt::NineCardTileLogo(), kSceneName,
                                        "Nine-Card", {.portrait = false, .emojiButton = false});
}

void RegisterNineCard(engine::SceneManager& scenes) {
    // The descriptor carries the same kSceneName, so the game's entry and the registered scene
    // agree.
    Commons::RegisterGame(scenes, kSceneName, BuildNineCardScene, NineCardDescriptor);
}

}  // namespace NineCard
