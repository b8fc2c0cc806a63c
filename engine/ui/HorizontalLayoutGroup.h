#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out left to right, top-aligned, spacing between them.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    void Arrange() const override;
    Vector2 PreferredSize() const override;
};

} // namespace engine
