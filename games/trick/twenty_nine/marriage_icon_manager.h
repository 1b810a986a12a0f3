// The king-and-queen icon of a marriage: on the marriage panel and beside each seat.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace TwentyNine {

// The drawable parts of one icon, reached through handles that may be empty.
class MarriageIconManager : public engine::Component {
public:
    engine::Handle<engine::Text> kingText;
    engine::Handle<engine::Text> queenText;
    // Any length will do, with empty entries among them: painting walks the whole list.
    std::vector<engine::Handle<engine::Image>> cardICardTypeIcons;
    std::vector<engine::Handle<engine::Image>> cardIBorderImage;
    engine::Handle<engine::Image> kingImage;
    engine::Handle<engine::Image> queenImage;

    // A handle member added to this class has to be remapped here too, beside the existing six.
    void RemapReferences(const engine::CloneMap& map) override;

    void SetMarriageCards(engine::Color textColor, engine::SpritePtr cardTypeSprite,
                          engine::SpritePtr kingSprite, engine::SpritePtr queenSprite);
};

}  // namespace TwentyNine
