#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::CarSystem {

class CustomizationGroup;
class CustomizationItem;

// Puts the items of one kind of customization on a car model: configured on the model (which
// renderers, which material), initialised once with the car's group of that kind, then asked to
// apply the saved item or any item the customization screen previews. A copy (a car instance made
// from a template) keeps the configuration and starts uninitialised.
class CustomizationApplyManager_Base {
public:
    virtual ~CustomizationApplyManager_Base() = default;

    // Once only: keeps the car's transform and group, then runs FirstInit.
    void DealWithFirstInit(engine::Transform* carTransform, CustomizationGroup* group);

    virtual void FirstInit() { FindMaterialsAndGameObjects(); }
    virtual void OnEnableInit() {}
    virtual void OnDisableInit() {}
    // Puts the item on the model; an item of another kind is refused with a logged error.
    virtual void ApplySelectedCustomization(const CustomizationItem& item) = 0;
    // Applies the group's saved item; nothing when the group has none or no item of the saved id.
    virtual void ResetToSavedCustomization();
    virtual void FindMaterialsAndGameObjects() = 0;
    // Points configured references into a copied car model.
    virtual void RemapReferences(const engine::CloneMap& map) { (void)map; }

    const CustomizationItem* GetSavedCustomizationItem() const;
    CustomizationGroup* GetCustomizationGroup() const { return customizationGroup; }
    Common::CustomizationType CustomizationType() const { return customizationType; }
    void SetCustomizationType(Common::CustomizationType type) { customizationType = type; }
    bool IsInited() const { return isInited; }
    engine::Transform* CarTransform() const { return carTransform.get(); }

protected:
    CustomizationApplyManager_Base() = default;
    CustomizationApplyManager_Base(const CustomizationApplyManager_Base& other)
        : customizationType(other.customizationType) {}
    CustomizationApplyManager_Base& operator=(const CustomizationApplyManager_Base&) = delete;

    // The car model's name, for messages.
    std::string CarName() const;
    // Logs that the item is not of this applier's kind.
    void RefuseItem(const CustomizationItem& item, const char* expected) const;

    engine::WeakRef<engine::Transform> carTransform;
    Common::CustomizationType customizationType = Common::CustomizationType::BodyColor;
    bool isInited = false;
    CustomizationGroup* customizationGroup = nullptr;
};

} // namespace Zentavo::CarSystem
