/*
 * Gathers the graphics to draw into one flat list. DrawList asks RootCanvases for the enabled
 * outermost canvases in sorted order, then lets Collect walk each of them down from depth 0,
 * appending to one shared vector, so the position in the list is the drawing order.
 */
#include "engine/ui/UITree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

void Collect(const Transform& at, int depth, std::vector<UITree::Item>& into) {
    const GameObject* object = at.gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    // Returning here, as for an inactive object, drops the whole branch; a graphic that is not
    // drawn is only skipped itself, and the children are still walked.
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) {
        return;
    }
    for (const Graphic* graphic : object->GetComponents<Graphic>()) {
        if (!graphic->IsDrawn()) {
            continue;
        }
        const float alpha = CanvasGroup::EffectiveAlpha(*graphic) * graphic->color.a;
        into.push_back({graphic, alpha, depth});
    }
    for (int i = 0; i < at.childCount(); ++i) {
        Collect(*at.GetChild(i), depth + 1, into);
    }
}

} // namespace

std::vector<const Canvas*> UITree::RootCanvases() {
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        const Transform* parent = canvas->transform()->parent();
        const bool nested =
            parent != nullptr && parent->gameObject()->GetComponentInParent<Canvas>() != nullptr;
        if (!nested && canvas->enabled()) {
            roots.push_back(canvas);
        }
    }
    // Stable, so canvases of equal order stay as found: orders 1, 0, 1 give 0, first 1, second 1.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<UITree::Item> UITree::DrawList() {
    std::vector<Item> items;
    for (const Canvas* canvas : RootCanvases()) {
        Collect(*canvas->transform(), 0, items);
    }
    return items;
}

} // namespace engine
