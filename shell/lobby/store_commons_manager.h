// The layout shared by store-like panels: a column of rows of tiles inside a scrolling content
// area, and the tile button's pictures per state.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"

namespace Commons {

// One offered picture: its caption and its place in the profile store's list.
struct ElementData {
    std::string mElementName;
    int mElementDataIndex = 0;
};

struct GridData {
    // Made on the first layout when absent.
    engine::Handle<engine::RectTransform> mVerticalLayoutGroupTrans;
    // Made as needed and reused.
    std::vector<engine::Handle<engine::RectTransform>> mHorizontalLayoutGroupTransforms;
    std::vector<engine::Handle<engine::RectTransform>> mElementTransforms;
    // The scrolling content area.
    engine::Handle<engine::RectTransform> mGridParentTrans;
    // Top padding of the column.
    int mVerticalLayoutGroupYGap = 25;
    float mXGapPerElement = 30;
    float mYGapPerRow = 30;
    int mRowElementCount = 3;
};

enum class StoreButtonType : int { SELECT = 0, SELECTED = 1 };

class StoreCommonsManager : public engine::Component {
public:
    static inline engine::Handle<StoreCommonsManager> Instance;

    // Indexed by StoreButtonType.
    std::vector<engine::SpritePtr> mStoreButtonTypeISprite;
    engine::Handle<engine::RectTransform> mVerticalLayoutGroupTransPr;
    engine::Handle<engine::RectTransform> mHorizontalLayoutGroupTransPr;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void GenerateGrid(GridData& gridData);

private:
    engine::RectTransform* MakeFrom(const engine::Handle<engine::RectTransform>& templateTrans,
                                    engine::RectTransform& parent, const char* name);
};

}  // namespace Commons
