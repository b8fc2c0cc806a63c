/*
 * Turns a quality index into engine state: the stored level, the engine's quality level, the
 * render resolution, and the preset's material quality and fog. InitAwake feeds the saved level
 * through SettingsChanged, the same path the settings event takes once OnEnableInit has subscribed
 * to it. The settings holder may be missing: start-up then applies nothing, while an event still
 * sets the quality level and the resolution.
 */
#include "game/shell/settings/GameSettingsManager_Global.h"

#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsType_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/services/AnalyticsManager.h"

#include <stdexcept>

namespace Zentavo::Managers {

GameSettingsManager_Global::GameSettingsManager_Global()
    : GameSettingsManager_Global(engine::Graphics::backend().screenWidth(),
                                 engine::Graphics::backend().screenHeight()) {}

// Every size starts from the device's screen. No method here changes scrWidthOfOriginalDevice
// afterwards, so the full width can be restored after a spell at the lowest level.
GameSettingsManager_Global::GameSettingsManager_Global(int deviceWidth, int deviceHeight)
    : scrWidthOfOriginalDevice(deviceWidth), screenWidth(deviceWidth), screenHeight(deviceHeight),
      renderWidth(deviceWidth), renderHeight(deviceHeight) {}

void GameSettingsManager_Global::InitAwake() {
    const auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    Common::SettingsVariablesHolder_SO* settings = variables.GetSettingsVariablesHolder();
    if (settings == nullptr) {
        engine::Debug::LogWarning("No settings data; the graphics level is left as it is");
        return;
    }
    SettingsChanged(static_cast<int>(settings->GetQualitySettings()));
}

void GameSettingsManager_Global::OnEnableInit() {
    // The flag keeps subscribing and unsubscribing paired, however often enable or disable is
    // called in a row.
    if (!subscribed) {
        Common::EventManager::OnSettingsChanged.Subscribe(this, &GameSettingsManager_Global::SettingsChanged);
        subscribed = true;
    }
}

void GameSettingsManager_Global::OnDisableInit() {
    if (subscribed) {
        Common::EventManager::OnSettingsChanged.Unsubscribe(this,
                                                            &GameSettingsManager_Global::SettingsChanged);
        subscribed = false;
    }
}

void GameSettingsManager_Global::SettingsChanged(int index) {
    const auto level = static_cast<Common::QualitySettings>(index);
    qualityIndex = index;
    auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    Common::SettingsVariablesHolder_SO* settings = variables.GetSettingsVariablesHolder();
    // Stored first, because the analytics call below reads the level back from the settings;
    // without settings it logs the level as passed in.
    if (settings != nullptr) {
        settings->SetQualitySettings(level);
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogGraphics(settings != nullptr ? settings->GetQualitySettings() : level);
    }
    // A level without a preset ends with a null pointer here: the quality level and the resolution
    // still change, but the material quality and the fog keep their earlier values.
    try {
        currentSettings_SO = settings != nullptr ? settings->ActiveSettingsType() : nullptr;
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("No graphics preset for level " + std::to_string(index));
        currentSettings_SO = nullptr;
    }
    ChangeQualityLevel(index);
    SetScreenResolution(index);
    if (currentSettings_SO != nullptr) {
        engine::RenderSettings::SetMaterialQuality(
            static_cast<engine::MaterialQuality>(static_cast<int>(currentSettings_SO->MaterialQuality())));
        engine::RenderSettings::SetFog(currentSettings_SO->UseFog());
    }
}

void GameSettingsManager_Global::ChangeQualityLevel(int index) {
    engine::QualitySettings::SetQualityLevel(index);
}

void GameSettingsManager_Global::SetCurrentScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

void GameSettingsManager_Global::SetScreenResolution(int index) {
    if (screenWidth > 0) {
        // The ratio is height over width, so a 2000x1000 screen gives 0.5. A width of zero skips
        // the division and keeps the earlier ratio, which is 1 at first.
        aspectRatio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    }
    const bool low = index == static_cast<int>(Common::QualitySettings::LOW);
    renderWidth = low ? maxAllowedScrWidth_1 : scrWidthOfOriginalDevice;
    // With a ratio of 0.5 the lowest level renders at 1280x640 and the other levels at the
    // device's own width; the cast drops any fraction of a pixel.
    renderHeight = static_cast<int>(static_cast<float>(renderWidth) * aspectRatio);
    engine::RenderSettings::SetNeverSleep(true);
    engine::RenderSettings::SetResolution(renderWidth, renderHeight, true);
    // The screen the render fills is now the render resolution.
    screenWidth = renderWidth;
    screenHeight = renderHeight;
}

} // namespace Zentavo::Managers
