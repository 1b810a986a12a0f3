/*
 * Checks how row and column layout groups place and size their children, by comparing each child's
 * on-screen rectangle with one worked out by hand. PlaceIn turns world corners into insets from
 * the group's top-left corner, and Expect compares them field by field. The table-driven test
 * calls Layout itself on a fresh group for each case. The nested test leaves the layout to the
 * frame, so it also covers rows added or hidden between frames.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A child's place in the group, measured on screen: its left and top inset from the group's
// top-left corner, and its size.
struct Placed {
    float left, top, width, height;
};

// GetWorldCorners fills bottom left, top left, top right, bottom right, with y growing upwards, so
// the top inset is group top minus child top while the left inset is child left minus group left.
// Corners do not depend on the pivot. The differences are true insets only while the group is
// neither turned nor scaled.
Placed PlaceIn(const RectTransform& group, const RectTransform& child) {
    Vec3 g[4], c[4];
    group.GetWorldCorners(g);
    child.GetWorldCorners(c);
    return {c[0].x - g[0].x, g[1].y - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
}

struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    // Expected places. In a column that expands, the room left is 280 - 50 - 40 - 10 = 180, so
    // each cell grows by 90 and B starts at 20 + 140 + 10 = 170. Without expansion the alignment
    // places that 180: centred, A starts at 20 + 90 = 110. When the group sizes the rows, each
    // gets (280 - 10) / 2 = 135.
    Placed a, b;
};

// A 400 x 300 group, padding 5 left, 15 right, 20 top; spacing 10; children of 100 x 50 and
// 60 x 40 (the second pivoted at its corner, which must not matter).
// clang-format off
const Case kCases[] = {
    // name                          column  alignment                control w, h  expand w, h    A                     B
    {"column, expanding cells",      true,  TextAnchor::UpperLeft,    false, false, true,  true,  {5, 20, 100, 50},    {5, 170, 60, 40}},
    {"column, centred block",        true,  TextAnchor::MiddleCenter, false, false, false, false, {145, 110, 100, 50}, {165, 170, 60, 40}},
    {"column, lower right",          true,  TextAnchor::LowerRight,   false, false, false, false, {285, 200, 100, 50}, {325, 260, 60, 40}},
    {"column sizing its rows",       true,  TextAnchor::UpperLeft,    true,  true,  true,  true,  {5, 20, 380, 135},   {5, 165, 380, 135}},
    {"column, sizes kept, centred",  true,  TextAnchor::UpperCenter,  true,  false, false, false, {145, 20, 100, 50},  {165, 80, 60, 40}},
    {"row, expanding cells",         false, TextAnchor::UpperLeft,    false, false, true,  true,  {5, 20, 100, 50},    {220, 20, 60, 40}},
    {"row, middle right",            false, TextAnchor::MiddleRight,  false, false, false, false, {215, 135, 100, 50}, {325, 140, 60, 40}},
    {"row sizing its cells",         false, TextAnchor::UpperLeft,    true,  true,  true,  true,  {5, 20, 185, 280},   {200, 20, 185, 280}},
};
// clang-format on

class LayoutGroupTest : public EngineTest {
protected:
    SceneObject* Child(SceneObject* parent, const char* name, Vec2 size,
                       Vec2 pivot = {0.5f, 0.5f}) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().sizeDelta = size;
        o->transform().pivot = pivot;
        return o;
    }
    static void Expect(const Placed& got, const Placed& want, const char* what) {
        EXPECT_NEAR(got.left, want.left, 1e-3) << what;
        EXPECT_NEAR(got.top, want.top, 1e-3) << what;
        EXPECT_NEAR(got.width, want.width, 1e-3) << what;
        EXPECT_NEAR(got.height, want.height, 1e-3) << what;
    }
};

TEST_F(LayoutGroupTest, PlacesItsChildren) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SceneObject* group = SceneObject::Create("Group");
        group->transform().sizeDelta = {400, 300};
        SceneObject* a = Child(group, "A", {100, 50});
        SceneObject* b = Child(group, "B", {60, 40}, {0, 0});
        HorizontalOrVerticalLayoutGroup* g = c.vertical
                                                 ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                       group->AddComponent<VerticalLayoutGroup>())
                                                 : group->AddComponent<HorizontalLayoutGroup>();
        g->padding = {5, 15, 20, 0};
        g->spacing = 10;
        g->childAlignment = c.alignment;
        g->childControlWidth = c.controlWidth;
        g->childControlHeight = c.controlHeight;
        g->childForceExpandWidth = c.expandWidth;
        g->childForceExpandHeight = c.expandHeight;
        g->Layout();
        Expect(PlaceIn(group->transform(), a->transform()), c.a, "A");
        Expect(PlaceIn(group->transform(), b->transform()), c.b, "B");
        // A second pass starts from the sizes and positions the first one wrote and must give the
        // same place, so nothing may add up from pass to pass.
        g->Layout();
        Expect(PlaceIn(group->transform(), a->transform()), c.a, "A, laid out again");
        SceneObject::DestroyImmediate(group);
    }
}

// A score card: a column of rows, each row a horizontal group, filled while the table plays.
TEST_F(LayoutGroupTest, AColumnOfRowsFollowsAddedAndHiddenRowsByTheNextFrame) {
    SceneObject* column = SceneObject::Create("Column");
    column->transform().sizeDelta = {300, 500};
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 8;
    v->childControlWidth = true;
    v->childForceExpandHeight = false;

    std::vector<SceneObject*> rows, labels;
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = Child(column, "Row", {10, 40});
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->childControlWidth = true;
        h->childAlignment = TextAnchor::MiddleLeft;
        rows.push_back(row);
        labels.push_back(Child(row, "Round", {50, 30}));
        Child(row, "Score", {50, 30});
    }
    rt->Frame(1.0 / 60);
    for (int i = 0; i < 3; ++i) {
        Expect(PlaceIn(column->transform(), rows[i]->transform()),
               {0, 48.0f * static_cast<float>(i), 300, 40}, "row");
    }
    // A row laid out before the column widened it would split its old width of 10 into cells of 5,
    // not 300 into cells of 150. The top inset is (40 - 30) / 2 = 5.
    Expect(PlaceIn(rows[0]->transform(), labels[0]->transform()), {0, 5, 150, 30},
           "a row's cells share the width the column gave it in the same layout");

    // Row 1 gives up its slot, so row 2 moves from 96 to 48 and the new row follows at 48 + 40 + 8
    // = 96.
    rows[1]->SetActive(false);
    SceneObject* added = Child(column, "Row", {10, 40});
    rt->Frame(1.0 / 60);
    Expect(PlaceIn(column->transform(), rows[2]->transform()), {0, 48, 300, 40},
           "a hidden row takes no room");
    Expect(PlaceIn(column->transform(), added->transform()), {0, 96, 300, 40}, "added row");
}

}  // namespace
