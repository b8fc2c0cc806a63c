/*
 * Turns the car catalogue into one container object per car class. FirstInit groups the catalogue
 * into carListData, and each OnEnableInit builds containers from those groups under
 * spawnTransform. OnDisableInit destroys the containers, while the grouped data stays for the next
 * showing.
 */
#include "game/ui/garage/OwnedCarsViewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/UILayout.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseListHelper.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/LeftBarControllerOwnedCars.h"

#include <algorithm>

namespace Zentavo::UI {

std::vector<std::pair<Common::CarClass, std::vector<OwnedCarsViewManager::ContainerData>>>
OwnedCarsViewManager::GroupCatalogue() {
    std::vector<std::pair<Common::CarClass, std::vector<ContainerData>>> groups;
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    if (allCars == nullptr) {
        return groups;
    }
    // One entry per model, in the order the catalogue first names it.
    std::vector<ContainerData> models;
    const auto cars = allCars->AllCars();
    for (CarSystem::CarDatabase_SO* car : cars) {
        const CarSystem::CarModel_SO* model = car->CarModelSO();
        // Cars without a model are left out, and a model already listed is not added again. For
        // cars of models X, X and Y, the first adds X, the second adds nothing and the third adds
        // Y.
        if (model == nullptr ||
            std::any_of(models.begin(), models.end(),
                        [model](const ContainerData& entry) { return entry.carModel_SO == model; })) {
            continue;
        }
        const auto sameModel = cars.Where(
            [model](const CarSystem::CarDatabase_SO& other) { return other.CarModelSO() == model; });
        // Gives the first car of this model with the wanted race type by returning on the loop's
        // first pass, or null if the filter yields none. An entry can therefore hold null for a
        // version the model lacks.
        auto first = [&sameModel](Common::RaceType type) -> CarSystem::CarDatabase_SO* {
            for (CarSystem::CarDatabase_SO* version :
                 CarSystem::CarDatabaseListHelper::FilterByRaceType(sameModel, type)) {
                return version;
            }
            return nullptr;
        };
        models.push_back({model, first(Common::RaceType::STREET), first(Common::RaceType::DRIFT),
                          first(Common::RaceType::DRAG)});
    }
    // E first, A last; the catalogue's order within a class.
    std::stable_sort(models.begin(), models.end(), [](const ContainerData& a, const ContainerData& b) {
        // The class order is the numeric order of the enum, so renumbering CarClass would reorder
        // the view.
        return static_cast<int>(a.carModel_SO->CarClass()) < static_cast<int>(b.carModel_SO->CarClass());
    });
    for (const ContainerData& entry : models) {
        const Common::CarClass carClass = entry.carModel_SO->CarClass();
        // Only the last group is compared, which works because the models are already sorted by
        // class. Classes E, E, D give two groups here; unsorted E, D, E would give three.
        if (groups.empty() || groups.back().first != carClass) {
            groups.emplace_back(carClass, std::vector<ContainerData>{});
        }
        groups.back().second.push_back(entry);
    }
    return groups;
}

void OwnedCarsViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    // OnEnableInit reads this list and does not rebuild it, so without this step the view would
    // show no containers.
    carListData = GroupCatalogue();
}

void OwnedCarsViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    engine::Transform* parent = spawnTransform.get();
    std::string error;
    const auto layout = engine::UILayout::Load(carClassContainerOwnedCarsPrefab, &error);
    // A missing parent or a layout that fails to load leaves the view without containers, and the
    // layout pass and left bar below are skipped too.
    if (parent == nullptr || !layout) {
        engine::Debug::LogError("Owned cars: " + error);
        return;
    }
    for (const auto& [carClass, entries] : carListData) {
        engine::GameObject* object = layout->Instantiate(parent, true);
        object->name = "Class" + std::string(Common::EnumName(carClass));
        CarClassContainerOwnedCars* container = CarClassContainerOwnedCars::Attach(*object);
        object->SetActive(true);
        // The container receives its class and entries before its OnEnableInit runs.
        container->Init(carClass, entries);
        container->OnEnableInit();
        carClassContainers.emplace_back(container);
    }
    // Comes after the loop so that the layout pass runs with all the new containers in place.
    if (LayoutHelperManager* live = layoutHelperManager.get()) {
        live->EnableAndDisableLayoutImmediately();
    }
    if (LeftBarControllerOwnedCars* bar = leftBarControllerOwnedCars.get()) {
        bar->OnEnableInit();
    }
}

void OwnedCarsViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    for (const auto& entry : carClassContainers) {
        // The references are weak, so a container that is already gone yields null and is skipped.
        if (CarClassContainerOwnedCars* container = entry.get()) {
            // A container that is still enabled gets its OnDisableInit before its object is
            // destroyed; one already disabled is not told twice.
            if (container->Enabled()) {
                container->OnDisableInit();
            }
            engine::Object::Destroy(container->gameObject());
        }
    }
    // Without this, the list would keep dead references and grow with each showing.
    carClassContainers.clear();
    if (LeftBarControllerOwnedCars* bar = leftBarControllerOwnedCars.get();
        bar != nullptr && bar->Enabled()) {
        bar->OnDisableInit();
    }
}

} // namespace Zentavo::UI
