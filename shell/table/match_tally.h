// The matches a game has ended in this run (the number in its result lines), one count per
// game, kept across the scene reloads of play again.
#pragma once

namespace Commons {

template <class Game>
class MatchTally {
public:
    static int Count() { return _count; }
    static void Reset() { _count = 0; }
    // One more match ended: its number.
    static int Add() { return ++_count; }

private:
    static inline int _count = 0;
};

}  // namespace Commons
