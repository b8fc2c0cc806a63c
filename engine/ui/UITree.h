#pragma once

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// What a UI tree draws this frame, in drawing order: the live root canvases by sortingOrder (then
// creation order), each walked depth first in sibling order, a nested canvas in its place in the
// walk. The window front end draws exactly this list.
struct UITree {
    UITree() = delete;

    struct Item {
        const Graphic* graphic = nullptr;
        // The canvas groups' alpha times the graphic's own colour alpha.
        float alpha = 1.0f;
        int depth = 0;
    };

    static std::vector<const Canvas*> RootCanvases();
    static std::vector<Item> DrawList();
};

} // namespace engine
