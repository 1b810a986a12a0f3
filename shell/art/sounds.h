// The table's sounds, made by our code and shared: card handling, chips, the interface click,
// the turn chime, the end-of-game phrases and the soft music loop. Each effect is short and
// peaks a few dB under full scale; the music sits well under the effects.
#pragma once

#include <mutex>

#include "engine/art_cache.h"
#include "engine/audio.h"

namespace Commons {

// A clip made the first time it is asked for (or loaded from the art cache), so a scene that
// wants one sound does not wait for all of them. Reads as the clip itself.
class LazySound {
public:
    LazySound(const char* key, engine::SoundPtr (*make)()) : _key(key), _make(make) {}
    LazySound(const LazySound&) = delete;
    LazySound& operator=(const LazySound&) = delete;

    const engine::SoundPtr& get() const {
        std::call_once(_once, [this] { _sound = engine::ArtCache::Sound(_key, _make); });
        return _sound;
    }
    // Makes sure the art cache holds the clip without keeping it here: a later get loads it.
    void StoreInCache() const {
        if (!engine::ArtCache::EntryFolder().empty() && !engine::ArtCache::HasSound(_key)) {
            engine::ArtCache::Sound(_key, _make);
        }
    }
    operator const engine::SoundPtr&() const { return get(); }  // NOLINT: reads as the clip
    const engine::Sound* operator->() const { return get().get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    const char* _key;
    engine::SoundPtr (*_make)();
    mutable std::once_flag _once;
    mutable engine::SoundPtr _sound;
};

struct Sounds {
    LazySound click;       // a soft wooden tick for any button
    LazySound cardDealt;   // a card slides across the felt and lands
    LazySound cardPlayed;  // a card put down firmly
    LazySound cardPick;    // a card lifted off the deck
    LazySound cardDiscard;
    LazySound shuffle;  // a riffle, the cascade and two taps squaring the deck
    LazySound trickWon;
    LazySound coin;   // chips stacked
    LazySound win;    // a short bright jingle
    LazySound lose;   // a gentle falling phrase
    LazySound turn;   // a soft two-note chime
    LazySound emoji;  // a light pop
    LazySound music;  // a 12 s loop of warm chords and a quiet tune

    static const Sounds& Get();
    // On the art workers when there are any: makes the lobby's clips now, and puts the others in
    // the art cache (without keeping them), so none is made on first play.
    static void Prepare();

private:
    Sounds();
};

}  // namespace Commons
