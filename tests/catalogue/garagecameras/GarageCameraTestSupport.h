/*
 * Shared fixture for the garage camera tests: it resets the engine and the listeners, loads the
 * menu switches, replaces the touch source and builds the camera rig. Tests script input by
 * changing touches, which the source hands out whenever it is asked. Derived fixtures call this
 * SetUp first and then add the component under test to the rig object. TearDown undoes the global
 * hooks so that nothing points back at a destroyed fixture.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/camera/CameraInput.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace garagetest {

using Zentavo::CarSystem::GarageTouch;

// A fresh engine, the shared main-menu switches all on, scripted touches, and a garage rig with an
// orbit camera per spot and a free-look customization camera.
class GarageCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        // A fixed seed makes random choices the same in every run of a test.
        engine::Random::InitState(3);
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        // The listeners of both event classes outlive a fixture, so any left from an earlier test
        // are dropped before this one subscribes.
        Zentavo::Common::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        Zentavo::CarSystem::GarageTouches::SetSource([this] { return touches; });
        menu = engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>();
        ASSERT_NE(menu, nullptr);
        for (auto* flag : {menu->IsRotateCameraAllowed(), menu->IsCinematicAllowed(),
                           menu->IsChangeCarWithClickOnCarAllowed()}) {
            ASSERT_NE(flag, nullptr);
            // Tests switch these off, so each test starts by switching them on again.
            flag->Value = true;
        }
        rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<engine::StateDrivenCamera>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* child =
                engine::GameObject::Create("Orbit " + std::to_string(i), rigObject->transform());
            child->tag = "OrbitalCamera";
            auto* camera = child->AddComponent<engine::VirtualCamera>();
            camera->AddOrbit();
            // The push order gives the index: orbits[i] is the camera on the object "Orbit i".
            orbits.push_back(camera);
        }
        engine::GameObject* custom = engine::GameObject::Create("Customization", rigObject->transform());
        custom->tag = "CustomizationCamera";
        freeLook = custom->AddComponent<engine::FreeLookCamera>();
    }
    void TearDown() override {
        // The touch source captures this fixture, so it must be gone before the fixture is.
        Zentavo::CarSystem::GarageTouches::Reset();
        engine::CameraInput::Reset();
        Zentavo::Common::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        engine::Engine::Reset();
    }

    // Replaces the whole list, so exactly one finger is down afterwards, at a fixed position.
    // Two-finger tests assign touches directly. The touch stays until the list is changed, also
    // over several frames.
    void Touch(engine::TouchPhase phase, engine::Vector2 delta = {}, int finger = 0) {
        touches = {{finger, phase, {100, 100}, delta}};
    }

    // The engine objects and components below are plain pointers that the fixture never deletes.
    Zentavo::Common::MainMenuVariables_SO* menu = nullptr;
    engine::GameObject* rigObject = nullptr;
    engine::StateDrivenCamera* rig = nullptr;
    std::vector<engine::VirtualCamera*> orbits;
    engine::FreeLookCamera* freeLook = nullptr;
    std::vector<GarageTouch> touches;
};

} // namespace garagetest
