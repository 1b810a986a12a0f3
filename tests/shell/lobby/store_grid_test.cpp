// The store grid's layout, the tab strip and a profile section's edge cases, on plain objects.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/paint.h"
#include "engine/ui/canvas_group.h"
#include "shell/lobby/profile_section.h"
#include "shell/lobby/store_commons_manager.h"
#include "shell/lobby/store_element_button.h"
#include "shell/lobby/tab_system.h"
#include "shell/services/player_profiles_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace Commons;
using engine::SceneObject;
using engine::Vec2;

// Tests fill a GridData by hand and give it to the store, which puts the tiles into rows, the rows
// into a column, and sets the height of `content` to fit.
class StoreGridTest : public shell_testing::ShellTest {
protected:
    StoreGridTest() {
        store = SceneObject::Create("Store", canvas)->AddComponent<StoreCommonsManager>();
        content = SceneObject::Create("Content", canvas);
    }
    // The tiles start as direct children of `content`. The column and row handles stay empty until
    // GenerateGrid fills them, so passing the same GridData again tests reuse.
    GridData Grid(int tiles, Vec2 size = {260, 330}) {
        GridData g;
        g.mGridParentTrans = &content->transform();
        for (int i = 0; i < tiles; ++i) {
            SceneObject* t = SceneObject::Create(engine::Cat("Tile ", i), content);
            t->transform().sizeDelta = size;
            g.mElementTransforms.emplace_back(&t->transform());
        }
        return g;
    }
    StoreCommonsManager* store = nullptr;
    SceneObject* content = nullptr;
};

TEST_F(StoreGridTest, SevenTilesThreeARowMakeThreeRowsTheLastWithOne) {
    GridData g = Grid(7);
    store->GenerateGrid(g);
    ASSERT_EQ(g.mHorizontalLayoutGroupTransforms.size(), 3u);
    // A full row is 3 * 260 wide plus two gaps of 30, so 840; the last row is only as wide as its
    // one tile.
    const float rowWidths[3] = {840, 840, 260};
    const int rowTiles[3] = {3, 3, 1};
    for (int r = 0; r < 3; ++r) {
        const engine::RectTransform& row =
            *g.mHorizontalLayoutGroupTransforms[static_cast<std::size_t>(r)];
        EXPECT_FLOAT_EQ(row.sizeDelta.x, rowWidths[r]) << r;
        EXPECT_FLOAT_EQ(row.sizeDelta.y, 330) << r;
        EXPECT_EQ(row.gameObject().childCount(), rowTiles[r]) << r;
        // Rows stack down from the column's top, under its 25-unit padding, 30 apart.
        EXPECT_FLOAT_EQ(row.anchoredPosition.y, -25 - 165 - 360.0f * static_cast<float>(r)) << r;
    }
    // Three rows and two gaps make 1050. The 25-unit padding moves the rows down but adds nothing
    // to this height.
    const float H = 330 * 3 + 30 * 2;
    EXPECT_FLOAT_EQ(content->transform().sizeDelta.y, H);
    const engine::RectTransform& column = *g.mVerticalLayoutGroupTrans;
    EXPECT_FLOAT_EQ(column.sizeDelta.x, 840);
    EXPECT_FLOAT_EQ(column.sizeDelta.y, H);
    // The column is placed by its middle, so -525 puts its top edge at the top of the content.
    EXPECT_FLOAT_EQ(column.anchoredPosition.y, -H / 2);
    // Tiles keep their order along each row.
    const engine::RectTransform& first = *g.mElementTransforms[0];
    const engine::RectTransform& third = *g.mElementTransforms[2];
    // Positions are measured from the middle of the row, and neighbours lie 260 + 30 = 290 apart.
    EXPECT_FLOAT_EQ(first.anchoredPosition.x, -290);
    EXPECT_FLOAT_EQ(third.anchoredPosition.x, 290);
    // A tile alone in its row stands in the middle, not at the left.
    EXPECT_FLOAT_EQ(g.mElementTransforms[6]->anchoredPosition.x, 0);

    // A second layout reuses the column and the rows. The column is kept by handle, which its
    // end would empty: a new one could take its address.
    const engine::Handle<engine::RectTransform> columnBefore = g.mVerticalLayoutGroupTrans;
    store->GenerateGrid(g);
    ASSERT_TRUE(columnBefore);
    EXPECT_EQ(g.mVerticalLayoutGroupTrans, columnBefore);
    EXPECT_EQ(g.mHorizontalLayoutGroupTransforms.size(), 3u);
    // Three children and not six: the old rows were filled again, with no new ones beside them.
    EXPECT_EQ(column.gameObject().childCount(), 3);
}

TEST_F(StoreGridTest, ScaledTilesCountAtTheirScale) {
    GridData g = Grid(2);
    // 260 * 1.5 is 390 and 330 * 1.5 is 495.
    g.mElementTransforms[1]->localScale = {1.5f, 1.5f, 1};
    g.mRowElementCount = 2;
    store->GenerateGrid(g);
    // Each place in the row takes the width of the largest tile, 390 * 2 + 30 = 810, although the
    // first tile is only 260 wide.
    EXPECT_FLOAT_EQ(g.mHorizontalLayoutGroupTransforms[0]->sizeDelta.x, 390 * 2 + 30);
    EXPECT_FLOAT_EQ(g.mHorizontalLayoutGroupTransforms[0]->sizeDelta.y, 495);
}

TEST_F(StoreGridTest, NoTilesOrARowSizeOfZeroLayOutWithoutFault) {
    GridData empty = Grid(0);
    store->GenerateGrid(empty);
    EXPECT_FLOAT_EQ(content->transform().sizeDelta.y, 0);
    EXPECT_TRUE(empty.mHorizontalLayoutGroupTransforms.empty());

    GridData g = Grid(3);
    // Zero tiles a row could never place a tile, so the layout logs it and goes on with one a row:
    // three tiles, three rows.
    g.mRowElementCount = 0;
    store->GenerateGrid(g);
    EXPECT_TRUE(engine::Log::Contains("__GenerateGrid: mRowElementCount = 0 is no row size"));
    EXPECT_EQ(g.mHorizontalLayoutGroupTransforms.size(), 3u) << "one tile a row";
}

TEST_F(StoreGridTest, ASectionWithoutPicturesOrTilesBuildsNothingAndChoosesNothing) {
    auto* profiles = SceneObject::Create("Profiles")->AddComponent<PlayerProfilesManager>();
    // With no pictures left, neither of the two entries below can become a tile.
    profiles->mAllPlayerAvatarSprites.clear();
    auto* section =
        SceneObject::Create("Section", canvas)->AddComponent<ProfileAvatarSectionManager>();
    section->mGridData.mGridParentTrans = &content->transform();
    section->mElementDataList = {{"", 0}, {"", 1}};
    int calls = 0;
    section->OnElementIndexSelectCallback = [&](int, bool) { ++calls; };
    section->SetUI();
    // A second call on a section that has no tiles must also build nothing and choose nothing.
    section->SetUI();
    EXPECT_TRUE(section->isGridInitialized());
    EXPECT_TRUE(section->StoreElementButtons.empty());
    EXPECT_EQ(section->selectedElementIndex(), -1);
    EXPECT_EQ(calls, 0);
    // Tile 4 does not exist, so the choice is logged as an error and the callback stays silent. As
    // the total is one, both SetUI() calls logged no error.
    section->DeclareSelectedElementInUI(4, false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 1) << "the tap on a tile that is not there";
}

// ---- Tabs ----

class TabTest : public shell_testing::ShellTest {
protected:
    // The strip stays inactive until its tabs, covers and callback are in place, since waking it
    // opens the first tab. The callback is set before that, so a call made on waking would show up
    // in `opened`.
    TabTest() {
        SceneObject* strip = SceneObject::Create("Tabs", canvas);
        strip->SetActive(false);
        tabs = strip->AddComponent<TabSystem>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* tab = SceneObject::Create(engine::Cat("Tab ", i), strip);
            SceneObject* cover = SceneObject::Create("Cover", tab);
            tabs->mTabITrans.emplace_back(&tab->transform());
            tabs->mTabIDarkOverlayCg.emplace_back(cover->AddComponent<engine::CanvasGroup>());
        }
        tabs->OnNewTabOpen = [this](int from, int to) { opened.emplace_back(from, to); };
        strip->SetActive(true);
    }
    // The open tab sits higher, is larger and has a clear cover; a closed one sits lower, is
    // smaller and is fully darkened.
    void ExpectTab(int i, bool active) {
        const engine::RectTransform& t = *tabs->mTabITrans[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(t.anchoredPosition.y, active ? -3.0f : -10.0f) << i;
        EXPECT_FLOAT_EQ(t.localScale.x, active ? 0.9f : 0.8f) << i;
        EXPECT_FLOAT_EQ(t.localScale.y, active ? 0.9f : 0.8f) << i;
        EXPECT_FLOAT_EQ(tabs->mTabIDarkOverlayCg[static_cast<std::size_t>(i)]->alpha,
                        active ? 0.0f : 1.0f)
            << i;
    }
    TabSystem* tabs = nullptr;
    std::vector<std::pair<int, int>> opened;
};

TEST_F(TabTest, TheFirstTabStartsOpenAndAClickMovesTheOthersBackIn0_2Seconds) {
    ExpectTab(0, true);
    ExpectTab(1, false);
    ExpectTab(2, false);
    // Later siblings are drawn over earlier ones, so the last of the three places is the front.
    EXPECT_EQ(tabs->mTabITrans[0]->gameObject().GetSiblingIndex(), 2) << "the open tab in front";

    tabs->OnTabClick(2);
    // The only entry, so opening the first tab on waking made no call.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(tabs->mTabITrans[2]->gameObject().GetSiblingIndex(), 2);
    // The order changes at once, before any motion. Tab 0 goes right to the back; had tab 2 merely
    // moved to the front, tab 0 would be at 1.
    EXPECT_EQ(tabs->mTabITrans[0]->gameObject().GetSiblingIndex(), 0);
    // Halfway through the 0.2 seconds the tab must be between its two heights. The next 0.15
    // seconds take it past the end.
    Advance(0.1);
    EXPECT_GT(tabs->mTabITrans[2]->anchoredPosition.y, -10.0f);
    EXPECT_LT(tabs->mTabITrans[2]->anchoredPosition.y, -3.0f);
    Advance(0.15);
    ExpectTab(0, false);
    ExpectTab(1, false);
    ExpectTab(2, true);

    tabs->OnTabClick(2);  // the open tab: the same steps, and it stays open
    Advance(0.25);
    ExpectTab(2, true);
    // A click on the open tab still makes the call, with the same index twice, so a listener has
    // to cope with from equal to to.
    EXPECT_EQ(opened.back(), std::make_pair(2, 2));

    tabs->OnTabClick(3);
    EXPECT_EQ(opened.size(), 2u) << "no such tab";
    tabs->ResetAllTabs();
    // Checked with no time passing in between: the reset puts the tabs in place at once, without
    // the motion of a click.
    ExpectTab(0, true);
    ExpectTab(2, false);
    EXPECT_EQ(tabs->currentTabIndex(), 0);
}

}  // namespace
