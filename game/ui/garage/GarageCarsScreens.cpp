/*
 * Wires components onto laid-out objects for the owned-cars view, the car-choice popup and the
 * notification marks. Register hands the two builders to the screen and popup registries, which
 * call them with a root object. The Add functions work on a view that already has its manager and
 * store what they create in the manager or parts block they are given or find. Parts are looked up
 * by slash-separated path, and a missing one is logged before the code goes on without it.
 */
#include "game/ui/garage/GarageCarsScreens.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/garage/LeftBarControllerOwnedCars.h"
#include "game/ui/garage/MainMenuViewManager.h"
#include "game/ui/garage/OwnedCarsViewManager.h"
#include "game/ui/garage/PerformancePartNotificationUI.h"
#include "game/ui/garage/PerformancePartsManagerUI.h"
#include "game/ui/garage/PerformancePartsScreens.h"
#include "game/ui/garage/SelectCarButtonFromCategoryView.h"
#include "game/ui/garage/SelectCarPopUp.h"
#include "game/ui/garage/UpgradeButtonNotificationUI.h"
#include "game/ui/garage/UpgradeTypeButtonPerformancePartNotificationUI.h"
#include "game/ui/garage/UpgradeTypeButtonUpgradeNotificationUI.h"
#include "game/ui/garage/UpgradeViewManager.h"

#include <string>

namespace Zentavo::UI {

namespace {

using engine::GameObject;

constexpr engine::Color PopupBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int UpgradeTypeCount = 6;

// Resolves path relative to root. A failed lookup is logged with the path and the root's name, and
// the caller decides whether nullptr means stopping or leaving a field empty.
GameObject* Child(const GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError("Garage car screens: no element \"" + path + "\" under " + root.name);
        return nullptr;
    }
    return found->gameObject();
}

// Two cases give nullptr: a missing object, which Child logs, and an object without a T, which
// passes silently.
template <class T> T* ChildComponent(const GameObject& root, const std::string& path) {
    GameObject* object = Child(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A mark starts hidden; its notification shows it.
GameObject* Mark(const GameObject& root, const std::string& path) {
    GameObject* mark = Child(root, path);
    if (mark != nullptr) {
        mark->SetActive(false);
    }
    return mark;
}

} // namespace

// Also registers the performance-part screens, so one call covers both.
void GarageCarsScreens::Register() {
    Managers::ScreenBuilders::Register("OwnedCarsView", BuildOwnedCarsView);
    PerformancePartsScreens::Register();
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::SelectCarPopUp),
                                      BuildSelectCarPopup);
}

void GarageCarsScreens::BuildSelectCarPopup(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta stretch the root over its whole parent, so
    // the backdrop covers all of it.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    root.AddComponent<engine::Image>()->color = PopupBackdrop;
    // The backdrop is in place by now, so the placeholder used when the layout can't be filled
    // stands on it too.
    if (!Managers::ScreenBuilders::FillFromLayout(root, "SelectCarPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    // Dereferenced without a test: a layout that fills has to provide an object of this name
    // directly under root.
    GameObject& panel = *Child(root, "SelectCarPopUp");
    auto* popup = root.AddComponent<SelectCarPopUp>();
    popup->headerText = ChildComponent<engine::Text>(panel, "Title");
    popup->messagesGOs[0] = Child(panel, "HasCars");
    popup->messagesGOs[1] = Child(panel, "NoCars");
    popup->noCarGO = Child(panel, "NoCars/Message");
    // The helper gets the rect and the layout group of the same object that spawnContent points
    // to, so it arranges the spawned entries.
    if (GameObject* cars = Child(panel, "HasCars/Cars")) {
        popup->spawnContent = cars->transform();
        auto* layout = cars->AddComponent<LayoutHelperManager>();
        layout->_rectTransform = cars->GetComponent<engine::RectTransform>();
        if (auto* group = cars->GetComponent<engine::LayoutGroup>()) {
            layout->layoutGroups.emplace_back(group);
        }
        popup->contentLayoutHelperManager = layout;
    }
    if (auto* best = ChildComponent<engine::Button>(panel, "NoCars/BestCar")) {
        // The subscription refers to the popup weakly and so does not keep it alive.
        best->onClick.Subscribe(engine::WeakRef<SelectCarPopUp>(popup),
                                &SelectCarPopUp::SelectActiveCarByNeedUpgrade);
    }
    if (auto* close = ChildComponent<engine::Button>(panel, "Close")) {
        close->onClick.Subscribe(engine::WeakRef<SelectCarPopUp>(popup), &SelectCarPopUp::Close);
    }
}

void GarageCarsScreens::BuildOwnedCarsView(GameObject& view) {
    auto* manager = view.AddComponent<OwnedCarsViewManager>();
    // Without the scroll content there is nothing to spawn into, so the manager stays on the view
    // with its fields unset and the left bar is not wired.
    GameObject* content = Child(view, "Cars/Viewport/Content");
    if (content == nullptr) {
        return;
    }
    manager->spawnTransform = content->transform();
    auto* layout = content->AddComponent<LayoutHelperManager>();
    layout->_rectTransform = content->GetComponent<engine::RectTransform>();
    if (auto* group = content->GetComponent<engine::LayoutGroup>()) {
        layout->layoutGroups.emplace_back(group);
    }
    // The content can also carry a size fitter. It goes into the same list, after the layout
    // group.
    if (auto* fitter = content->GetComponent<engine::ContentSizeFitter>()) {
        layout->layoutGroups.emplace_back(fitter);
    }
    manager->layoutHelperManager = layout;
    // The bar gets the scroll rect on Cars and the content two levels below it, at
    // Cars/Viewport/Content, so both must belong to the same list.
    if (GameObject* barObject = Child(view, "LeftBar")) {
        auto* bar = barObject->AddComponent<LeftBarControllerOwnedCars>();
        bar->scrollRect = ChildComponent<engine::ScrollRect>(view, "Cars");
        bar->scrollViewContent = content->transform();
        bar->carClassText = ChildComponent<engine::Text>(*barObject, "Label");
        bar->carClassBG = barObject->GetComponent<engine::Image>();
        manager->leftBarControllerOwnedCars = bar;
    }
}

void GarageCarsScreens::AddSelectCarButton(GameObject& categoryView) {
    GameObject* select = Child(categoryView, "SelectCar");
    // The view needs its ViewManagerBase before this call; without one the object stays as laid
    // out and no component is added.
    auto* manager = categoryView.GetComponent<ViewManagerBase>();
    if (select == nullptr || manager == nullptr) {
        return;
    }
    auto* button = select->AddComponent<SelectCarButtonFromCategoryView>();
    button->button = select->GetComponent<engine::Button>();
    manager->uiElements.emplace_back(button);
}

void GarageCarsScreens::AddMenuMarks(GameObject& mainMenuView, MainMenuViewManager& manager) {
    GameObject* upgrade = Child(mainMenuView, "Upgrade");
    if (upgrade == nullptr) {
        return;
    }
    auto* mark = upgrade->AddComponent<UpgradeButtonNotificationUI>();
    // Looked up from the view, not from the button, so the path repeats Upgrade. If it is missing
    // the notification is still registered, with nullptr as its mark.
    mark->notificationGO = Mark(mainMenuView, "Upgrade/Mark");
    manager.uiElements.emplace_back(mark);
}

void GarageCarsScreens::AddUpgradeMarks(GameObject& upgradeView, UpgradeViewManager& manager) {
    GameObject* types = Child(upgradeView, "Types");
    if (types == nullptr) {
        return;
    }
    auto* upgrades = types->AddComponent<UpgradeTypeButtonUpgradeNotificationUI>();
    auto* parts = types->AddComponent<UpgradeTypeButtonPerformancePartNotificationUI>();
    // The index is both the tab number and the array position: type 3 looks up Type3/UpgradeMark
    // and Type3/PartMark under Types and fills entry 3 of both arrays. A missing mark leaves
    // nullptr there and does not shift the others.
    for (int type = 0; type < UpgradeTypeCount; ++type) {
        const std::string tab = "Type" + std::to_string(type);
        upgrades->notifications[static_cast<std::size_t>(type)] = Mark(*types, tab + "/UpgradeMark");
        parts->notifications[static_cast<std::size_t>(type)] = Mark(*types, tab + "/PartMark");
    }
    manager.uiElements.emplace_back(upgrades);
    manager.uiElements.emplace_back(parts);
}

void GarageCarsScreens::AddFreeSlotMark(GameObject& partsBlock, PerformancePartsManagerUI& parts) {
    auto* mark = partsBlock.AddComponent<PerformancePartNotificationUI>();
    for (int slot = 0; slot < PerformancePartNotificationUI::SlotCount; ++slot) {
        // A slot without a Fill keeps its position in fillGameObjects, with nullptr, and gets no
        // animator.
        GameObject* fill = Mark(partsBlock, "Slots/Slot" + std::to_string(slot) + "/Fill");
        mark->fillGameObjects[static_cast<std::size_t>(slot)] = fill;
        if (fill != nullptr) {
            auto* animator = fill->AddComponent<engine::Animator>();
            // Starts switched off, in step with the fill that Mark has just hidden.
            animator->SetEnabled(false);
            mark->animators[static_cast<std::size_t>(slot)] = animator;
        }
    }
    parts.performancePartNotificationUI = mark;
}

} // namespace Zentavo::UI
