// A table as a player sees it, read from what is drawn: every text fits its button or plate,
// every seat widget, fan and panel lies on the screen, and no seat's name plate, tag, bubble or
// score lies under another seat's parts or under a panel, unless the table means it to.
//
// A game's row plays its table on autoplay and looks every so often, at the deal, the turns,
// the panels, the round end and the match end. Only what stands still is judged: a card in
// flight may pass over a name for a moment.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input_driver.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/autoplay.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/ui/basic_panel.h"
#include "tests/support/screen_checks.h"
#include "tests/support/whole_match.h"

namespace testing_support {

// One seat's things on the table: all it owns (its widget, fan, tags), and of those, what must
// never be hidden (its name plate, tags, bubble, score).
struct SeatLook {
    std::vector<const engine::SceneObject*> parts;
    std::vector<const engine::SceneObject*> guarded;
};

// Something the table means to lay over a seat's guarded part: objects named (or under an
// object named) coverer may lie over guarded parts named (or under one named) covered; an empty
// covered means any guarded part.
struct MeantCover {
    std::string coverer;
    std::string covered;
};

// What one look judges, beyond what every table shares (the seat widgets, every text).
struct TableLook {
    std::vector<SeatLook> seats;
    // Fans, panels and whatever else must lie wholly on the screen while drawn.
    std::vector<const engine::SceneObject*> onScreen;
    std::vector<MeantCover> meant;
    // Objects (by name, or under one of that name) whose text may leave its plate: a caption
    // drawn on purpose beside its icon.
    std::vector<std::string> freeTexts;
};

// A panel of the table's own a player can open at any time: the button that opens it, the
// panel that must then show, and the button that closes it.
struct PanelRow {
    std::string button;
    std::string panel;
    std::string close;  // none: the overlay closes its open panel
};

// A game's row: its scene, its tile, how long to watch it, and what each look judges.
struct TableRow {
    std::string scene;
    std::string tile;          // the tile that opens it, when two tiles share the scene
    double seconds = 60;       // game time watched, from the deal
    double closeSeconds = 15;  // looked at closely (twice a second), then every looksEvery s
    double looksEvery = 3;
    // Run before the table opens (a saved match it resumes), and once it is open (a score set
    // near the end, so the match end comes soon).
    std::function<void()> beforeStart;
    std::function<void()> atStart;
    // Run after every step (a score set once the round has begun).
    std::function<void()> eachStep;
    // Stops the watch early, once everything worth a look was seen.
    std::function<bool()> done;
    std::function<TableLook()> look;
    // Once the human has had a turn, the bar's panels (settings, back, emojis) and these open
    // one after the other.
    bool panels = true;
    std::vector<PanelRow> ownPanels;
    // Shown while a round's end is on the table (its scoreboard, result panel or next-round
    // button), by name.
    std::vector<std::string> roundEnd = {"NextRoundButton", "Scoreboard",   "ScoreboardPanel",
                                         "RoundOverBoard",  "ResultBanner", "WinBanner",
                                         "EndPanel",        "GameOverPanel"};
    // The moments the watch must come to: "deal", "turn", "round end", "match end", or a
    // panel's name.
    std::vector<std::string> reaches = {"deal", "turn"};
    // The watch stops a few seconds after the first round's end, or after a match's end.
    bool stopAtRoundEnd = false;
    bool stopAtMatchEnd = false;
    // Game seconds watched after the match's end when the watch stops there: longer for a
    // scoreboard whose totals count up from nothing.
    double matchEndSeconds = 4;
    // Keeps a picture of the table as the watch stops at an end, for a person to see:
    // screenshots/tables_as_seen_<scene>_end.png.
    bool pictureAtStop = false;
    // Game seconds from the start when the deal is looked at, its cards in place.
    double dealSeconds = 2.5;
    // The longest frame while something moves: a long watch may take coarser frames (a look
    // still judges six frames of a 60th of a second).
    double frame = 1.0 / 60;

    TableRow(std::string scene_, double seconds_, std::function<TableLook()> look_,
             std::string tile_ = "")
        : scene(std::move(scene_)),
          tile(std::move(tile_)),
          seconds(seconds_),
          look(std::move(look_)) {}

    // A row that watches the table to its end: no panels opened, nothing looked at closely, a
    // look every 6 s; reaches says which ends it must come to.
    static TableRow ToTheEnd(std::string scene_, double seconds_, std::function<TableLook()> look_,
                             std::vector<std::string> reaches_) {
        TableRow row(std::move(scene_), seconds_, std::move(look_));
        row.panels = false;
        row.closeSeconds = 0;
        row.looksEvery = 6;
        row.reaches = std::move(reaches_);
        return row;
    }
};

namespace tables_as_seen {

inline bool Under(const engine::SceneObject* o, const std::string& name) {
    for (; o; o = o->parent()) {
        if (o->name == name) return true;
    }
    return false;
}

inline std::string PathOf(const engine::SceneObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

inline engine::Rect ScreenArea() {
    return {0, 0, static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
    return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

inline float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = engine::Intersect(a, b);
    return i.width > 0 && i.height > 0 ? i.width * i.height : 0;
}

// One graphic as drawn: where, in which order, how opaque.
struct Drawn {
    engine::SceneObject* object = nullptr;
    engine::Rect box;  // screen pixels, y up, clipped by any mask
    int order = 0;
    float alpha = 1;
    const engine::Text* text = nullptr;
    std::string key;  // its path, and which of that path it is, to follow it across looks
};

inline std::vector<Drawn> DrawnNow() {
    std::vector<Drawn> out;
    std::map<std::string, int> seen;
    for (engine::Canvas* canvas : engine::RootCanvasesInDrawOrder()) {
        engine::WalkCanvas(*canvas, [&](engine::SceneObject& o, const engine::UiState& s) {
            if (s.alpha <= 0.02f) return true;
            const engine::Graphic* graphic = nullptr;
            const engine::Text* text = nullptr;
            for (const auto& c : o.components()) {
                if (!c->enabled()) continue;
                if (c->IsKind(engine::kinds::kText)) {
                    text = static_cast<const engine::Text*>(c.get());
                    graphic = text;
                } else if (c->IsKind(engine::kinds::kImage)) {
                    graphic = static_cast<const engine::Graphic*>(c.get());
                }
            }
            if (!graphic) return true;
            if (text && text->text.empty()) return true;
            const float alpha =
                s.alpha * std::max(graphic->color.a, text ? text->outlineColor.a : 0.0f);
            if (alpha <= 0.05f) return true;
            engine::Rect box = engine::ScreenBounds(o.transform());
            if (s.clipped) box = engine::Intersect(box, s.clip);
            if (box.width <= 0.5f || box.height <= 0.5f) return true;
            // Wholly off the screen (a panel parked away) is not seen at all.
            if (OverlapArea(box, ScreenArea()) <= 0) return true;
            Drawn d;
            d.object = &o;
            d.box = box;
            d.order = static_cast<int>(out.size());
            d.alpha = alpha;
            d.text = text;
            d.key = PathOf(&o);
            d.key += "#" + std::to_string(seen[d.key]++);
            out.push_back(d);
            return true;
        });
    }
    return out;
}

inline std::string Describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "[" << std::lround(r.xMin()) << "," << std::lround(r.yMin()) << " .. "
      << std::lround(r.xMax()) << "," << std::lround(r.yMax()) << "]";
    return s.str();
}

// The canvas's scale on the screen (the text is measured at the size it is drawn).
inline float ScaleOf(const engine::SceneObject& o) {
    const engine::SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    return canvas ? std::fabs(canvas->transform().localScale.x) : 1.0f;
}

// The text's width and height in its own units, at the size the drawing gives it: the
// largest that fits its box when it shrinks to fit, down to its smallest. A line that does not
// wrap is measured as one line; wrapped text is as wide as its box and only its height tells.
inline engine::Vec2 DrawnTextSize(const engine::Text& t, float canvasScale) {
    engine::FontRasterizer* fonts = engine::Fonts::Get();
    if (!fonts) return {};
    const engine::Rect r = t.transform().rect();
    const float s = canvasScale > 0 ? canvasScale : 1;
    engine::TextRequest req;
    req.text = t.text;
    req.bold = t.bold;
    req.alignment = t.alignment;
    req.lineSpacing = t.lineSpacing;
    auto measure = [&](float size, bool wrapped) {
        req.pixelSize = size * s;
        req.wrapWidth = wrapped ? std::max(1.0f, r.width * s) : 0;
        const engine::Vec2 m = fonts->Measure(req);
        return engine::Vec2{m.x / s, m.y / s};
    };
    auto at = [&](float size) {
        const engine::Vec2 line = measure(size, false);
        if (!t.wrap || line.x <= r.width + 0.5f) return line;
        return engine::Vec2{std::min(line.x, r.width), measure(size, true).y};
    };
    // The same text in the same box measures the same at every look.
    static std::map<std::string, engine::Vec2> known;
    std::ostringstream key;
    key << t.text << '|' << t.fontSize << '|' << t.minSize << '|' << t.autoSize << t.wrap << t.bold
        << '|' << r.width << 'x' << r.height << '|' << s << '|' << t.lineSpacing;
    if (auto it = known.find(key.str()); it != known.end()) return it->second;
    engine::Vec2 found = at(t.fontSize);
    auto fits = [&](engine::Vec2 m) { return m.x <= r.width + 0.5f && m.y <= r.height + 0.5f; };
    if (t.autoSize && !fits(found)) {
        // The largest whole size that fits, as the drawing finds it.
        const float bottom = std::min(t.minSize, t.fontSize);
        found = at(bottom);
        int lo = static_cast<int>(std::ceil(bottom)), hi = static_cast<int>(std::floor(t.fontSize));
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const engine::Vec2 m = at(static_cast<float>(mid));
            if (fits(m)) {
                found = m;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    known.emplace(key.str(), found);
    return found;
}

// A transform's width and height on the screen along its own axes (turned or not).
inline engine::Vec2 DrawnSize(const engine::RectTransform& t) {
    engine::Vec3 c[4];
    t.GetWorldCorners(c);
    auto length = [](engine::Vec3 a, engine::Vec3 b) { return std::hypot(b.x - a.x, b.y - a.y); };
    return {length(c[0], c[3]), length(c[0], c[1])};
}

// What a text is drawn on: its own object's image, else its parent's (a button, a plate).
inline const engine::SceneObject* PlateOf(const engine::SceneObject& o) {
    if (o.GetComponent<engine::Image>()) return &o;
    const engine::SceneObject* p = o.parent();
    if (p && p->GetComponent<engine::Image>() && p->activeInHierarchy()) return p;
    return nullptr;
}

// Every text that runs past its box, or past the button or plate it is drawn on (with room at
// the ends, so a pill's rounded ends stay clear), or off the screen. Measured in the text's own
// units, then taken to the screen by its transform.
inline void TextFaults(const std::vector<Drawn>& drawn, const TableLook& look,
                       const std::set<std::string>& moving, std::vector<std::string>& out) {
    const engine::Rect screen = ScreenArea();
    for (const Drawn& d : drawn) {
        if (!d.text || d.alpha < 0.2f || moving.count(d.key)) continue;
        if (std::any_of(look.freeTexts.begin(), look.freeTexts.end(),
                        [&](const std::string& n) { return Under(d.object, n); })) {
            continue;
        }
        const engine::Text& t = *d.text;
        const engine::Rect local = t.transform().rect();
        const engine::Vec2 shown = DrawnSize(t.transform());
        if (local.width <= 0 || shown.x < 4) continue;
        const float k = shown.x / local.width;  // the text's own units to screen pixels
        const engine::Vec2 size = DrawnTextSize(t, ScaleOf(*d.object));
        const std::string what = "\"" + t.text + "\" (" + PathOf(d.object) + ")";
        if (size.x > local.width + 1 || size.y > local.height * 1.15f + 2) {
            out.push_back("text runs past its box: " + what + " is " +
                          std::to_string(std::lround(size.x)) + " x " +
                          std::to_string(std::lround(size.y)) + " in " +
                          std::to_string(std::lround(local.width)) + " x " +
                          std::to_string(std::lround(local.height)));
            continue;
        }
        // The words as drawn, placed in the box as the alignment places them (on upright text).
        const engine::Rect own = engine::ScreenBounds(t.transform());
        const float w = size.x * k, h = size.y * k;
        engine::Rect words{own.center().x - w / 2, own.center().y - h / 2, w, h};
        switch (t.alignment) {
            case engine::TextAlign::TopLeft:
            case engine::TextAlign::Left:
            case engine::TextAlign::BottomLeft:
                words.x = own.xMin();
                break;
            case engine::TextAlign::TopRight:
            case engine::TextAlign::Right:
            case engine::TextAlign::BottomRight:
                words.x = own.xMax() - w;
                break;
            default:
                break;
        }
        if (!Inside(words, screen, 2)) {
            out.push_back("text off the screen: " + what + " at " + Describe(words));
            continue;
        }
        const engine::SceneObject* plate = PlateOf(*d.object);
        if (!plate || plate == d.object) continue;
        const engine::Vec2 back = DrawnSize(plate->transform());
        // A long low plate is a pill whose round ends the text keeps clear of; on anything else
        // (a disc, a card, a panel) the text only has to lie inside.
        const bool pill = back.x > 1.6f * back.y && back.y < 3 * h;
        const float room = pill ? back.y * 0.22f : 2.0f;
        if (w > back.x - 2 * room + 1) {
            out.push_back("text fills its plate: " + what + " is " +
                          std::to_string(std::lround(w)) + " px wide on a plate " +
                          std::to_string(std::lround(back.x)) + " px wide");
        }
    }
}

}  // namespace tables_as_seen

// The faults of one look, as sentences; empty when the table looks right.
inline std::vector<std::string> LookFaults(const TableLook& look,
                                           const std::vector<tables_as_seen::Drawn>& drawn,
                                           const std::set<std::string>& moving) {
    using namespace tables_as_seen;
    std::vector<std::string> out;
    TextFaults(drawn, look, moving, out);

    const engine::Rect screen = ScreenArea();
    // The seats: the table's own list, and every seat widget drawn with its name plate.
    std::vector<SeatLook> seats = look.seats;
    std::vector<const engine::SceneObject*> mustShow = look.onScreen;
    for (const Drawn& d : drawn) {
        const Commons::PlayerProfile* p = d.object->GetComponent<Commons::PlayerProfile>();
        if (!p) continue;
        mustShow.push_back(d.object);
    }
    auto owner = [&](const engine::SceneObject* o) {
        for (std::size_t s = 0; s < seats.size(); ++s) {
            for (const engine::SceneObject* part : seats[s].parts) {
                if (part && (o == part || o->IsChildOf(part))) return static_cast<int>(s);
            }
        }
        return -1;
    };
    // Every drawn thing standing still under something that must show lies on the screen.
    std::set<const engine::SceneObject*> reported;
    for (const Drawn& d : drawn) {
        if (Inside(d.box, screen, 2) || moving.count(d.key)) continue;
        for (const engine::SceneObject* root : mustShow) {
            if (!root || !(d.object == root || d.object->IsChildOf(root))) continue;
            if (reported.insert(root).second) {
                out.push_back("off the screen: " + PathOf(d.object) + " at " + Describe(d.box));
            }
        }
    }
    // No control and no text lies under the advert strip; a backdrop over the whole screen (a
    // tap beside a panel closes it) is still pressed all around the strip.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& b = drawn[i];
        if (moving.count(b.key) || Under(b.object, "AdBanner")) continue;
        const engine::Button* button = b.object->GetComponent<engine::Button>();
        const bool control = button && button->isActiveAndEnabled() &&
                             b.box.width * b.box.height < 0.9f * screen.width * screen.height;
        if (!control && !(b.text && b.alpha >= 0.2f)) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& c = drawn[j];
            if (!Under(c.object, "AdBanner")) continue;
            if (OverlapArea(b.box, c.box) > 0.08f * b.box.width * b.box.height) {
                out.push_back(std::string(control ? "control" : "text") +
                              " under the advert strip: " + PathOf(b.object) + " at " +
                              Describe(b.box));
                break;
            }
        }
    }
    // Guarded parts: under nothing drawn later that is not the seat's own or meant to be there.
    // Who owns what is worked out once per look; the cheap overlap test comes first.
    std::vector<int> owners(drawn.size(), -1);
    std::vector<bool> still(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        owners[i] = owner(drawn[i].object);
        still[i] = !moving.count(drawn[i].key);
    }
    for (std::size_t s = 0; s < seats.size(); ++s) {
        for (const engine::SceneObject* guard : seats[s].guarded) {
            if (!guard || !guard->activeInHierarchy()) continue;
            for (std::size_t gi = 0; gi < drawn.size(); ++gi) {
                const Drawn& g = drawn[gi];
                if (!still[gi] || !(g.object == guard || g.object->IsChildOf(guard))) continue;
                for (std::size_t ci = gi + 1; ci < drawn.size(); ++ci) {
                    const Drawn& c = drawn[ci];
                    // A dim layer under a panel leaves what lies beneath it legible; a sliver at
                    // the edge is no cover.
                    if (!still[ci] || c.alpha < 0.7f) continue;
                    const float area = OverlapArea(g.box, c.box);
                    if (area < 0.08f * g.box.width * g.box.height || area < 40) continue;
                    if (owners[ci] == static_cast<int>(s)) continue;
                    // A card's soft shadow darkens the edge of what it lies on and hides nothing.
                    if (c.object->name.ends_with("Shadow")) continue;
                    if (c.object == guard || c.object->IsChildOf(guard)) continue;
                    const bool meant =
                        std::any_of(look.meant.begin(), look.meant.end(), [&](const MeantCover& m) {
                            return Under(c.object, m.coverer) &&
                                   (m.covered.empty() || Under(g.object, m.covered));
                        });
                    if (meant) continue;
                    out.push_back("seat " + std::to_string(s) + "'s " + PathOf(g.object) +
                                  " is covered by " + PathOf(c.object) + " at " +
                                  Describe(engine::Intersect(g.box, c.box)));
                    break;
                }
            }
        }
    }
    return out;
}

// A game's layout test: plays its row on autoplay and looks at it through the deal, the turns,
// the panels and the round's end; each fault is told once, with when it was first seen.
class TablesAsSeenTest : public WholeMatchTest {
protected:
    // Every seat widget of the scene as a seat of its own, in the order the scene holds them
    // (the table's profile setter's order where it has one).
    static TableLook SeatsOf(const std::string& sceneName) {
        TableLook look;
        engine::Scene* scene = engine::Runtime::Get().scenes().GetSceneByName(sceneName);
        if (!scene) return look;
        std::vector<const Commons::PlayerProfile*> profiles;
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            for (auto* setter :
                 root->GetComponentsInChildren<Commons::CardGameProfileSetter>(true)) {
                for (const auto& p : setter->mAllPlayerProfiles) profiles.push_back(p.get());
            }
        }
        if (profiles.empty()) {
            for (engine::SceneObject* root : scene->GetRootObjects()) {
                for (auto* p : root->GetComponentsInChildren<Commons::PlayerProfile>(true)) {
                    profiles.push_back(p);
                }
            }
            std::stable_sort(profiles.begin(), profiles.end(), [](const auto* a, const auto* b) {
                return a->mPlayerIndex < b->mPlayerIndex;
            });
        }
        for (const Commons::PlayerProfile* p : profiles) {
            SeatLook seat;
            GuardWidget(seat, p);
            look.seats.push_back(std::move(seat));
        }
        // A seat's emojis are its own.
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            for (auto* emojis :
                 root->GetComponentsInChildren<Commons::Utilities::GameEmojisData>(true)) {
                // An emoji place goes with the widget it holds, lies in or stands beside.
                for (const auto& holder : emojis->mPlayerIEmojiHolderTrans) {
                    const engine::RectTransform* h = holder.get();
                    if (!h) continue;
                    const engine::SceneObject* place = &h->gameObject();
                    for (std::size_t s = 0; s < profiles.size(); ++s) {
                        const engine::SceneObject* widget = &profiles[s]->gameObject();
                        if (widget->IsChildOf(place) || place->IsChildOf(widget) ||
                            (widget->parent() && place->parent() == widget->parent())) {
                            look.seats[s].parts.push_back(place);
                            break;
                        }
                    }
                }
            }
        }
        return look;
    }

    // SeatsOf, with each seat's own labels (named prefix + seat, e.g. "BidLabel1") guarded and
    // its other things (a fan, prefix + seat) owned; what a name finds nothing for is left out.
    static TableLook SeatsWith(const std::string& sceneName,
                               std::initializer_list<const char*> guardedPrefixes,
                               std::initializer_list<const char*> ownedPrefixes = {}) {
        TableLook look = SeatsOf(sceneName);
        for (std::size_t s = 0; s < look.seats.size(); ++s) {
            for (const char* prefix : guardedPrefixes) {
                if (const engine::SceneObject* o =
                        engine::SceneObject::FindByName(prefix + std::to_string(s))) {
                    look.seats[s].guarded.push_back(o);
                    look.seats[s].parts.push_back(o);
                }
            }
            for (const char* prefix : ownedPrefixes) {
                if (const engine::SceneObject* o =
                        engine::SceneObject::FindByName(prefix + std::to_string(s))) {
                    look.seats[s].parts.push_back(o);
                    look.onScreen.push_back(o);
                }
            }
        }
        return look;
    }

    // The seat widget's guarded parts: its name plate and its score, when shown.
    static void GuardWidget(SeatLook& seat, const Commons::PlayerProfile* p) {
        if (!p) return;
        seat.parts.push_back(&p->gameObject());
        if (const engine::SceneObject* name = p->mPlayerNameHolderGo.get())
            seat.guarded.push_back(name);
        if (const engine::SceneObject* score = p->mScoreHolderGo.get())
            seat.guarded.push_back(score);
    }

    // Opens the row's table as its watch opens it, without watching: for a test that sets the
    // table into a moment of its own and looks at it with LookAtMoment.
    bool OpenRow(const TableRow& row, std::uint64_t seed = 1) {
        engine::Screen::SetSize(1080, 1920);
        gameName = row.tile;
        if (row.beforeStart) row.beforeStart();
        if (!StartMatch(row.scene, seed)) return false;
        if (row.atStart) row.atStart();
        scene_ = row.scene;
        faults_.clear();
        order_.clear();
        seen_.clear();
        shots_ = 0;
        return true;
    }

    // Looks once at the table as the test set it (a seat folded with its bubble and an emoji
    // up, a long hand dealt), as the watch looks, and keeps a picture of it for a person to see
    // (screenshots/tables_as_seen_<scene>_<moment>.png) unless told not to. Each fault found
    // fails the test.
    void LookAtMoment(const TableRow& row, const std::string& moment, bool picture = true) {
        const std::size_t known = order_.size();
        LookAt(row, Now(), moment);
        if (picture) {
            std::string file = moment;
            std::replace_if(
                file.begin(), file.end(),
                [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
            SaveForALook("tables_as_seen_" + row.scene + "_" + file);
        }
        for (std::size_t i = known; i < order_.size(); ++i) {
            ADD_FAILURE() << row.scene << " at " << moment << ": " << order_[i];
        }
    }

    // The human stays at the match's end panel while its totals count up from nothing, and the
    // watch keeps a picture of it.
    void StayAtTheEndPanel(TableRow& row) {
        row.stopAtMatchEnd = true;
        row.matchEndSeconds = 10;
        row.pictureAtStop = true;
        PlaySeat0([] {
            Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
            if (seat && seat->mPlayForHuman && MatchResults().empty()) seat->mPlayForHuman();
        });
    }

    void WatchRow(const TableRow& row, std::uint64_t seed = 1) {
        ASSERT_TRUE(OpenRow(row, seed)) << row.scene;
        const double start = Now();
        double nextLook = start;
        double closeUntil = start + row.closeSeconds;
        int looks = 0;
        bool panelsOpened = !row.panels;
        // The log is followed from here on: a match's end is its result line.
        std::uint64_t logRead = 0;
        engine::Log::LinesAfter(logRead);
        double endsAt = -1;  // when the watch stops, once the match end has been seen
        double matchEndUntil = -1;
        bool roundShown = false, roundNow = false;
        double nextRoundCheck = start;
        // A stop under way is watched to its end.
        while (Now() - start < row.seconds || endsAt >= 0) {
            if (row.done && row.done()) break;
            // The watch stops at its end, or when the table waits for a press that will not
            // come; the end is looked at once more as it stands.
            const bool ended = endsAt >= 0 && Now() >= endsAt;
            if (ended || !StepFrames(row.frame)) {
                if (endsAt >= 0) {
                    LookAt(row, start, matchEndUntil >= 0 ? "match end" : "round end");
                    if (row.pictureAtStop) SaveForALook("tables_as_seen_" + row.scene + "_end");
                }
                break;
            }
            if (row.eachStep) row.eachStep();
            // The human is asked to act: a turn, and the time to open the panels.
            const Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
            const bool turn = seat && seat->busy();
            if (turn && !seen_.count("turn")) {
                LookAt(row, start, "turn");
                ++looks;
            }
            if (!panelsOpened && seen_.count("turn") && !turn) {
                panelsOpened = true;
                OpenPanels(row, start);
            }
            // A round's end and the match's end: looked at closely while their panels come up.
            if (Now() >= nextRoundCheck) {
                nextRoundCheck = Now() + 0.25;
                roundNow =
                    std::any_of(row.roundEnd.begin(), row.roundEnd.end(),
                                [this](const std::string& name) { return Shown(Named(name)); });
            }
            if (roundNow && !roundShown) closeUntil = std::max(closeUntil, Now() + 3);
            roundShown = roundNow;
            if (roundNow && !seen_.count("round end")) {
                seen_.emplace("round end", Now() - start);
                if (row.stopAtRoundEnd) endsAt = Now() + 3;
            }
            bool matchEnded = false;
            for (const engine::LogLine& line : engine::Log::LinesAfter(logRead))
                matchEnded |= line.text.starts_with("__MatchResult:");
            if (matchEnded) {
                matchEndUntil = Now() + 4;
                nextLook = Now();
                if (row.stopAtMatchEnd) endsAt = Now() + row.matchEndSeconds;
            }
            if (Now() < nextLook) continue;
            nextLook = Now() + (Now() < matchEndUntil ? 0.25
                                : Now() < closeUntil  ? 0.5
                                                      : row.looksEvery);
            const bool deal = !seen_.count("deal") && Now() - start >= row.dealSeconds;
            const char* moment = deal                    ? "deal"
                                 : Now() < matchEndUntil ? "match end"
                                 : roundNow              ? "round end"
                                                         : "";
            LookAt(row, start, moment);
            ++looks;
        }
        EXPECT_GT(looks, 4) << row.scene << " went idle at " << Now() - start << " s";
        if (row.panels) {
            EXPECT_TRUE(panelsOpened) << row.scene << " opened no panel";
        }
        for (const std::string& moment : row.reaches) {
            EXPECT_TRUE(seen_.count(moment)) << row.scene << " never came to its " << moment;
        }
        for (const std::string& f : order_) {
            ADD_FAILURE() << row.scene << " at " << faults_[f] << " s: " << f;
        }
    }

private:
    // Step, with frames of at most `frame` while something moves.
    bool StepFrames(double frame) {
        bool wantsFrames = false;
        const engine::Micros due = rt->NextEventIn(&wantsFrames);
        if (due < 0 && !wantsFrames) return false;
        const engine::Micros longest = engine::ToMicros(frame);
        engine::Micros step = due < 0 ? longest : due;
        if (wantsFrames) step = std::min(step, longest);
        rt->FrameMicros(std::max<engine::Micros>(step, 0));
        return true;
    }

    // Drawn with its middle on the screen (a panel parked off the screen is not shown), and
    // something in it drawn opaque enough to see.
    static bool Shown(const engine::SceneObject* o) {
        if (!o || !o->activeInHierarchy()) return false;
        float alpha = 1;
        for (const engine::SceneObject* up = o->parent(); up; up = up->parent()) {
            const engine::CanvasGroup* group = up->GetComponent<engine::CanvasGroup>();
            if (group && group->enabled()) alpha *= group->alpha;
            if (group && group->ignoreParentGroups) break;
        }
        const engine::Vec2 middle = engine::ScreenBounds(o->transform()).center();
        return alpha >= 0.5f &&
               tables_as_seen::Inside({middle.x, middle.y, 0, 0}, tables_as_seen::ScreenArea(),
                                      0) &&
               Seen(*o, alpha);
    }
    static bool Seen(const engine::SceneObject& o, float alpha) {
        if (const engine::CanvasGroup* group = o.GetComponent<engine::CanvasGroup>();
            group && group->enabled()) {
            alpha *= group->alpha;
        }
        if (alpha < 0.5f) return false;
        for (const auto& c : o.components()) {
            if (c->enabled() && c->IsKind(engine::kinds::kGraphic) &&
                static_cast<const engine::Graphic*>(c.get())->color.a * alpha >= 0.5f) {
                return true;
            }
        }
        for (int i = 0; i < o.childCount(); ++i) {
            const engine::SceneObject* child = o.GetChild(i);
            if (child->activeSelf() && Seen(*child, alpha)) return true;
        }
        return false;
    }

    // The first object of that name at or under o, inactive ones included.
    static engine::SceneObject* Deep(engine::SceneObject* o, const std::string& name) {
        if (o->name == name) return o;
        for (int i = 0; i < o->childCount(); ++i) {
            if (engine::SceneObject* found = Deep(o->GetChild(i), name)) return found;
        }
        return nullptr;
    }

    // An object of the table by its name, or by a path of names from one, else of the overlay.
    engine::SceneObject* Named(const std::string& path) const {
        const std::size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        engine::SceneObject* found = nullptr;
        if (engine::Scene* scene = engine::Runtime::Get().scenes().GetSceneByName(scene_)) {
            for (engine::SceneObject* root : scene->GetRootObjects()) {
                if ((found = Deep(root, first))) break;
            }
        }
        if (!found) found = engine::SceneObject::FindByName(first);
        if (!found || slash == std::string::npos) return found;
        return found->Find(path.substr(slash + 1));
    }

    // One look at the table as it stands: what moves in the next few frames is in flight and
    // not judged. A moment named is kept as seen.
    void LookAt(const TableRow& row, double start, const std::string& moment) {
        if (!moment.empty()) seen_.emplace(moment, Now() - start);
        const std::vector<tables_as_seen::Drawn> before = tables_as_seen::DrawnNow();
        for (int i = 0; i < 6; ++i) rt->FrameMicros(engine::ToMicros(1.0 / 60));
        const std::vector<tables_as_seen::Drawn> after = tables_as_seen::DrawnNow();
        std::map<std::string, const tables_as_seen::Drawn*> was;
        for (const auto& d : before) was[d.key] = &d;
        std::set<std::string> moving;
        for (const auto& d : after) {
            auto it = was.find(d.key);
            if (it == was.end() || !(it->second->box == d.box) ||
                std::fabs(it->second->alpha - d.alpha) > 0.02f) {
                moving.insert(d.key);
            }
        }
        TableLook look = row.look ? row.look() : TableLook{};
        // The overlay's panels, the curtain and an advert lie over the whole table.
        for (const char* panel : {"GameOverPanels", "BackPanel", "RestartPanel", "SettingsPanel",
                                  "EmojiPanel", "HouseAdvert", "SceneTransition"}) {
            look.meant.push_back({panel, ""});
        }
        bool fresh = false;
        for (std::string& f : LookFaults(look, after, moving)) {
            if (!moment.empty()) f += " (" + moment + ")";
            if (faults_.emplace(f, Now() - start).second) {
                order_.push_back(f);
                fresh = true;
            }
        }
        // A picture of the first few looks that found something new, for a person to see.
        if (fresh && shots_ < 4) {
            SaveForALook("tables_as_seen_" + row.scene + "_" + std::to_string(shots_++));
        }
    }

    // Opens each panel a player can open at any time, one after the other, by its button as a
    // player would; looks at it once it has come up, then closes it.
    void OpenPanels(const TableRow& row, double start) {
        std::vector<PanelRow> panels = {{"UiButtonsHolder/SettingsButton", "", ""},
                                        {"UiButtonsHolder/BackButton", "", ""},
                                        {"UiButtonsHolder/EmojiButton", "", ""}};
        panels.insert(panels.end(), row.ownPanels.begin(), row.ownPanels.end());
        engine::InputDriver input(*rt);
        for (const PanelRow& p : panels) {
            // A finger on the table (the autoplay seat's press or drag) is let finish first.
            PlayUntil(
                [] {
                    const Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
                    return !seat || !seat->busy();
                },
                2000);
            engine::SceneObject* button = Named(p.button);
            const bool bar = p.button.rfind("UiButtonsHolder/", 0) == 0;
            std::string moment = p.button.substr(p.button.find('/') + 1);
            if (!button || !button->activeInHierarchy()) {
                // A table without the bar (or without its emojis) offers its own buttons; the
                // back key still brings the back panel.
                if (!bar) {
                    ADD_FAILURE() << row.scene << ": no " << p.button << " to press";
                    continue;
                }
                if (moment != "BackButton") continue;
                moment = "BackKey";
                input.TapKey(engine::Key::Escape);
            } else if (const std::string why = Commons::AutoplaySeat::WhyNotPressable(button);
                       !why.empty()) {
                ADD_FAILURE() << row.scene << ": " << p.button << " cannot be pressed: " << why;
                continue;
            } else {
                input.Click(*button);
            }
            rt->AdvanceBy(0.8);
            Commons::HelperSceneManager* overlay = Commons::HelperSceneManager::Instance.get();
            const bool open =
                p.panel.empty()
                    ? overlay && std::any_of(overlay->mAllPanels.begin(), overlay->mAllPanels.end(),
                                             [](const auto& panel) {
                                                 return panel && panel->IsPanelOpen();
                                             })
                    : Shown(Named(p.panel));
            EXPECT_TRUE(open) << row.scene << ": " << p.button << " opened no panel";
            LookAt(row, start, moment);
            if (!p.close.empty()) {
                if (engine::SceneObject* close = Named(p.close)) input.Click(*close);
            } else if (overlay) {
                overlay->CloseAllPanels(nullptr);
            }
            rt->AdvanceBy(0.6);
        }
    }

    std::string scene_;
    std::map<std::string, double> faults_;  // when first seen
    std::vector<std::string> order_;
    std::map<std::string, double> seen_;  // the moments looked at, when first seen
    int shots_ = 0;
};

}  // namespace testing_support
