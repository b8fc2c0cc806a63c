#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::UI {

// The base of every button element: it answers clicks of its engine button only while enabled,
// with the default click sound unless a subclass chooses otherwise. The engine button is taken
// from the element's own object when none was set.
class Button_Base : public ElementBase {
public:
    engine::WeakRef<engine::Button> button;

    engine::Button* Button() const { return button.get(); }

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Subclasses that keep the click sound call the base first.
    virtual void OnClick();
    void PlayDefaultClickSound() const;
    void SetInteractable(bool value);

protected:
    Button_Base() = default;
    Button_Base(const Button_Base&) = default;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void FillButtonIfEmpty();
    void Clicked() { OnClick(); }
};

} // namespace Zentavo::UI
