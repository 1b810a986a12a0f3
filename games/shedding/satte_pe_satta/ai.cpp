/*
 * Plays a bot's turn in two steps: GiveCard runs the base class's part and waits a random time,
 * then Answer takes the front entry of PlayableCardToPositionDict and reports it, or a pass,
 * through the callback. The playable entries have to stay in place during that wait, and Answer
 * clears them at the end.
 */
#include "games/shedding/satte_pe_satta/ai.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "shell/overlay/emoji_manager.h"

namespace SattePeSatta {

void AI::GiveCard(GiveCardCallback callback) {
    GiveCardCallback answer = Once(std::move(callback));
    PlayerAndAI::GiveCard(nullptr);
    engine::Log::Info(
        engine::Cat("__GiveCard ", mPlayerIndex,
                    ": PlayableCardToPositionDict.Count = ", PlayableCardToPositionDict.size()));
    const float lo = mMinMaxResponseDelay.x;
    // An upper bound below the lower one is raised to it, giving a fixed delay. With the default
    // bounds a draw of 500 gives 0.25 + 0.25 * 0.5 = 0.375 s.
    const float hi = std::max(lo, mMinMaxResponseDelay.y);
    const float delay = lo + (hi - lo) * static_cast<float>(_random.Next(0, 1001)) / 1000.0f;
    engine::Handle<AI> self(this);
    Invoke(
        [self, answer] {
            if (AI* bot = self.get()) bot->Answer(answer);
        },
        delay);
}

void AI::Answer(GiveCardCallback callback) {
    // The map is ordered highest value first, deal order between equals.
    CardManager* card = nullptr;
    StackCardPosition position = StackCardPosition::NONE;
    if (!PlayableCardToPositionDict.empty()) {
        card = PlayableCardToPositionDict.front().first.get();
        position = PlayableCardToPositionDict.front().second;
    }
    if (card) {
        engine::Log::Info(engine::Cat("__GiveCard ", mPlayerIndex, ": pair = ",
                                      card->Card.ToString(), " ", PositionName(position)));
        // The card leaves the hand before the callback runs, so code reached from there already
        // sees the hand without it.
        RemoveCard(card);
        callback(card, position);
    } else {
        engine::Log::Info(engine::Cat("__GiveCard ", mPlayerIndex, ": Pass"));
        callback(nullptr, StackCardPosition::NONE);
    }
    if (auto* emojis = Commons::Utilities::EmojiManager::Instance.get())
        emojis->ShowEmojiForWinningPlayer(mPlayerIndex, 40);
    PlayableCardToPositionDict.clear();
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

}  // namespace SattePeSatta
