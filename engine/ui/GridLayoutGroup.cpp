/*
 * Places children in equal cells and reports the size they need. Arrange and PreferredSize both
 * ask Columns for the column count, so with columnCount at 0 both depend on the rectangle's
 * current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(int childCount) const {
    if (columnCount > 0) {
        return columnCount;
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const float usable = own != nullptr ? own->rect().width - padding.left - padding.right : 0.0f;
    const float step = cellSize.x + cellSpacing.x;
    // The last cell has no gap after it, so one gap is added before dividing: 320 usable with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or less cannot be divided
    // by, so all children share one row.
    const int fitting = step > 0.0f ? static_cast<int>((usable + cellSpacing.x) / step) : childCount;
    return Mathf::Max(1, fitting);
}

void GridLayoutGroup::Arrange() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const auto children = LaidOutChildren();
    const int columns = Columns(static_cast<int>(children.size()));
    const Rect outer = own->rect();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform* child = children[i];
        // Size and anchors are set before PlaceTopLeft, which reads the child's rectangle.
        child->sizeDelta = cellSize;
        child->anchorMax = child->anchorMin;
        PlaceTopLeft(*child,
                     outer.x + padding.left + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
                     outer.yMax() - padding.top - static_cast<float>(row) * (cellSize.y + cellSpacing.y));
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    // Unused columns add no width: two children in a five-column grid need two cells.
    const int columns = Mathf::Min(Columns(count), Mathf::Max(count, 1));
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const auto span = [](int cells, float cell, float gap) {
        return cells == 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    return {padding.left + padding.right + span(count == 0 ? 0 : columns, cellSize.x, cellSpacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, cellSpacing.y)};
}

} // namespace engine
