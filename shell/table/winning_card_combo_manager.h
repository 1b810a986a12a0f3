// The banner that shows the winning hand's name and the ranks of its cards for a while.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Commons {

class WinningCardComboManager : public engine::Component {
public:
    // One slot per card of the hand, in display order.
    std::vector<engine::Handle<engine::Text>> mWinningCardIValText;
    engine::Handle<engine::CanvasGroup> mWinningCardComboHolderCg;
    engine::Handle<engine::RectTransform> mWinningCardComboHolderTrans;
    engine::Handle<engine::RectTransform> mCardValuesHolderTrans;
    engine::Handle<engine::Text> mWinningCardComboText;

    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the banner for showTime seconds (real time); a new call restarts it.
    void ShowCardCombo(const std::string& comboName, const std::vector<int>& cardIValues,
                       float showTime);

    // A card value as the banner labels it: J, Q, K, A or its digits.
    static std::string CardLabel(int value);

private:
    engine::TweenerPtr _delayToHideCardCombo;
};

}  // namespace Commons
