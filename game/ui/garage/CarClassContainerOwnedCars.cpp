/*
 * Builds the row of model containers for one car class when it is enabled and destroys it again
 * when it is disabled. Init must come first: it stores the entries, writes the badge and sets the
 * width, while OnEnableInit turns the stored entries into objects made from the prefab layout.
 * OnDisableInit drops both the objects and the entries, so Init is needed again before the next
 * enable.
 */
#include "game/ui/garage/CarClassContainerOwnedCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/CarModelContainerOwnedCars.h"

namespace Zentavo::UI {

CarClassContainerOwnedCars* CarClassContainerOwnedCars::Attach(engine::GameObject& object) {
    auto* container = object.AddComponent<CarClassContainerOwnedCars>();
    if (engine::Transform* badge = object.transform()->Find("Class")) {
        container->classBG = badge->GetComponent<engine::Image>();
    }
    if (engine::Transform* label = object.transform()->Find("Class/Label")) {
        container->classText = label->GetComponent<engine::Text>();
    }
    // Without a "Models" child, modelsParent stays empty and OnEnableInit builds nothing.
    if (engine::Transform* models = object.transform()->Find("Models")) {
        container->modelsParent = models;
        auto* layout = models->gameObject()->AddComponent<LayoutHelperManager>();
        layout->_rectTransform = models->GetComponent<engine::RectTransform>();
        if (auto* group = models->GetComponent<engine::LayoutGroup>()) {
            layout->layoutGroups.emplace_back(group);
        }
        container->layoutHelperManager = layout;
    }
    return container;
}

void CarClassContainerOwnedCars::Init(Common::CarClass value, std::vector<ContainerData> entries) {
    carClass = value;
    containerData = std::move(entries);
    if (engine::Text* text = classText.get()) {
        text->SetText(std::string(Common::EnumName(carClass)));
    }
    if (engine::Image* background = classBG.get()) {
        // A class without an entry in the table keeps the colour the badge already has.
        const auto& colours = Common::UIElementsConstantsHolder_SO::Instance().CarClassColorsDict();
        if (const auto found = colours.find(carClass); found != colours.end()) {
            background->color = found->second;
        }
    }
    // The container is as wide as its models.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        const auto count = static_cast<float>(containerData.size());
        // Three models give 2 * 24 + 3 * 300 + 2 * 24 = 996. The test on count keeps an empty
        // container at its padding of 48, where count - 1 would take one spacing off.
        rect->sizeDelta.x = 2.0f * Padding + count * ModelWidth + (count > 0 ? count - 1 : 0) * ModelSpacing;
    }
}

void CarClassContainerOwnedCars::OnEnableInit() {
    ElementBase::OnEnableInit();
    engine::Transform* parent = modelsParent.get();
    std::string error;
    const auto layout = engine::UILayout::Load(carModelContainerPrefab, &error);
    if (parent == nullptr || !layout) {
        engine::Debug::LogError("Owned cars: " + error);
        return;
    }
    for (const ContainerData& entry : containerData) {
        // The layout is loaded once above and instantiated for each entry, under modelsParent.
        engine::GameObject* object = layout->Instantiate(parent, true);
        object->name = entry.carModel_SO != nullptr ? entry.carModel_SO->name : "Model";
        CarModelContainerOwnedCars* model = CarModelContainerOwnedCars::Attach(*object);
        object->SetActive(true);
        // Each of the three cars may be null here; they are passed on as they are.
        model->Init(entry.carModel_SO, entry.streetCar, entry.driftCar, entry.dragCar);
        modelContainers.emplace_back(model);
    }
    // The layout is refreshed once, after the last model is in place, and the models are enabled
    // in a second pass after that.
    if (LayoutHelperManager* live = layoutHelperManager.get()) {
        live->EnableAndDisableLayoutImmediately();
    }
    for (const auto& model : modelContainers) {
        if (CarModelContainerOwnedCars* live = model.get()) {
            live->OnEnableInit();
        }
    }
}

// Each living model is disabled before its object is destroyed, so that it can do its own cleanup
// first.
void CarClassContainerOwnedCars::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& model : modelContainers) {
        if (CarModelContainerOwnedCars* live = model.get()) {
            if (live->Enabled()) {
                live->OnDisableInit();
            }
            engine::Object::Destroy(live->gameObject());
        }
    }
    modelContainers.clear();
    // Cleared together with the containers, so an enable without a new Init builds no models from
    // old car pointers.
    containerData.clear();
}

} // namespace Zentavo::UI
