#include "games/trick/twenty_nine/table_view.h"

namespace TwentyNine {

TableView BuildTableView(engine::SceneObject* root) {
    TableView view;
    view.root = root;
    return view;
}

}  // namespace TwentyNine
