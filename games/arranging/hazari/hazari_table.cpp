/*
 * Lays out the widgets Hazari adds to the shared arranging table and returns them in one view
 * struct for the scene to wire up. The shared table is built first, because everything else hangs
 * from its table, overlay or seats. Each seat then gets a score line, a badge, and glows and win
 * effects sized to its groups of three and four cards. The scoreboard comes last and connects its
 * own buttons; its panel and the glows start switched off.
 */
#include "games/arranging/hazari/hazari_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "games/arranging/shared/arranging_art.h"
#include "games/arranging/shared/arranging_table.h"
#include "shell/art/result_art.h"
#include "shell/art/ui_art.h"
#include "shell/table/table_kit.h"

namespace Hazari {
namespace {

using namespace Commons::TableKit;

const LabelMaker& Label = Arranging::TableLabel;

void BuildScoreboard(HazariTableView& v) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::ResultArt& result = Commons::ResultArt::Get();
    SceneObject* host = Stretched("Scoreboard", v.base.overlay);
    auto* board = host->AddComponent<HazariScoreboardUiManager>();
    v.scoreboard = board;

    SceneObject* dark = Stretched("DarkOverlay", host);
    // The image is fully black; the dimming comes from the canvas group's alpha, which
    // ShowScoreboard fades to 0.5.
    AddImage(dark, ui.whitePixel, false, true)->color = Color{0, 0, 0, 1};
    board->mDarkOverlayCg = HiddenGroup(dark);

    SceneObject* panel = Child("Panel", host, {0, 0}, {860, 760});
    AddImage(panel, result.boardPanel, true, true);
    board->mPanelHolderTrans = &panel->transform();
    board->mTitleText = Label(panel, "Title", "Scoreboard", {0, 310}, {600, 80}, 60, kGold);
    for (int r = 0; r < 4; ++r) {
        // Rows are centred at y 190, 72, -46 and -164. At 104 high they leave 14 between them, and
        // the last ends at -216, just above the buttons, whose tops are at -237.
        const float y = 190 - 118.0f * static_cast<float>(r);
        SceneObject* row = Child("Row" + std::to_string(r), panel, {0, y}, {760, 104});
        AddImage(row, result.normalRow, true);
        // The rank number belongs to the row and stays fixed; LoadScoreboard changes only the
        // avatar, name, score and box colour beside it.
        Label(row, "Rank", std::to_string(r + 1), {-330, 0}, {60, 60}, 46, Color::White());
        SceneObject* avatar = Child("Avatar", row, {-240, 0}, {88, 88});
        board->mRowAvatars.emplace_back(AddImage(avatar, nullptr));
        Text* name = Label(row, "Name", "", {-20, 0}, {320, 56}, 40, Color::White());
        name->alignment = engine::TextAlign::Left;
        board->mRowNames.emplace_back(name);
        SceneObject* box = Child("ScoreBox", row, {270, 0}, {180, 76});
        engine::Image* boxImage = AddImage(box, ui.tile, true);
        board->mPlayerIScoreHolderImage.emplace_back(boxImage);
        board->mPlayerIScoreText.emplace_back(
            Label(box, "Score", "0", {0, 0}, {160, 60}, 44, Color::White()));
    }
    auto button = [&](const std::string& name, engine::SpritePtr sprite, const std::string& text,
                      Vec2 pos) {
        return Commons::AddPillButton(panel, name, std::move(sprite), text, pos, {300, 96});
    };
    // The next-deal button sits in the middle, from x -150 to 150, and would overlap the other
    // two, which lie at 170 either side with a gap of 40 between them. So the pair starts hidden,
    // and LoadScoreboard swaps them in at the end of the game.
    board->mNextRoundButton = button("NextDealButton", ui.greenButton, "NEXT DEAL", {0, -285});
    board->mPlayAgainButton = button("PlayAgainButton", ui.greenButton, "PLAY AGAIN", {170, -285});
    board->mLobbyButton = button("LobbyButton", ui.redButton, "LOBBY", {-170, -285});
    board->mPlayAgainButton->gameObject().SetActive(false);
    board->mLobbyButton->gameObject().SetActive(false);
    board->mNextRoundButton->onClick.AddListener([board] { board->OnNextHandButtonClick(); });
    board->mPlayAgainButton->onClick.AddListener([board] { board->OnPlayAgainButtonClick(); });
    board->mLobbyButton->onClick.AddListener([board] { board->OnHomeButtonClick(); });
    // Switched off once its children are in place; ShowScoreboard fills the rows first and then
    // switches it on.
    panel->SetActive(false);
    // Kept in seat order, not rank order, since LoadScoreboard looks a profile up by seat number.
    for (const auto& s : v.base.seats) board->mPlayerProfiles.emplace_back(s.profile);
}

}  // namespace

HazariTableView BuildHazariTable(SceneObject* root) {
    HazariTableView v;
    v.base = Arranging::BuildArrangingTable(root, Arranging::Game::Hazari);
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const Arranging::ArrangingArt& art = Arranging::ArrangingArt::Get();

    SceneObject* glows = Child("Glows", v.base.table, {0, 0}, {0, 0});
    // Behind the hands, so a glow lights the group from under its cards.
    glows->SetSiblingIndex(5);
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        Arranging::ArrangingSeatView& seat = v.base.seats[at];
        // The score line under the seat widget.
        AddImage(seat.infoAnchor, ui.toast, true);
        v.scoreTexts[at] =
            Label(seat.infoAnchor, "Score", "0 / 1000", {0, 0}, {210, 38}, 30, kGold);
        // The badge starts over the seat's played group.
        const Vec2 group = Arranging::PlayedGroupPosition(s, 3);
        // One card step right of the group's start is the middle of three cards, the same centre
        // the glow formula below gives for size 3.
        SceneObject* badge = Child("ScoreBadge" + std::to_string(s), v.base.overlay,
                                   {group.x + Arranging::kPlayedCardStep, group.y}, {130, 70});
        AddImage(badge, ui.toast, true)->color = Color{0.05f, 0.35f, 0.12f, 0.9f};
        v.badgeTexts[at] = Label(badge, "Text", "+0", {0, 0}, {110, 56}, 44, kGold);
        v.badges[at] = &badge->transform();
        // Both sizes are built for each seat, because the first three hands are played with three
        // cards and the fourth with four, and the group's start position depends on the size.
        for (int size : {3, 4}) {
            const Vec2 p = Arranging::PlayedGroupPosition(s, size);
            // A group spans size - 1 steps plus one card's width, so its centre lies (size - 1) /
            // 2 steps from the first card: 1 step for three cards, 1.5 for four. The extra 60 lets
            // the glow show 30 beyond the cards on each side. The win effect shares that centre
            // but takes the 60 off again, so it covers just the cards.
            const float w = Arranging::kPlayedCardStep * static_cast<float>(size - 1) +
                            cards.cardWidth * Arranging::kPlayedCardScale + 60;
            SceneObject* g = Child("Glow" + std::to_string(size) + "_" + std::to_string(s), glows,
                                   {p.x + Arranging::kPlayedCardStep * (size - 1) / 2.0f, p.y},
                                   {w, cards.cardHeight * Arranging::kPlayedCardScale + 60});
            AddImage(g, art.glow);
            g->SetActive(false);
            (size == 3 ? v.glows3 : v.glows4)[at] = g;
            (size == 3 ? v.handWin3 : v.handWin4)[at] = Arranging::AddWinParticles(
                v.base.overlay, "HandWin" + std::to_string(size) + "_" + std::to_string(s),
                {p.x + Arranging::kPlayedCardStep * (size - 1) / 2.0f, p.y},
                {w - 60, cards.cardHeight * Arranging::kPlayedCardScale},
                size == 3 ? Arranging::WinEffect::Hand : Arranging::WinEffect::LastHand);
        }
        // The score effects hang from the overlay and not from the seat, so the seat's position
        // and the anchor's offset are added to land on the score line.
        const Vec2 scoreAt =
            Arranging::SeatPosition(s) + seat.infoAnchor->transform().anchoredPosition;
        v.scoreWin[at] =
            Arranging::AddWinParticles(v.base.overlay, "ScoreWin" + std::to_string(s), scoreAt,
                                       {200, 30}, Arranging::WinEffect::Score);
        // Same spot, size and effect as scoreWin but a separate instance, because HazariScore
        // keeps the fourth hand's effects in their own list.
        v.lastScoreWin[at] =
            Arranging::AddWinParticles(v.base.overlay, "LastScoreWin" + std::to_string(s), scoreAt,
                                       {200, 30}, Arranging::WinEffect::Score);
    }
    // Joins the overlay after the badges and win effects, so it follows them in sibling order and
    // is drawn over them.
    BuildScoreboard(v);
    return v;
}

}  // namespace Hazari
