/*
 * Builds a seat's widget as a tree of plain objects and hands the parts to a PlayerProfile on its
 * root, which keeps pointers to them. BuildSeatWidget makes the tree, BuildTableSeat scales it and
 * enters it in the table's profile and emoji lists, and AddTableSeat first makes a place for it.
 * Names, pictures and scores are left empty here for later code to fill.
 */
#include "shell/table/profile_widgets.h"

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/avatar_art.h"
#include "shell/table/table_widgets.h"
#include "shell/table/turn_indication.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using Widgets::AddImage;
using Widgets::Child;

}  // namespace

PlayerProfile* BuildSeatWidget(engine::SceneObject* parent, int playerIndex, ProfileType type) {
    const AvatarArt& art = AvatarArt::Get();
    const float d = kSeatAvatarDiameter;
    // With a diameter of 180 this gives 163.8, so the disc and the avatar stop 8.1 units inside
    // the frame's outer edge all round.
    const float inner = d * 0.91f;  // the avatar's edge runs under the frame's band

    engine::SceneObject* root =
        engine::SceneObject::Create(engine::Cat("PlayerProfile ", playerIndex), parent);
    root->transform().sizeDelta = {240, 270};
    auto* profile = root->AddComponent<PlayerProfile>();
    profile->mProfileType = type;
    profile->mPlayerIndex = playerIndex;

    engine::SceneObject* holder = Child("ProfileHolder", root, {0, 0}, {240, 270});
    profile->mPlayerProfileHolderTrans = &holder->transform();
    profile->mPlayerProfileHolderCg = holder->AddComponent<engine::CanvasGroup>();

    // The avatar sits in the upper part; the highlight goes behind it, centred on it.
    engine::SceneObject* avatarRoot = Child("AvatarRoot", holder, {0, 30}, {d, d});
    engine::SceneObject* avatarHolder = Child("AvatarHolder", avatarRoot, {0, 0}, {d, d});
    profile->mAvatarHolderCg = avatarHolder->AddComponent<engine::CanvasGroup>();
    profile->mPlayerAvatarBackgroundFillImage =
        AddImage(Child("AvatarBackground", avatarHolder, {0, 0}, {inner, inner}), art.disc);
    // Filling the seat from a table list leaves the disc alone, so it starts in its type's colour.
    const PlayerProfilesManager* store = PlayerProfilesManager::Instance.get();
    // The colour comes from the scene's profile store when there is one, and from the class's
    // constants otherwise, so a seat can be built in a scene without a store.
    const bool client = type == ProfileType::Client;
    profile->mPlayerAvatarBackgroundFillImage->color =
        store ? (client ? store->mClientBackgroundFillColor : store->mBotBackgroundFillColor)
              : (client ? PlayerProfilesManager::kClientBackgroundFillColor
                        : PlayerProfilesManager::kBotBackgroundFillColor);
    profile->mPlayerAvatarImage =
        AddImage(Child("Avatar", avatarHolder, {0, 0}, {inner, inner}), nullptr);
    // Made after the disc and the avatar so that its band covers their edges. Like the avatar, it
    // starts without a sprite.
    profile->mFrameImage = AddImage(Child("Frame", avatarHolder, {0, 0}, {d, d}), nullptr);

    engine::SceneObject* nameHolder = Child("NameHolder", holder, {0, -95}, {220, 56});
    profile->mPlayerNameHolderGo = nameHolder;
    AddImage(nameHolder, art.namePlate, true);
    engine::SceneObject* label = Child("Name", nameHolder, {0, 0}, {196, 48});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 32;
    text->bold = true;
    text->autoSize = true;
    text->minSize = 18;
    text->wrap = false;
    text->color = engine::Color{1, 0.98f, 0.93f, 1};
    profile->mPlayerNameText = text;

    engine::SceneObject* scoreHolder = Child("ScoreHolder", holder, {0, -140}, {160, 40});
    profile->mScoreHolderGo = scoreHolder;
    // Starts inactive and empty: whatever shows a score has to activate the holder.
    scoreHolder->SetActive(false);

    // The highlight is given avatarRoot, not avatarHolder, which keeps it outside the canvas group
    // that fades the avatar.
    profile->mCardGameTurnIndicationManager = BuildCardGameTurnIndication(avatarRoot, profile, d);
    return profile;
}

PlayerProfile* BuildTableSeat(engine::SceneObject* parent, int seat, float scale,
                              CardGameProfileSetter& setter, Utilities::GameEmojisData& emojis,
                              engine::SceneObject* emojiAnchor) {
    PlayerProfile* p =
        BuildSeatWidget(parent, seat, seat == 0 ? ProfileType::Client : ProfileType::Bot);
    // The table's setter fills this seat, so the widget must not also fill itself when the scene
    // starts.
    p->mIsSettingOwnProfile = false;
    p->transform().localScale = {scale, scale, 1};
    // Both lists are appended to, not indexed by seat: entry i is seat i only if the lists start
    // empty and seats are built in the order 0, 1, 2.
    setter.mAllPlayerProfiles.emplace_back(p);
    emojis.mPlayerIEmojiHolderTrans.emplace_back(&emojiAnchor->transform());
    return p;
}

PlayerProfile* AddTableSeat(engine::SceneObject* parent, int seat, engine::Vec2 pos, float scale,
                            CardGameProfileSetter& setter, Utilities::GameEmojisData& emojis,
                            engine::SceneObject** place) {
    // The place keeps its full size, as scale applies only to the widget inside it; emojis
    // anchored here are therefore not shrunk with the seat.
    engine::SceneObject* at = Widgets::Child(engine::Cat("Seat", seat), parent, pos, {240, 270});
    if (place) *place = at;
    return BuildTableSeat(at, seat, scale, setter, emojis, at);
}

}  // namespace Commons
