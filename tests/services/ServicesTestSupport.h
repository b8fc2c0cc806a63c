#pragma once

#include "shell/ShellTestSupport.h"

#include "engine/backend/AdsProvider.h"
#include "engine/backend/DebugMenu.h"
#include "engine/backend/MainThreadQueue.h"
#include "engine/backend/OutsidePlatformServices.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/services/OutsideServicesSetup.h"
#include "game/services/backend/CloudBackendManager.h"
#include "game/services/cloud/CloudSaveConflictPopup.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

#include <filesystem>
#include <random>

namespace servicestest {

// The shell's clean engine, with the outside services set back as well: no backend client, no
// ads provider, fresh stand-ins, nothing waiting in the main-thread queue, and a data folder of
// the test's own.
class ServicesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResetServices();
        folder = std::filesystem::temp_directory_path() /
                 ("zv-services-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        ShellTest::TearDown();
        ResetServices();
        std::filesystem::remove_all(folder);
    }

    static void ResetServices() {
        engine::MainThreadQueue::Clear();
        Zentavo::ThirdParty::OutsideServicesSetup::Reset();
        Zentavo::ThirdParty::CloudBackendManager::ResetForTests();
        Zentavo::ThirdParty::CloudSaveConflictPopup::SetReloadForTests({});
        engine::AdsProvider::SetCurrent(nullptr);
        engine::OutsidePlatformServices::Reset();
        engine::DebugMenu::Clear();
        Zentavo::InGameSystem::EventManager::ClearAllListeners();
        Zentavo::StoreSystem::EventManager::ClearAllListeners();
        Zentavo::ThirdParty::EventManager::ClearAllListeners();
    }

    std::filesystem::path folder;
};

} // namespace servicestest
