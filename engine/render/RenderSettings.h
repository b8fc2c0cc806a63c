#pragma once

#include "engine/math/Color.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

// The global material quality the shaders are built for; each sets one keyword of
// RenderSettings::MaterialQualityKeyword.
enum class MaterialQuality : int { Low = 1, Medium = 2, High = 4 };

// How the scene's lights cast shadows.
enum class LightShadows { None, Hard, Soft };

// How the whole scene is drawn, beyond what its objects and cameras say: the resolution the 3D
// picture is drawn at, the scene fog, the global shader keywords and the shadows of the scene's
// lights. The game writes them; every change is handed to the render backend
// (RenderBackend::RenderSettingsChanged), which the headless one records and the window's applies
// as far as it can. The frame loop's reset puts the defaults back. Main thread only.
struct RenderSettings {
    // The size asked for the picture and the screen's size when it was asked (0 x 0: never asked,
    // the screen's own). A backend draws at the same share of its screen: renderScale.
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    int screenWidthWhenAsked = 0;
    bool fullScreen = false;
    // The display never dims or sleeps while the game runs.
    bool neverSleep = false;

    // Linear fog by distance from the eye: none before the start, fogColor from the end on.
    bool fog = false;
    Color fogColor = Color(0.78f, 0.84f, 0.9f, 1.0f);
    float fogStartDistance = 60.0f;
    float fogEndDistance = 450.0f;

    // The global shader keywords that are on.
    std::set<std::string, std::less<>> keywords;

    LightShadows lightShadows = LightShadows::Soft;

    // The share of the screen's width the picture is drawn at, in (0, 1]; 1 when never asked.
    float renderScale() const;
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.find(keyword) != keywords.end(); }
    // The material quality whose keyword is on; Medium when none is.
    MaterialQuality materialQuality() const;

    static const char* MaterialQualityKeyword(MaterialQuality quality);

    static const RenderSettings& Current();
    // The screen is drawn at width x height from now on (a share of the screen as it is now).
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetNeverSleep(bool neverSleep);
    static void SetFog(bool on);
    static void SetFogLook(Color color, float startDistance, float endDistance);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    // The keyword of the quality on, those of the other qualities off.
    static void SetMaterialQuality(MaterialQuality quality);
    static void SetLightShadows(LightShadows shadows);
    static void Reset();
};

} // namespace engine
