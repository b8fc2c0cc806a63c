/*
 * Keeps the state the appliers share: the car's transform, its group and whether initialisation
 * has run. The group is borrowed, not owned, and is asked for the saved item on each reset, which
 * then goes to the derived class's ApplySelectedCustomization.
 */
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/customization/CustomizationGroup.h"

namespace Zentavo::CarSystem {

void CustomizationApplyManager_Base::DealWithFirstInit(engine::Transform* transform,
                                                       CustomizationGroup* group) {
    if (isInited) {
        return;
    }
    // Transform and group are stored before FirstInit so that overrides can already use them.
    // IsInited still answers false while FirstInit runs.
    carTransform = engine::WeakRef<engine::Transform>(transform);
    customizationGroup = group;
    FirstInit();
    isInited = true;
}

void CustomizationApplyManager_Base::ResetToSavedCustomization() {
    if (const CustomizationItem* saved = GetSavedCustomizationItem()) {
        ApplySelectedCustomization(*saved);
    }
}

const CustomizationItem* CustomizationApplyManager_Base::GetSavedCustomizationItem() const {
    return customizationGroup == nullptr ? nullptr : customizationGroup->SavedCustomizationItem();
}

// Gives an empty name before initialisation or once the transform is gone, so an error message can
// still be built.
std::string CustomizationApplyManager_Base::CarName() const {
    const engine::Transform* transform = carTransform.get();
    return transform == nullptr || transform->gameObject() == nullptr ? std::string()
                                                                      : transform->gameObject()->name;
}

void CustomizationApplyManager_Base::RefuseItem(const CustomizationItem& item, const char* expected) const {
    engine::Debug::LogError("the " + std::string(Common::EnumName(customizationType)) + " customization of " +
                            CarName() + " takes " + expected + ", not \"" + item.ToString() + "\"");
}

} // namespace Zentavo::CarSystem
