/*
 * Runs the life of a tabbed view: FirstInit collects the sub-views into one list, OnEnableInit
 * opens the first tab, SelectTab swaps tabs, and OnDisableInit closes the sub-views and takes a
 * snapshot of the car. The sub-view list and the index selectedTab are the shared state; an index
 * equal to the list's size means that no tab is open. Event subscriptions made in OnEnableInit are
 * dropped in OnDisableInit, so the two must stay paired. The back button goes through Back, which
 * either leaves at once or asks first, and both ways end in Leave.
 */
#include "game/ui/garage/customization/CustomizeViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/customization/CustomizationCartManager.h"
#include "game/ui/garage/customization/CustomizationSnapshotManager.h"
#include "game/ui/garage/customization/CustomizationSubViewManager.h"

namespace Zentavo::UI {

// Copies the wired references but not the sub-view list, the selected index or the database
// pointer, which start at their defaults. The list holds raw pointers to the source view's own
// sub-views, so a copy needs its own FirstInit to collect its own.
CustomizeViewManager::CustomizeViewManager(const CustomizeViewManager& other)
    : ViewManagerBase(other), customizationCartManager(other.customizationCartManager),
      categoryButtonsLayoutHelperManager(other.categoryButtonsLayoutHelperManager),
      eventItemSelectedInfo(other.eventItemSelectedInfo), mainMenuVariables_SO(other.mainMenuVariables_SO),
      tabButtons(other.tabButtons), customizationSnapshotManager(other.customizationSnapshotManager),
      carInfoUI(other.carInfoUI) {}

void CustomizeViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    allCarsDatabase = CarSystem::AllCarsDatabase_SO::Instance();
    // Without this, a second FirstInit would append the same sub-views again and shift the match
    // with the tab buttons.
    customizationSubViewManagerList.clear();
    // The tabs are the sub-views among the view's children, in the layout's order.
    std::vector<engine::Transform*> pending{transform()};
    // Breadth-first walk: the vector grows while it is read, so the loop uses an index, since
    // push_back may invalidate iterators. With children A and B and A1 under A, the visit order is
    // A, B, A1, so a sub-view nested deeper lands after the shallower ones. That order decides
    // which tab button belongs to which sub-view.
    for (std::size_t at = 0; at < pending.size(); ++at) {
        engine::Transform* node = pending[at];
        for (int i = 0; i < node->childCount(); ++i) {
            engine::Transform* child = node->GetChild(i);
            if (auto* sub = child->gameObject()->GetComponent<CustomizationSubViewManager>()) {
                customizationSubViewManagerList.push_back(sub);
            }
            pending.push_back(child);
        }
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (engine::Button* tab = tabButtons[i].get()) {
            // The index is captured by value, so each button keeps its own tab number. A button
            // with no matching sub-view does nothing, because SelectTab ignores indexes past the
            // list.
            tab->onClick.Subscribe(engine::Event<>::Handler::Keyed(this, [this, i] { SelectTab(i); }));
        }
    }
    if (LayoutHelperManager* layout = categoryButtonsLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void CustomizeViewManager::OnEnableInit() {
    // Falls back to the singleton when FirstInit found no database; the car is null when neither
    // gives one.
    CarSystem::CarDatabase_SO* car =
        allCarsDatabase != nullptr ? allCarsDatabase->ActiveCarDatabase()
                                   : (CarSystem::AllCarsDatabase_SO::Instance() != nullptr
                                          ? CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase()
                                          : nullptr);
    carInfoUI.Init(car);
    ViewManagerBase::OnEnableInit();
    engine::UIMessages::onButtonMessage.Subscribe(this, &CustomizeViewManager::OnUIButtonMessage);
    SetRotateCameraAllowed(true);
    EventManager::OnTryToAddCustomizationItemToCart.Subscribe(
        this, &CustomizeViewManager::OnTryToAddCustomizationItemToCart);
    if (CustomizationCartManager* cart = customizationCartManager.get()) {
        cart->OnEnableInit();
    }
    for (CustomizationSubViewManager* sub : customizationSubViewManagerList) {
        sub->gameObject()->SetActive(false);
    }
    // The "no tab open" value has to be set before SelectTab(0), which returns early when the
    // index is already selected. With four sub-views selectedTab becomes 4, SelectedSubView gives
    // null, nothing is torn down and tab 0 opens. With an empty list SelectTab(0) simply returns.
    selectedTab = customizationSubViewManagerList.size();
    SelectTab(0);
    RefreshEventItemInfo();
}

void CustomizeViewManager::SelectTab(std::size_t index) {
    if (index >= customizationSubViewManagerList.size() || index == selectedTab) {
        return;
    }
    if (CustomizationSubViewManager* before = SelectedSubView()) {
        if (before->Enabled()) {
            // The qualified name bypasses virtual dispatch, so just the base class's tear-down
            // runs here. OnCustomizationPanelClosed is kept for the closing of the whole view and
            // is not called on a tab change.
            before->ViewManagerBase::OnDisableInit();
        }
        before->gameObject()->SetActive(false);
    }
    // Set before the new sub-view is enabled, so SelectedSubView already gives the new tab to code
    // that runs during its OnEnableInit.
    selectedTab = index;
    CustomizationSubViewManager* shown = customizationSubViewManagerList[index];
    shown->gameObject()->SetActive(true);
    shown->OnEnableInit();
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (engine::Button* tab = tabButtons[i].get()) {
            // The open tab's own button is switched off and the others are switched on.
            tab->SetInteractable(i != index);
        }
    }
}

CustomizationSubViewManager* CustomizeViewManager::SelectedSubView() const {
    return selectedTab < customizationSubViewManagerList.size() ? customizationSubViewManagerList[selectedTab]
                                                                : nullptr;
}

// Tells the sub-views that the panel closed, including those whose tab is not open, then disables
// the ones still enabled. The snapshot comes last, after the sub-views have handled the closing,
// so that it is taken of the car as they leave it.
void CustomizeViewManager::OnDisableInit() {
    for (CustomizationSubViewManager* sub : customizationSubViewManagerList) {
        sub->OnCustomizationPanelClosed();
        if (sub->Enabled()) {
            sub->ViewManagerBase::OnDisableInit();
        }
    }
    engine::UIMessages::onButtonMessage.Unsubscribe(this, &CustomizeViewManager::OnUIButtonMessage);
    if (CustomizationCartManager* cart = customizationCartManager.get(); cart != nullptr && cart->Enabled()) {
        cart->OnDisableInit();
    }
    ViewManagerBase::OnDisableInit();
    carInfoUI.OnDisableInitInternal();
    SetRotateCameraAllowed(false);
    EventManager::OnTryToAddCustomizationItemToCart.Unsubscribe(
        this, &CustomizeViewManager::OnTryToAddCustomizationItemToCart);
    RefreshEventItemInfo();
    selectedTab = customizationSubViewManagerList.size();
    if (CustomizationSnapshotManager* snapshot = customizationSnapshotManager.get()) {
        snapshot->TakeSnapshotOfActiveCar();
    }
}

void CustomizeViewManager::OnUIButtonMessage(const engine::ButtonMessage& message) {
    if (message.buttonName == BackButtonName) {
        Back();
    }
}

// A missing cart counts as an empty one, so the player can still get out. Otherwise the view stays
// open until the popup's callback runs Leave; as Leave is static, that callback holds no pointer
// to this view.
void CustomizeViewManager::Back() {
    const CustomizationCartManager* cart = customizationCartManager.get();
    if (cart == nullptr || cart->IsCartEmpty()) {
        Leave();
        return;
    }
    EventManager::ShowYesNoPopUp([] { Leave(); }, CartIsNotEmptyMessageKey);
}

void CustomizeViewManager::Leave() {
    CarSystem::EventManager::CustomizationBackButtonClicked();
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::BackFromCustomization));
}

// The arguments are not needed, because the notice is worked out afresh from the sub-views.
void CustomizeViewManager::OnTryToAddCustomizationItemToCart(CarSystem::CustomizationItem*, bool) {
    RefreshEventItemInfo();
}

// The notice shows when at least one sub-view's applied item is both locked and priced by a race
// event. An unlocked paint next to locked wheels of that price kind shows it; locked wheels with
// another price kind, or with no price, do not.
void CustomizeViewManager::RefreshEventItemInfo() {
    bool show = false;
    for (const CustomizationSubViewManager* sub : customizationSubViewManagerList) {
        const CarSystem::CustomizationItem* applied = sub->AppliedItemBefore();
        if (applied == nullptr || applied->IsUnlocked()) {
            continue;
        }
        const auto price = applied->Price();
        show = show || (price != nullptr && price->Kind() == StoreSystem::PriceKind::RaceEvent);
    }
    if (engine::GameObject* info = eventItemSelectedInfo.get()) {
        info->SetActive(show);
    }
}

void CustomizeViewManager::SetRotateCameraAllowed(bool allowed) {
    if (mainMenuVariables_SO != nullptr) {
        if (Common::BoolVariable* rotate = mainMenuVariables_SO->IsRotateCameraAllowed()) {
            rotate->ApplyChange(allowed);
        }
    }
}

// Redirects the copied references from the source's objects to the clone's. The sub-view list
// needs no entry here, since FirstInit collects it from the clone's own children.
void CustomizeViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(customizationCartManager);
    map.Remap(categoryButtonsLayoutHelperManager);
    map.Remap(eventItemSelectedInfo);
    for (auto& tab : tabButtons) {
        map.Remap(tab);
    }
    map.Remap(customizationSnapshotManager);
}

} // namespace Zentavo::UI
