#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace Zentavo::Common {
class SettingsType_SO;
} // namespace Zentavo::Common

namespace Zentavo::Managers {

// Applies the saved graphics level at start-up and again on every settings change: the level is
// kept in the settings, logged, handed to the engine, the render resolution follows it (the
// device's own width, or 1280 at the lowest level, with the screen's aspect ratio), and the
// level's preset sets the material quality's shader keywords and the scene fog.
class GameSettingsManager_Global : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    // The render width used at the lowest level.
    static constexpr int maxAllowedScrWidth_1 = 1280;

    // The device's screen in pixels, as read when the manager is made (before any change of
    // resolution): the render backend's screen.
    GameSettingsManager_Global();
    GameSettingsManager_Global(int deviceWidth, int deviceHeight);

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void SettingsChanged(int qualityIndex);
    // Sets only the engine's quality level.
    void ChangeQualityLevel(int qualityIndex);
    // The resolution rule for the given level with the aspect ratio last measured.
    void SetScreenResolution(int qualityIndex);

    // The screen as it stands now (the window layer calls this when it changes).
    void SetCurrentScreenSize(int width, int height);

    Common::SettingsType_SO* currentSettings_SO = nullptr;
    int scrWidthOfOriginalDevice = 0;
    float aspectRatio = 1.0f;
    int qualityIndex = 0;

    // The render resolution last applied.
    int RenderWidth() const { return renderWidth; }
    int RenderHeight() const { return renderHeight; }

private:
    int screenWidth = 0;
    int screenHeight = 0;
    int renderWidth = 0;
    int renderHeight = 0;
    bool subscribed = false;
};

} // namespace Zentavo::Managers
