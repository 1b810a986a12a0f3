// A Twenty-Nine table built on its own, without the game's flow, and posed by hand: cards
// dealt into hands and laid on the board through the card kit, as the flow would lay them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/table_view.h"
#include "shell/services/player_profiles_manager.h"
#include "tests/shell/shell_fixture.h"

namespace twenty_nine_testing {

class TableViewTest : public shell_testing::ShellTest {
protected:
    TableViewTest() {
        engine::Screen::SetSize(720, 1280);
        profiles = Commons::BuildPlayerProfilesManager();
        profiles->SetClientName("Mira");
        view = TwentyNine::BuildTableView(canvas);
        rt->Frame(1.0 / 60);
        std::vector<engine::Handle<Commons::PlayerProfile>> seats;
        for (auto& s : view.seats) {
            s.playerProfile->mIsSettingOwnProfile = false;
            seats.emplace_back(s.playerProfile);
        }
        profiles->SetPlayerProfiles(seats, false, true);
        rt->Frame(1.0 / 60);
    }

    // A face-up or face-down card visual in seat's hand at slot i of n.
    engine::RectTransform* HandCard(int seat, int i, int n, const TwentyNine::TwentyNineCard& c,
                                    bool faceUp) {
        engine::RectTransform* card = view.cardBuilder->GetCardVisual(c.CardType, c.CardValue);
        if (!card) return nullptr;
        const TwentyNine::SeatView& s = view.seats[static_cast<std::size_t>(seat)];
        card->gameObject().SetParent(&s.cardsHolderTrans->gameObject(), false);
        if (seat != 0 && s.fanRadius > 0) {
            // A bot's hand is fanned as the table lays it.
            const TwentyNine::FanSlot slot =
                TwentyNine::FanSlots(n, s.fanRadius, s.fanAngleOffset, s.fanZRot)[i];
            card->anchoredPosition = slot.pos;
            card->localEulerAngles = {0, 0, slot.zRotation};
        } else {
            const float x0 = -s.xGapPerCard * static_cast<float>(n - 1) / 2;
            card->anchoredPosition = {x0 + s.xGapPerCard * static_cast<float>(i), s.cardYPos};
        }
        card->localScale = s.cardSize;
        if (faceUp) view.cardsAnimation->FlipCard(card->gameObject(), 0);
        return card;
    }

    // A face-up card lying on seat's board place.
    engine::RectTransform* BoardCard(int seat, const TwentyNine::TwentyNineCard& c) {
        engine::RectTransform* card = view.cardBuilder->GetCardVisual(c.CardType, c.CardValue);
        if (!card) return nullptr;
        card->gameObject().SetParent(
            &view.seats[static_cast<std::size_t>(seat)].playedCardTrans->gameObject(), false);
        card->anchoredPosition = {0, 0};
        view.cardsAnimation->FlipCard(card->gameObject(), 0);
        return card;
    }

    void DealHands(int humanCards, int botCards) {
        using TwentyNine::TNCardType;
        using TwentyNine::TwentyNineCard;
        const TwentyNineCard human[8] = {{11, TNCardType::SPADE},   {9, TNCardType::SPADE},
                                         {14, TNCardType::HEART},   {10, TNCardType::HEART},
                                         {13, TNCardType::CLUB},    {8, TNCardType::CLUB},
                                         {11, TNCardType::DIAMOND}, {7, TNCardType::DIAMOND}};
        for (int i = 0; i < humanCards; ++i) HandCard(0, i, humanCards, human[i], true);
        for (int seat = 1; seat < 4; ++seat) {
            for (int i = 0; i < botCards; ++i) {
                HandCard(seat, i, botCards, {7 + i % 8, TNCardType::CLUB}, false);
            }
        }
    }

    std::string Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name + ".png";
        EXPECT_TRUE(engine::sdl::SaveScreenshot(path));
        return path;
    }

    // The screen pixel (y up, as the capture reads it) of a canvas point: the 1080 x 1920
    // canvas is centred on the 720 x 1280 screen.
    static engine::Vec2 ScreenOf(engine::Vec2 canvasPoint) {
        const float k = 720.0f / 1080;
        return {360 + canvasPoint.x * k, 640 + canvasPoint.y * k};
    }
    static engine::Vec2 CanvasOf(const engine::RectTransform& t) {
        const engine::Vec3 p = t.position();
        const float k = 720.0f / 1080;
        return {(p.x - 360) / k, (p.y - 640) / k};
    }

    Commons::PlayerProfilesManager* profiles = nullptr;
    TwentyNine::TableView view;
};

}  // namespace twenty_nine_testing
