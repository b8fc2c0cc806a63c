#pragma once

// The debug menu's options: cheats and switches for testing (currencies, car upgrades, ads, the
// season pass, the race). They exist only in builds with the debug tools (ZV_DEBUG_MENU, never a
// Release build), so no player can reach them.
#if defined(ZV_DEBUG_MENU)

#include "engine/backend/DebugMenu.h"
#include "engine/core/WeakRef.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/common/CarEnums.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::Debugging {

// The options object; see the banner above. It holds no game state of its own and only calls into
// the subsystems; options that need a scene object do nothing when it is absent.
class DebugMenuOptions {
public:
    static DebugMenuOptions& Current();
    // Registers every option with the platform's debug menu.
    static void RegisterWithDebugMenu();

    std::vector<engine::DebugMenuOption> Options();

    // Currency fields: the wallet's value truncated; writes below zero become zero.
    int GetCurrency(int type) const;
    void SetCurrency(int type, int value);

    void SetActiveCarUpgrade(int stage, int star);
    void CreatePerformanceParts();
    // Activates every category button of that class on the 3D map, when the map is shown.
    void UnlockCategoryButtons(Common::CarClass carClass);
    void ShowRewardedVideo();
    void ShowInterstitialVideo();
    bool IsRewardedReady() const;
    void SetRewardedReady(bool value);
    void RestartRace();
    void WinTheRaceInstantly();
    void HideAICars();
    void SetBarriersActive(bool active);
    // Every settings-following smoke: its particle limit to 0, or back to maxParticles when it was
    // below 1 (the count it had is remembered in maxParticles, one value for all).
    void SwitchSmoke();
    // The main camera's occlusion culling.
    void SetCameraOcclusionCulling(bool on);
    void SetLightShadows(engine::LightShadows shadows);
    // Every renderer whose root carries no car proxy stops casting shadows.
    void SetCastShadowsOffExceptCars();
    // The all-cars store's shown car, when still locked, gets the cards its next step needs.
    void UnlockSelectedCar();
    // The car (the race's in a race, else the active one) stands still: its rigid body kinematic and
    // every script on its object disabled.
    void SetPlayerCarForCameraTest();
    // The UI canvases' default material takes the shader of that name.
    void SetUIMaterialShader(const std::string& shaderName);
    void GetRemoteSeasonPassData();
    void OpenSeasonPassProgressPopUp();
    void AddXp(float xp);
    bool IsPremium() const;
    void SetPremium(bool value);
    // The 3D map's selected race category, or nullptr outside the map or without a selection.
    CarSystem::RaceCategoryListHolder_SO* RaceCategoryListHolder_SO() const;
    std::string ActiveCategory() const;
    int RaceIndex() const;
    // Only with a selected category; the shown race-category views redraw.
    void SetRaceIndex(int value);

    int maxParticles = 100;
    engine::WeakRef<engine::GameObject> barriers;
};

} // namespace Zentavo::Debugging

#endif
