/*
 * Runs one tab of the customize view: it finds the active car's group and applier for one kind of
 * item, spawns a toggle per item and reacts when one is chosen. Two item pointers steer it: the
 * group's saved item, which is the car's lasting choice, and appliedItemBefore, which is what was
 * last put on the model. They part when a locked item is tried on, and closing the panel brings
 * them together again. Shop events reach the tab through static events, subscribed on enable and
 * dropped on close.
 */
#include "game/ui/garage/customization/CustomizationSubViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/CarCustomizationManager.h"
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/shell/ui/ElementPool.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/customization/CustomizationTabButton.h"
#include "game/ui/garage/customization/CustomizationToggle.h"

namespace Zentavo::UI {

// Copies only the kind and the scene references. The group, applier, car and toggle list start
// empty, so a copy builds its own on its first enable.
CustomizationSubViewManager::CustomizationSubViewManager(const CustomizationSubViewManager& other)
    : ViewManagerBase(other), customizationType(other.customizationType),
      layoutHelperManager(other.layoutHelperManager), customizationToggle(other.customizationToggle),
      toggleParentTransform(other.toggleParentTransform), toggleGroup(other.toggleGroup),
      tabButton(other.tabButton) {}

void CustomizationSubViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    allCarsDatabase = CarSystem::AllCarsDatabase_SO::Instance();
}

void CustomizationSubViewManager::OnEnableInit() {
    // Sent on each enable, even when the car is missing or unchanged and the rest returns early.
    CarSystem::EventManager::SetSelectedCustomizationFromMenuForCamera(customizationType);
    ViewManagerBase::OnEnableInit();
    // A tab can be enabled again without a close in between; unsubscribing first keeps the
    // handlers from being registered twice.
    Unsubscribe();
    Subscribe();
    CarSystem::CarDatabase_SO* car =
        allCarsDatabase != nullptr ? allCarsDatabase->ActiveCarDatabase() : nullptr;
    // Coming back to a tab for the same car keeps its toggles. After a close both members are
    // null, so the next enable builds them again.
    if (car == nullptr || (car == activeCarDatabase && customizationGroup != nullptr)) {
        return;
    }
    customizationApplyManager = ApplierOf(*car, customizationType);
    auto& groups = car->CustomizationGroups();
    const auto found = groups.find(customizationType);
    // Points into the car's own map, so it must not outlive that entry. A car without this kind
    // gives null, and BuildToggles then spawns nothing.
    customizationGroup = found != groups.end() ? &found->second : nullptr;
    activeCarDatabase = car;
    BuildToggles();
}

CarSystem::CustomizationApplyManager_Base*
CustomizationSubViewManager::ApplierOf(CarSystem::CarDatabase_SO& car, Common::CustomizationType type) {
    engine::Transform* model = car.RuntimeTransform();
    if (model == nullptr) {
        return nullptr;
    }
    auto* manager = model->gameObject()->GetComponentInChildren<CarSystem::CarCustomizationManager>(true);
    if (manager == nullptr) {
        return nullptr;
    }
    // A model that has not started yet has no appliers set up: it shows its saved items when it starts.
    for (CarSystem::CustomizationApplyManager_Base* applier : manager->AllCustomizationApplyManagers()) {
        if (applier->CustomizationType() == type && applier->IsInited()) {
            return applier;
        }
    }
    return nullptr;
}

void CustomizationSubViewManager::BuildToggles() {
    customizationToggleList.clear();
    const engine::GameObject* prototype = customizationToggle.get();
    if (customizationGroup == nullptr || prototype == nullptr) {
        RebuildLayout();
        return;
    }
    const CarSystem::CustomizationItem* saved = customizationGroup->SavedCustomizationItem();
    // The saved item counts as already worn, so choosing it first does nothing in
    // ApplyCustomizationItem.
    appliedItemBefore = const_cast<CarSystem::CustomizationItem*>(saved);
    TellTab();
    for (CarSystem::CustomizationItem& item : customizationGroup->ItemList()) {
        engine::GameObject* copy = ElementPool::Spawn(*prototype, GetParent(item));
        auto* entry = copy != nullptr ? copy->GetComponent<CustomizationToggle>() : nullptr;
        if (entry == nullptr) {
            continue;
        }
        // Init binds the item before OnEnableInit runs. The callback holds a plain pointer to this
        // manager, and the toggle keeps the item's address, so both must stay in place while the
        // toggles are in use.
        entry->Init(
            item, toggleGroup.get(),
            [this](CarSystem::CustomizationItem& chosen) { ApplyCustomizationItem(chosen); }, &item == saved);
        customizationToggleList.push_back(entry);
        entry->OnEnableInit();
    }
    RebuildLayout();
}

// The base tab puts each toggle under one parent; a subclass can choose by item.
engine::Transform* CustomizationSubViewManager::GetParent(const CarSystem::CustomizationItem&) {
    return toggleParentTransform.get();
}

void CustomizationSubViewManager::RebuildLayout() {
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

// Shows the item on the car, then saves it or offers it to the cart. With A saved, choosing locked
// B makes B the worn item, leaves A saved and sends B to the cart event with false. Choosing owned
// C next makes C both worn and saved, and sends true.
void CustomizationSubViewManager::ApplyCustomizationItem(CarSystem::CustomizationItem& item) {
    if (&item == appliedItemBefore || customizationGroup == nullptr) {
        return;
    }
    appliedItemBefore = &item;
    if (customizationApplyManager != nullptr) {
        customizationApplyManager->ApplySelectedCustomization(item);
    }
    // The saved id is set before the tab is told and the save is requested, since both depend on
    // the new choice.
    if (item.IsUnlocked()) {
        customizationGroup->SetSavedItemId(item.IDText());
        TellTab();
        if (allCarsDatabase != nullptr) {
            allCarsDatabase->SaveAtEndOfTheFrame();
        }
        EventManager::TryToAddCustomizationItemToCart(&item, true);
    } else {
        EventManager::TryToAddCustomizationItemToCart(&item, false);
    }
}

void CustomizationSubViewManager::Subscribe() {
    EventManager::OnSetCustomizationItemToSavedItemByCustomizationType.Subscribe(
        this, &CustomizationSubViewManager::OnSetToSavedItemByType);
    EventManager::OnSetCustomizationItemToSavedItemFromPurchase.Subscribe(
        this, &CustomizationSubViewManager::OnSetToSavedItemFromPurchase);
}

void CustomizationSubViewManager::Unsubscribe() {
    EventManager::OnSetCustomizationItemToSavedItemByCustomizationType.Unsubscribe(
        this, &CustomizationSubViewManager::OnSetToSavedItemByType);
    EventManager::OnSetCustomizationItemToSavedItemFromPurchase.Unsubscribe(
        this, &CustomizationSubViewManager::OnSetToSavedItemFromPurchase);
}

// Returns this tab to the saved item. The toggles are switched silently, because a notifying
// change would run OnToggleClicked with its own apply and click sound. With no saved item each
// toggle ends up off and the car is left as it is.
void CustomizationSubViewManager::OnSetToSavedItemByType(Common::CustomizationType type) {
    if (type != customizationType || customizationGroup == nullptr) {
        return;
    }
    CarSystem::CustomizationItem* saved = customizationGroup->SavedCustomizationItem();
    for (CustomizationToggle* entry : customizationToggleList) {
        entry->SetToggleSelectedStatusWithoutCallback(entry->CustomizationItem() == saved);
    }
    if (saved != nullptr) {
        ApplyCustomizationItem(*saved);
    }
}

void CustomizationSubViewManager::OnSetToSavedItemFromPurchase(CarSystem::CustomizationItem* item) {
    if (item == nullptr || item->GetCustomizationItemProperties() == nullptr ||
        activeCarDatabase == nullptr) {
        return;
    }
    const Common::CustomizationType type = item->GetCustomizationItemProperties()->CustomizationType();
    // Each open tab hears the same event, so a tab passes over items of another kind.
    if (type != customizationType) {
        return;
    }
    item->SetLockStatus(Common::LockStatus::Unlocked);
    if (customizationGroup != nullptr) {
        customizationGroup->SetSavedItemId(item->IDText());
        TellTab();
    }
    // Looked up afresh instead of using the stored applier, so a model that became ready after the
    // tab was built is found too.
    if (CarSystem::CustomizationApplyManager_Base* applier = ApplierOf(*activeCarDatabase, type)) {
        applier->ApplySelectedCustomization(*item);
    }
    // Recorded as worn, so a later tap on the bought item is ignored by ApplyCustomizationItem.
    appliedItemBefore = item;
    // Only the picture, lock and price are refreshed; which toggle is on stays unchanged.
    for (CustomizationToggle* entry : customizationToggleList) {
        if (entry->CustomizationItem() == item) {
            entry->SetCustomizationItemUI();
        }
    }
}

// Puts the saved item back on the car, then returns the toggles to the pool. With A saved and
// locked B tried on, A is applied again; if A is already worn, nothing is applied.
void CustomizationSubViewManager::OnCustomizationPanelClosed() {
    Unsubscribe();
    if (!customizationToggleList.empty() && customizationGroup != nullptr) {
        CarSystem::CustomizationItem* saved = customizationGroup->SavedCustomizationItem();
        if (saved != nullptr && saved != appliedItemBefore) {
            // The car goes back to what the player owns and chose.
            appliedItemBefore = saved;
            if (customizationApplyManager != nullptr) {
                customizationApplyManager->ApplySelectedCustomization(*saved);
            }
        }
        // Pooled toggles are reused, so each one is switched off silently and, if still enabled,
        // disabled before it is despawned.
        for (auto entry = customizationToggleList.rbegin(); entry != customizationToggleList.rend();
             ++entry) {
            (*entry)->SetToggleSelectedStatusWithoutCallback(false);
            if ((*entry)->Enabled()) {
                (*entry)->OnDisableInit();
            }
            ElementPool::Despawn(*(*entry)->gameObject());
        }
    }
    customizationToggleList.clear();
    // Clearing these makes the next enable look everything up again. TellTab comes last because it
    // reads the group: with null there, the tab loses its group and item too.
    activeCarDatabase = nullptr;
    customizationGroup = nullptr;
    customizationApplyManager = nullptr;
    TellTab();
}

// Hands over a snapshot, not a live link, so it must be called again after each change of the
// group or its saved item.
void CustomizationSubViewManager::TellTab() {
    if (CustomizationTabButton* tab = tabButton.get()) {
        tab->customizationGroup = customizationGroup;
        tab->customizationItem =
            customizationGroup != nullptr
                ? const_cast<CarSystem::CustomizationItem*>(customizationGroup->SavedCustomizationItem())
                : nullptr;
    }
}

// The copy constructor takes these references from the original, and here the clone map can
// redirect them. A new scene reference has to be added in both places.
void CustomizationSubViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(layoutHelperManager);
    map.Remap(customizationToggle);
    map.Remap(toggleParentTransform);
    map.Remap(toggleGroup);
    map.Remap(tabButton);
}

} // namespace Zentavo::UI
