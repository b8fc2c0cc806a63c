/*
 * Registers builders for the consent view and the two consent popups under the names they are
 * opened by. Each popup builder fills the given root from its layout, adds the popup component and
 * then ties the layout's buttons to that component's handlers by path. Register only hands the
 * functions over; nothing is built until one of them is called.
 */
#include "game/shell/consent/ConsentScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/consent/ConsentPopup.h"
#include "game/shell/consent/ConsentViewManager.h"
#include "game/shell/consent/WithdrawConsentPopup.h"
#include "game/shell/scenes/ScreenBuilders.h"

#include <string>

namespace Zentavo::UI {

namespace {

// Popup is deduced from both the object and the handler, so a handler of another popup class does
// not compile. A missing button is logged and skipped, and the caller goes on to bind the others.
template <class Popup>
void Bind(engine::GameObject& root, const std::string& path, Popup& popup, void (Popup::*handler)()) {
    engine::Transform* found = root.transform()->Find(path);
    engine::Button* button = found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        engine::Debug::LogError("Consent popup: the layout has no button \"" + path + "\"");
        return;
    }
    // The subscription refers to the popup weakly, so the button does not own it.
    button->onClick.Subscribe(engine::WeakRef<Popup>(&popup), handler);
}

} // namespace

void ConsentScreens::Register() {
    Managers::ScreenBuilders::Register("ConsentView", BuildConsentView);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::ConsentPopup), BuildConsentPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::WithdrawConsentPopup),
                                      BuildWithdrawConsentPopup);
}

void ConsentScreens::BuildConsentView(engine::GameObject& view) {
    view.AddComponent<ConsentViewManager>();
}

void ConsentScreens::BuildConsentPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    // Without its layout the root gets no popup component and no handlers.
    if (!Managers::ScreenBuilders::FillFromLayout(root, "ConsentPopup")) {
        return;
    }
    auto* popup = root.AddComponent<ConsentPopup>();
    // The paths start at the layout's own top object, which sits below the root, and must match
    // the object names in the layout.
    Bind(root, "ConsentPopup/Panel/Terms", *popup, &ConsentPopup::OnTermsOfServiceClick);
    Bind(root, "ConsentPopup/Panel/Privacy", *popup, &ConsentPopup::OnPrivacyPolicyClick);
    Bind(root, "ConsentPopup/Panel/Confirm", *popup, &ConsentPopup::OnConfirmClick);
}

void ConsentScreens::BuildWithdrawConsentPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    if (!Managers::ScreenBuilders::FillFromLayout(root, "WithdrawConsentPopup")) {
        return;
    }
    auto* popup = root.AddComponent<WithdrawConsentPopup>();
    Bind(root, "WithdrawConsentPopup/Panel/Withdraw", *popup, &WithdrawConsentPopup::OnWithdrawConsentClick);
    Bind(root, "WithdrawConsentPopup/Panel/Close", *popup, &WithdrawConsentPopup::OnCloseClick);
}

} // namespace Zentavo::UI
