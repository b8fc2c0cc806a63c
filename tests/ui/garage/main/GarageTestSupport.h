/*
 * Runs the car catalogue without booting the game, for tests that drive the garage scene directly.
 * SetUp creates the run over a key-value store in memory, registers simple car models and makes
 * the fixture's touch list the source of garage touches. A test then owns cars, puts touches into
 * that list and steps frames, in which the game code reads them. TearDown removes the touch source
 * before the run and the fixture go.
 */
#pragma once

#include "catalogue/CatalogueTestSupport.h"
#include "TempDataFolder.h"

#include "engine/assets/Addressables.h"
#include "engine/modules/EngineModules.h"
#include "engine/physics/BoxCollider.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/foundation/common/EnumTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace garagetest {

// A light stand-in for the car models: a body with the two collision boxes the garage copies.
inline void RegisterCarModels() {
    for (const char* raceType : {"STREET", "DRIFT", "DRAG"}) {
        engine::Addressables::RegisterPrefab(
            std::string("Cars/Template/") + raceType + "/Player", [](engine::GameObject& root) {
                // The garage copies Top Body to a spot's top box and TRIGGER COLLIDER to its
                // bottom box. The two sizes differ, so a mix-up would show in the tests.
                engine::GameObject* boxes = engine::GameObject::Create("ColliderMesh", root.transform());
                engine::GameObject* top = engine::GameObject::Create("Top Body", boxes->transform());
                auto* topBox = top->AddComponent<engine::BoxCollider>();
                topBox->center = {0.0f, 1.2f, 0.0f};
                topBox->size = {1.5f, 0.5f, 2.0f};
                engine::GameObject* bottom =
                    engine::GameObject::Create("TRIGGER COLLIDER", boxes->transform());
                bottom->AddComponent<engine::BoxCollider>()->size = {1.9f, 0.9f, 4.3f};
            });
    }
}

// The catalogue on an in-memory store with car models that load at once.
class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineModules::Install();
        run = std::make_unique<CatalogueTest::Run>(store);
        RegisterCarModels();
        // Reads the member anew at each call, so tests just change touches.
        Zentavo::CarSystem::GarageTouches::SetSource([this] { return touches; });
    }
    void TearDown() override {
        Zentavo::CarSystem::GarageTouches::Reset();
        run.reset();
    }

    // Unlocks cars in catalogue order until the garages hold count cars.
    void OwnCars(int count) {
        auto& garage = run->Garage();
        int owned = 0;
        for (const auto& list : garage.GarageIndexAndCarIDListList()) {
            owned += static_cast<int>(list.size());
        }
        for (Zentavo::CarSystem::CarDatabase_SO* car : run->Cars().AllCars()) {
            if (owned >= count) {
                break;
            }
            // Cars already unlocked are skipped; with one held, OwnCars(3) adds two.
            if (car->IsUnlocked()) {
                continue;
            }
            car->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::UNLOCKED);
            garage.AddCar(*car);
            ++owned;
        }
    }

    const std::string& CarAt(int garageIndex, int place) const {
        return run->Garage().GetCarIdsInGarage(garageIndex)->at(static_cast<std::size_t>(place));
    }

    // At the default length, 60 frames make one second.
    void Steps(int frames, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            run->Frame(seconds);
        }
    }

    TempDataFolder dataFolder{"garage-test"};
    // Declared before run, so it is destroyed after it.
    engine::MemoryKeyValueStore store;
    std::unique_ptr<CatalogueTest::Run> run;
    std::vector<Zentavo::CarSystem::GarageTouch> touches;
};

} // namespace garagetest
