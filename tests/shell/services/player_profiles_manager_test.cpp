/*
 * Covers the store that keeps the player's name, avatar and frame enciphered in the preferences
 * and deals avatars, names and frames to the seats of a table. The first tests deal with stored
 * values: defaults, round trips, damaged data and length limits. The later ones fill seat widgets
 * and check that other players get avatars different from the player's and from each other, with
 * names that match. Random draws are repeated many times, since a single draw could satisfy a rule
 * by luck.
 */
#include "shell/services/player_profiles_manager.h"
#include "shell/services/player_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "shell/art/avatar_art.h"
#include "shell/services/string_cipher.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Commons::PlayerProfile;
using Commons::PlayerProfilesManager;
using Commons::ProfileType;
using Commons::StringCipher;
using engine::SpritePtr;

using shell_testing::InList;

class PlayerProfilesManagerTest : public shell_testing::ShellTest {
protected:
    PlayerProfilesManagerTest() : store(Commons::BuildPlayerProfilesManager()) {}

    // Seat 0 is the player and the others are opponents, which is the order the tests rely on when
    // they index the result. Handles are returned because the canvas owns the widgets.
    std::vector<engine::Handle<PlayerProfile>> Table(int seats) {
        std::vector<engine::Handle<PlayerProfile>> out;
        for (int i = 0; i < seats; ++i) {
            PlayerProfile* p = Commons::BuildSeatWidget(
                canvas, i, i == 0 ? ProfileType::Client : ProfileType::OtherPlayer);
            // Cleared before any frame runs, so what a seat shows comes from the store or setter
            // under test.
            p->mIsSettingOwnProfile = false;
            out.emplace_back(p);
        }
        return out;
    }

    PlayerProfilesManager* store;
};

TEST_F(PlayerProfilesManagerTest, TheArtIsEnoughForEveryTable) {
    const Commons::AvatarArt& art = Commons::AvatarArt::Get();
    EXPECT_GE(art.playerAvatars.size(), 12u);
    EXPECT_GE(art.maleAvatars.size(), 4u);
    // Four of each kind is what a four-seat table needs from one list: three opponents plus the
    // player's own avatar, which is left out.
    EXPECT_GE(art.femaleAvatars.size(), 4u);
    EXPECT_GE(art.botAvatars.size(), 3u);
    EXPECT_GE(art.frames.size(), 6u);
    std::set<std::string> names;
    for (const auto& list : {art.playerAvatars, art.botAvatars, art.frames}) {
        for (const SpritePtr& s : list) {
            ASSERT_TRUE(s && s->texture);
            names.insert(s->name);
        }
    }
    // The set drops repeats, so its size equals the sum of the list sizes only if no sprite name
    // occurs twice, either within a list or across the three.
    EXPECT_EQ(names.size(), art.playerAvatars.size() + art.botAvatars.size() + art.frames.size());
}

TEST_F(PlayerProfilesManagerTest, AFreshInstallShowsTheDefaults) {
    store->mDefaultAvatarIndex = 3;
    store->mDefaultFrameIndex = 2;
    EXPECT_EQ(store->ClientName(), "You");
    EXPECT_EQ(store->ClientAvatarIndex(), 3);
    EXPECT_EQ(store->ClientFrameIndex(), 2);
    EXPECT_EQ(store->GetClientAvatar(), store->mAllPlayerAvatarSprites[3]);
    EXPECT_EQ(store->GetFrameSprite(ProfileType::Client), store->mAllCircularFrameSprites[2]);
    // Reading a default must not save it, or a later change of the defaults would no longer reach
    // this player.
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerProfilesManager::PlayerNameKey));
}

TEST_F(PlayerProfilesManagerTest, StoredValuesAreEncipheredAndReadBack) {
    store->SetClientName("Ñandú 木村");
    store->SetClientAvatarIndex(9);
    store->SetClientFrameIndex(4);
    EXPECT_EQ(store->ClientName(), "Ñandú 木村");
    EXPECT_EQ(store->GetClientName(), "Ñandú 木村");
    EXPECT_EQ(store->ClientAvatarIndex(), 9);
    EXPECT_EQ(store->ClientFrameIndex(), 4);
    EXPECT_EQ(store->GetClientAvatar(), store->mAllPlayerAvatarSprites[9]);
    // Comparing with a second Encrypt call works only because enciphering the same value gives the
    // same text each time.
    EXPECT_EQ(engine::Prefs::GetString(PlayerProfilesManager::PlayerAvatarKey),
              StringCipher::Encrypt(9));
    EXPECT_NE(engine::Prefs::GetString(PlayerProfilesManager::PlayerNameKey), "Ñandú 木村");
}

// A stored value that is no name or index of ours (it does not decipher, or deciphers to no
// index of its list) gives one error line however often it is read, its exact text is kept
// under "<key>.bad", and the default shows.
TEST_F(PlayerProfilesManagerTest, BadStoredValuesFallBackAndAreKept) {
    store->mDefaultAvatarIndex = 3;
    store->mDefaultFrameIndex = 2;
    const char* name = PlayerProfilesManager::PlayerNameKey;
    const char* avatar = PlayerProfilesManager::PlayerAvatarKey;
    const char* frame = PlayerProfilesManager::PlayerFrameKey;
    // The cases fail at different stages: some text doesn't decipher, some deciphers to something
    // other than a number, and some gives a number outside its list. Frame index 6 is the nearest
    // miss, since the valid ones run from 0 to 5.
    const struct {
        const char* what;
        const char* key;
        std::string stored;
        int storedInt;  // stored as a number instead when stored is empty and this is not 0
    } cases[] = {
        {"name not enciphered", name, "Old Name", 0},
        {"name Base64 but no ciphertext", name, "QUJDREVGR0g=", 0},
        {"name stored as a number", name, "", 7},
        {"avatar garbage", avatar, "garbage!", 0},
        {"avatar empty", avatar, "", 0},
        {"avatar enciphered text", avatar, StringCipher::Encrypt("seven"), 0},
        {"avatar enciphered as nothing", avatar, StringCipher::Encrypt(""), 0},
        {"avatar past the list", avatar, StringCipher::Encrypt(40), 0},
        {"avatar negative", avatar, StringCipher::Encrypt(-1), 0},
        {"frame garbage", frame, "%%%", 0},
        {"frame past the list", frame, StringCipher::Encrypt(6), 0},
        {"frame with a line break", frame, "x\n[error] forged", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three keys and their set-aside copies are cleared, so the single error counted below
        // can come only from this case. The two untouched values just show their defaults.
        for (const char* key : {name, avatar, frame}) {
            engine::Prefs::DeleteKey(key);
            engine::Prefs::DeleteKey(std::string(key) + ".bad");
        }
        if (c.storedInt != 0) {
            // The preferences can hold a number under a key that is expected to hold text, and
            // this must be treated as a bad value too.
            engine::Prefs::SetInt(c.key, c.storedInt);
        } else {
            engine::Prefs::SetString(c.key, c.stored);
        }
        engine::Log::ClearLines();
        // The first pass meets the bad value and moves it aside. The second finds no key, as on a
        // fresh install, and so reports nothing more.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(store->ClientAvatarIndex(), 3);
            EXPECT_EQ(store->ClientFrameIndex(), 2);
            EXPECT_EQ(store->ClientName(), "You");
            EXPECT_EQ(store->GetClientAvatar(), store->mAllPlayerAvatarSprites[3]);
            EXPECT_EQ(store->GetFrameSprite(ProfileType::Client),
                      store->mAllCircularFrameSprites[2]);
        }
        // The case with a line break also depends on this count: its text contains "[error]" after
        // the break, and logging it raw could look like a second error line.
        EXPECT_EQ(engine::Log::ErrorCount(), 1);
        const std::string aside = std::string(c.key) + ".bad";
        // The value is moved rather than copied. If the key stayed, each read would report it
        // again.
        EXPECT_FALSE(engine::Prefs::HasKey(c.key));
        // A stored number is kept as its decimal text, so 7 becomes "7".
        EXPECT_EQ(engine::Prefs::GetString(aside),
                  c.storedInt != 0 ? std::to_string(c.storedInt) : c.stored);
        EXPECT_EQ(engine::Log::Count(aside), 1);
    }
}

TEST_F(PlayerProfilesManagerTest, AStoredNameIsCutToWhatTheNameFieldTakes) {
    // Far longer than the limit, and cut without an error, because an overlong name is still a
    // name and not a damaged value.
    store->SetClientName(std::string(300000, 'W'));
    EXPECT_EQ(store->ClientName(), std::string(Commons::kPlayerNameCharacterLimit, 'W'));
    // A line break is taken out and the rest is kept, so the name is not cut off at the break.
    store->SetClientName("Line\nbreak");
    EXPECT_EQ(store->ClientName(), "Linebreak");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(PlayerProfilesManagerTest, OtherPlayersNeverGetThePlayersOwnAvatar) {
    // A male avatar of the player's, and one past the male list (the female part).
    for (int clientIndex : {2, 12}) {
        SCOPED_TRACE(clientIndex);
        store->SetClientAvatarIndex(clientIndex);
        const SpritePtr own = store->GetClientAvatar();
        std::set<SpritePtr> seen;
        // Eighty draws make it very unlikely that a sprite of this short list never turns up,
        // which the exact count after the loop depends on.
        for (int i = 0; i < 80; ++i) {
            const SpritePtr s = store->GetOtherPlayerAvatar();
            ASSERT_TRUE(InList(store->mMaleAvatarSprites, s));
            ASSERT_NE(s, own);
            seen.insert(s);
        }
        // The eight male avatars come first in the player's list. Index 2 is one of them, so 7 can
        // be dealt; index 12 is a female avatar, so all 8 can. The literal 8 has to follow the
        // size of the male list.
        EXPECT_EQ(seen.size(), store->mMaleAvatarSprites.size() - (clientIndex < 8 ? 1 : 0));
    }
}

TEST_F(PlayerProfilesManagerTest, AFourSeatTableShowsThreeDifferentAvatarsNoneThePlayers) {
    store->SetClientName("Mira");
    const auto seats = Table(4);
    // 0 and 5 are male avatars, 9 and 15 female ones, so the player's own picture is left out of
    // each list in turn. The frame index wraps at six: 9 and 15 both give frame 3.
    for (int clientIndex : {0, 5, 9, 15}) {
        store->SetClientAvatarIndex(clientIndex);
        store->SetClientFrameIndex(clientIndex % 6);
        const SpritePtr own = store->GetClientAvatar();
        const SpritePtr ownFrame = store->GetFrameSprite(ProfileType::Client);
        for (int round = 0; round < 10; ++round) {
            // The same seats are filled again each round, so nothing from the round before may
            // survive. Here the flags are false, true; the bot table below passes true, false.
            store->SetPlayerProfiles(seats, false, true);
            ASSERT_EQ(seats[0]->GetPlayerAvatarSprite(), own);
            ASSERT_EQ(seats[0]->GetPlayerFrameSprite(), ownFrame);
            ASSERT_EQ(seats[0]->GetPlayerName(), "Mira");
            std::set<SpritePtr> others;
            for (int i = 1; i < 4; ++i) {
                const SpritePtr a = seats[static_cast<std::size_t>(i)]->GetPlayerAvatarSprite();
                ASSERT_TRUE(a);
                ASSERT_NE(a, own);
                others.insert(a);
                // The name has to come from the list that matches the avatar just dealt, so the
                // avatar is read first and decides which list is searched.
                const std::string name = seats[static_cast<std::size_t>(i)]->GetPlayerName();
                ASSERT_TRUE(InList(
                    store->IsMaleAvatar(a) ? store->mRandomMaleNames : store->mRandomFemaleNames,
                    name))
                    << name;
                ASSERT_TRUE(InList(store->mAllCircularFrameSprites,
                                   seats[static_cast<std::size_t>(i)]->GetPlayerFrameSprite()));
            }
            // A set of three from three seats means that no two opponents share an avatar.
            ASSERT_EQ(others.size(), 3u);
        }
    }
}

TEST_F(PlayerProfilesManagerTest, TheProfileSetterFillsItsTableWhenTheSceneStarts) {
    auto* setter =
        engine::SceneObject::Create("Table")->AddComponent<Commons::CardGameProfileSetter>();
    // The seats are assigned before the first frame, because the setter fills its table when it
    // starts during that frame.
    setter->mAllPlayerProfiles = Table(4);
    rt->Frame(1.0 / 60);
    // No name has been stored in this test, so the default shows.
    EXPECT_EQ(setter->mAllPlayerProfiles[0]->GetPlayerName(), "You");
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(
            setter->mAllPlayerProfiles[static_cast<std::size_t>(i)]->GetPlayerAvatarSprite());
    }
}

TEST_F(PlayerProfilesManagerTest, ShortAvatarListsBorrowThenRepeat) {
    // The sprites are held here before the lists are replaced, which keeps them alive and
    // comparable.
    const SpritePtr male = store->mMaleAvatarSprites[0], female = store->mFemaleAvatarSprites[0];
    store->mMaleAvatarSprites = {male};
    store->mFemaleAvatarSprites = {female};
    store->mAllPlayerAvatarSprites = {male, female};
    store->SetClientAvatarIndex(0);
    for (int round = 0; round < 20; ++round) {
        // The player owns the only male avatar, so nothing is left in that list and the draw
        // borrows from the female one. That has a single sprite for four places, so it repeats:
        // female, four times.
        const std::vector<SpritePtr> drawn = store->GetPlayerAvatars(4);
        ASSERT_EQ(drawn, std::vector<SpritePtr>(4, female));
    }

    // With both lists empty there is nothing to borrow or repeat. Seats are left without an avatar
    // and an error is logged, but the call still has to return normally.
    store->mMaleAvatarSprites.clear();
    store->mFemaleAvatarSprites.clear();
    const auto seats = Table(4);
    store->SetPlayerProfiles(seats, false, true);
    EXPECT_FALSE(seats[1]->GetPlayerAvatarSprite());
    EXPECT_FALSE(store->GetOtherPlayerAvatar());
    EXPECT_GT(engine::Log::ErrorCount(), 0);
}

TEST_F(PlayerProfilesManagerTest, BotTablesUseBotAvatarsNumberedNamesAndTheBotFrame) {
    std::vector<engine::Handle<PlayerProfile>> seats;
    for (int i = 0; i < 6; ++i) {
        PlayerProfile* p =
            Commons::BuildSeatWidget(canvas, i, i == 0 ? ProfileType::Client : ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        seats.emplace_back(p);
    }
    store->SetPlayerProfiles(seats, true, false);
    std::set<SpritePtr> first4;
    for (int i = 1; i < 6; ++i) {
        const auto& seat = seats[static_cast<std::size_t>(i)];
        // The number is the seat index plus one, counting the player as the first: seat 1 shows
        // "Bot 2" and seat 5 shows "Bot 6".
        EXPECT_EQ(seat->GetPlayerName(), "Bot " + std::to_string(i + 1));
        EXPECT_TRUE(InList(store->mBotAvatarSprites, seat->GetPlayerAvatarSprite()));
        EXPECT_EQ(seat->GetPlayerFrameSprite(), store->mAllCircularFrameSprites[0]);
        // Only the first four of the five bots are compared, so the fifth is free to repeat an
        // avatar.
        if (i <= 4) first4.insert(seat->GetPlayerAvatarSprite());
    }
    EXPECT_EQ(first4.size(), 4u);  // no repeat while the bot list lasts
}

TEST_F(PlayerProfilesManagerTest, TheFirstStoreOutlivesScenesAndACopyRemovesItself) {
    EXPECT_EQ(PlayerProfilesManager::Instance.get(), store);
    EXPECT_EQ(store->gameObject().scene(), &rt->scenes().keptScene());
    engine::Handle<PlayerProfilesManager> copy = Commons::BuildPlayerProfilesManager();
    // The copy removes itself within this frame, so its handle turns null while the static
    // instance still points to the first store.
    rt->Frame(1.0 / 60);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PlayerProfilesManager::Instance.get(), store);
}

}  // namespace
