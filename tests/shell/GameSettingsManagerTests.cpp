// The global settings manager: the saved graphics level reaches the engine at start-up and on
// every change, and the render resolution follows the level.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/settings/GameSettingsManager_Global.h"
#include "tests/ConsentApproved.h"

namespace {

using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Common::QualitySettings;
using Zentavo::Managers::GameSettingsManager_Global;
using Zentavo::Managers::GameStartup;
using Zentavo::Managers::ReferenceManager_Global;

// Sends quality levels to the global settings manager and checks what reaches the engine, the
// saved settings and the render size. The first tests take the manager from the booted game, where
// a change travels through the common event hub. The resolution test makes a manager by hand and
// calls it directly, so that the device size is fixed. A second fixture further down covers the
// listener that switches post-processing.
class GameSettingsManagerTest : public shelltest::ShellTest {
protected:
    // Approves the consent before start-up, then finds the manager on the object that carries the
    // global references. Returns null when either is absent, so callers assert on the result
    // before using it.
    GameSettingsManager_Global* Boot() {
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ReferenceManager_Global* r = ReferenceManager_Global::Instance();
        return r != nullptr ? r->gameObject()->GetComponent<GameSettingsManager_Global>() : nullptr;
    }
};

TEST_F(GameSettingsManagerTest, StartUpAppliesTheSavedLevelAndEveryChangeAppliesAgain) {
    GameSettingsManager_Global* manager = Boot();
    ASSERT_NE(manager, nullptr);
    auto* settings = GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(settings->GetQualitySettings()));

    // Neighbouring levels differ, so each pass has to move the engine away from the value the
    // previous one left. One event must update the engine, the stored settings and the manager's
    // own index together.
    for (const QualitySettings level :
         {QualitySettings::HIGH, QualitySettings::LOW, QualitySettings::ADVANCED}) {
        Zentavo::Common::EventManager::SettingsChanged(static_cast<int>(level));
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(level));
        EXPECT_EQ(settings->GetQualitySettings(), level);
        EXPECT_EQ(manager->qualityIndex, static_cast<int>(level));
    }
}

TEST_F(GameSettingsManagerTest, DisabledManagerIgnoresChanges) {
    GameSettingsManager_Global* manager = Boot();
    ASSERT_NE(manager, nullptr);
    // HIGH goes in while the manager still listens, which gives the later LOW something to
    // overwrite. If the manager still reacted after OnDisableInit, the engine would end on LOW.
    Zentavo::Common::EventManager::SettingsChanged(static_cast<int>(QualitySettings::HIGH));
    manager->OnDisableInit();
    Zentavo::Common::EventManager::SettingsChanged(static_cast<int>(QualitySettings::LOW));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::HIGH));
}

TEST_F(GameSettingsManagerTest, LowRendersAt1280WideAndOtherLevelsAtTheDeviceWidth) {
    auto* manager = engine::GameObject::Create("Settings")->AddComponent<GameSettingsManager_Global>();
    // Stands in for the width the device reports, so the expected sizes do not depend on the
    // machine running the test.
    manager->scrWidthOfOriginalDevice = 2400;
    manager->SetCurrentScreenSize(2400, 1080);

    struct Case {
        QualitySettings level;
        int width;
        int height;
    };
    // LOW comes up twice with a full-size level after each, so the size has to be worked out from
    // the device width and not from the last render size. The height keeps the shape of the
    // screen: 1080 / 2400 = 0.45, and 1280 * 0.45 = 576.
    for (const Case& c :
         {Case{QualitySettings::LOW, 1280, 576}, Case{QualitySettings::MEDIUM, 2400, 1080},
          Case{QualitySettings::LOW, 1280, 576}, Case{QualitySettings::ADVANCED, 2400, 1080}}) {
        manager->SettingsChanged(static_cast<int>(c.level));
        EXPECT_EQ(manager->RenderWidth(), c.width) << static_cast<int>(c.level);
        EXPECT_EQ(manager->RenderHeight(), c.height) << static_cast<int>(c.level);
    }
    EXPECT_FLOAT_EQ(manager->aspectRatio, 0.45f);
}

} // namespace

#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "game/shell/settings/SettingsChanged_PostProcessingVolume.h"

namespace {

// Builds a tagged main camera and a volume by hand, without booting, and calls the listener
// directly.
class PostProcessingVolumeTest : public shelltest::ShellTest {};

TEST_F(PostProcessingVolumeTest, TheVolumeIsOnOnlyForAQualityWithPostProcessingInASceneWithAProfile) {
    using Zentavo::Common::QualitySettings;
    using Zentavo::Common::SceneNames;
    struct Case {
        QualitySettings quality;
        SceneNames scene;
        bool on;
    };
    auto& variables = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* object = engine::GameObject::Create("Volume");
    // Kept inactive while the components are added, so the volume is already in place when the
    // listener first becomes active.
    object->SetActive(false);
    auto* volume = object->AddComponent<engine::Volume>();
    auto* listener = object->AddComponent<Zentavo::UI::SettingsChanged_PostProcessingVolume>();
    object->SetActive(true);
    // Starts from the one combination that switches the volume on, then changes a single input at
    // a time: the second case keeps HIGH and changes the scene, the third keeps the first scene
    // and lowers the quality. The second also has to turn off what the first turned on.
    for (const Case c : {Case{QualitySettings::HIGH, static_cast<SceneNames>(13), true},
                         Case{QualitySettings::HIGH, SceneNames::Map_3D, false},
                         Case{QualitySettings::LOW, static_cast<SceneNames>(13), false}}) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        // Quality and scene are both stored before the call, since the scene is not passed to the
        // listener and has to be read from the global variables.
        variables.GetSettingsVariablesHolder()->SetQualitySettings(c.quality);
        variables.CurrentSceneBaseNameEnum = c.scene;
        listener->SettingsChanged(static_cast<int>(c.quality));
        EXPECT_EQ(volume->enabled(), c.on);
        // The camera flag has to follow the volume; the listener drives both from the same
        // decision.
        EXPECT_EQ(camera->renderPostProcessing, c.on);
    }
}

} // namespace
