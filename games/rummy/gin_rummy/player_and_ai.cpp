/*
 * Keeps a seat's cards, the lookup from card to view, and the match points. TradeCard stores the
 * callback that EndTurn later calls once, so control returns to whoever asked for the turn.
 * SetCards fills the list and the lookup together, and OnRoundRestart empties both while the match
 * points carry on.
 */
#include "games/rummy/gin_rummy/player_and_ai.h"

#include <string>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/rummy/gin_rummy/game_manager.h"

namespace GinRummy {

void PlayerAndAi::Start() {
    AddPointScoreText(0, nullptr);
}

void PlayerAndAi::SetCards(const CardPairs& pairs) {
    for (const CardPair& p : pairs) {
        if (!p.card) continue;
        PlayerCardTransToCardList.push_back(p);
        p.card->CardHolder = mPlayerIndex == 0 ? CardHolder::PLAYER : CardHolder::AI;
        // emplace keeps an entry that already exists, so a card dealt twice would keep its first
        // view here.
        CardToCardTransDict.emplace(p.card.get(), p.view);
    }
}

void PlayerAndAi::TradeCard(std::function<void()> callback) {
    ++_requests;
    OnTurnEndCallback = std::move(callback);
}

void PlayerAndAi::EndTurn() {
    if (!OnTurnEndCallback) {
        // With no callback stored, the answer is logged and not counted.
        engine::Log::Error(
            engine::Cat("__EndTurn: seat ", mPlayerIndex, " answered a request twice"));
        return;
    }
    ++_answers;
    // The member is emptied before the call, so the callback may itself request this seat's next
    // turn without having it wiped afterwards.
    std::function<void()> callback = std::move(OnTurnEndCallback);
    OnTurnEndCallback = nullptr;
    callback();
}

// Only the list loses the card; its lookup entry stays, so ViewOf still finds the view after a
// discard.
void PlayerAndAi::RemoveCard(const CardPtr& card) {
    const int i = GetIndexOfCard(PlayerCardTransToCardList, card);
    if (i >= 0) PlayerCardTransToCardList.erase(PlayerCardTransToCardList.begin() + i);
}

void PlayerAndAi::OnRoundRestart() {
    mDeadWoodCount = 0;
    for (const CardPair& p : PlayerCardTransToCardList)
        if (engine::RectTransform* v = p.view.get(); v && !v->gameObject().isDestroyPending())
            engine::SceneObject::Destroy(&v->gameObject());
    PlayerCardTransToCardList.clear();
    CardToCardTransDict.clear();
    LastAddedCard = nullptr;
    // A turn left open when the round restarts is dropped without calling its callback.
    OnTurnEndCallback = nullptr;
    IsInitialDistribution = true;
}

int PlayerAndAi::GetIndexOfCard(const CardPairs& list, const CardPtr& card) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].card == card) return static_cast<int>(i);
    return -1;
}

engine::RectTransform* PlayerAndAi::ViewOf(const CardPtr& card) const {
    const auto it = CardToCardTransDict.find(card.get());
    return it == CardToCardTransDict.end() ? nullptr : it->second.get();
}

void PlayerAndAi::AddPointScoreText(int addCount, std::function<void()> callback) {
    // Adding 15 to 20 makes mPointCount 35 at once, while the label counts from "20 PT" to "35
    // PT".
    const int from = mPointCount;
    mPointCount += addCount;
    const int to = mPointCount;
    engine::Text* text = mPointCountText.get();
    if (text) text->text = std::to_string(from) + " PT";
    if (addCount == 0) {
        // With nothing to add, the callback runs before this method returns.
        if (callback) callback();
        return;
    }
    engine::Handle<engine::Text> label(text);
    engine::tw::Int(from, to, 0.5f,
                    [label](int v) {
                        if (engine::Text* t = label.get()) t->text = std::to_string(v) + " PT";
                    })
        ->SetLink(*this)
        ->OnComplete([label, to, callback = std::move(callback)] {
            if (engine::Text* t = label.get()) t->text = std::to_string(to) + " PT";
            if (callback) callback();
        });
}

}  // namespace GinRummy
