/*
 * Play appends randomly drawn pieces to one list, Update moves and ages them and removes the
 * expired, and ColorOf derives the fade from a piece's age without changing it.
 */
#include "engine/ui/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/time.h"

namespace engine {

void ParticleBurst::Play() {
    const Rect r = transform().rect();
    _particles.reserve(_particles.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The draws run in a fixed order, x before y; reordering them changes what a seeded run
        // throws.
        p.position = {r.x + Random::value() * r.width, r.y + Random::value() * r.height};
        // 90 degrees is straight up, so a spread of 50 gives 40 to 140.
        const float a = (90 + Random::Range(-spread, spread)) * kDeg2Rad;
        const float v = Random::Range(speed.x, speed.y);
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        p.angle = Random::Range(0.0f, 360.0f);
        p.spin = Random::Range(spin.x, spin.y);
        p.lifetime = std::max(0.01f, Random::Range(lifetime.x, lifetime.y));
        p.color =
            palette.empty()
                ? Color::White()
                : palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
        _particles.push_back(p);
    }
}

void ParticleBurst::Stop() {
    _particles.clear();
}

Color ParticleBurst::ColorOf(const Particle& p) const {
    const float left = p.lifetime - p.age;
    // With fadeOut 0.35 and 0.07 s left, alpha is a fifth of the piece's own.
    const float fade = fadeOut > 0 ? mathf::Clamp01(left / fadeOut) : 1.0f;
    return p.color.WithAlpha(p.color.a * fade);
}

void ParticleBurst::Update() {
    if (_particles.empty()) return;
    const float dt = Time::deltaTime();
    // Exponential decay makes the damping over a second independent of frame rate.
    const float keep = std::exp(-drag * dt);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
