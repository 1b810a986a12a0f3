/*
 * Draws the settings switch's track and its two knobs, which differ only in name and colours.
 * Build fills a SettingsArt through one job per picture, and Get builds it on the first call and
 * shares it from then on.
 */
#include "shell/art/settings_art.h"

#include <string>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

engine::SpritePtr Track() {
    auto t = paint::NewTexture(120, 64, "SettingsTrack");
    const Rect r{2, 2, 116, 60};
    paint::FillShape(*t, paint::RoundRect(r, 30),
                     Vertical(Hex(0xcdbf9f), Hex(0xe6dbc2), r.y, r.yMax()));
    paint::FillShape(*t, paint::Outline(paint::RoundRect(r, 30), 2), Hex(0xb39b6a));
    return paint::ToSlicedSprite(t->name, t, 31);
}

engine::SpritePtr Knob(const char* name, Color top, Color bottom) {
    auto t = paint::NewTexture(96, 96, name);
    // The shadow's circle sits 2 pixels below the face's and is shifted 3 more, so it shows under
    // the knob and still ends at 93 of the 96 pixels.
    paint::DropShadow(*t, paint::Circle({48, 48}, 42), Color{0, 0, 0, 0.35f}, 3, {0, 3});
    paint::FillShape(*t, paint::Circle({48, 46}, 42), Vertical(top, bottom, 4, 88));
    paint::FillShape(*t, paint::Ring({48, 46}, 41, 2.5f), paint::Shade(bottom, -0.25f));
    paint::FillShape(*t, paint::Arc({48, 46}, 32, 205, 300, 6), Color{1, 1, 1, 0.55f});
    return paint::ToSprite(name, t);
}

SettingsArt Build() {
    SettingsArt art;
    engine::ArtJobs jobs;
    jobs.Add("SettingsArt.track", &art.track, [=] { return Track(); });
    jobs.Add("SettingsArt.knobOn", &art.knobOn,
             [=] { return Knob("KnobOn", Hex(0x6fdc8c), Hex(0x2e9e52)); });
    jobs.Add("SettingsArt.knobOff", &art.knobOff,
             [=] { return Knob("KnobOff", Hex(0xf1f1f1), Hex(0xa9a9a9)); });
    // The jobs write into art by address, so it is complete only after this.
    jobs.Wait();
    return art;
}

}  // namespace

const SettingsArt& SettingsArt::Get() {
    static const SettingsArt art = Build();
    return art;
}

}  // namespace Commons
