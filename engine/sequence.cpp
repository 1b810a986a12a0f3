/*
 * Lays tweens, callbacks and gaps on one timeline and drives them from a single position. The
 * adding methods record entries and stretch _duration until _started is set; Startup then sorts
 * the entries by start time. BeginLoop resets _local for a loop, and Render turns the loop
 * position into a timeline position, hands it to the nested tweens and calls the callbacks crossed
 * since _local. NextEventInLoop measures from that same position how soon the next start or end is
 * reached.
 */
#include "engine/sequence.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

// A callback takes no time, so its end is its start. A tween placed at 1.0 s with a 0.5 s delay
// and a full duration of 2.0 s ends at 3.5 s.
Micros Sequence::Entry::End() const {
    if (!tween) return start;
    return start + tween->_delay + tween->FullDuration();
}

bool Sequence::CanAdd(const TweenPtr& t) {
    if (_started) {
        Log::Error("__Sequence: tweens can only be added before the sequence starts");
        return false;
    }
    if (t && (t->_nested || t.get() == this)) {
        Log::Error("__Sequence: a tween can be nested only once");
        return false;
    }
    return true;
}

void Sequence::Place(Micros start, const TweenPtr& t) {
    t->_nested = true;
    // The sequence decides how long it lives; its own target and explicit link still count.
    if (t->_sceneLink) {
        t->_linkLife.reset();
        t->_hasLink = false;
        t->_sceneLink = false;
    }
    // Endless loops cannot live inside a timeline; they play once.
    if (t->_loops < 0) t->_loops = 1;
    Entry e;
    e.start = start;
    e.tween = t;
    e.order = _nextOrder++;
    _entries.push_back(std::move(e));
    _duration = std::max(_duration, _entries.back().End());
}

// _lastAppendStart moves too, so a later Join still lines up with the same tween.
void Sequence::Shift(Micros by) {
    for (Entry& e : _entries) e.start += by;
    _lastAppendStart += by;
    _duration += by;
}

SequencePtr Sequence::Append(const TweenPtr& t) {
    if (!t || !CanAdd(t)) return self();
    _lastAppendStart = _duration;
    Place(_duration, t);
    return self();
}

SequencePtr Sequence::Join(const TweenPtr& t) {
    if (!t || !CanAdd(t)) return self();
    Place(_lastAppendStart, t);
    return self();
}

SequencePtr Sequence::Insert(float atPosition, const TweenPtr& t) {
    if (!t || !CanAdd(t)) return self();
    Place(ToMicros(std::max(0.0f, atPosition)), t);
    return self();
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
    if (!t || !CanAdd(t)) return self();
    Shift(t->_delay + t->FullDuration());
    Place(0, t);
    // A Join after this starts beside the prepended tween.
    _lastAppendStart = 0;
    return self();
}

// The gap is no entry, just a longer _duration for the next Append to start from; Join still goes
// back to the last appended tween.
SequencePtr Sequence::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return self();
    _duration += ToMicros(std::max(0.0f, seconds));
    return self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (!CanAdd(nullptr)) return self();
    Shift(ToMicros(std::max(0.0f, seconds)));
    return self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(ToSeconds(_duration)), std::move(fn));
}

SequencePtr Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    if (!CanAdd(nullptr)) return self();
    Entry e;
    e.start = ToMicros(std::max(0.0f, atPosition));
    e.call = std::move(fn);
    e.order = _nextOrder++;
    _duration = std::max(_duration, e.start);
    _entries.push_back(std::move(e));
    return self();
}

void Sequence::Startup() {
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
}

void Sequence::BeginLoop(int loopIndex) {
    if (loopIndex > 0 && _loopType != LoopType::Yoyo) {
        // A restarted loop puts every nested tween back at its start, latest first.
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->tween) it->tween->RewindNested();
        }
    }
    // Below every valid position, so a callback at 0 passes the e.start > prev test on the loop's
    // first render.
    _local = -1;
}

// With a duration of 1000, position 300 of an odd Yoyo loop is drawn at 700. Going forward, a
// callback at 500 runs when _local moves from 400 to 600 and not on the next step, as prev is then
// 600. Callbacks do not run on the way back.
void Sequence::Render(Micros loopPos, int loopIndex) {
    const bool backward = _loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    const Micros local = backward ? _duration - loopPos : loopPos;
    const Micros prev = _local;
    _local = local;
    if (!backward) {
        // _killed is tested before each entry, so a kill during a callback stops the entries after
        // it.
        for (size_t i = 0; i < _entries.size() && !_killed; ++i) {
            Entry& e = _entries[i];
            if (e.tween) {
                e.tween->DriveNested(local - e.start, true);
            } else if (e.call && e.start > prev && e.start <= local) {
                e.call();
            }
        }
    } else {
        for (size_t i = _entries.size(); i-- > 0 && !_killed;) {
            Entry& e = _entries[i];
            if (e.tween) e.tween->DriveNested(local - e.start, false);
        }
    }
}

TweenNextEvent Sequence::NextEventInLoop() const {
    TweenNextEvent ev;
    const bool backward = _loopType == LoopType::Yoyo && (_completedLoops % 2) == 1;
    const Micros local = _local < 0 ? 0 : _local;
    Micros best = _duration - _loopPos;  // the end of this loop
    for (const Entry& e : _entries) {
        const Micros s = e.tween ? e.start + e.tween->_delay : e.start;
        const Micros end = e.End();
        if (e.tween && e.tween->_duration > 0 && local >= s && local < end) ev.animating = true;
        // Going back, the next event is the nearest start or end below local: from 700, an edge at
        // 500 is due in 200.
        if (backward) {
            for (Micros p : {s, end}) {
                if (p < local && local - p < best) best = local - p;
            }
        } else {
            for (Micros p : {s, end}) {
                if (p > local && p - local < best) best = p - local;
            }
        }
        // Before the first render local stands at 0, so a callback at 0 is not ahead of it and has
        // to be made due now.
        if (!backward && e.call && e.start == local && _local < 0) best = 0;
    }
    ev.dueIn = best;
    return ev;
}

// A target moved by several tweens is listed once for each of them.
std::vector<const void*> Sequence::Targets() const {
    std::vector<const void*> out;
    for (const Entry& e : _entries) {
        if (!e.tween) continue;
        if (const auto* nested = dynamic_cast<const Sequence*>(e.tween.get())) {
            const std::vector<const void*> inner = nested->Targets();
            out.insert(out.end(), inner.begin(), inner.end());
        } else if (e.tween->target()) {
            out.push_back(e.tween->target());
        }
    }
    return out;
}

}  // namespace engine
