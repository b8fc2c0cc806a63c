/*
 * Builds popups from templates registered by name and runs them through timed show and hide
 * phases. Create leaves a popup inactive until Show activates it; Update then counts each phase
 * down, and the finish methods settle the state and notify listeners.
 */
#include "engine/ui/UIPopup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMessages.h"

namespace engine {

// State, countdown and event listeners are not copied. The copied labels and buttons still refer
// to the source's objects until RemapReferences runs.
UIPopup::UIPopup(const UIPopup& other)
    : MonoBehaviour(other), popupName(other.popupName), destroyAfterHide(other.destroyAfterHide),
      showSeconds(other.showSeconds), hideSeconds(other.hideSeconds), labels(other.labels),
      buttons(other.buttons) {}

std::map<std::string, UIPopup::TemplateBuilder>& UIPopup::Templates() {
    // Built on first call, so registration during static initialization finds a constructed map.
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}

void UIPopup::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    // Registering a name again replaces its earlier builder.
    Templates()[name] = std::move(builder);
}

bool UIPopup::HasTemplate(const std::string& name) {
    return Templates().contains(name);
}

void UIPopup::ClearTemplates() {
    Templates().clear();
}

void UIPopup::SetPopupLayer(Transform* layer) {
    popupLayer = WeakRef<Transform>(layer);
}

UIPopup* UIPopup::Create(const std::string& name) {
    const auto found = Templates().find(name);
    if (found == Templates().end()) {
        Debug::LogError("No popup template named \"" + name + "\"");
        return nullptr;
    }
    GameObject* root = GameObject::Create(name, popupLayer.get());
    // Built inactive, so nothing of the template wakes before the popup is shown.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup>();
    popup->popupName = name;
    // The builder runs last, so it finds the popup component already attached and named.
    found->second(*root);
    return popup;
}

bool UIPopup::AnyVisible() {
    return !Visible().empty();
}

std::vector<UIPopup*> UIPopup::Visible() {
    std::vector<UIPopup*> shown;
    for (UIPopup* popup : Object::FindObjectsOfType<UIPopup>(true)) {
        if (popup->IsVisible()) {
            shown.push_back(popup);
        }
    }
    return shown;
}

void UIPopup::Show() {
    if (IsVisible()) {
        return;
    }
    hiddenByQueueValue = false;
    hiddenSinceShow = false;
    stateValue = State::Showing;
    secondsLeft = showSeconds;
    gameObject()->SetActive(true);
    UIMessages::Send(UIPopupMessage{this, popupName, UIPopupMessage::Kind::Show});
}

void UIPopup::Hide(bool byQueue) {
    // The first hide since Show sets the flag; later ones can only clear it. Hide(true) then
    // Hide(false) gives false, and a further Hide(true) keeps it false. This precedes the
    // visibility check, so repeated calls count too.
    hiddenByQueueValue = hiddenSinceShow ? (hiddenByQueueValue && byQueue) : byQueue;
    hiddenSinceShow = true;
    if (!IsVisible()) {
        return;
    }
    stateValue = State::Hiding;
    secondsLeft = hideSeconds;
    UIMessages::Send(UIPopupMessage{this, popupName, UIPopupMessage::Kind::Hide});
    hideStarted.Raise(*this);
}

void UIPopup::Update() {
    if (stateValue != State::Showing && stateValue != State::Hiding) {
        return;
    }
    // Unscaled time keeps popups moving while game time is paused. With 0.25 seconds and
    // 0.1-second frames, the third update ends the phase; a zero duration ends on the first
    // update, not inside Show or Hide.
    secondsLeft -= Time::unscaledDeltaTime;
    if (secondsLeft > 0.0f) {
        return;
    }
    if (stateValue == State::Showing) {
        FinishShow();
    } else {
        FinishHide();
    }
}

void UIPopup::FinishShow() {
    stateValue = State::Visible;
    showFinished.Raise(*this);
}

void UIPopup::FinishHide() {
    // Set before the event, so a listener's Show starts from a finished hide and the check below
    // can detect it.
    stateValue = State::Hidden;
    hideFinished.Raise(*this);
    // A listener may have shown the popup again.
    if (stateValue != State::Hidden) {
        return;
    }
    if (destroyAfterHide) {
        Object::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void UIPopup::RemapReferences(const CloneMap& map) {
    for (auto& label : labels) {
        map.Remap(label);
    }
    for (auto& button : buttons) {
        map.Remap(button);
    }
}

} // namespace engine
