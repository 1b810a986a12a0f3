/*
 * Labels the groups of a player's hand and turns the labels into buttons while cards are selected.
 * mComboList, mComboTypes, mComboPosXList and mComboCardCounts share one index, the group's; the
 * positions and counts must be in place before ShowCombo, which draws nothing when the sizes
 * differ. A click passes from the button through OnButtonClick and the callback set in Start to
 * the player, with that index. Showing and hiding are fades that can interrupt each other, so
 * running tweens are killed first.
 */
#include "games/rummy/indian_rummy/card_combos_manager.h"

#include <algorithm>

#include "engine/tweens.h"
#include "games/rummy/indian_rummy/player.h"

namespace IndianRummy {

namespace tw = engine::tw;

void CardComboUIManager::ShowCombo(ComboType comboType, float cardSizeX, float posX,
                                   float xGapPerCard, int cardCount) {
    // The cards overlap, so all but the last add one gap: 4 cards with gap 72 and width 150 give 3
    // * 72 + 150 = 366, plus mSizeXOffset.
    const float width = mSizeXOffset + static_cast<float>(cardCount - 1) * xGapPerCard + cardSizeX;
    transform().anchoredPosition.x = posX;
    if (mComboNameBackgroundTrans) mComboNameBackgroundTrans->sizeDelta.x = width;
    const std::string label = GetComboText(comboType, cardCount);
    if (mComboNameText) mComboNameText->text = label;
    int sprite = 0;
    // Size is tested first, so a group of two gets colour 2 whatever its type; 0 stays for types
    // matched by no branch and leaves the colours as they are.
    if (cardCount < 3 || comboType == ComboType::NOT_CORRECT) {
        sprite = 2;
    } else if (comboType == ComboType::FIRST_LIFE_NEEDED ||
               comboType == ComboType::SECOND_LIFE_NEEDED) {
        sprite = 3;
    } else if (IsMeld(comboType)) {
        sprite = 1;
    }
    const engine::Color colors[] = {mComboTypeColor1, mComboTypeColor1, mComboTypeColor2,
                                    mComboTypeColor3};
    if (sprite > 0) {
        if (mComboNameBackgroundImage) mComboNameBackgroundImage->color = colors[sprite];
        if (mAddButtonBackgroundImage) mAddButtonBackgroundImage->color = colors[sprite];
    }
    if (engine::CanvasGroup* cg = mComboNameBackgroundCanvasGroup.get()) {
        tw::Kill(cg);
        // A label caught halfway through fading out keeps its alpha and brightens from there; only
        // a switched-off one starts at 0.
        if (!cg->gameObject().activeSelf()) {
            cg->alpha = 0;
            cg->gameObject().SetActive(true);
        }
        tw::Fade(*cg, 1, 0.1f);
    }
}

void CardComboUIManager::HideCombo() {
    engine::CanvasGroup* cg = mComboNameBackgroundCanvasGroup.get();
    if (!cg) return;
    tw::Kill(cg);
    engine::Handle<engine::SceneObject> o(&cg->gameObject());
    // The object is switched off after the fade, so IsShown still says true for 0.1 s.
    tw::Fade(*cg, 0, 0.1f)->OnComplete([o] {
        if (o) o->SetActive(false);
    });
}

bool CardComboUIManager::IsShown() const {
    const engine::CanvasGroup* cg = mComboNameBackgroundCanvasGroup.get();
    return cg && cg->gameObject().activeSelf();
}

std::string CardComboUIManager::text() const {
    return mComboNameText ? mComboNameText->text : "";
}

void CardComboUIManager::ToggleComboButton(bool isOn) {
    engine::CanvasGroup* plus = mComboButtonCanvasGroup.get();
    // Takes effect at once, so a button that is fading out no longer answers clicks.
    if (mComboButton) mComboButton->interactable = isOn;
    if (plus) {
        tw::Kill(plus);
        if (isOn) {
            if (!plus->gameObject().activeSelf()) {
                plus->alpha = 0;
                plus->gameObject().SetActive(true);
            }
            tw::Fade(*plus, 1, 0.15f);
        } else if (plus->gameObject().activeSelf()) {
            engine::Handle<engine::SceneObject> o(&plus->gameObject());
            tw::Fade(*plus, 0, 0.15f)->OnComplete([o] {
                if (o) o->SetActive(false);
            });
        }
    }
    if (engine::CanvasGroup* t = mComboNameTextCg.get()) {
        tw::Kill(t);
        // The name fades out as the button fades in, and back again.
        tw::Fade(*t, isOn ? 0.0f : 1.0f, 0.15f);
    }
}

void CardComboUIManager::OnButtonClick() {
    if (mComboButton && !mComboButton->interactable) return;
    if (mComboClickCallback) mComboClickCallback(mComboIndex);
}

void CardCombosManager::Start() {
    for (std::size_t i = 0; i < mComboList.size(); ++i) {
        CardComboUIManager* label = mComboList[i];
        label->mComboIndex = static_cast<int>(i);
        label->mComboClickCallback = [this](int index) { OnCardComboClick(index); };
        if (label->mComboButton)
            label->mComboButton->onClick.AddListener([label] { label->OnButtonClick(); });
    }
}

void CardCombosManager::AllComboHide() {
    mComboTypes.clear();
    mComboPosXList.clear();
    mComboCardCounts.clear();
    // ShowCombo leaves surplus labels alone, so old ones go away here.
    for (CardComboUIManager* label : mComboList) label->HideCombo();
}

void CardCombosManager::ShowCombo(const ComboTypes& comboTypes) {
    mComboTypes = comboTypes;
    if (mComboTypes.size() != mComboPosXList.size() ||
        mComboTypes.size() != mComboCardCounts.size())
        return;
    const float cardWidth = mPlayer ? mPlayer->mCardSizeDelta.x : 150;
    const float gap = mPlayer ? mPlayer->mXGapPerCard : 72;
    // Groups beyond the number of labels get none.
    for (std::size_t i = 0; i < mComboTypes.size() && i < mComboList.size(); ++i) {
        mComboList[i]->ShowCombo(mComboTypes[i], cardWidth, mComboPosXList[i], gap,
                                 static_cast<int>(mComboCardCounts[i]));
    }
}

void CardCombosManager::ToggleCardComboButtons() {
    if (!mPlayer) return;
    if (mComboTypes.size() != mComboPosXList.size() ||
        mComboTypes.size() != mComboCardCounts.size())
        return;
    const std::vector<int> selectedGroups = mPlayer->GetSelectedCardComboIndexes();
    const bool anySelected = !mPlayer->_selectedCardTransToCardList.empty();
    for (std::size_t a = 0; a < mComboTypes.size() && a < mComboList.size(); ++a) {
        const bool holds = std::find(selectedGroups.begin(), selectedGroups.end(),
                                     static_cast<int>(a)) != selectedGroups.end();
        // A button is offered only where the selection can move to: with three groups and a card
        // chosen in group 1, labels 0 and 2 turn on. With nothing selected, none does.
        mComboList[a]->ToggleComboButton(anySelected && !holds);
    }
}

void CardCombosManager::OnCardComboClick(int comboIndex) {
    if (mPlayer) mPlayer->SetSelectedCardsIntoCardGroup(comboIndex);
}

}  // namespace IndianRummy
