// A burst of confetti thrown up from an object's rectangle: pieces fly out, fall, spin and fade.
// Every draw comes from engine::Random, so a seeded run throws the same burst.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"

namespace engine {

class ParticleBurst : public Component {
public:
    static constexpr unsigned kKind = kinds::kParticleBurst;
    struct Particle {
        Vec2 position;  // canvas units in the object's own space
        Vec2 velocity;
        float angle = 0;  // degrees
        float spin = 0;   // degrees per second
        float age = 0;
        float lifetime = 1;
        Color color;
    };

    int count = 80;
    Vec2 lifetime{1.2f, 2.0f};  // seconds, drawn per piece
    Vec2 speed{700, 1400};      // canvas units per second
    float spread = 50;          // degrees either side of straight up
    float gravity = 1600;       // canvas units per second squared, downwards
    float drag = 1.2f;          // share of the velocity lost per second
    Vec2 spin{-540, 540};       // degrees per second
    Vec2 pieceSize{22, 12};     // canvas units
    float fadeOut = 0.35f;      // the last seconds of a piece's life, over which it fades
    std::vector<Color> palette{Color::Bytes(239, 71, 111),  Color::Bytes(255, 209, 102),
                               Color::Bytes(6, 214, 160),   Color::Bytes(17, 138, 178),
                               Color::Bytes(255, 255, 255), Color::Bytes(155, 93, 229)};
    SpritePtr sprite;  // none: plain coloured pieces

    // Throws a new burst (pieces of an earlier one keep flying).
    void Play();
    void Stop();
    bool isPlaying() const { return !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }
    // A piece's colour now, its fade applied.
    Color ColorOf(const Particle& p) const;

    void Update() override;

private:
    std::vector<Particle> _particles;
};

}  // namespace engine
