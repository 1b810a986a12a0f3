/*
 * Runs the lobby once its objects are built. Start works out the side gap, builds the tiles, loads
 * the utility scene, starts the music, follows the banner's visibility, fills the header from the
 * stored profile and begins the shine cycle. A tile's tap goes through OnGameButtonClick to the
 * scene handler and, if a change started, on to the overlay. The shine cycle renews itself through
 * a delayed call until OnDestroy kills it.
 */
#include "shell/lobby/lobby_ui_manager.h"

#include <cmath>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "platform/share_sheet.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/app_settings.h"
#include "shell/services/audio_manager.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/services/scene_handler.h"

namespace Commons {

namespace {

// Null for an index outside the list. The pointer leads into the list itself, so use it before the
// list changes.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)]
                                                       : nullptr;
}

}  // namespace

// A handle added to this class that points into the lobby's tree belongs here too, or a cloned
// lobby would go on using the original's object.
void LobbyUIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mGameButtonParent);
    map.Remap(mGameButtonPr);
    map.Remap(mGameButtons);
    map.Remap(mAvatarImages);
    map.Remap(mFrameImages);
    map.Remap(mNameTexts);
    map.Remap(mFooterTrans);
    map.Remap(mAdAreaTrans);
    map.Remap(mMoreGamesComingSoonTrans);
    map.Remap(mMoreGamesComingSoonImage);
    map.Remap(mBottomAdHolderTrans);
    map.Remap(mScrollRect);
}

void LobbyUIManager::Start() {
    const engine::Vec2 tile = mGameButtonPr ? mGameButtonPr->transform().size() : engine::Vec2{};
    const int perRow = std::max(1, mGameButtonsPerRow);
    // Shares the width left over by the tiles among both sides of each one: (1080 - 2 * 450) / 4 =
    // 45. SetGameButtons reads the result, so this comes first.
    _xGapPerGameButton =
        (_screenWidth - tile.x * static_cast<float>(perRow)) / (2.0f * static_cast<float>(perRow));
    SetGameButtons();
    if (SceneHandler::mInstance) SceneHandler::mInstance->LoadUtilityScene();
    if (HelperSceneManager::Instance)
        HelperSceneManager::Instance->ToggleTopUiButtons(false, false);
    if (AudioManager::Instance) AudioManager::Instance->PlayAudioClip(mLobbyAudioClip);
    if (AdManager* ads = AdManager::Instance.get()) {
        // Takes the banner's present state first, since the listener below reports later changes
        // only.
        ToggleAdHolder(ads->mIsBannerLoaded);
        engine::Handle<LobbyUIManager> self(this);
        ads->OnBannerAdVisibilityChange.Set(*this, [self](bool isBannerOn) {
            if (self) self->ToggleAdHolder(isBannerOn);
        });
    }
    if (PlayerProfilesManager* store = PlayerProfilesManager::Instance.get()) {
        // These are the store's own values, so the setters update the pictures without writing
        // anything back.
        SetAvatarIndex(store->ClientAvatarIndex());
        SetFrameIndex(store->ClientFrameIndex());
        SetNameTexts(store->ClientName());
    }
    // Comes after SetGameButtons, as it picks from the tiles made there.
    ShineRandomButton();
}

void LobbyUIManager::OnDestroy() {
    // Neither the banner event nor the shine timer may call into a lobby that is gone.
    if (AdManager::Instance) AdManager::Instance->OnBannerAdVisibilityChange.Clear();
    if (_shineTimer) _shineTimer->Kill();
}

// ---- The header ----

void LobbyUIManager::SetAvatarIndex(int avatarIndex) {
    PlayerProfilesManager* store = PlayerProfilesManager::Instance.get();
    if (!store) return;
    if (const engine::SpritePtr* sprite = At(store->mAllPlayerAvatarSprites, avatarIndex)) {
        for (const auto& image : mAvatarImages) {
            if (image) image->sprite = *sprite;
        }
    }
    // Writes only a real change, so showing the stored avatar does not save it again.
    if (avatarIndex != store->ClientAvatarIndex()) store->SetClientAvatarIndex(avatarIndex);
}

void LobbyUIManager::SetFrameIndex(int frameIndex) {
    PlayerProfilesManager* store = PlayerProfilesManager::Instance.get();
    if (!store) return;
    if (const engine::SpritePtr* sprite = At(store->mAllCircularFrameSprites, frameIndex)) {
        for (const auto& image : mFrameImages) {
            if (image) image->sprite = *sprite;
        }
    }
    if (frameIndex != store->ClientFrameIndex()) store->SetClientFrameIndex(frameIndex);
}

// Changes the labels only; unlike the two setters above it does not write to the store.
void LobbyUIManager::SetNameTexts(const std::string& clientName) {
    if (!PlayerProfilesManager::Instance) return;
    for (const auto& text : mNameTexts) {
        if (text) text->text = clientName;
    }
}

void LobbyUIManager::ToggleAdHolder(bool isBannerOn) {
    engine::Log::Info(engine::Cat("__ToggleAdHolder: isBannerOn = ", isBannerOn));
    // Hides the holder but not the advert area around it, so the grid's height needs no new
    // layout.
    if (mBottomAdHolderTrans) mBottomAdHolderTrans->gameObject().SetActive(isBannerOn);
}

// ---- The tiles ----

void LobbyUIManager::SetGameButtons() {
    engine::RectTransform* content = mGameButtonParent.get();
    if (!content || !mGameButtonPr) {
        engine::Log::Error("__SetGameButtons: no tile parent or template");
        return;
    }
    const engine::Vec2 size = mGameButtonPr->transform().size();
    const float w = size.x, h = size.y;
    const int n = static_cast<int>(mMiniGameDescriptors.size());
    // Rounds up, so 5 games take 3 rows.
    const int rows = (n + 1) / 2;
    const int perRow = std::max(1, mGameButtonsPerRow);
    const float adArea = mAdAreaTrans ? mAdAreaTrans->size().y : 0.0f;
    const float footer = mFooterTrans ? mFooterTrans->size().y : 0.0f;
    // One gap above each row and one below the last, plus the bars that cover the bottom. With 5
    // games: 400 * 3 + 20 * 4 + 130 + 170 = 1580.
    float contentHeight = h * static_cast<float>(rows) +
                          mYGapPerGameButton * static_cast<float>(rows + 1) + adArea + footer;
    // Distance of a column's centre from the middle: 450 / 2 + 45 / 2 = 247.5. That leaves 45
    // between the two tiles and 67.5 at each side of a 1080 wide screen.
    const float cellX = w / 2 + _xGapPerGameButton / 2;
    // The centre of row k, measured down from the content's top edge and so negative: -220 for row
    // 0, -640 for row 1.
    const auto rowY = [&](int k) {
        return -(h / 2 + h * static_cast<float>(k) +
                 mYGapPerGameButton * static_cast<float>(k + 1));
    };
    engine::Log::Info(engine::Cat("__SetGameButtons: count = ", n, ", rows = ", rows));

    for (int i = 0; i < n; ++i) {
        const MiniGameDescriptorPtr& descriptor = mMiniGameDescriptors[static_cast<std::size_t>(i)];
        engine::SceneObject* o =
            engine::SceneObject::Clone(mGameButtonPr->gameObject(), &content->gameObject());
        o->name = engine::Cat("GameButton ", descriptor ? descriptor->mGameName : "", " ", i);
        o->SetActive(true);
        auto* button = o->GetComponent<GameButton>();
        engine::RectTransform& t = o->transform();
        t.anchorMin = t.anchorMax = {0.5f, 1};
        t.pivot = {0.5f, 0.5f};
        t.anchoredPosition = {(i % perRow == 0 ? -cellX : cellX), rowY(i / perRow)};
        button->mGameButtonTrans = &t;
        button->SetShine(false);
        engine::Handle<LobbyUIManager> self(this);
        // Holds the descriptor itself and not its index, so later changes to the list cannot make
        // a tile open another game.
        auto action = [self, descriptor] {
            if (self) self->OnGameButtonClick(descriptor);
        };
        // Without a logo the tile shows the name. Without a descriptor it stays blank and its tap
        // does nothing, but it still takes its place.
        if (!descriptor || !descriptor->mGameLogoSprite) {
            button->Init(descriptor ? descriptor->mGameName : "", action);
        } else {
            button->Init(descriptor->mGameLogoSprite,
                         descriptor->mIsCardGame ? "" : descriptor->mGameName, action);
        }
        // Added for blank tiles too, so the indexes match mMiniGameDescriptors, which
        // LobbyAutoplay relies on.
        mGameButtons.emplace_back(button);
    }

    if (engine::RectTransform* filler = mMoreGamesComingSoonTrans.get()) {
        filler->anchorMin = filler->anchorMax = {0.5f, 1};
        filler->pivot = {0.5f, 0.5f};
        // An odd count leaves the right cell of the last row free for the filler: with 5 games it
        // goes to row 2, at -1060.
        if (n % 2 == 1) {
            filler->anchoredPosition = {cellX, rowY(rows - 1)};
            filler->sizeDelta = {w, h};
        } else {
            // An even count fills its rows, so the filler takes a new one and the content grows by
            // a tile's height. With 4 games it stands in row 2 and the height goes from 1160 to
            // 1560.
            filler->anchoredPosition = {0, rowY(rows)};
            filler->sizeDelta = {kFullRowFillerWidth, h};
            if (mMoreGamesComingSoonImage) {
                mMoreGamesComingSoonImage->sprite = mLargeMoreGamesComingSoonSprite;
            }
            contentHeight += h;
        }
        // The filler was created before the tiles. Moved to the end, it leaves them sibling
        // indexes 0 to n - 1, which ShineRandomButton takes as their places in the list.
        filler->gameObject().SetAsLastSibling();
    }
    content->sizeDelta = {0, contentHeight};
    engine::Log::Info(engine::Cat("__SetGameButtons: content height = ", contentHeight));
}

void LobbyUIManager::OnGameButtonClick(const MiniGameDescriptorPtr& miniGameDescriptor) {
    if (!miniGameDescriptor) return;
    engine::Log::Info(engine::Cat("__GameButtonClick: ", miniGameDescriptor->mGameName));
    SceneHandler* handler = SceneHandler::mInstance.get();
    if (!handler) {
        engine::Log::Error("__GameButtonClick: no scene handler");
        return;
    }
    // The handler ignores a request while a change runs; only the change this tap started may
    // hand its game to the overlay.
    const bool wasChanging = handler->mIsChangingScenes;
    handler->LoadScene(miniGameDescriptor->mSceneName);
    // The flag alone is not enough: if it was already set, the running change belongs to an
    // earlier request.
    const bool accepted = !wasChanging && handler->mIsChangingScenes;
    engine::Log::Info(engine::Cat("__GameButtonClick: LoadScene ", miniGameDescriptor->mSceneName,
                                  accepted ? " started" : " ignored"));
    if (accepted && HelperSceneManager::Instance) {
        HelperSceneManager::Instance->SetGame(miniGameDescriptor);
    }
    engine::Log::Info(engine::Cat("__GameButtonClick: SetGame ", accepted ? "done" : "skipped"));
}

// ---- The shine ----

void LobbyUIManager::ShineRandomButton() {
    std::vector<GameButton*> visible;
    // 1 is the top of the list and 0 the bottom; without a scroll view the top is assumed.
    float p = 1;
    if (engine::ScrollRect* scroll = mScrollRect.get()) {
        p = scroll->verticalNormalizedPosition();
        // With nothing to scroll the view stands at the top, which the scroll view reports as 0.
        if (const engine::RectTransform* content = scroll->content.get()) {
            const engine::RectTransform* view =
                scroll->viewport ? scroll->viewport.get() : &scroll->transform();
            if (content->size().y <= view->size().y) p = 1;
        }
    }
    for (const auto& h : mGameButtons) {
        GameButton* button = h.get();
        if (!button) continue;
        const engine::SceneObject* parent = button->gameObject().parent();
        const float c = parent ? static_cast<float>(parent->childCount()) : 1.0f;
        const float s = static_cast<float>(button->gameObject().GetSiblingIndex());
        // Compares how far down the view is with how far down the tile is, both from 0 to 1. With
        // 5 tiles and the filler c is 6: at the top tiles 0, 1 and 2 pass (2 / 6 = 0.33), at the
        // bottom only tile 4 does.
        if (std::fabs((1 - p) - s / c) <= kShineVisibleBand) visible.push_back(button);
    }
    engine::Log::Info(engine::Cat("__ShineRandomButton: p = ", p, ", visible = ", visible.size()));
    GameButton* chosen = nullptr;
    if (!visible.empty()) {
        chosen = visible[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(visible.size())))];
        chosen->SetShine(true);
        engine::Log::Info(engine::Cat("__ShineRandomButton: shine on ", chosen->gameObject().name));
    } else {
        engine::Log::Info("__ShineRandomButton: no visible tile; trying again later");
    }
    // Null when no tile qualified, so shiningButton() then returns none.
    _shiningButton = chosen;
    // Range leaves out its upper bound, as the index draw above needs, so the wait is 5 to 9
    // seconds.
    const int delay = engine::Random::Range(5, 10);
    engine::Handle<LobbyUIManager> self(this);
    engine::Handle<GameButton> shining(chosen);
    // Ends this shine and picks again, also when no tile was lit, so the cycle goes on after a
    // miss. The handles cover a lobby or tile destroyed during the wait.
    _shineTimer = engine::tw::DelayedCall(
                      static_cast<float>(delay),
                      [self, shining] {
                          if (!self) return;
                          if (shining) {
                              shining->SetShine(false);
                              engine::Log::Info(engine::Cat("__ShineRandomButton: shine off ",
                                                            shining->gameObject().name));
                          }
                          self->ShineRandomButton();
                      },
                      true)
                      ->SetLink(*this);
    engine::Log::Info(engine::Cat("__ShineRandomButton: next in ", delay, " s"));
}

// ---- Sharing ----

void LobbyUIManager::OnShareButtonClick() {
    // The share button is built without its own click sound, so it is played here.
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonClickSound();
    StartRoutine(ShareAtEndOfFrame());
}

engine::Routine LobbyUIManager::ShareAtEndOfFrame() {
    // Holds the request back until the frame of the tap is finished.
    co_await engine::EndOfFrame();
    platform::ShareRequest request;
    request.subject = engine::Application::productName();
    // The invitation stands on the first line and the store page's address on the second.
    request.text = "Let's play together!\n" + AppSettings::Current().storePageUrl;
    engine::Log::Info(engine::Cat("__OnShareButtonClick: share ", request.subject));
    platform::ShareSheet::Share(request);
}

}  // namespace Commons
