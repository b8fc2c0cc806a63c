/*
 * Walks a branch recursively and runs the enabled fitters and layouts of each active object.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void RebuildBranch(const Transform& at) {
    for (int i = 0; i < at.childCount(); ++i) {
        RebuildBranch(*at.GetChild(i));
    }
    // The check follows the recursion, so an inactive object skips its own layouts while its
    // children are still rebuilt.
    const GameObject* object = at.gameObject();
    if (!object->activeSelf()) {
        return;
    }
    // Fitters run before layouts because Arrange reads the object's own rectangle, which Fit may
    // just have resized.
    for (const ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) {
            fitter->Fit();
        }
    }
    for (const LayoutGroup* layout : object->GetComponents<LayoutGroup>()) {
        if (layout->enabled()) {
            layout->Arrange();
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBranch(*root.transform());
}

} // namespace engine
