#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tutorial/popups/OldObjectToFocusData.h"
#include "game/tutorial/popups/TutorialPopUp_Base.h"

#include <optional>
#include <vector>

namespace Zentavo::UI::Tutorial {

// A focus popup: the screen dimmed, and the target (and any further objects the data lists) lifted
// above the dimming so that only they take touches; a focus circle over the target. Lifting moves the
// object into the popup at the same place on screen, drawn after the dimming; when the popup is
// destroyed every lifted object goes back to its parent, its place among its siblings and its pose,
// from the records made when it was lifted. An object whose parent has gone meanwhile (its scene was
// unloaded) is destroyed with the popup rather than left on screen. When the target is not there the
// dimming neither darkens nor catches touches, so a missing button never locks the screen.
class TutorialPopUp_JustButtonFocus_Base : public TutorialPopUp_Base {
public:
    engine::WeakRef<engine::RectTransform> focusObject;

    void FirstInit() override;
    void OnDestroyInit() override;

    // The records of the lifted objects, the target first when it was found.
    const std::vector<OldObjectToFocusData>& LiftedObjects() const { return lifted; }

protected:
    engine::Button* OwnButtonToPress() const override;
    engine::RectTransform* Target() const { return target.get(); }

private:
    void SetObject(engine::RectTransform& object);
    void RevertObject(const OldObjectToFocusData& record);

    engine::WeakRef<engine::RectTransform> target;
    std::vector<OldObjectToFocusData> lifted;
};

// Focus with an arrow and a message beside the target, and a skip button that shows (with the arrow)
// after a delay of real time when the data asks for one.
class TutorialPopUp_ButtonFocusWithMessage_Base : public TutorialPopUp_JustButtonFocus_Base {
public:
    engine::WeakRef<engine::Button> skipButton;
    engine::WeakRef<engine::RectTransform> arrowRect;
    engine::WeakRef<engine::RectTransform> infoRect;
    engine::WeakRef<engine::Text> message;

    void FirstInit() override;

private:
    void SetSkipAndArrowShown(bool shown);
    // On the shared runner: the popup is not live yet when it is set up.
    static engine::Routine
    ShowSkipButtonAfter(engine::WeakRef<TutorialPopUp_ButtonFocusWithMessage_Base> popup, float seconds);
};

class TutorialPopUp_JustButtonFocus final : public TutorialPopUp_JustButtonFocus_Base {};
class TutorialPopUp_ButtonFocusWithMessage final : public TutorialPopUp_ButtonFocusWithMessage_Base {};
class TutorialPopup_ButtonFocusFocusWithTutor final : public TutorialPopUp_ButtonFocusWithMessage_Base {};

} // namespace Zentavo::UI::Tutorial
