/*
 * Connects a car model's appliers to the car's customization groups. Start first lists the
 * appliers and then walks that list, matching each applier to a group by kind, initialising it and
 * applying its saved item. Enabling, disabling and lookup by kind go through the same list, so
 * they find nothing before it is filled. The list points at the manager's own members and owns
 * none of them.
 */
#include "game/catalogue/customization/CarCustomizationManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"

namespace Zentavo::CarSystem {

using Common::CustomizationType;

// The applier list is left out on purpose: its pointers lead to the other manager's members. A
// copy starts with an empty list and fills its own in Start.
CarCustomizationManager::CarCustomizationManager(const CarCustomizationManager& other)
    : engine::MonoBehaviour(other), bodyColor(other.bodyColor), caliperColor(other.caliperColor),
      windowColor(other.windowColor), decalManager(other.decalManager), camberManager(other.camberManager),
      rimManager(other.rimManager), spoiler(other.spoiler), rimColor(other.rimColor) {}

void CarCustomizationManager::FillCustomizationApplyManagerList() {
    bodyColor.SetCustomizationType(CustomizationType::BodyColor);
    caliperColor.SetCustomizationType(CustomizationType::Caliper);
    windowColor.SetCustomizationType(CustomizationType::Window);
    decalManager.SetCustomizationType(CustomizationType::Decal);
    camberManager.SetCustomizationType(CustomizationType::Camber);
    rimManager.SetCustomizationType(CustomizationType::Rim);
    spoiler.SetCustomizationType(CustomizationType::Spoiler);
    rimColor.SetCustomizationType(CustomizationType::RimColor);
    // Assigning replaces the old contents, so a second call leaves eight entries, not sixteen.
    allCustomizationApplyManagersList = {&bodyColor,   &caliperColor, &camberManager, &rimManager,
                                         &windowColor, &spoiler,      &decalManager,  &rimColor};
}

void CarCustomizationManager::ResetToSavedCustomizations() {
    const auto* holder = GetComponent<CarDatabaseHolder>();
    const CarDatabase_SO* car = holder == nullptr ? nullptr : holder->CarDatabaseSO();
    if (car == nullptr) {
        engine::Debug::LogError(gameObject()->name + " names no car to take its customization from");
        return;
    }
    CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(*car);
    if (groups == nullptr) {
        return;
    }
    for (CustomizationApplyManager_Base* applier : allCustomizationApplyManagersList) {
        const auto group = groups->find(applier->CustomizationType());
        if (group == groups->end()) {
            // A kind the car has no group for is no error: its applier stays as it was and the
            // rest still get their turn.
            continue;
        }
        // Only the first call for an applier takes effect, so a later reset keeps the group
        // pointer taken then. The saved item is looked up anew each time, so a changed choice in
        // that group is still picked up.
        applier->DealWithFirstInit(transform(), &group->second);
        applier->ResetToSavedCustomization();
    }
}

CustomizationApplyManager_Base*
CarCustomizationManager::GetCustomizationApplyManager(CustomizationType type) const {
    for (CustomizationApplyManager_Base* applier : allCustomizationApplyManagersList) {
        if (applier->CustomizationType() == type) {
            return applier;
        }
    }
    engine::Debug::LogError("The customization type requested could not be found on list");
    return nullptr;
}

void CarCustomizationManager::Start() {
    FillCustomizationApplyManagerList();
    ResetToSavedCustomizations();
}

void CarCustomizationManager::OnEnable() {
    for (CustomizationApplyManager_Base* applier : allCustomizationApplyManagersList) {
        applier->OnEnableInit();
    }
}

void CarCustomizationManager::OnDisable() {
    for (CustomizationApplyManager_Base* applier : allCustomizationApplyManagersList) {
        applier->OnDisableInit();
    }
}

void CarCustomizationManager::RemapReferences(const engine::CloneMap& map) {
    // The members are named one by one because a fresh copy's list is still empty; a loop over it
    // would remap nothing.
    bodyColor.RemapReferences(map);
    caliperColor.RemapReferences(map);
    windowColor.RemapReferences(map);
    decalManager.RemapReferences(map);
    camberManager.RemapReferences(map);
    rimManager.RemapReferences(map);
    spoiler.RemapReferences(map);
    rimColor.RemapReferences(map);
}

} // namespace Zentavo::CarSystem
