// What the Hearts table shows around the rules: the pass panel (the round, where the cards go,
// three slots and its button, or the no-passing view with Continue), the sliding panel and its
// dark overlay that the scoreboard uses, a played card's flight to the middle, and a finished
// trick: each heart turned into a small heart that flies to the taker's heart counter, the queen
// of spades into a burst of spades that fly to the taker's spade counter, the bots' emojis, then
// the trick gathered on the winning card, which pulses and flies to the taker.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/trick/hearts/rules/hearts_card.h"
#include "games/trick/hearts/rules/hearts_rules.h"

namespace Hearts {

class GameManager;
class Player;

using SeatViews = std::array<engine::Handle<engine::RectTransform>, kSeatCount>;
using SeatCards = std::array<std::optional<HeartsCard>, kSeatCount>;

class UIManager : public engine::Component {
public:
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    GameManager* gameManager = nullptr;
    Player* clientScript = nullptr;
    // The pass panel's slots; a slot's first child is its mark, shown while it holds a card.
    std::vector<engine::Handle<engine::RectTransform>> tradingCardIHolderTrans;
    // Per seat: where a won trick flies, and the place of the seat's card in the middle.
    std::vector<engine::Handle<engine::RectTransform>> playerITransforms;
    std::vector<engine::Handle<engine::RectTransform>> playerIPlayedCardPositionTransforms;
    // Per seat: the place over its played card where a heart's icon appears, and the icon.
    std::vector<engine::Handle<engine::RectTransform>> fakeCardIPointTypeTransforms;
    std::vector<engine::Handle<engine::RectTransform>> cardIPointTypeTransforms;
    std::vector<engine::Handle<engine::Text>> cardIPointTypeTexts;
    std::vector<engine::Handle<engine::Image>> cardIPointTypeImages;
    engine::Handle<engine::RectTransform> cardTypeIconsParentTrans;
    // The spade icon's template and the parent of the burst.
    engine::Handle<engine::RectTransform> spadeIconPrTrans;
    engine::Handle<engine::RectTransform> spadeIconParentTrans;
    engine::Handle<engine::CanvasGroup> tradeCardsPanelTrans;
    engine::Handle<engine::RectTransform> noPassHolderTrans;
    engine::Handle<engine::RectTransform> tradeCardsHolderTrans;
    engine::Handle<engine::SceneObject> mNoPassingThisRoundShadeGo;
    engine::Handle<engine::SceneObject> mPassCardsShadeGo;
    engine::Handle<engine::Text> passToWhoText;
    engine::Handle<engine::Text> roundCountText;
    engine::Handle<engine::Text> passCardsText;
    engine::Handle<engine::Button> passButton;
    engine::Handle<engine::Image> panelDarkOverlayImage;
    engine::SpritePtr heartIconSprite;
    engine::Vec3 playedCardScale{1, 1, 1};
    float panelOffscreenYPos = -2200;
    float panelNormalYPos = 0;
    // Spade icons that burst out of the queen of spades: one per point she carries.
    int spadeCount = kQueenOfSpadesPoints;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The pass panel.
    void ShowTradeCardsPanel(int tradeRoundCount, int roundCount);
    engine::RectTransform* GetEmptyTradeCardSlot() const;
    void OnPassButtonClick();
    // The human's pass selection changed: the button offers the pass once three are chosen.
    void OnTradeSelectionChanged(int selectedCount);
    bool isTradePanelShown() const { return _isTradePanelShown; }

    // Fading and sliding panels, and the overlay behind a sliding one.
    void ShowPanel(engine::CanvasGroup& panelCanvasGroup, float fadeDur);
    void HidePanel(engine::CanvasGroup& panelCanvasGroup, float fadeDur);
    void ShowPanel(engine::RectTransform& panelTrans, float normalYPos);
    void HidePanel(engine::RectTransform& panelTrans, float moveDur);
    void TogglePanelDarkOverlay(bool isActive);

    // A played card flies to its seat's place in the middle, a bot's turning face up.
    void MovePlayedCard(engine::RectTransform& cardTrans, int playerIndex);
    // The points of a finished trick fly to its taker, then the trick is gathered on the winning
    // card, which flies to the taker; callback follows once, every view of the trick hidden.
    void DeclareWinnerAnimation(const SeatViews& playedCardTransforms,
                                const SeatCards& currHandPlayedCards, int winnerIndex,
                                std::function<void()> callback);
    // Starts the trick's point icons; returns how long they take before the gathering: 0
    // without points, 1 s for hearts alone, 1.5 s with the queen of spades.
    float SetCardTypeIcons(const SeatCards& playedCards, int winnerIndex);
    void MoveHeartCardTypes(int winnerIndex, int queenIndex);
    void MoveSpadeCardTypes(int winnerIndex, int queenIndex);

    const std::vector<engine::Handle<engine::RectTransform>>& spadeIcons() const {
        return _spadeIconTransforms;
    }

private:
    engine::RectTransform* At(const std::vector<engine::Handle<engine::RectTransform>>& list,
                              int i) const;

    std::vector<engine::Handle<engine::RectTransform>> _spadeIconTransforms;
    engine::Rng _random = engine::Rng::FromRoot();
    bool _isTradePanelShown = false;
    // The pass button acts once per showing of the panel.
    bool _passActed = false;
};

}  // namespace Hearts
