/*
 * Deep-copies the pieces a manager owns and disables them along with it, leaving their enabling to
 * subclasses.
 */
#include "game/shell/ui/UIManagerBase.h"

namespace Zentavo::UI {

UIManagerBase::UIManagerBase(const UIManagerBase& other) : ElementBase(other) {
    viewComponentDatas.reserve(other.viewComponentDatas.size());
    for (const auto& component : other.viewComponentDatas) {
        // Empty entries are copied as empty, so each piece keeps its index in the copy.
        viewComponentDatas.push_back(component ? component->Clone() : nullptr);
    }
}

void UIManagerBase::OnEnableInit() {
    ElementBase::OnEnableInit();
    OnBeforeComponentOnEnable();
}

void UIManagerBase::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& component : viewComponentDatas) {
        if (component && component->IsEnabled()) {
            component->OnDisableInit();
        }
    }
}

} // namespace Zentavo::UI
