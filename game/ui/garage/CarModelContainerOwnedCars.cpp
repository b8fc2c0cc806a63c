/*
 * Binds an object's children to one car model's container and fills it from the model and its
 * three cars. Attach comes first, since Init and the enable and disable passes work on the
 * references it stores. One index, 0 to 2, ties a card's layout name, its slot and its car
 * together. Children the layout lacks leave empty references, which the later loops skip.
 */
#include "game/ui/garage/CarModelContainerOwnedCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/CarCardInOwnedCars.h"

namespace Zentavo::UI {

namespace {

// The order must match carCards and the cars array in Init. Each name is also a path segment:
// index 1 looks for "Drift/OwnedCarsCard".
constexpr const char* CardNames[] = {"Street", "Drift", "Drag"};

// Gives null both when the path finds nothing and when the child has no component of type T.
template <class T> T* ChildAt(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

} // namespace

CarModelContainerOwnedCars* CarModelContainerOwnedCars::Attach(engine::GameObject& object) {
    auto* container = object.AddComponent<CarModelContainerOwnedCars>();
    container->carInfoBaseUI.carNameText = ChildAt<engine::Text>(object, "Info/Name");
    container->carInfoBaseUI.carBrandText = ChildAt<engine::Text>(object, "Info/Brand");
    container->carInfoBaseUI.carClassText = ChildAt<engine::Text>(object, "Info/Class/Label");
    container->carInfoBaseUI.carClassBG = ChildAt<engine::Image>(object, "Info/Class");
    for (int card = 0; card < CardCount; ++card) {
        if (engine::Transform* found =
                object.transform()->Find(std::string(CardNames[card]) + "/OwnedCarsCard")) {
            container->carCards[static_cast<std::size_t>(card)] =
                CarCardInOwnedCars::Attach(*found->gameObject());
        }
    }
    return container;
}

void CarModelContainerOwnedCars::Init(const CarSystem::CarModel_SO* model,
                                      CarSystem::CarDatabase_SO* streetCar,
                                      CarSystem::CarDatabase_SO* driftCar,
                                      CarSystem::CarDatabase_SO* dragCar) {
    carInfoBaseUI.Init(model);
    CarSystem::CarDatabase_SO* cars[] = {streetCar, driftCar, dragCar};
    for (int card = 0; card < CardCount; ++card) {
        // The car is handed on unchecked, so a null car reaches the card's Init as null.
        if (CarCardInOwnedCars* live = carCards[static_cast<std::size_t>(card)].get()) {
            live->Init(cars[card]);
        }
    }
}

void CarModelContainerOwnedCars::OnEnableInit() {
    ElementBase::OnEnableInit();
    // The container's own layout pass runs before the cards are enabled.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    for (const auto& card : carCards) {
        if (CarCardInOwnedCars* live = card.get()) {
            live->OnEnableInit();
        }
    }
}

void CarModelContainerOwnedCars::OnDisableInit() {
    ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
    for (const auto& card : carCards) {
        // The Enabled test keeps a card that is already disabled from being torn down a second
        // time.
        if (CarCardInOwnedCars* live = card.get(); live != nullptr && live->Enabled()) {
            live->OnDisableInit();
        }
    }
}

} // namespace Zentavo::UI
