/*
 * Fills the popup's labels and buttons from its YesNoPopUpData at each enable, then closes itself
 * on either answer.
 */
#include "game/shell/ui/YesNoPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::UI {

void YesNoPopUp::OnEnableInit() {
    PopUpBase::OnEnableInit();
    auto* info = std::any_cast<YesNoPopUpData>(&data);
    // Missing data or data of another type is replaced by blank data, so the popup still opens,
    // with the default header and a yes button that only closes it.
    if (info == nullptr) {
        data = YesNoPopUpData{};
        info = std::any_cast<YesNoPopUpData>(&data);
    }
    if (info->headerLocalizeKey.empty()) {
        info->headerLocalizeKey = DefaultHeaderKey;
    }
    engine::UIPopup* popup = uIPopup.get();
    if (popup == nullptr) {
        return;
    }
    const std::string texts[] = {Common::LocalizationHelper::GetTranslation(info->headerLocalizeKey),
                                 Common::LocalizationHelper::GetTranslation(info->messageLocalizeKey)};
    // Label 0 takes the header and label 1 the message; a template with fewer labels shows what
    // fits.
    for (std::size_t i = 0; i < popup->labels.size() && i < 2; ++i) {
        if (engine::Text* label = popup->labels[i].get()) {
            label->SetText(texts[i]);
        }
    }
    // A template without buttons gets no yes action rather than a crash.
    if (!popup->buttons.empty()) {
        if (engine::Button* yes = popup->buttons[0].get()) {
            yes->onClick.Clear();
            yes->onClick.Subscribe(this, &YesNoPopUp::OnYes);
        }
    }
    if (popup->buttons.size() > 1) {
        if (engine::Button* no = popup->buttons[1].get()) {
            // Removes the subscription left by an earlier enable, so one click does not call OnNo
            // twice.
            no->onClick.Unsubscribe(this, &YesNoPopUp::OnNo);
            no->onClick.Subscribe(this, &YesNoPopUp::OnNo);
        }
    }
}

void YesNoPopUp::OnYes() {
    const YesNoPopUpData* info = Data();
    if (info != nullptr && info->OnYesButtonClicked) {
        info->OnYesButtonClicked();
    }
    // Runs after the action, so the popup's data is still in place while the action is called.
    HideSelf();
}

void YesNoPopUp::OnNo() {
    HideSelf();
}

} // namespace Zentavo::UI
