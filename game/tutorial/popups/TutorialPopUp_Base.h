#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/tutorial/popups/TutorialPopupData.h"

#include <memory>

namespace Zentavo::UI::Tutorial {

// The base of the tutorial popups: the dimming overlay (made transparent when the data says so), the
// data the step action opened it with, and the close announcement on the tutorial hub when the popup
// is destroyed. It also knows, for the game's scripted player, which button the tutorial wants
// pressed right now.
class TutorialPopUp_Base : public PopUpBase {
public:
    engine::WeakRef<engine::Image> overlayBg;

    // The data as the kind T, or null.
    template <class T = TutorialPopupData> const T* Data() const {
        const auto* shared = std::any_cast<std::shared_ptr<const TutorialPopupData>>(&data);
        return shared != nullptr ? dynamic_cast<const T*>(shared->get()) : nullptr;
    }

    void FirstInit() override;
    void OnDestroyInit() override;
    // Plays the click and hides the popup; the next and close buttons are bound to it.
    void OnClickHide();

    // The button the open tutorial popup wants the player to press (the focused target, or the
    // popup's own next / yes / close button), once it has finished showing; null when there is none.
    static engine::Button* ButtonToPress();

protected:
    TutorialPopUp_Base() = default;
    TutorialPopUp_Base(const TutorialPopUp_Base& other) : PopUpBase(other) {}

    // What this popup wants pressed; null when nothing.
    virtual engine::Button* OwnButtonToPress() const = 0;
    // Binds a button of the template to a handler of this popup (replacing what it had).
    template <class T> void Bind(engine::Button* button, void (T::*handler)()) {
        if (button != nullptr) {
            button->onClick.Clear();
            button->onClick.Subscribe(static_cast<T*>(this), handler);
        }
    }

private:
    static inline engine::WeakRef<TutorialPopUp_Base> lastOpened;
    bool closedAnnounced = false;
};

// The empty tutorial popup: a dimming over everything with one button, the whole screen, that closes it.
class TutorialPopup_EmptyTutorial final : public TutorialPopUp_Base {
public:
    engine::WeakRef<engine::Button> closeButton;

    void FirstInit() override;

protected:
    engine::Button* OwnButtonToPress() const override { return closeButton.get(); }
};

} // namespace Zentavo::UI::Tutorial
