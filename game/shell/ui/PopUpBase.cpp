/*
 * Splits the enabling of a popup's pieces into two passes over viewComponentDatas, chosen by
 * InitAfterShow, so each piece is enabled in exactly one of them.
 */
#include "game/shell/ui/PopUpBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPopup.h"

namespace Zentavo::UI {

void PopUpBase::SetData(const std::shared_ptr<PopUpReference>& popUpReference, std::any popupData) {
    // Held weakly: the popup does not keep its reference alive, and GetPopUpReference returns null
    // once the other owners have let go.
    reference = popUpReference;
    data = std::move(popupData);
}

void PopUpBase::FirstInit() {
    UIManagerBase::FirstInit();
    uIPopup = engine::WeakRef<engine::UIPopup>(GetComponent<engine::UIPopup>());
}

void PopUpBase::OnEnableInit() {
    UIManagerBase::OnEnableInit();
    for (const auto& component : viewComponentDatas) {
        if (component && !component->InitAfterShow()) {
            component->OnEnableInit();
        }
    }
}

void PopUpBase::OnEnableInitAfterShow() {
    for (const auto& component : viewComponentDatas) {
        if (component && component->InitAfterShow()) {
            component->OnEnableInit();
        }
    }
}

void PopUpBase::HideSelf() {
    if (engine::UIPopup* popup = uIPopup.get()) {
        popup->Hide(false);
    }
}

} // namespace Zentavo::UI
