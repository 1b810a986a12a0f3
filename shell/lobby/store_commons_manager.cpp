/*
 * Lays tiles out in rows inside a column and sizes the scrolling content to match. GenerateGrid
 * computes every size and position itself, making the column and rows through MakeFrom and keeping
 * them in the caller's GridData, so a later call with the same data reuses them. Tiles are moved
 * under their rows, not copied.
 */
#include "shell/lobby/store_commons_manager.h"

#include <algorithm>

#include "engine/log.h"

namespace Commons {

void StoreCommonsManager::Awake() {
    Instance = this;
}

void StoreCommonsManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an older manager doesn't drop a newer
    // one that has since awoken.
    if (Instance.get() == this) Instance = nullptr;
}

void StoreCommonsManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mVerticalLayoutGroupTransPr);
    map.Remap(mHorizontalLayoutGroupTransPr);
}

// Clones the template when one is set, otherwise makes a plain object. Either way the result is
// named and switched on, so a template may itself be kept inactive.
engine::RectTransform* StoreCommonsManager::MakeFrom(
    const engine::Handle<engine::RectTransform>& templateTrans, engine::RectTransform& parent,
    const char* name) {
    engine::SceneObject* o =
        templateTrans
            ? engine::SceneObject::Clone(templateTrans->gameObject(), &parent.gameObject())
            : engine::SceneObject::Create(name, &parent.gameObject());
    o->name = name;
    o->SetActive(true);
    return &o->transform();
}

void StoreCommonsManager::GenerateGrid(GridData& g) {
    engine::RectTransform* content = g.mGridParentTrans.get();
    if (!content) {
        engine::Log::Error("__GenerateGrid: no grid parent");
        return;
    }
    int perRow = g.mRowElementCount;
    if (perRow < 1) {
        // A row of no tiles would never end the layout; one per row still shows them all.
        engine::Log::Error(engine::Cat("__GenerateGrid: mRowElementCount = ", perRow,
                                       " is no row size; laying out one per row"));
        perRow = 1;
    }
    if (!g.mVerticalLayoutGroupTrans) {
        g.mVerticalLayoutGroupTrans = MakeFrom(mVerticalLayoutGroupTransPr, *content, "Column");
    }
    engine::RectTransform& column = *g.mVerticalLayoutGroupTrans;

    std::vector<engine::RectTransform*> tiles;
    // Empty handles are skipped, so the tiles after them move up and leave no hole in the grid.
    for (const auto& h : g.mElementTransforms) {
        if (h) tiles.push_back(h.get());
    }
    const int count = static_cast<int>(tiles.size());
    // Rounds up so that a part-filled row counts: 7 tiles at 3 per row give (7 + 2) / 3 = 3 rows,
    // and no tiles give 0.
    const int rows = (count + perRow - 1) / perRow;
    engine::Log::Info(engine::Cat("__GenerateGrid: elements = ", count, ", rows = ", rows,
                                  ", mRowElementCount = ", perRow));

    float w = 0, maxRowHeight = 0;
    std::vector<float> rowHeights;
    std::vector<engine::RectTransform*> rowTrans;
    for (int r = 0; r < rows; ++r) {
        if (r >= static_cast<int>(g.mHorizontalLayoutGroupTransforms.size())) {
            g.mHorizontalLayoutGroupTransforms.emplace_back(
                MakeFrom(mHorizontalLayoutGroupTransPr, column, "Row"));
        }
        engine::RectTransform* row =
            g.mHorizontalLayoutGroupTransforms[static_cast<std::size_t>(r)].get();
        // A stored row whose object is gone is made again in the same slot, which keeps the list
        // in row order.
        if (!row) {
            row = MakeFrom(mHorizontalLayoutGroupTransPr, column, "Row");
            g.mHorizontalLayoutGroupTransforms[static_cast<std::size_t>(r)] = row;
        }
        row->gameObject().name = engine::Cat("Row ", r);
        const int first = r * perRow;
        // The last row may be short: with 7 tiles at 3 per row, row 2 starts at tile 6 and holds
        // one.
        const int n = std::min(perRow, count - first);
        float rowHeight = 0;
        for (int i = 0; i < n; ++i) {
            engine::RectTransform* tile = tiles[static_cast<std::size_t>(first + i)];
            tile->gameObject().SetParent(&row->gameObject(), false);
            // Sizes are multiplied by the tile's scale, so a shrunken tile takes up only the room
            // it shows.
            rowHeight = std::max(rowHeight, tile->size().y * tile->localScale.y);
            w = std::max(w, tile->size().x * tile->localScale.x);
        }
        row->sizeDelta = {w * static_cast<float>(n) + g.mXGapPerElement * static_cast<float>(n - 1),
                          rowHeight};
        // The row lines its tiles up from its left edge, centred in height.
        for (int i = 0; i < n; ++i) {
            engine::RectTransform* tile = tiles[static_cast<std::size_t>(first + i)];
            tile->anchorMin = tile->anchorMax = {0.5f, 0.5f};
            // Positions are measured from the row's centre. Three tiles 200 wide with gaps of 30
            // make a row of 660, and their centres fall at -230, 0 and 230.
            tile->anchoredPosition = {
                -row->sizeDelta.x / 2 + w / 2 + static_cast<float>(i) * (w + g.mXGapPerElement), 0};
        }
        engine::Log::Info(engine::Cat("__GenerateGrid: row ", r, " size = ", row->sizeDelta.x,
                                      " x ", row->sizeDelta.y));
        rowHeights.push_back(rowHeight);
        rowTrans.push_back(row);
        maxRowHeight = std::max(maxRowHeight, rowHeight);
    }

    // Every row counts at the tallest row's height: 3 rows of 260 with gaps of 30 give 840. With
    // no rows the gap term would be negative, hence the separate zero.
    const float H = rows > 0 ? maxRowHeight * static_cast<float>(rows) +
                                   g.mYGapPerRow * static_cast<float>(rows - 1)
                             : 0.0f;
    content->sizeDelta.y = H;
    column.anchorMin = column.anchorMax = {0.5f, 1};
    column.pivot = {0.5f, 0.5f};
    column.sizeDelta = {
        w * static_cast<float>(perRow) + g.mXGapPerElement * static_cast<float>(perRow - 1), H};
    // The column hangs from the content's top edge but has its pivot in the middle, so moving it
    // down by half its height brings the two top edges together.
    column.anchoredPosition = {0, -H / 2};
    // The column stacks its rows from the top, below its top padding.
    float top = -static_cast<float>(g.mVerticalLayoutGroupYGap);
    // top is the upper edge of the next row, and the pivot is the row's middle. With padding 25,
    // rows of 260 and gaps of 30, the first two rows are centred at -155 and -445.
    for (std::size_t r = 0; r < rowTrans.size(); ++r) {
        engine::RectTransform* row = rowTrans[r];
        row->anchorMin = row->anchorMax = {0.5f, 1};
        row->pivot = {0.5f, 0.5f};
        row->anchoredPosition = {0, top - rowHeights[r] / 2};
        top -= rowHeights[r] + g.mYGapPerRow;
    }
    engine::Log::Info(engine::Cat("__GenerateGrid: H = ", H, ", column = ", column.sizeDelta.x,
                                  " x ", column.sizeDelta.y));
}

}  // namespace Commons
