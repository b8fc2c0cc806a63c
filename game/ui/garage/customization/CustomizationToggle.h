#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <functional>

namespace engine {
class GameObject;
class Toggle;
class ToggleGroup;
} // namespace engine

namespace Zentavo::CarSystem {
class CustomizationItem;
}

namespace Zentavo::UI {

class CustomizationItemUIBase;
class PriceUI;

// One item of a customization tab: its picture, a lock while the player does not own it and its
// price. Turning it on puts the item on the car through the tab's callback.
class CustomizationToggle final : public ElementBase {
public:
    using ApplyCallback = std::function<void(CarSystem::CustomizationItem&)>;

    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::GameObject> lockImage;
    // Shown while the toggle is on.
    engine::WeakRef<engine::GameObject> selectedMark;
    engine::WeakRef<PriceUI> priceUI;
    engine::WeakRef<CustomizationItemUIBase> customizationItemUIBase;

    CustomizationToggle() = default;
    CustomizationToggle(const CustomizationToggle& other);

    void Init(CarSystem::CustomizationItem& item, engine::ToggleGroup* group, ApplyCallback callback,
              bool isSaved);
    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnToggleClicked(bool isOn);
    void SetToggleSelectedStatus(bool isOn);
    void SetToggleSelectedStatusWithoutCallback(bool isOn);
    // Shows the item's lock and price again (after it was bought).
    void SetCustomizationItemUI();

    CarSystem::CustomizationItem* CustomizationItem() const { return customizationItem; }
    bool isItemUnlocked() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowLockAndPrice();
    void ShowSelected();

    CarSystem::CustomizationItem* customizationItem = nullptr;
    ApplyCallback OnApplyCustomizationItem;
};

} // namespace Zentavo::UI
