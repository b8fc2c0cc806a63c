/*
 * Looks up the component of the car that implements the vehicle controller interface, keeps it as
 * a weak reference, and later writes a camber item's four values to it. The lookup has to run
 * first, because applying an item reads only the kept reference and never searches again. An item
 * of another kind or a car without a controller is reported and changes nothing.
 */
#include "game/catalogue/customization/SetCamberToCarCustomizationApplyManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/customization/CamberCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/vehicle/proxy/IKarvoProxy.h"

namespace Zentavo::CarSystem {

void SetCamberToCarCustomizationApplyManager::FindMaterialsAndGameObjects() {
    const engine::Transform* transform = carTransform.get();
    engine::GameObject* car = transform == nullptr ? nullptr : transform->gameObject();
    // Cleared before the search, so a lookup that fails does not leave the proxy of an earlier one
    // behind.
    carKARVOProxy = nullptr;
    if (car == nullptr) {
        return;
    }
    // The components are fetched by their common base and tested by cast; the first one that
    // implements the interface wins.
    for (engine::Component* component : car->GetComponents<engine::Component>()) {
        if (dynamic_cast<Interface::IKarvoProxy*>(component) != nullptr) {
            carKARVOProxy = engine::WeakRef<engine::Component>(component);
            return;
        }
    }
}

Interface::IKarvoProxy* SetCamberToCarCustomizationApplyManager::CarKARVOProxy() const {
    return dynamic_cast<Interface::IKarvoProxy*>(carKARVOProxy.get());
}

void SetCamberToCarCustomizationApplyManager::ApplySelectedCustomization(const CustomizationItem& item) {
    const auto* camber =
        dynamic_cast<const CamberCustomizationItemProperties*>(item.GetCustomizationItemProperties());
    if (camber == nullptr) {
        RefuseItem(item, "a camber item");
        return;
    }
    Interface::IKarvoProxy* proxy = CarKARVOProxy();
    if (proxy == nullptr) {
        engine::Debug::LogError(CarName() + " has no vehicle controller to take its camber");
        return;
    }
    proxy->SetKARVO_CamberAngleFrontAxis(camber->frontCamber);
    proxy->SetKARVO_CamberAngleRearAxis(camber->rearCamber);
    proxy->SetKARVO_FrontCamberOffset(camber->frontOffset);
    proxy->SetKARVO_RearCamberOffset(camber->rearOffset);
    // Raised last, so that the restart comes after all four values are set.
    EventManager::EnableAndDisableKARVOCarControllerFor1Frame();
}

} // namespace Zentavo::CarSystem
