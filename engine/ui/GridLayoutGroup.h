#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in cells of one size, row by row from the top-left; every child takes the
// cell size. columnCount fixes the columns; 0 fits as many as the rectangle's width allows.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 cellSpacing{0.0f, 0.0f};
    int columnCount = 0;

    void Arrange() const override;
    Vector2 PreferredSize() const override;

private:
    int Columns(int childCount) const;
};

} // namespace engine
