/*
 * Lifts the focused objects out of their own hierarchy into the popup and puts them back when it
 * is destroyed. FirstInit resolves the target, passes it and the extra objects to SetObject, which
 * records each one before moving it, and then places the circle. OnDestroyInit replays the records
 * through RevertObject. The message variant runs this set-up first, then adds its text, arrow and
 * delayed skip button around the same target.
 */
#include "game/tutorial/popups/TutorialPopUp_JustButtonFocus_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"
#include "engine/log/Debug.h"
#include "game/tutorial/LiftedChildren.h"
#include "game/tutorial/popups/TutorialPositionHelper.h"

namespace Zentavo::UI::Tutorial {

void TutorialPopUp_JustButtonFocus_Base::FirstInit() {
    TutorialPopUp_Base::FirstInit();
    const auto* focusData = Data<TutorialPopupData_JustButtonFocus>();
    if (focusData == nullptr) {
        return;
    }
    engine::RectTransform* found = focusData->ObjectToFocus();
    target = engine::WeakRef<engine::RectTransform>(found);
    if (found != nullptr) {
        SetObject(*found);
    } else if (engine::Image* overlay = overlayBg.get()) {
        // Nothing to lead the player to: the dimming would only lock the screen.
        engine::Debug::LogWarning("Tutorial: the object to focus is not on screen; the screen stays usable");
        overlay->color.a = 0.0f;
        overlay->raycastTarget = false;
    }
    // The extras are lifted even when the target is missing, and references that resolve to
    // nothing are skipped.
    for (const auto& reference : focusData->InteractableObjectListReferences) {
        if (engine::RectTransform* extra = reference ? reference->GetObject() : nullptr) {
            SetObject(*extra);
        }
    }
    if (engine::RectTransform* circle = focusObject.get()) {
        const bool shown = !focusData->hideFocusCircle && found != nullptr;
        circle->gameObject()->SetActive(shown);
        if (shown) {
            // Placed after the lift, which has already reset the target's rotation and scale.
            TutorialPositionHelper::SetPositionInside(*circle, *found, focusData->x, focusData->y);
        }
    }
}

void TutorialPopUp_JustButtonFocus_Base::SetObject(engine::RectTransform& object) {
    engine::Transform* transform = object.transform();
    // An object that is both target and extra is lifted once: a second record would name the popup
    // as its old parent.
    for (const OldObjectToFocusData& record : lifted) {
        if (record.object.get() == transform) {
            return;
        }
    }
    // The whole record is filled before the move, since SetParent changes the parent and sibling
    // index it has to remember.
    OldObjectToFocusData record;
    record.object = engine::WeakRef<engine::Transform>(transform);
    record.oldParent = engine::WeakRef<engine::Transform>(transform->parent());
    record.oldSiblingIndex = transform->GetSiblingIndex();
    record.oldPosition = transform->position();
    record.oldRotation = transform->rotation();
    record.oldScale = transform->localScale();
    record.parentChanged = true;
    if (engine::Transform* parent = transform->parent()) {
        Zentavo::Tutorial::LiftedChildren::Lift(*transform, *parent, record.oldSiblingIndex);
    }
    // Drawn (and hit) after the dimming, which is the popup's own image.
    transform->SetParent(this->transform(), true);
    transform->SetAsLastSibling();
    // Inside the popup the object stands unrotated at unit scale; the record keeps its former
    // values.
    transform->SetRotation(engine::Quaternion::identity());
    transform->SetLocalScale(engine::Vector3::one());
    lifted.push_back(record);
}

void TutorialPopUp_JustButtonFocus_Base::RevertObject(const OldObjectToFocusData& record) {
    engine::Transform* object = record.object.get();
    if (object == nullptr || !record.parentChanged) {
        return;
    }
    // Done before the parent is checked, so the lift is ended for objects about to be destroyed as
    // well.
    Zentavo::Tutorial::LiftedChildren::Return(*object);
    engine::Transform* parent = record.oldParent.get();
    if (parent == nullptr) {
        engine::Object::Destroy(object->gameObject());
        return;
    }
    // The parent comes first: the sibling index and local scale only have meaning relative to it.
    object->SetParent(parent, true);
    object->SetSiblingIndex(record.oldSiblingIndex);
    object->SetPosition(record.oldPosition);
    object->SetRotation(record.oldRotation);
    object->SetLocalScale(record.oldScale);
}

void TutorialPopUp_JustButtonFocus_Base::OnDestroyInit() {
    // The close is announced first; the tutorial moves on at its next tick, after the restore.
    TutorialPopUp_Base::OnDestroyInit();
    // Last lifted, first returned, because each index was read after the earlier lifts. Take A at
    // 2 and B at 3 under one parent: A records 2, then B, moved up, also records 2. Returning B to
    // 2 and then A to 2 pushes B back to 3; the other order would swap them.
    for (auto record = lifted.rbegin(); record != lifted.rend(); ++record) {
        RevertObject(*record);
    }
    lifted.clear();
}

// A button on the target itself wins over one among its children. A target that was never found or
// is gone gives null.
engine::Button* TutorialPopUp_JustButtonFocus_Base::OwnButtonToPress() const {
    const engine::RectTransform* focused = target.get();
    if (focused == nullptr) {
        return nullptr;
    }
    if (auto* button = focused->gameObject()->GetComponent<engine::Button>()) {
        return button;
    }
    return focused->gameObject()->GetComponentInChildren<engine::Button>();
}

void TutorialPopUp_ButtonFocusWithMessage_Base::FirstInit() {
    // Must run first: it finds and lifts the target that the arrow and message are placed against
    // below.
    TutorialPopUp_JustButtonFocus_Base::FirstInit();
    const auto* messageData = Data<TutorialPopupData_ButtonFocusWithMessage>();
    if (messageData == nullptr) {
        return;
    }
    Bind(skipButton.get(), &TutorialPopUp_ButtonFocusWithMessage_Base::OnClickHide);
    // Both start hidden, and only the delayed routine shows them, so without showSkipButton they
    // stay hidden.
    SetSkipAndArrowShown(false);
    if (messageData->showSkipButton) {
        engine::RoutineRunner::Start(ShowSkipButtonAfter(
            engine::WeakRef<TutorialPopUp_ButtonFocusWithMessage_Base>(this), messageData->skipButtonDelay));
    }
    if (engine::Text* label = message.get()) {
        label->SetText(messageData->MessageKey());
    }
    engine::RectTransform* focused = Target();
    engine::RectTransform* arrow = arrowRect.get();
    engine::RectTransform* info = infoRect.get();
    // The arrow is positioned while still inactive, so it is already in place when the delay ends.
    if (focused != nullptr && arrow != nullptr && info != nullptr) {
        TutorialPositionHelper::SetPositionOutside(*focused, messageData->tutorialPopupInfoDirection, *arrow,
                                                   *info, messageData->arrowOffset);
    }
}

void TutorialPopUp_ButtonFocusWithMessage_Base::SetSkipAndArrowShown(bool shown) {
    if (engine::Button* skip = skipButton.get()) {
        skip->gameObject()->SetActive(shown);
    }
    if (engine::RectTransform* arrow = arrowRect.get()) {
        arrow->gameObject()->SetActive(shown);
    }
}

// The arguments are taken by value so the suspended routine owns them. The popup may be destroyed
// during the wait; the weak reference then gives null and nothing is shown.
engine::Routine TutorialPopUp_ButtonFocusWithMessage_Base::ShowSkipButtonAfter(
    engine::WeakRef<TutorialPopUp_ButtonFocusWithMessage_Base> popup, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (auto* alive = popup.get()) {
        alive->SetSkipAndArrowShown(true);
    }
}

} // namespace Zentavo::UI::Tutorial
