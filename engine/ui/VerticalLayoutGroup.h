#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out top to bottom, left-aligned, spacing between them.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    void Arrange() const override;
    Vector2 PreferredSize() const override;
};

} // namespace engine
