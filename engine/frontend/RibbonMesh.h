#pragma once

#include "engine/frontend/PrimitiveMesh.h"

namespace engine {

class RibbonRenderer;

// A ribbon's strip as triangles, in its object's local space, facing up: the blocks of its main
// colour in `main`, those of its stripe colour (every second block when it is striped) in
// `stripes`. Corners are mitred (never wider than twice the width), so the strip has no gaps
// where the line turns.
struct RibbonMesh {
    PrimitiveMesh main;
    PrimitiveMesh stripes;

    static RibbonMesh Build(const RibbonRenderer& ribbon);
};

} // namespace engine
