#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::CarSystem {

// Gives the car's vehicle controller the camber item's wheel geometry, then has the controller
// restarted for one frame so the wheels take it.
class SetCamberToCarCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    SetCamberToCarCustomizationApplyManager() = default;
    SetCamberToCarCustomizationApplyManager(const SetCamberToCarCustomizationApplyManager& other)
        : CustomizationApplyManager_Base(other) {}

    // Finds the car's proxy on the car model.
    void FindMaterialsAndGameObjects() override;
    void ApplySelectedCustomization(const CustomizationItem& item) override;

    // nullptr before the applier is initialised, when the car has no proxy, or once it is gone.
    Interface::IKarvoProxy* CarKARVOProxy() const;

private:
    engine::WeakRef<engine::Component> carKARVOProxy;
};

} // namespace Zentavo::CarSystem
