// Sequences: tweens, intervals and callbacks laid on one timeline and played as one tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween.h"

namespace engine {

class Sequence : public TweenSettings<Sequence> {
public:
    // Adds a tween after everything so far.
    SequencePtr Append(const TweenPtr& t);
    // Adds a tween at the start of the last appended one.
    SequencePtr Join(const TweenPtr& t);
    // Adds a tween at an absolute time of the timeline.
    SequencePtr Insert(float atPosition, const TweenPtr& t);
    SequencePtr Prepend(const TweenPtr& t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float atPosition, std::function<void()> fn);
    SequencePtr PrependCallback(std::function<void()> fn) {
        return InsertCallback(0, std::move(fn));
    }
    // What its tweens move, nested sequences' too (for checks of what a sequence animates).
    std::vector<const void*> Targets() const;

protected:
    void Startup() override;
    void Render(Micros loopPos, int loopIndex) override;
    void BeginLoop(int loopIndex) override;
    TweenNextEvent NextEventInLoop() const override;
    bool IsSequence() const override { return true; }

private:
    friend class TweenManager;
    struct Entry {
        Micros start = 0;
        TweenPtr tween;              // or
        std::function<void()> call;  // a callback at start
        int order = 0;
        Micros End() const;
    };
    bool CanAdd(const TweenPtr& t);
    void Place(Micros start, const TweenPtr& t);
    void Shift(Micros by);

    std::vector<Entry> _entries;
    Micros _lastAppendStart = 0;
    Micros _local = -1;  // last rendered timeline position within the loop
    int _nextOrder = 0;
};

}  // namespace engine
