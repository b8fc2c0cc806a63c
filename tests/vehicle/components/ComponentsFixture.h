/*
 * Gives car component tests a common base that clears event listeners and scene flags around each
 * test and builds cars that stay inactive until they are complete. A test takes a car from
 * InactiveCar, adds and configures its components, and passes both to Assemble, which activates
 * the car last. The scene flags live in one shared holder, so a test that changes them through
 * SetScene relies on TearDown to put both back to false.
 */
#pragma once

#include "vehicle/VehicleRaceFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/vehicle/components/CarComponent.h"
#include "game/vehicle/components/CarComponentManager.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <initializer_list>
#include <string>
#include <vector>

// A fresh engine per test, the scene flags of a race or a garage scene, and cars of components.
class ComponentsTest : public VehicleRaceTest {
protected:
    // GoogleTest runs this once for each suite built on the fixture, so the registrations must
    // bear being repeated within one process.
    static void SetUpTestSuite() {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
    }
    void SetUp() override {
        VehicleRaceTest::SetUp();
        // Listeners are static state: one left behind by an earlier test would still be called in
        // this one.
        Zentavo::Common::EventManager::ClearAllListeners();
        Zentavo::InGameSystem::EventManager::ClearAllListeners();
        SetScene(false, false);
    }
    void TearDown() override {
        VehicleRaceTest::TearDown();
        Zentavo::Common::EventManager::ClearAllListeners();
        Zentavo::InGameSystem::EventManager::ClearAllListeners();
        SetScene(false, false);
    }

    static Zentavo::Common::GlobalVariablesHolder_SO& Globals() {
        return Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    }
    static void SetScene(bool raceScene, bool mainMenuScene) {
        Globals().IsRaceScene = raceScene;
        Globals().IsMainMenuScene = mainMenuScene;
    }

    // Hands the car's components over to a manager and activates the car, which creates it.
    static Zentavo::InGameSystem::CarComponentManager&
    Assemble(engine::GameObject& car,
             std::initializer_list<Zentavo::InGameSystem::CarComponent*> components) {
        auto* holder = car.AddComponent<Zentavo::InGameSystem::CarReferenceHolderOnCarPrefab>();
        for (auto* component : components) {
            holder->carComponents.emplace_back(component);
        }
        auto* manager = car.AddComponent<Zentavo::InGameSystem::CarComponentManager>();
        // The list must be filled and linked before SetActive, because activation is when the
        // manager takes over the components.
        manager->carReferenceHolder = holder;
        car.SetActive(true);
        return *manager;
    }

    // The object is switched off before anything is added, so fields can still be set before the
    // components start.
    static engine::GameObject& InactiveCar(const char* name = "Car") {
        engine::GameObject* car = engine::GameObject::Create(name);
        car->SetActive(false);
        return *car;
    }
};
