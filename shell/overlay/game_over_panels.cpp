/*
 * Builds the result panels as trees of scene objects and stores the parts each manager needs in
 * that manager's fields. The panel builders work beneath a root that stays inactive until the
 * wiring is done, so component callbacks don't run on half-filled fields. Sibling order decides
 * what lies on top, so the order of the Child and Stretched calls matters. Clicks travel from a
 * button's listener through a handle to GameOverManager, while BuildScoreboard leaves the button
 * row to its caller. Both entry points that offer a scoreboard share BuildScoreboardIn.
 */
#include "shell/overlay/game_over_panels.h"

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "shell/art/avatar_art.h"
#include "shell/art/result_art.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/avatar_game_over_manager.h"
#include "shell/overlay/colored_text_manager.h"
#include "shell/overlay/emoji_animation.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/widgets.h"

namespace Commons {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using HelperScene::ScoreboardManager;
using HelperScene::ScoreboardPlayer;
using Widgets::AddImage;
using Widgets::Child;
using Widgets::Stretched;

const Color kPanelGold = Color::Bytes(255, 213, 74);
const Color kPanelCream{1.0f, 0.98f, 0.93f, 1};
// The alpha of 0.74 lets about a quarter of the table's colour show through.
const Color kBackdrop{0.02f, 0.03f, 0.07f, 0.74f};
const Color kTextShade{0, 0, 0, 0.45f};

constexpr float kButtonWidth = 340;
constexpr float kButtonHeight = 140;
constexpr float kButtonGap = 44;

// Throws its burst each time its object becomes active.
class PlayBurstOnEnable : public engine::Component {
public:
    void OnEnable() override {
        // The burst is looked up on the same object at each enable; without one there, the
        // component does nothing. To throw again, the object has to be switched off and on, since
        // nothing here reacts while it stays active.
        if (auto* burst = GetComponent<engine::ParticleBurst>()) burst->Play();
    }
};

void AnchorTop(SceneObject* o) {
    // Sets only the anchors and leaves pivot and position as they were, so a y of -130 then puts
    // the pivot 130 units below the parent's top edge.
    o->transform().anchorMin = {0.5f, 1};
    o->transform().anchorMax = {0.5f, 1};
}

// The panels' text: one line, shrunk to fit, with a soft dark edge.
engine::Text* AddShadedText(SceneObject* o, const std::string& text, float size, Color color,
                            bool bold = true) {
    engine::Text* t = Widgets::AddText(o, text, size, color, bold);
    // With auto-sizing on, size acts as the upper limit and 20 as the lower: a caller passing 80
    // gets 80 for a short word and less for a long one. Callers that want another outline
    // overwrite its colour and width after the call, as AddResultButton does.
    t->autoSize = true;
    t->minSize = 20;
    t->wrap = false;
    t->outlineColor = kTextShade;
    t->outlineWidth = 2.5f;
    return t;
}

// A full-screen dim (a plain rectangle) that also keeps taps off the table behind.
engine::Image* AddBackdrop(SceneObject* o) {
    engine::Image* image = AddImage(o, nullptr, false, true);
    image->color = kBackdrop;
    return image;
}

engine::CanvasGroup* AddButtonsHolder(SceneObject* parent, Vec2 pos) {
    // The width starts at 2 * 340 + 44 = 724, the size of a two-button row, and LayOutButtons sets
    // it again as buttons arrive. The canvas group lets a manager treat the row as one unit, apart
    // from the rest of its panel.
    SceneObject* o =
        Child("ButtonsHolder", parent, pos, {2 * kButtonWidth + kButtonGap, kButtonHeight});
    return o->AddComponent<engine::CanvasGroup>();
}

FontAssetPtr GoldFont() {
    // The function-local static is built on the first call and shared from then on, so labels
    // using it point to one constant asset.
    static const FontAssetPtr font = std::make_shared<const FontAsset>(
        FontAsset{kPanelGold, Color::Bytes(107, 58, 0, 235), 3.5f, true});
    return font;
}

FontAssetPtr GrayFont() {
    static const FontAssetPtr font = std::make_shared<const FontAsset>(
        FontAsset{Color::Bytes(223, 227, 232), Color::Bytes(38, 42, 50, 235), 3.5f, true});
    return font;
}

// Two ray sprites turning opposite ways, the second a little smaller and fainter.
GlowRotationManager* AddGlow(SceneObject* parent, Vec2 pos, float size) {
    SceneObject* o = Child("Glow", parent, pos, {size, size});
    // The parent must still be inactive in the scene here. The component is added before its rays
    // exist, and its OnEnable reads the four handles set below; were it to run at once, it would
    // find them empty and turn nothing until the next enable.
    auto* glow = o->AddComponent<GlowRotationManager>();
    SceneObject* ray1 = Child("Glow1", o, {0, 0}, {size, size});
    // For a size of 760 the second ray is about 654 wide. Both rays are centred on the glow
    // object, so they turn around one shared point.
    SceneObject* ray2 = Child("Glow2", o, {0, 0}, {size * 0.86f, size * 0.86f});
    engine::Image* image1 = AddImage(ray1, ResultArt::Get().glowRays);
    engine::Image* image2 = AddImage(ray2, ResultArt::Get().glowRays);
    image2->color.a = 0.7f;
    glow->mGlow1Trans = &ray1->transform();
    glow->mGlow2Trans = &ray2->transform();
    glow->mGlow1Image = image1;
    glow->mGlow2Image = image2;
    return glow;
}

// Lays the row's buttons side by side, centred.
void LayOutButtons(SceneObject& holder) {
    // Only direct children with a Button count, whether active or not, and their order in the
    // hierarchy becomes the order from left to right.
    std::vector<SceneObject*> buttons;
    for (int i = 0; i < holder.childCount(); ++i) {
        SceneObject* c = holder.GetChild(i);
        if (c->GetComponent<engine::Button>()) buttons.push_back(c);
    }
    // Two buttons give 2 * 340 + 44 = 724; the first centre falls at -362 + 170 = -192 and the
    // second at -192 + 384 = 192. A single button gives 340 and sits at 0.
    const float n = static_cast<float>(buttons.size());
    const float width = n * kButtonWidth + (n - 1) * kButtonGap;
    // With no buttons the formula yields -44, so max keeps the row at one button's width instead
    // of a negative one.
    holder.transform().sizeDelta.x = std::max(width, kButtonWidth);
    float x = -width / 2 + kButtonWidth / 2;
    for (SceneObject* b : buttons) {
        b->transform().anchoredPosition = {x, 0};
        x += kButtonWidth + kButtonGap;
    }
}

engine::Button* AddManagerButton(engine::CanvasGroup& holder, const std::string& label,
                                 bool primary, GameOverManager* manager,
                                 void (GameOverManager::*action)()) {
    engine::Button* button = AddResultButton(holder, label, primary);
    // The listener holds a handle and not the raw pointer: if the manager is destroyed before the
    // button, the test fails and the click does nothing.
    engine::Handle<GameOverManager> h(manager);
    button->onClick.AddListener([h, action] {
        if (h) (h.get()->*action)();
    });
    return button;
}

// ---- The two-player avatar panel -------------------------------------------------------------

AvatarGameOverManager* BuildAvatarPanel(SceneObject* parent, GameOverManager* manager) {
    const ResultArt& art = ResultArt::Get();
    // This root stays active itself and carries the AvatarGameOverManager, while the dark overlay
    // and the holder below it start inactive. The panel can thus be closed without switching off
    // its manager.
    SceneObject* root = Stretched("AvatarGameOver", parent);

    // The overlay is a sibling of the holder, made first so that it lies behind, with a canvas
    // group of its own. It can fade without fading the panel.
    SceneObject* dark = Stretched("DarkOverlay", root);
    AddBackdrop(dark);
    auto* darkCg = dark->AddComponent<engine::CanvasGroup>();
    dark->SetActive(false);

    SceneObject* holder = Stretched("PanelHolder", root);
    holder->SetActive(false);
    engine::Image* panel =
        AddImage(Child("Panel", holder, {0, -10}, {900, 960}), art.losePanel, true, true);

    // The crown rests above the avatar and carries the glow centred on the avatar's face; it
    // lies behind the avatar, so it rises from behind the head.
    SceneObject* crown = Child("Crown", holder, {0, 400}, {230, 172});
    // As a child of the crown, the glow moves and hides with it. Measured in the holder, its
    // centre is at 400 - 206 = 194, a little above the centre of ProfilePlace at 150; if the
    // crown's resting place changes, -206 has to change with it.
    AddGlow(crown, {0, -206}, 760);
    AddImage(Child("CrownImage", crown, {0, 0}, {230, 172}), art.goldCrown);
    crown->SetActive(false);

    // Sized as a seat's holder, so the avatar lands at 1.45 times its table size.
    SceneObject* place = Child("ProfilePlace", holder, {0, 150}, {240, 270});
    place->transform().localScale = {1.45f, 1.45f, 1.45f};

    SceneObject* result = Child("ResultHolder", holder, {0, -90}, {780, 150});
    auto* resultCg = result->AddComponent<engine::CanvasGroup>();
    AddImage(result, UiArt::Get().toast, true);
    SceneObject* resultLabel = Child("ResultText", result, {0, 2}, {720, 120});
    engine::Text* resultText = AddShadedText(resultLabel, "", 80, kPanelGold);
    auto* colored = resultLabel->AddComponent<ColoredTextManager>();
    colored->mGoldFontAsset = GoldFont();
    colored->mGrayFontAsset = GrayFont();

    engine::CanvasGroup* buttons = AddButtonsHolder(holder, {0, -340});
    AddManagerButton(*buttons, "Lobby", false, manager, &GameOverManager::OnLobbyButtonClick);
    AddManagerButton(*buttons, "Play Again", true, manager,
                     &GameOverManager::OnPlayAgainButtonClick);

    // The fields are filled after AddComponent, which relies on the enclosing GameOverPanels
    // object still being inactive. The panel image starts with the lose sprite, and both sprites
    // are passed on so the manager can swap them.
    auto* avatar = root->AddComponent<AvatarGameOverManager>();
    avatar->mColoredTextManager = colored;
    avatar->mPvpGameOverProfileTrans = &place->transform();
    avatar->mPvpGameOverCrownTrans = &crown->transform();
    avatar->mPvpGameOverPanelHolderGo = holder;
    avatar->mPanelImage = panel;
    avatar->mPvpGameOverDarkOverlayCg = darkCg;
    avatar->mPvpGameOverResultHolderCg = resultCg;
    avatar->mPvpGameOverButtonsHolderCg = buttons;
    avatar->mPvpGameOverResultText = resultText;
    avatar->mWinPanelSprite = art.winPanel;
    avatar->mLosePanelSprite = art.losePanel;
    return avatar;
}

// ---- The ranked scoreboard -------------------------------------------------------------------

constexpr float kRowWidth = 860;
constexpr float kRowHeight = 150;
constexpr float kHeaderHeight = 130;

ScoreboardPlayer* BuildRowTemplate(SceneObject* parent) {
    const AvatarArt& avatars = AvatarArt::Get();
    // The template is a child of the panel and not of Rows, so it isn't counted among the rows
    // there. It stays inactive so that it doesn't draw itself.
    SceneObject* row = Child("ScoreboardPlayerTemplate", parent, {0, 0}, {kRowWidth, kRowHeight});
    AnchorTop(row);
    row->SetActive(false);
    engine::Image* background = AddImage(row, ResultArt::Get().normalRow, true);

    engine::Text* rank =
        AddShadedText(Child("Rank", row, {-360, 0}, {110, 90}), "", 54, kPanelGold);

    SceneObject* profileGo = Child("Profile", row, {-235, 0}, {124, 124});
    auto* profile = profileGo->AddComponent<PlayerProfile>();
    profile->mIsSettingOwnProfile = false;
    engine::Image* disc =
        AddImage(Child("AvatarBackground", profileGo, {0, 0}, {112, 112}), avatars.disc);
    disc->color = Color::Bytes(233, 226, 210);
    profile->mPlayerAvatarBackgroundFillImage = disc;
    profile->mPlayerAvatarImage = AddImage(Child("Avatar", profileGo, {0, 0}, {112, 112}), nullptr);
    profile->mFrameImage = AddImage(Child("Frame", profileGo, {0, 0}, {124, 124}), nullptr);
    // The left-aligned name starts at 15 - 165 = -150, just past the avatar, whose frame ends at
    // -235 + 62 = -173. Widening either one means checking this gap.
    SceneObject* nameGo = Child("Name", row, {15, 0}, {330, 80});
    engine::Text* name = AddShadedText(nameGo, "", 46, kPanelCream);
    name->alignment = engine::TextAlign::Left;
    profile->mPlayerNameText = name;

    engine::Text* score =
        AddShadedText(Child("Score", row, {315, 0}, {200, 96}), "", 60, Color::White());
    // The icon shares the score's place at x 315 in the last column. It starts inactive so that it
    // doesn't cover the score.
    SceneObject* iconGo = Child("Icon", row, {315, 0}, {104, 104});
    engine::Image* icon = AddImage(iconGo, nullptr);
    icon->preserveAspect = true;
    iconGo->SetActive(false);

    auto* player = row->AddComponent<ScoreboardPlayer>();
    player->mPlayerProfile = profile;
    player->mHolderTrans = &row->transform();
    player->mHolderImage = background;
    player->mIconImage = icon;
    player->mScoreCountText = score;
    player->mRankNumberText = rank;
    return player;
}

// The board and its rows, closed; the caller adds the buttons and wakes the root.
ScoreboardManager* BuildScoreboardIn(SceneObject* parent, float scale) {
    const ResultArt& art = ResultArt::Get();
    SceneObject* root = Stretched("Scoreboard", parent);
    root->SetActive(false);  // wakes once wired

    SceneObject* board = Stretched("ScoreboardHolder", root);
    auto* boardCg = board->AddComponent<engine::CanvasGroup>();
    board->SetActive(false);
    // The backdrop belongs to the board and not to Content, so it fills the screen at any scale;
    // only Content is scaled. At 0.75 a row of 860 units takes up 645.
    AddBackdrop(Stretched("Backdrop", board));
    SceneObject* content = Child("Content", board, {0, 0}, {1080, 1920});
    content->transform().localScale = {scale, scale, 1};

    // The panel hangs from the centre mark and grows downwards with its rows.
    SceneObject* center = Child("Center", content, {0, 500}, {10, 10});
    // Made before the panel so that it lies behind it. The crown has the same y of 590 but is made
    // last, which puts it in front.
    GlowRotationManager* glow = AddGlow(content, {0, 590}, 620);
    SceneObject* panel = Child("Panel", content, {0, 0}, {kRowWidth + 80, 330});
    // With the pivot on the bottom edge, the position names that edge. Raising the height alone
    // lifts the top, so holding the top in place takes an equal move downwards.
    panel->transform().pivot = {0.5f, 0};
    AddImage(panel, art.boardPanel, true, true);

    const Color header = Color::Bytes(255, 229, 160, 210);
    // The y is -130 / 2 - 8 = -73, just below the middle of the header band. The rank and score
    // titles use the same x as the row template's columns, -360 and 315, so a column has to be
    // moved in both places. The player title starts at -120 - 165 = -285, over the avatar.
    SceneObject* headers = Child("Header", panel, {0, -kHeaderHeight / 2 - 8}, {kRowWidth, 70});
    AnchorTop(headers);
    AddShadedText(Child("RankTitle", headers, {-360, 0}, {140, 60}), "Rank", 36, header);
    engine::Text* playerTitle =
        AddShadedText(Child("PlayerTitle", headers, {-120, 0}, {330, 60}), "Player", 36, header);
    playerTitle->alignment = engine::TextAlign::Left;
    engine::Text* lastColumn =
        AddShadedText(Child("LastColumnTitle", headers, {315, 0}, {220, 60}), "Score", 36, header);

    // The container begins right under the header band with a height of 0; its pivot is on the top
    // edge, so any height it gets extends downwards.
    SceneObject* rows = Child("Rows", panel, {0, -kHeaderHeight}, {kRowWidth, 0});
    AnchorTop(rows);
    rows->transform().pivot = {0.5f, 1};
    ScoreboardPlayer* rowTemplate = BuildRowTemplate(panel);

    // Anchored to the panel's bottom edge below, so the buttons follow it when the height changes.
    // Centred at 105 and 140 high, they span 35 to 175; with the header's 130, the starting height
    // of 330 leaves 25 units, so the panel must grow before a row of 150 fits.
    engine::CanvasGroup* buttons = AddButtonsHolder(panel, {0, 105});
    buttons->transform().anchorMin = {0.5f, 0};
    buttons->transform().anchorMax = {0.5f, 0};

    SceneObject* crown = Child("Crown", content, {0, 590}, {220, 165});
    engine::Image* crownImage = AddImage(crown, art.goldCrown);

    auto* manager = root->AddComponent<ScoreboardManager>();
    manager->mScoreboardPlayerPr = rowTemplate;
    manager->mGlowRotationManager = glow;
    manager->mPanelHolderTrans = &panel->transform();
    manager->mScoreboardPlayersHolder = &rows->transform();
    manager->mCrownTrans = &crown->transform();
    manager->mCenterTrans = &center->transform();
    manager->mButtonsHolderCg = buttons;
    manager->mScoreboardHolderCg = boardCg;
    manager->mCrownImage = crownImage;
    manager->mThirdColumnTopText = lastColumn;
    manager->mClientPlayerInfoHolderSprite = art.clientRow;
    manager->mNormalPlayerInfoHolderSprite = art.normalRow;
    manager->mGoldCrownSprite = art.goldCrown;
    manager->mGrayCrownSprite = art.grayCrown;
    return manager;
}

// ---- The single-player score panel -----------------------------------------------------------

void BuildPvePanel(SceneObject* parent, GameOverManager* manager) {
    const ResultArt& art = ResultArt::Get();
    SceneObject* holder = Stretched("PveGameOver", parent);
    holder->SetActive(false);
    SceneObject* group = Stretched("PveGameOverGroup", holder);
    auto* groupCg = group->AddComponent<engine::CanvasGroup>();
    // The holder and the group inside it both start inactive, so both have to be switched on
    // before anything shows.
    group->SetActive(false);
    AddBackdrop(Stretched("Backdrop", group));
    AddImage(Child("Panel", group, {0, -20}, {860, 900}), art.winPanel, true, true);
    AddShadedText(Child("Title", group, {0, 330}, {700, 110}), "GAME OVER", 84, kPanelGold);

    GlowRotationManager* glow = AddGlow(group, {0, 110}, 600);
    // Off on its own account, so opening the panel doesn't bring up the glow. Its colour and spin
    // are set up when it is activated separately.
    glow->gameObject().SetActive(false);

    SceneObject* newBest = Child("NewBestScoreHolder", group, {0, 80}, {760, 420});
    AddImage(Child("Star", newBest, {0, 60}, {220, 220}), UiArt::Get().star)->color = kPanelGold;
    engine::Text* newBestText =
        AddShadedText(Child("NewBestScore", newBest, {0, -120}, {740, 100}), "", 70, kPanelGold);
    newBestText->outlineColor = Color::Bytes(107, 58, 0, 235);
    newBestText->outlineWidth = 3.5f;

    // This holder and the one for a new best score are centred on the same spot and both start
    // active, so one of them has to be off while the panel is shown.
    SceneObject* normal = Child("NormalScoreHolder", group, {0, 80}, {760, 300});
    engine::Text* scoreText =
        AddShadedText(Child("Score", normal, {0, 50}, {740, 100}), "", 72, Color::White());
    engine::Text* bestText = AddShadedText(Child("BestScore", normal, {0, -60}, {740, 80}), "", 52,
                                           Color::Bytes(214, 222, 235));

    engine::CanvasGroup* buttons = AddButtonsHolder(group, {0, -300});
    AddManagerButton(*buttons, "Lobby", false, manager, &GameOverManager::OnLobbyButtonClick);
    AddManagerButton(*buttons, "Play Again", true, manager,
                     &GameOverManager::OnPlayAgainButtonClick);

    manager->mPveGameOverGlowRotationManager = glow;
    manager->mPveGameOverPanelHolderGo = holder;
    manager->mPveNewBestScoreHolderGo = newBest;
    manager->mPveNormalScoreHolderGo = normal;
    manager->mPveGameOverCg = groupCg;
    manager->mPveGameOverButtonsHolderCg = buttons;
    manager->mPveNewBestScoreCountText = newBestText;
    manager->mPveScoreCountText = scoreText;
    manager->mPveBestScoreCountText = bestText;
}

// ---- The level-complete panel ----------------------------------------------------------------

engine::ParticleBurst* AddConfetti(SceneObject* parent, const std::string& name) {
    // A band across the lower third, so the pieces rise over most of the screen; they drift
    // down for a while, still falling when the result's buttons come in.
    SceneObject* o = Child(name, parent, {0, 420}, {0, 60});
    // These anchors make y 420 a distance from the parent's bottom edge, and stretching from 0 to
    // 1 with a size delta of 0 makes the band as wide as the parent.
    o->transform().anchorMin = {0, 0};
    o->transform().anchorMax = {1, 0};
    auto* burst = o->AddComponent<engine::ParticleBurst>();
    burst->count = 150;
    burst->speed = {1000, 1900};
    burst->spread = 38;
    burst->lifetime = {2.4f, 3.4f};
    burst->gravity = 900;
    burst->drag = 1.6f;
    burst->sprite = UiArt::Get().confetti;
    // Added while the panels' root is still inactive, and the object is then switched off, so no
    // burst is thrown during the build. Activating the object later throws one.
    o->AddComponent<PlayBurstOnEnable>();
    o->SetActive(false);
    return burst;
}

void BuildLevelPanel(SceneObject* parent, GameOverManager* manager) {
    const ResultArt& art = ResultArt::Get();
    const TableArt& table = TableArt::Get();
    SceneObject* root = Stretched("LevelComplete", parent);

    SceneObject* dark = Stretched("DarkOverlay", root);
    AddBackdrop(dark);
    auto* darkCg = dark->AddComponent<engine::CanvasGroup>();
    dark->SetActive(false);

    SceneObject* holder = Stretched("LevelCompleteHolder", root);
    holder->SetActive(false);
    SceneObject* result = Stretched("ResultHolder", holder);
    auto* resultCg = result->AddComponent<engine::CanvasGroup>();
    AddImage(Child("Panel", result, {0, -40}, {860, 980}), art.winPanel, true, true);
    engine::Text* title =
        AddShadedText(Child("Result", result, {0, 340}, {740, 110}), "", 80, kPanelGold);
    engine::Text* description =
        AddShadedText(Child("Description", result, {0, -90}, {740, 90}), "", 56, Color::White());
    engine::Text* reason = AddShadedText(Child("FailedReason", result, {0, -175}, {740, 70}), "",
                                         40, Color::Bytes(214, 222, 235), false);

    // The glow and the emoji are children of holder and not of result, so fading the result's
    // canvas group leaves them alone. They are made after it and therefore lie over the panel
    // image.
    GlowRotationManager* glow = AddGlow(holder, {0, 130}, 560);
    SceneObject* emojiGo = Child("Emoji", holder, {0, 130}, {240, 240});
    engine::Image* emoji = AddImage(emojiGo, table.emojis[0]);
    auto* emojiAnimation = emojiGo->AddComponent<EmojiAnimation>();
    emojiAnimation->mEmojiTrans = &emojiGo->transform();

    engine::CanvasGroup* buttons = AddButtonsHolder(holder, {0, -380});
    AddManagerButton(*buttons, "Lobby", false, manager, &GameOverManager::OnLobbyButtonClick);
    // This button runs the same handler as Play Again. The manager also receives its label's Text,
    // so the wording can change with the result.
    engine::Button* next = AddManagerButton(*buttons, "Next Level", true, manager,
                                            &GameOverManager::OnPlayAgainButtonClick);

    manager->mLevelOverGlowRotationManager = glow;
    manager->mEmojiAnimation = emojiAnimation;
    manager->mLevelCompleteHolderGo = holder;
    manager->mLevelCompleteConfettiGo = &AddConfetti(root, "LevelCompleteConfetti")->gameObject();
    manager->mLevelCompleteDarkOverlayCg = darkCg;
    manager->mLevelCompleteResultHolderCg = resultCg;
    manager->mLevelCompleteButtonsHolderCg = buttons;
    manager->mLevelCompleteEmojiImage = emoji;
    manager->mLevelCompleteResultText = title;
    // The Text sits on the button's Label child and not on the button itself, so it has to be
    // searched for.
    manager->mLevelCompleteNextButtonText =
        next->gameObject().GetComponentInChildren<engine::Text>(true);
    manager->mLevelCompleteDescriptionText = description;
    manager->mLevelFailedReasonText = reason;
    manager->mLevelSuccessEmojiSprite = table.emojis[0];
    manager->mLevelFailedEmojiSprite = table.emojis[1];
}

}  // namespace

engine::Button* AddResultButton(engine::CanvasGroup& buttonsHolder, const std::string& label,
                                bool primary) {
    const UiArt& ui = UiArt::Get();
    SceneObject* holder = &buttonsHolder.gameObject();
    // The label also names the object: "Play Again" gives "Play AgainButton".
    SceneObject* o = Child(label + "Button", holder, {0, 0}, {kButtonWidth, kButtonHeight});
    AddImage(o, primary ? ui.greenButton : ui.blueButton, true, true);
    // LayOutButtons recognises a button by this component, so it has to be attached before the
    // layout call at the end. That call places the whole row again, which shifts earlier buttons
    // left as new ones are appended.
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<ButtonAnimation>();
    SceneObject* text = Stretched("Label", o);
    text->transform().anchoredPosition = {0, 5};  // above the button's lip
    // Sized so the longest label keeps clear of the pill's round ends.
    engine::Text* t = AddShadedText(text, label, 44, Color::White());
    t->outlineColor = Color{0, 0, 0, 0.35f};
    t->outlineWidth = 2;
    LayOutButtons(*holder);
    return button;
}

HelperScene::ScoreboardManager* BuildScoreboard(engine::SceneObject& parent, float scale) {
    // The root comes back inactive with its fields set, and activating it lets the manager wake.
    // The ScoreboardHolder inside stays inactive, so no board shows yet.
    ScoreboardManager* board = BuildScoreboardIn(&parent, scale);
    board->gameObject().SetActive(true);
    return board;
}

GameOverManager* BuildGameOverPanels(engine::SceneObject& overlayCanvas,
                                     HelperSceneManager& overlay) {
    SceneObject* root = Stretched("GameOverPanels", &overlayCanvas);
    root->SetActive(false);  // wakes once wired
    auto* manager = root->AddComponent<GameOverManager>();
    manager->mHelperSceneManager = &overlay;

    // The order of these calls fixes the stacking: avatar panel, scoreboard, score panel, level
    // panel and, in front of them, the confetti.
    manager->mAvatarGameOverManager = BuildAvatarPanel(root, manager);
    ScoreboardManager* board = BuildScoreboardIn(root, 1);
    AddManagerButton(*board->mButtonsHolderCg, "Lobby", false, manager,
                     &GameOverManager::OnLobbyButtonClick);
    AddManagerButton(*board->mButtonsHolderCg, "Play Again", true, manager,
                     &GameOverManager::OnPlayAgainButtonClick);
    // This sets only the board's own flag; its parent is still inactive, so the board wakes
    // together with root at the end.
    board->gameObject().SetActive(true);
    manager->mPortraitScoreboardManager = board;
    BuildPvePanel(root, manager);
    BuildLevelPanel(root, manager);
    manager->mConfettiHolderGo = &AddConfetti(root, "Confetti")->gameObject();

    const Sounds& sounds = Sounds::Get();
    // The game win and the level win share one clip, so replacing sounds.win changes both.
    manager->mGameWinAudioComplete.mClip = sounds.win;
    manager->mGameLoseAudioComplete.mClip = sounds.lose;
    manager->mLevelWinAudioComplete.mClip = sounds.win;
    // This has to come after the wiring: from here on the components can wake and read the fields
    // filled above.
    root->SetActive(true);
    return manager;
}

}  // namespace Commons
