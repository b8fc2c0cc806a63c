/*
 * Binds one customization item to a toggle control, with its picture, lock, price and selected
 * mark. The owner calls Init first and OnEnableInit after it; from then on a user's tap arrives in
 * OnToggleClicked, which hands the item to the owner's callback. The toggle does not itself put
 * anything on the car. Silent changes skip OnToggleClicked, so the code that makes them refreshes
 * the mark itself.
 */
#include "game/ui/garage/customization/CustomizationToggle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/ui/garage/customization/CustomizationItemUIBase.h"
#include "game/ui/garage/spend/PriceUI.h"

namespace Zentavo::UI {

// The item and callback are left out, so a copy ignores clicks until Init binds them.
CustomizationToggle::CustomizationToggle(const CustomizationToggle& other)
    : ElementBase(other), toggle(other.toggle), lockImage(other.lockImage), selectedMark(other.selectedMark),
      priceUI(other.priceUI), customizationItemUIBase(other.customizationItemUIBase) {}

// OnDisableInit does not undo this subscription, so a pooled toggle keeps it from one use to the
// next.
void CustomizationToggle::FirstInit() {
    ElementBase::FirstInit();
    if (engine::Toggle* control = toggle.get()) {
        control->onValueChanged.Subscribe(this, &CustomizationToggle::OnToggleClicked);
    }
}

void CustomizationToggle::Init(CarSystem::CustomizationItem& item, engine::ToggleGroup* group,
                               ApplyCallback callback, bool isSaved) {
    customizationItem = &item;
    OnApplyCustomizationItem = std::move(callback);
    if (engine::Toggle* control = toggle.get()) {
        control->SetGroup(group);
        // Silent, so opening a tab shows the saved item as on without applying it or playing a
        // click.
        control->SetIsOnWithoutNotify(isSaved);
    }
    SetCustomizationItemUI();
    ShowSelected();
}

void CustomizationToggle::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (CustomizationItemUIBase* picture = customizationItemUIBase.get()) {
        picture->OnEnableInit();
    }
}

void CustomizationToggle::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (CustomizationItemUIBase* picture = customizationItemUIBase.get();
        picture != nullptr && picture->Enabled()) {
        picture->OnDisableInit();
    }
    if (engine::Toggle* control = toggle.get()) {
        // It leaves the group before going off, so the toggle goes off as a lone control.
        control->SetGroup(nullptr);
        control->SetIsOnWithoutNotify(false);
    }
    ShowSelected();
}

// Also called when the toggle goes off, for instance because another was chosen; then only the
// mark changes.
void CustomizationToggle::OnToggleClicked(bool isOn) {
    ShowSelected();
    if (!isOn || customizationItem == nullptr) {
        return;
    }
    const std::shared_ptr<StoreSystem::Currency> price = customizationItem->Price();
    // The unlock must come before the callback. The tab's callback checks IsUnlocked, so an event
    // item whose price is met is saved as the car's choice, while any other locked item is only
    // tried on and offered to the cart.
    if (!customizationItem->IsUnlocked() && price != nullptr &&
        price->Kind() == StoreSystem::PriceKind::RaceEvent && price->IsCurrencyAvailable()) {
        // An event item is earned by taking part in its event: it costs nothing more, and it is
        // kept at once so that leaving the screen cannot lose it.
        customizationItem->SetLockStatus(Common::LockStatus::Unlocked);
        if (CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance()) {
            cars->SaveAtEndOfTheFrame();
        }
        ShowLockAndPrice();
    }
    if (OnApplyCustomizationItem) {
        OnApplyCustomizationItem(*customizationItem);
    }
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayButtonClick02();
    }
}

// May notify, and so apply the item; use the version below to change only what is shown.
void CustomizationToggle::SetToggleSelectedStatus(bool isOn) {
    if (engine::Toggle* control = toggle.get()) {
        control->SetIsOn(isOn);
    }
}

void CustomizationToggle::SetToggleSelectedStatusWithoutCallback(bool isOn) {
    if (engine::Toggle* control = toggle.get()) {
        control->SetIsOnWithoutNotify(isOn);
    }
    ShowSelected();
}

// A missing control counts as off, which hides the mark.
void CustomizationToggle::ShowSelected() {
    const engine::Toggle* control = toggle.get();
    if (engine::GameObject* mark = selectedMark.get()) {
        mark->SetActive(control != nullptr && control->isOn());
    }
}

void CustomizationToggle::SetCustomizationItemUI() {
    if (CustomizationItemUIBase* picture = customizationItemUIBase.get();
        picture != nullptr && customizationItem) {
        picture->Init(*customizationItem);
    }
    ShowLockAndPrice();
}

// No bound item counts as locked.
bool CustomizationToggle::isItemUnlocked() const {
    return customizationItem != nullptr && customizationItem->IsUnlocked();
}

void CustomizationToggle::ShowLockAndPrice() {
    const bool unlocked = isItemUnlocked();
    if (engine::GameObject* lock = lockImage.get()) {
        lock->SetActive(!unlocked);
    }
    if (PriceUI* price = priceUI.get()) {
        // An owned item, or no item at all, passes a null price.
        price->Init(unlocked || customizationItem == nullptr ? nullptr : customizationItem->Price());
    }
}

// Covers the same five references as the copy constructor; keep the two in step.
void CustomizationToggle::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(toggle);
    map.Remap(lockImage);
    map.Remap(selectedMark);
    map.Remap(priceUI);
    map.Remap(customizationItemUIBase);
}

} // namespace Zentavo::UI
