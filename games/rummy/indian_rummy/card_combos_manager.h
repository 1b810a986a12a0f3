// The labels over the human's groups ("1st Life", "Set", ...) with their "+" buttons, which add
// the selected cards to that group. The end scoreboard labels its rows' groups with the same
// label component.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/rummy/indian_rummy/rules/combo_rules.h"

namespace IndianRummy {

class Player;

class CardComboUIManager : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mComboNameBackgroundTrans;
    engine::Handle<engine::CanvasGroup> mComboNameBackgroundCanvasGroup;
    engine::Handle<engine::CanvasGroup> mComboButtonCanvasGroup;
    engine::Handle<engine::Button> mComboButton;
    engine::Handle<engine::Image> mComboNameBackgroundImage;
    engine::Handle<engine::Image> mAddButtonBackgroundImage;
    engine::Handle<engine::Text> mComboNameText;
    engine::Handle<engine::CanvasGroup> mComboNameTextCg;
    // 1 a meld, 2 not correct, 3 a life needed.
    engine::Color mComboTypeColor1{0.16f, 0.58f, 0.30f, 0.95f};
    engine::Color mComboTypeColor2{0.70f, 0.18f, 0.16f, 0.95f};
    engine::Color mComboTypeColor3{0.86f, 0.55f, 0.10f, 0.95f};
    std::function<void(int)> mComboClickCallback;
    float mSizeXOffset = 24;
    int mComboIndex = 0;

    // posX in the label's parent's units.
    void ShowCombo(ComboType comboType, float cardSizeX, float posX, float xGapPerCard,
                   int cardCount);
    void HideCombo();
    void ToggleComboButton(bool isOn);
    void OnButtonClick();
    bool IsShown() const;
    std::string text() const;
};

class CardCombosManager : public engine::Component {
public:
    Player* mPlayer = nullptr;
    std::vector<CardComboUIManager*> mComboList;
    ComboTypes mComboTypes;
    std::vector<float> mComboPosXList;
    std::vector<float> mComboCardCounts;

    void Start() override;
    void ShowCombo(const ComboTypes& comboTypes);
    void ToggleCardComboButtons();
    void AllComboHide();
    void AddComboPosX(float posX) { mComboPosXList.push_back(posX); }
    void AddComboCardCount(float cardCount) { mComboCardCounts.push_back(cardCount); }
    void OnCardComboClick(int comboIndex);
};

}  // namespace IndianRummy
