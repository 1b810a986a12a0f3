/*
 * Reads and writes the human's profile as enciphered preferences and draws avatars, frames and
 * names for the other seats. Each getter goes back to the preferences, so a new value shows at the
 * next call, and a value that cannot be used gives the default. GetSeatFills joins both halves: it
 * takes the human's profile for the client seat and draws the rest from a pool that shrinks with
 * each seat. The sprite lists must be filled first, since stored indices are checked against their
 * sizes.
 */
#include "shell/services/player_profiles_manager.h"
#include "shell/services/first_instance.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/stored_count.h"
#include "shell/art/avatar_art.h"
#include "shell/services/player_name.h"
#include "shell/services/string_cipher.h"

namespace Commons {

namespace {

// Picks with equal chance per entry, so a value listed twice comes up twice as often. The index is
// valid only because Range leaves out its upper bound. The result points into the list and must be
// copied before the list changes; an empty list gives null.
template <class T>
const T* RandomEntry(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Compares pointers, not pictures: a second sprite object with the same image does not match. A
// null sprite is in no list.
bool Contains(const std::vector<engine::SpritePtr>& list, const engine::SpritePtr& s) {
    return s && std::find(list.begin(), list.end(), s) != list.end();
}

// Erases at most one entry and tells whether it did, which lets GetPlayerAvatars try the male list
// and then the female one. A null sprite removes nothing, even from a list that holds nulls.
bool RemoveFirst(std::vector<engine::SpritePtr>& list, const engine::SpritePtr& s) {
    auto it = std::find(list.begin(), list.end(), s);
    if (!s || it == list.end()) return false;
    list.erase(it);
    return true;
}

std::string SpriteName(const engine::SpritePtr& s) {
    return s ? s->name : std::string("none");
}

}  // namespace

// Some names, such as Kiran, Sam and Alex, stand in both lists, so a name alone does not tell
// which list it came from.
PlayerProfilesManager::PlayerProfilesManager()
    : mRandomMaleNames{"Arjun",  "Rohan", "Vikram", "Aditya", "Rahul", "Karan", "Dev",   "Nikhil",
                       "Sanjay", "Imran", "Farhan", "Kabir",  "Omar",  "Yusuf", "Ravi",  "Suresh",
                       "Manoj",  "Amit",  "Rajesh", "Anil",   "Tariq", "Hamza", "Leo",   "Oliver",
                       "Lucas",  "Mateo", "Daniel", "Noah",   "Ethan", "Marco", "Tomas", "Jonas",
                       "Felix",  "Hugo",  "Ivan",   "Kenji",  "Hiro",  "Chen",  "Wei",   "Tunde",
                       "Kwame",  "Diego", "Samir",  "Rahul",  "Kiran", "Sam",   "Alex",  "Jordan",
                       "Robin",  "Noor",  "Sasha"},
      mRandomFemaleNames{"Priya", "Ananya", "Meera",  "Aisha", "Fatima", "Sofia", "Emma",
                         "Mia",   "Yuki",   "Lena",   "Zara",  "Nadia",  "Ines",  "Kiran",
                         "Sam",   "Alex",   "Jordan", "Robin", "Noor",   "Sasha"} {}

void PlayerProfilesManager::Awake() {
    if (!KeepFirstInstance(Instance, this,
                           "__PlayerProfilesManager: a profile store runs already; this copy goes"))
        return;
}

namespace {

// The deciphered stored value, or none when the key is missing or its value does not decipher
// (garbage, Base64 that is no ciphertext of ours, a number where text belongs).
std::optional<std::string> StoredText(const char* key, std::string_view startName,
                                      const char* what) {
    // The lambda passes the text out through this variable, which stays unset if the lambda is not
    // run or the value does not decipher.
    std::optional<std::string> plain;
    engine::ReadStoredText({key, startName, engine::Cat("__", what)},
                           [&plain](std::string_view cipherText) {
                               plain = StringCipher::TryDecrypt(cipherText);
                               return plain ? "" : "does not decipher";
                           });
    return plain;
}

}  // namespace

std::string PlayerProfilesManager::ClientName() const {
    std::optional<std::string> name = StoredText(
        PlayerNameKey, engine::Cat("the name \"", mDefaultClientName, "\""), "ClientName");
    if (!name) return mDefaultClientName;
    // A name longer than the field takes would run across the header.
    std::string cut = CleanPlayerName(*name);
    // The blank test runs on the cut name, so a stored name made only of control characters also
    // falls back to the default.
    return IsBlankPlayerName(cut) ? mDefaultClientName : cut;
}

// Stores the name as given; ClientName applies the length and character rules on every read.
void PlayerProfilesManager::SetClientName(std::string_view name) {
    engine::Prefs::SetString(PlayerNameKey, StringCipher::Encrypt(name));
}

namespace {

// A stored index that is no index of its list would index past it: the default shows.
int StoredIndex(const char* key, const char* what, int defaultIndex, std::size_t listSize) {
    // Set only after every check below has passed, so any refusal leaves it empty and the default
    // is returned. The lambda's text tells why a value was refused.
    std::optional<int> index;
    engine::ReadStoredText(
        {key, engine::Cat("the index ", defaultIndex), engine::Cat("__", what)},
        [&](std::string_view cipherText) -> std::string {
            const std::optional<std::string> text = StringCipher::TryDecrypt(cipherText);
            if (!text) return "does not decipher";
            int value = 0;
            const char* end = text->data() + text->size();
            auto [ptr, ec] = std::from_chars(text->data(), end, value);
            // The whole text must be a number: for "3x" from_chars reads 3 but stops before the x,
            // so ptr differs from end and the value is refused.
            if (text->empty() || ec != std::errc() || ptr != end) {
                return engine::Cat("deciphers to \"", engine::Excerpt(*text), "\", not an index");
            }
            // The negative test comes first because the cast would turn -1 into a huge size. With
            // 10 entries, 0 to 9 pass and 10 is refused.
            if (value < 0 || static_cast<std::size_t>(value) >= listSize) {
                return engine::Cat("deciphers to ", value, ", outside the ", listSize, " entries");
            }
            index = value;
            return "";
        });
    // The default itself is not checked against the list: with an empty list, 0 comes back though
    // no entry 0 exists. Callers that index must check the bounds again.
    return index.value_or(defaultIndex);
}

}  // namespace

int PlayerProfilesManager::ClientAvatarIndex() const {
    return StoredIndex(PlayerAvatarKey, "ClientAvatarIndex", mDefaultAvatarIndex,
                       mAllPlayerAvatarSprites.size());
}

// Writes any index unchecked; the range is tested when ClientAvatarIndex reads it back.
void PlayerProfilesManager::SetClientAvatarIndex(int index) {
    engine::Prefs::SetString(PlayerAvatarKey, StringCipher::Encrypt(index));
}

int PlayerProfilesManager::ClientFrameIndex() const {
    return StoredIndex(PlayerFrameKey, "ClientFrameIndex", mDefaultFrameIndex,
                       mAllCircularFrameSprites.size());
}

void PlayerProfilesManager::SetClientFrameIndex(int index) {
    engine::Prefs::SetString(PlayerFrameKey, StringCipher::Encrypt(index));
}

engine::SpritePtr PlayerProfilesManager::GetClientAvatar() const {
    const int i = ClientAvatarIndex();
    // Catches a default index that lies outside the list, above all when the list is empty.
    if (i < 0 || static_cast<std::size_t>(i) >= mAllPlayerAvatarSprites.size()) return nullptr;
    return mAllPlayerAvatarSprites[static_cast<std::size_t>(i)];
}

engine::SpritePtr PlayerProfilesManager::GetOtherPlayerAvatar() const {
    // Works on a copy, so the shared list keeps the player's avatar. If the player's avatar is not
    // a male one, nothing is removed; if it was the only male one, the result is null.
    std::vector<engine::SpritePtr> pool = mMaleAvatarSprites;
    RemoveFirst(pool, GetClientAvatar());
    const engine::SpritePtr* pick = RandomEntry(pool);
    return pick ? *pick : nullptr;
}

engine::SpritePtr PlayerProfilesManager::GetBotAvatar() const {
    const engine::SpritePtr* pick = RandomEntry(mBotAvatarSprites);
    return pick ? *pick : nullptr;
}

engine::SpritePtr PlayerProfilesManager::GetFrameSprite(ProfileType profileType) const {
    if (mAllCircularFrameSprites.empty()) return nullptr;
    switch (profileType) {
        case ProfileType::OtherPlayer:
            // The early return for an empty list is what allows this dereference, as RandomEntry
            // gives null only then. Frame 0 can be drawn here too.
            return *RandomEntry(mAllCircularFrameSprites);
        case ProfileType::Bot:
            return mAllCircularFrameSprites[0];
        case ProfileType::Client: {
            const int i = ClientFrameIndex();
            if (i < 0 || static_cast<std::size_t>(i) >= mAllCircularFrameSprites.size())
                return nullptr;
            return mAllCircularFrameSprites[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}

bool PlayerProfilesManager::IsMaleAvatar(const engine::SpritePtr& avatar) const {
    return Contains(mMaleAvatarSprites, avatar);
}

std::string PlayerProfilesManager::GetRandomName(const engine::SpritePtr& avatar) const {
    // An avatar outside the male list, null included, gets a name from the female list. Nothing
    // remembers earlier draws, so two seats can get the same name.
    const std::string* name =
        RandomEntry(IsMaleAvatar(avatar) ? mRandomMaleNames : mRandomFemaleNames);
    return name ? *name : std::string();
}

// Each seat tosses a coin for the list, then takes a random avatar out of that working copy so
// that it cannot come again before a refill. The result has one entry per seat, null where nothing
// could be drawn.
std::vector<engine::SpritePtr> PlayerProfilesManager::GetPlayerAvatars(int count) const {
    const engine::SpritePtr client = GetClientAvatar();
    // Refills both working lists without the player's avatar. It is looked for in the female list
    // only when the male one lacks it, so a sprite in both would stay in the second.
    auto fresh = [&](std::vector<engine::SpritePtr>& male, std::vector<engine::SpritePtr>& female) {
        male = mMaleAvatarSprites;
        female = mFemaleAvatarSprites;
        if (!RemoveFirst(male, client)) RemoveFirst(female, client);
    };
    std::vector<engine::SpritePtr> male, female;
    fresh(male, female);
    engine::Log::Info(engine::Cat("__GetPlayerAvatars: count = ", count, ", male = ", male.size(),
                                  ", female = ", female.size()));
    std::vector<engine::SpritePtr> result;
    for (int k = 0; k < count; ++k) {
        // Both lists have an even chance whatever their sizes, so a short list runs out sooner and
        // its avatars come up more often.
        const bool isMale = engine::Random::Range(0, 2) == 0;
        std::vector<engine::SpritePtr>* from = isMale ? &male : &female;
        // An exhausted list borrows from the other; with both exhausted the table repeats.
        if (from->empty()) from = isMale ? &female : &male;
        // Say one male and one female avatar remain besides the player's: seats 0 and 1 use them
        // up, and seat 2 finds both lists empty and refills them.
        if (from->empty()) {
            fresh(male, female);
            // After the refill the coin's list is preferred again, and the other is taken only if
            // that one is empty even when full.
            from = !(isMale ? male : female).empty() ? (isMale ? &male : &female)
                                                     : (isMale ? &female : &male);
        }
        if (from->empty()) {
            engine::Log::Error("__GetPlayerAvatars: no avatars to draw from");
            // A null keeps the result at count entries, so the caller's pool still has one for
            // each seat.
            result.push_back(nullptr);
            continue;
        }
        const auto at =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from->size())));
        result.push_back((*from)[at]);
        // Erased only after the sprite pointer was copied into the result, since erasing shifts
        // the later entries.
        from->erase(from->begin() + static_cast<std::ptrdiff_t>(at));
        engine::Log::Info(engine::Cat("__GetPlayerAvatars: ", k, " ", isMale ? "male " : "female ",
                                      SpriteName(result.back())));
    }
    return result;
}

std::vector<std::optional<PlayerProfilesManager::SeatFill>> PlayerProfilesManager::GetSeatFills(
    const std::vector<std::optional<ProfileType>>& seatTypes, bool isBots,
    bool shouldSetRealNames) const {
    // For a table without bots the pool has an entry for every seat, the client's and missing ones
    // included, so it cannot run dry below. The bot list has its own length and may be shorter
    // than the table.
    std::vector<engine::SpritePtr> pool =
        isBots ? mBotAvatarSprites : GetPlayerAvatars(static_cast<int>(seatTypes.size()));
    engine::Log::Info(
        engine::Cat("__SetPlayerProfiles: playerProfiles.Count = ", seatTypes.size()));
    engine::Log::Info(engine::Cat("__SetPlayerProfiles: isBots = ", isBots));
    // One slot per seat, in the same order, because SetPlayerProfiles uses one index for both
    // lists. A missing seat keeps its empty slot.
    std::vector<std::optional<SeatFill>> fills(seatTypes.size());
    for (std::size_t i = 0; i < seatTypes.size(); ++i) {
        if (!seatTypes[i]) continue;
        if (*seatTypes[i] == ProfileType::Client) {
            // The client takes nothing from the pool, and its turn text may change only at a table
            // without bots.
            fills[i] = SeatFill{
                {GetClientAvatar(), GetFrameSprite(ProfileType::Client), ClientName()}, !isBots};
            continue;
        }
        // More bot seats than bot avatars: the table repeats rather than drawing from nothing.
        if (pool.empty() && isBots) pool = mBotAvatarSprites;
        engine::SpritePtr avatar;
        std::size_t at = 0;
        // Still empty only when there are no bot avatars at all; the seat then gets a null avatar
        // but keeps its frame and name.
        if (!pool.empty()) {
            at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
            avatar = pool[at];
        }
        const std::string name = shouldSetRealNames
                                     ? GetRandomName(avatar)
                                     : engine::Cat(isBots ? "Bot " : "Player ", i + 1);
        fills[i] = SeatFill{{avatar, GetFrameSprite(*seatTypes[i]), name}, true};
        // The index is still the one drawn above, as nothing has changed the pool since. Removing
        // the entry keeps the next seats from drawing it again.
        if (!pool.empty()) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return fills;
}

PlayerProfilesManager* BuildPlayerProfilesManager() {
    engine::SceneObject* o = engine::SceneObject::Create("PlayerProfilesManager");
    auto* m = o->AddComponent<PlayerProfilesManager>();
    const AvatarArt& art = AvatarArt::Get();
    // The male and female lists must share their sprite objects with the list of all avatars,
    // because keeping the player's avatar from other seats works by comparing pointers.
    m->mAllPlayerAvatarSprites = art.playerAvatars;
    m->mMaleAvatarSprites = art.maleAvatars;
    m->mFemaleAvatarSprites = art.femaleAvatars;
    m->mBotAvatarSprites = art.botAvatars;
    m->mAllCircularFrameSprites = art.frames;
    return m;
}

}  // namespace Commons
