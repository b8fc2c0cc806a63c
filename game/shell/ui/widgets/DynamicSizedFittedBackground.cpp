/*
 * Looks up the layout helper on its own object at first initialisation and asks it, at every
 * enable, for one immediate layout pass.
 */
#include "game/shell/ui/widgets/DynamicSizedFittedBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

void DynamicSizedFittedBackground::FirstInit() {
    ElementBase::FirstInit();
    // The lookup covers this same object; when it has no helper, enabling rebuilds nothing.
    layoutHelper = gameObject()->GetComponent<LayoutHelperManager>();
    sizeFitter = gameObject()->GetComponent<engine::ContentSizeFitter>();
    layoutGroup = gameObject()->GetComponent<engine::LayoutGroup>();
}

void DynamicSizedFittedBackground::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (LayoutHelperManager* helper = layoutHelper.get()) {
        helper->EnableAndDisableLayoutImmediately();
    }
}

void DynamicSizedFittedBackground::OnDisableInit() {
    ElementBase::OnDisableInit();
}

} // namespace Zentavo::UI
