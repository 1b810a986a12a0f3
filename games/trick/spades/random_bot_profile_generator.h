// The Spades game's store of bot display names and pictures: one instance that outlives scene
// changes (a later copy removes itself), with start offsets drawn once, and getters for a seat's
// name and picture and the stored player's name and avatar.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"

namespace Spades {

class RandomBotProfileGenerator : public engine::Component {
public:
    static inline engine::Handle<RandomBotProfileGenerator> instance;

    std::vector<engine::SpritePtr> avatarIcons;
    std::vector<engine::SpritePtr> maleSprites;
    std::vector<engine::SpritePtr> femaleSprites;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The stored avatar ("PlayerAvatarDp", 0 when missing); none when it is not in the list.
    engine::SpritePtr GetClientPlayerSprite() const;
    // The stored name ("PlayerNameKey"), "Guest" when missing.
    std::string GetClientPlayerName() const;
    std::string GetRandomMaleName(int playerIndex) const;
    std::string GetRandomFemaleName();
    // The seat's picture, taken round the list from the start offset; none when it is empty.
    engine::SpritePtr GetRandomMaleSprite(int playerIndex) const;
    engine::SpritePtr GetRandomFemaleSprite();

    int randomSpriteIndex() const { return _randomSpriteIndex; }
    int randNameIndex() const { return _randNameIndex; }

private:
    int _randomSpriteIndex = 0;
    int _randNameIndex = 0;
    bool _started = false;
};

}  // namespace Spades
