#pragma once

namespace engine {

class RectTransform;

// Runs the layouts of a UI branch on request. Inner rectangles go first so that an outer layout
// places children whose size is already known; only enabled layout groups and fitters work.
struct LayoutRebuilder {
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine
