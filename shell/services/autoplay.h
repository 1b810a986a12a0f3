// Whole matches without a person (--autoplay): the game's own bot chooses for the human seat
// and acts through the human seat's public handlers, so the human's code paths run exactly as
// taps would run them.
//
// A game supports it with one AutoplaySeat on its table: the game sets mPlayForHuman, and its
// human seat calls OnHumanTurn each time it is asked to act. The game logs each match's end
// with LogMatchResult. While autoplay is on, the seat also closes each house advert as a
// player would: an interstitial once it may close, a rewarded one once its reward is earned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace Commons {

class AutoplaySeat : public engine::Component {
public:
    // The table's seat stand-in while its scene lives; none when the scene has no autoplay.
    static inline engine::Handle<AutoplaySeat> Instance;

    // Whether the human seat plays itself (--autoplay, or a test).
    static bool IsOn();
    static void SetOn(bool isOn);
    // Chooses for seat 0 in place of the game's bot (tests); none: the bot chooses.
    static void SetChooser(std::function<void()> chooser);

    // Set by the game: lets its bot choose seat 0's pending answer and gives it through the
    // human seat's handlers.
    std::function<void()> mPlayForHuman;

    void Awake() override;
    // Closes the house advert on the screen when a player would.
    void Update() override;

    // Called by the human seat when it is asked to act. With autoplay on, the answer comes on
    // the next frame (never inside the request that asked) and true is returned.
    bool OnHumanTurn();
    int answered() const { return _answered; }

private:
    int _answered = 0;
};

// "__MatchResult: game=<game> match=<n> winner=<winner> scores=<a,b,...>", the line a script
// reads after each match (scores per seat or per team, as the game keeps them).
std::string MatchResultLine(const std::string& game, int match, const std::string& winner,
                            const std::vector<double>& scores);
void LogMatchResult(const std::string& game, int match, const std::string& winner,
                    const std::vector<double>& scores);

}  // namespace Commons
