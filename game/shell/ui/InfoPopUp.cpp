/*
 * Fills the first label with the message from the popup's data and binds the first button to
 * Close. The closing action waits until OnDestroyInit, which hands it to the shared runner.
 */
#include "game/shell/ui/InfoPopUp.h"

#include "engine/core/RoutineRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"

namespace Zentavo::UI {

void InfoPopUp::OnEnableInit() {
    PopUpBase::OnEnableInit();
    engine::UIPopup* popup = uIPopup.get();
    if (popup == nullptr) {
        return;
    }
    const InfoPopUpData* info = Data();
    if (!popup->labels.empty()) {
        if (engine::Text* label = popup->labels.front().get()) {
            label->SetText(info != nullptr ? info->messageLocalizeKey : std::string{});
        }
    }
    if (!popup->buttons.empty()) {
        if (engine::Button* close = popup->buttons.front().get()) {
            // Clearing first keeps a second enable from stacking another Close, and also removes
            // any other click handler on this button.
            close->onClick.Clear();
            close->onClick.Subscribe(this, &InfoPopUp::Close);
        }
    }
}

void InfoPopUp::Close() {
    HideSelf();
}

void InfoPopUp::OnDestroyInit() {
    PopUpBase::OnDestroyInit();
    const InfoPopUpData* info = Data();
    if (info != nullptr && info->OnPopupClose) {
        // The routine takes the action by value, so it no longer needs the popup's data while it
        // waits.
        engine::RoutineRunner::Start(RunAfterTwoFrames(info->OnPopupClose));
    }
}

engine::Routine InfoPopUp::RunAfterTwoFrames(std::function<void()> action) {
    co_await engine::NextFrame{2};
    action();
}

} // namespace Zentavo::UI
