/*
 * Plays the bot's turn in two steps. GiveCard picks a placement at once from the board, the hand
 * and three random draws, then schedules the move after a random delay. The delayed step takes the
 * card out of the hand and passes it to the game manager, which asks the grid to place it and may
 * deal a replacement.
 */
#include "games/grid/tavlo/ai.h"

#include "engine/log.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace Tavlo {

void AI::GiveCard() {
    PlayerAndAi::GiveCard();
    if (!gridManager || !gameManager) return;
    const std::vector<SlotIndex> candidates = gridManager->GetPlayableSlotIndexes(false);
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get())
        e->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, playerIndex, 20, false);
    std::vector<Face> hand;
    for (const auto& c : cards) hand.push_back(FaceOf(*c));
    const int roll = _random.Next(1, 101);
    // The upper bound is exclusive, so max(size, 1) keeps the range valid and an empty list simply
    // gives pick 0.
    const int slotPick = _random.Next(0, std::max(static_cast<int>(candidates.size()), 1));
    const int cardPick = _random.Next(0, std::max(static_cast<int>(hand.size()), 1));
    const std::optional<Placement> p =
        BotPlacement(gridManager->board(), hand, roll, slotPick, cardPick, engine::Log::Info);
    if (!p) {
        engine::Log::Error(engine::Cat("__AI: seat ", playerIndex, " found no placement"));
        return;
    }
    engine::Log::Info(engine::Cat("slotIndex = (", p->slot.x, ", ", p->slot.y, ")"));
    engine::Log::Info(engine::Cat("cardIndex = ", p->cardIndex));
    engine::Log::Info(engine::Cat("maxTotalPoints = ", p->points));
    // Maps a draw between 0 and 1 onto the two times: 0.5 gives 0.5 * (1.7 - 0.7) + 0.7 = 1.2
    // seconds.
    const float delay =
        static_cast<float>(_random.NextDouble()) * (cardPlayMaxTime - cardPlayMinTime) +
        cardPlayMinTime;
    const SlotIndex slot = p->slot;
    const auto index = static_cast<std::size_t>(p->cardIndex);
    Invoke(
        [this, slot, index] {
            // Checked again because the hand and the managers may have changed during the delay.
            if (index >= cards.size() || !gridManager || !gameManager) return;
            // View and card are copied out before the erases remove their entries.
            const engine::Handle<engine::RectTransform> view = cardTransforms[index];
            const CardPtr card = cards[index];
            SendPlayingCard(view.get());
            cardTransforms.erase(cardTransforms.begin() + static_cast<std::ptrdiff_t>(index));
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
            gameManager->SetPlayerIPlayedCard(gridManager->SlotAt(slot), view.get(), card,
                                              playerIndex);
        },
        delay);
}

}  // namespace Tavlo
