#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/catalogue/customization/ChangeModelCustomizationApplyManager.h"
#include "game/catalogue/customization/ChangeRimModelCustomizationApplyManager.h"
#include "game/catalogue/customization/SetCamberToCarCustomizationApplyManager.h"
#include "game/catalogue/customization/SetColorToMaterialCustomizationApplyManager.h"
#include "game/catalogue/customization/SetColorToMaterialWithLODCustomizationApplyManager.h"
#include "game/catalogue/customization/SetDecalToMaterialCustomizationApplyManager.h"

#include <vector>

// The customization appliers of a car model: on every car model object (garage, race, snapshot) the
// manager puts the car's saved customization items on the model when it starts, with one applier per
// kind configured on the model (renderers, material names, levels of detail). The customization
// screen takes an applier by kind to preview items and to apply bought ones.
//
// Rules of use:
//   - the model object carries a CarDatabaseHolder naming its car before the manager starts;
//   - the appliers are set up when the manager starts, so the first enabling reaches none of them;
//   - neon has no applier;
//   - an applier given an item of another kind logs an error and changes nothing.

namespace Zentavo::CarSystem {

// Applies a car's saved customization to its model and hands out the appliers; see the banner above.
class CarCustomizationManager : public engine::MonoBehaviour {
public:
    CarCustomizationManager() = default;
    CarCustomizationManager(const CarCustomizationManager& other);

    // Configuration, one applier per kind.
    SetColorToMaterialCustomizationApplyManager bodyColor;
    SetColorToMaterialCustomizationApplyManager caliperColor;
    SetColorToMaterialCustomizationApplyManager windowColor;
    SetDecalToMaterialCustomizationApplyManager decalManager;
    SetCamberToCarCustomizationApplyManager camberManager;
    ChangeRimModelCustomizationApplyManager rimManager;
    ChangeModelCustomizationApplyManager spoiler;
    SetColorToMaterialWithLODCustomizationApplyManager rimColor;

    // Gives each applier its kind and lists them: body colour, caliper colour, camber, rim, window
    // colour, spoiler, decal, rim colour.
    void FillCustomizationApplyManagerList();
    // Initialises every listed applier whose kind the car has a group for, with that group, and
    // applies the group's saved item.
    void ResetToSavedCustomizations();
    // The first listed applier of that kind; nullptr (logged) when there is none.
    CustomizationApplyManager_Base* GetCustomizationApplyManager(Common::CustomizationType type) const;
    const std::vector<CustomizationApplyManager_Base*>& AllCustomizationApplyManagers() const {
        return allCustomizationApplyManagersList;
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<CustomizationApplyManager_Base*> allCustomizationApplyManagersList;
};

} // namespace Zentavo::CarSystem
