/*
 * Fills the winning-hand banner, fits its width to the text, fades it in and schedules its
 * fade-out. ShowCardCombo first cancels what an earlier call left running, then writes the texts
 * before it measures them. The pending hide is kept in _delayToHideCardCombo so that the next call
 * can stop it.
 */
#include "shell/table/winning_card_combo_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons {

void WinningCardComboManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mWinningCardIValText);
    map.Remap(mWinningCardComboHolderCg);
    map.Remap(mWinningCardComboHolderTrans);
    map.Remap(mCardValuesHolderTrans);
    map.Remap(mWinningCardComboText);
}

// Ace ranks high as 14; a 10 reads "10" and a 1 would read "1".
std::string WinningCardComboManager::CardLabel(int value) {
    switch (value) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(value);
    }
}

void WinningCardComboManager::ShowCardCombo(const std::string& comboName,
                                            const std::vector<int>& cardIValues, float showTime) {
    using engine::Cat;
    using engine::Log;
    Log::Info("__ShowCardCombo: ");
    Log::Info(Cat("__ShowCardCombo: comboName = ", comboName));
    Log::Info(Cat("__ShowCardCombo: cardIValues len = ", cardIValues.size()));
    Log::Info(Cat("__ShowCardCombo: mWinningCardIValText len = ", mWinningCardIValText.size()));

    // A leftover timer would cut the new banner short: with showTime 3, its hide fires at 3.35 s,
    // so a second call made at 2 s would start to fade after 1.35 s.
    if (_delayToHideCardCombo) _delayToHideCardCombo->Kill();
    _delayToHideCardCombo.reset();
    engine::CanvasGroup* cg = mWinningCardComboHolderCg.get();
    engine::RectTransform* banner = mWinningCardComboHolderTrans.get();
    // A fade-out already under way deactivates the holder when it completes, so it must not
    // outlive this point.
    if (cg) engine::tw::Kill(cg);
    if (banner) engine::tw::Kill(banner);
    if (mWinningCardComboText) mWinningCardComboText->text = comboName;

    // Walks the slots, not the values. With five slots and three values, slots 3 and 4 are blanked
    // so that no rank of the previous hand stays; values beyond the last slot are not shown.
    for (size_t k = 0; k < mWinningCardIValText.size(); ++k) {
        engine::Text* slot = mWinningCardIValText[k].get();
        if (!slot) continue;
        if (k < cardIValues.size()) {
            slot->text = CardLabel(cardIValues[k]);
        } else {
            Log::Error(Cat("__ShowCardCombo: no card value for slot ", k));
            slot->text.clear();
        }
    }

    // Measured after the new name is set. Values 200 wide and a name 120 wide give a banner of 200
    // + 75 + 120 = 395.
    const float nameWidth = mWinningCardComboText ? mWinningCardComboText->preferredWidth() : 0;
    if (banner) {
        const float valuesWidth = mCardValuesHolderTrans ? mCardValuesHolderTrans->rect().width : 0;
        // A margin before the values, between them and the name, and after the name.
        banner->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, valuesWidth + 75 + nameWidth);
        banner->anchoredPosition.x = 0;
    }
    Log::Info(Cat("__ShowCardCombo: mWinningCardComboText.preferredWidth = ", nameWidth));
    Log::Info(Cat("__ShowCardCombo: mWinningCardComboText.text = ",
                  mWinningCardComboText ? mWinningCardComboText->text : std::string()));

    if (!cg) return;
    cg->alpha = 0;
    cg->gameObject().SetActive(true);
    engine::tw::Fade(*cg, 1, 0.35f);
    engine::Handle<engine::CanvasGroup> cgH(cg);
    // The delay counts from the start of the fade-in, so its 0.35 s is added: with showTime 2 the
    // fade-out starts at 2.35 s and ends at 2.7 s.
    _delayToHideCardCombo = engine::tw::DelayedCall(
                                showTime + 0.35f,
                                [cgH] {
                                    if (!cgH) return;
                                    engine::tw::Fade(*cgH, 0, 0.35f)->OnComplete([cgH] {
                                        if (cgH) cgH->gameObject().SetActive(false);
                                    });
                                },
                                true)
                                ->SetLink(*this);
}

}  // namespace Commons
