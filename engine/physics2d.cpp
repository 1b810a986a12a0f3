/*
 * Keeps one shared list of enabled trigger boxes and one of the pairs found overlapping, and
 * raises enter and exit calls as the second list changes. Boxes join in OnEnable and leave in
 * OnDisable, which ends their pairs on the spot. CheckTriggers works out the corners of the listed
 * boxes, narrows the pairs with a sweep over upright bounds, settles them with a separating axis
 * test and compares the result with the stored pairs. The lists are brought up to date before
 * handlers are called, since a handler may call back into this code and change both.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// An unordered pair, stored once whichever box comes first, so lookups go through Same. Holding
// handles lets a pair outlast its boxes and still be recognised as dead.
struct Contact {
    Handle<BoxTrigger2D> a, b;
};

struct PhysicsState {
    std::vector<Handle<BoxTrigger2D>> boxes;  // enabled boxes on active objects
    std::vector<Contact> contacts;
};

PhysicsState& Physics() {
    static PhysicsState s;
    return s;
}

using Quad = std::array<Vec2, 4>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Separating axes over the edges of two convex quads; touching edges do not overlap.
bool QuadsOverlap(const Quad& p, const Quad& q) {
    // Corners must run round the shape, so that 1 and 3 are the neighbours of 0 and the cross
    // product gives the area. Sides of 0.001 and 0.0005 give 5e-7, under the limit, so such a box
    // overlaps nothing.
    for (const Quad* shape : {&p, &q}) {
        const Vec2 e0 = (*shape)[1] - (*shape)[0];
        const Vec2 e1 = (*shape)[3] - (*shape)[0];
        if (std::fabs(Cross(e0, e1)) < 1e-6f) return false;  // no area: covers nothing
    }
    for (const Quad* shape : {&p, &q}) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            // Perpendicular to the edge and left unnormalised: both shapes are projected on the
            // same axis, so its length scales both ranges alike.
            const Vec2 axis{-edge.y, edge.x};
            float pMin = INFINITY, pMax = -INFINITY, qMin = INFINITY, qMax = -INFINITY;
            for (int k = 0; k < 4; ++k) {
                const float dp = p[k].x * axis.x + p[k].y * axis.y;
                const float dq = q[k].x * axis.x + q[k].y * axis.y;
                pMin = std::min(pMin, dp);
                pMax = std::max(pMax, dp);
                qMin = std::min(qMin, dq);
                qMax = std::max(qMax, dq);
            }
            // One axis with a gap parts two convex shapes. Squares spanning x 0 to 1 and 1 to 2
            // project to ranges that share a single value, and <= counts that as apart.
            if (pMax <= qMin || qMax <= pMin) return false;
        }
    }
    return true;
}

// The upright box round a quad's corners, a little grown: two quads whose boxes are apart are
// surely apart, so only pairs whose boxes meet go through the exact test.
struct Bounds {
    float x0, y0, x1, y1;
    bool Meets(const Bounds& o) const {
        return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

Bounds BoundsOf(const Quad& q) {
    Bounds b{q[0].x, q[0].y, q[0].x, q[0].y};
    for (const Vec2& c : q) {
        b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
    }
    // The margin follows the coordinates because float rounding does: corners within 1 get 0.001,
    // a corner at 500 gets 0.5. Without it, rounding could drop a pair that the exact test would
    // accept.
    const float grow = 1e-3f * std::max({1.0f, std::fabs(b.x0), std::fabs(b.x1), std::fabs(b.y0),
                                         std::fabs(b.y1)});
    return {b.x0 - grow, b.y0 - grow, b.x1 + grow, b.y1 + grow};
}

Quad CornersOf(const BoxTrigger2D& t) {
    Quad q;
    t.GetWorldCorners(q.data());
    return q;
}

// Tells the trigger handlers on self's object that other came or went.
void Notify(const Handle<BoxTrigger2D>& self, const Handle<BoxTrigger2D>& other, bool enter) {
    BoxTrigger2D* s = self.get();
    // An object on its way out hears nothing more.
    if (!s || !other || s->gameObject().isDestroyPending()) return;
    // Handlers are gathered as handles before the first call, because a handler may add or remove
    // components and so upset a loop over the object's own list.
    std::vector<Handle<Component>> handlers;
    for (const auto& c : s->gameObject().components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<TriggerHandler*>(c.get())) {
            handlers.emplace_back(c.get());
        }
    }
    for (const Handle<Component>& h : handlers) {
        Component* c = h.get();
        BoxTrigger2D* o = other.get();
        // Checked again before each call: an earlier handler may have destroyed either side or
        // disabled this component.
        if (!c || !o || !c->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<TriggerHandler*>(c);
        if (enter) {
            handler->OnTriggerEnter2D(*o);
        } else {
            handler->OnTriggerExit2D(*o);
        }
    }
}

bool Same(const Contact& c, const BoxTrigger2D* x, const BoxTrigger2D* y);
bool StillTouching(const Contact& c);

void NotifyPair(const Contact& c, bool enter) {
    Notify(c.a, c.b, enter);
    // The first side's handler may have ended the overlap (and told both) already.
    if (enter && !StillTouching(c)) return;
    Notify(c.b, c.a, enter);
}

bool Same(const Contact& c, const BoxTrigger2D* x, const BoxTrigger2D* y) {
    return (c.a.get() == x && c.b.get() == y) || (c.a.get() == y && c.b.get() == x);
}

// Looks in the stored list, not at the shapes: a box that a handler moved still counts as touching
// until the next check, while a disabled one has already lost its pairs.
bool StillTouching(const Contact& c) {
    const auto& cs = Physics().contacts;
    return c.a && c.b && std::any_of(cs.begin(), cs.end(), [&](const Contact& k) {
               return Same(k, c.a.get(), c.b.get());
           });
}

}  // namespace

bool CompareTag(const SceneObject& o, std::string_view tag) {
    return o.tag == tag;
}

bool BoxTrigger2D::CompareTag(std::string_view tag) const {
    return gameObject().tag == tag;
}

void BoxTrigger2D::GetWorldCorners(Vec2 out[4]) const {
    Rect r;
    const Affine w = transform().WorldMatrix(&r);
    CornersIn(w, r, out);
}

void BoxTrigger2D::CornersIn(const Affine& w, const Rect& r, Vec2 out[4]) const {
    // Both sides must be positive for size to count: {5, 0} falls back to the rect's full width
    // and height.
    const Vec2 sz = (size.x > 0 && size.y > 0) ? size : r.size();
    const Vec2 c = r.center() + offset;
    const Vec2 h = sz / 2;
    const Vec2 local[4] = {{c.x - h.x, c.y - h.y},
                           {c.x - h.x, c.y + h.y},
                           {c.x + h.x, c.y + h.y},
                           {c.x + h.x, c.y - h.y}};
    for (int i = 0; i < 4; ++i) out[i] = w.Apply({local[i].x, local[i].y, 0}).xy();
}

// Measures the transforms as they are now and does not ask whether either box is enabled, so
// between checks the answer can differ from IsTouching.
bool BoxTrigger2D::Overlaps(const BoxTrigger2D& other) const {
    return QuadsOverlap(CornersOf(*this), CornersOf(other));
}

bool BoxTrigger2D::IsTouching(const BoxTrigger2D& other) const {
    const auto& cs = Physics().contacts;
    return std::any_of(cs.begin(), cs.end(),
                       [&](const Contact& c) { return Same(c, this, &other); });
}

void BoxTrigger2D::OnEnable() {
    auto& boxes = Physics().boxes;
    // A box listed twice would form its pairs twice and raise the same enter twice.
    if (std::none_of(boxes.begin(), boxes.end(), [this](const auto& h) { return h == this; })) {
        boxes.emplace_back(this);
    }
}

void BoxTrigger2D::OnDisable() {
    PhysicsState& s = Physics();
    std::erase_if(s.boxes, [this](const auto& h) { return !h || h == this; });
    // The box's pairs are moved to a local list before handlers run. IsTouching is then already
    // false inside an exit handler, and a handler that disables another box can change the shared
    // list without disturbing this loop.
    std::vector<Contact> ended;
    std::erase_if(s.contacts, [&](const Contact& c) {
        if (c.a != this && c.b != this) return false;
        ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended) NotifyPair(c, false);
}

void Physics2D::CheckTriggers() {
    PhysicsState& s = Physics();
    std::erase_if(s.boxes, [](const auto& h) { return !h; });
    // A pair that lost a box without OnDisable ending it is dropped here with no exit call.
    std::erase_if(s.contacts, [](const Contact& c) { return !c.a || !c.b; });

    const std::vector<Handle<BoxTrigger2D>> boxes = s.boxes;
    std::vector<Quad> quads;
    std::vector<Bounds> bounds;
    quads.reserve(boxes.size());
    bounds.reserve(boxes.size());
    // Boxes on siblings (the cards of a hand, the slots of a grid) share their parent's world
    // matrix, worked out once.
    struct Parent {
        const RectTransform* transform;
        Affine world;
        Rect rect;
    };
    std::vector<Parent> parents;
    for (const auto& h : boxes) {
        const RectTransform& t = h->transform();
        const RectTransform* p = t.parent();
        Rect r;
        Affine w;
        if (!p) {
            w = t.WorldMatrix(&r);
        } else {
            auto known = std::find_if(parents.begin(), parents.end(),
                                      [p](const Parent& k) { return k.transform == p; });
            if (known == parents.end()) {
                Parent made{p, {}, {}};
                made.world = p->WorldMatrix(&made.rect);
                // Inserting may move the vector's storage, so known is taken from the result of
                // the insert.
                known = parents.insert(parents.end(), made);
            }
            w = t.WorldMatrixUnder(known->world, known->rect, &r);
        }
        Quad q;
        h->CornersIn(w, r, q.data());
        quads.push_back(q);
        bounds.push_back(BoundsOf(q));
    }
    // The pairs whose boxes meet, found by a sweep along x, then taken in the boxes' order.
    std::vector<size_t> byLeft(boxes.size());
    for (size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
    std::sort(byLeft.begin(), byLeft.end(),
              [&bounds](size_t x, size_t y) { return bounds[x].x0 < bounds[y].x0; });
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t k = 0; k < byLeft.size(); ++k) {
        const Bounds& first = bounds[byLeft[k]];
        // Sorted by left edge, so the first box that starts beyond first's right edge ends the
        // search. With x spans 0 to 2, 1 to 3 and 5 to 6, the first box is compared with the
        // second and stops at the third.
        for (size_t l = k + 1; l < byLeft.size() && bounds[byLeft[l]].x0 <= first.x1; ++l) {
            if (!first.Meets(bounds[byLeft[l]])) continue;
            // Lower index first, then sorted, so that handlers are called in the order the boxes
            // registered and not by where they happen to lie.
            pairs.emplace_back(std::min(byLeft[k], byLeft[l]), std::max(byLeft[k], byLeft[l]));
        }
    }
    std::sort(pairs.begin(), pairs.end());

    // Marks the stored pairs found again. With AB and BC stored and AB and AC overlapping now, AB
    // is kept, BC ends and AC begins.
    std::vector<bool> seen(s.contacts.size(), false);
    std::vector<Contact> began;
    for (const auto& [i, j] : pairs) {
        BoxTrigger2D* a = boxes[i].get();
        BoxTrigger2D* b = boxes[j].get();
        // Two boxes on the same object never form a pair.
        if (&a->gameObject() == &b->gameObject() || !QuadsOverlap(quads[i], quads[j])) continue;
        bool known = false;
        for (size_t k = 0; k < s.contacts.size(); ++k) {
            if (Same(s.contacts[k], a, b)) {
                seen[k] = true;
                known = true;
                break;
            }
        }
        if (!known) began.push_back({boxes[i], boxes[j]});
    }
    std::vector<Contact> ended;
    std::vector<Contact> kept;
    for (size_t k = 0; k < s.contacts.size(); ++k) {
        (seen[k] ? kept : ended).push_back(s.contacts[k]);
    }
    // The new list is in place before handlers run, so IsTouching gives them this check's result
    // and StillTouching can find the pairs that began.
    s.contacts = std::move(kept);
    for (const Contact& c : began) s.contacts.push_back(c);

    // Handlers may move, disable or destroy boxes; an enter whose overlap already ended in
    // between (told by OnDisable) is not raised after its exit.
    for (const Contact& c : ended) NotifyPair(c, false);
    for (const Contact& c : began) {
        if (StillTouching(c)) NotifyPair(c, true);
    }
}

// Boxes that stay enabled across this are not checked again until their next OnEnable, the one
// place that lists them.
void Physics2D::Reset() {
    Physics() = PhysicsState{};
}

}  // namespace engine
