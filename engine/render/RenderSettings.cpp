/*
 * Holds the scene-wide drawing settings in one shared instance. The setters write to it, bringing
 * sizes and fog distances into range, and then hand the whole of it to the current backend through
 * Changed. Material quality has no field of its own: it is stored as a shader keyword and read
 * back from the keyword set.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Graphics.h"

#include <algorithm>

namespace engine {

namespace {

RenderSettings& Mutable() {
    static RenderSettings settings;
    return settings;
}

void Changed() {
    Graphics::backend().RenderSettingsChanged(Mutable());
}

} // namespace

float RenderSettings::renderScale() const {
    if (resolutionWidth <= 0 || screenWidthWhenAsked <= 0) {
        return 1.0f;
    }
    // Asking for 960 on a screen 1920 wide gives 0.5; 3840 gives 1, and 20 is raised to 0.05.
    return std::clamp(static_cast<float>(resolutionWidth) / static_cast<float>(screenWidthWhenAsked), 0.05f,
                      1.0f);
}

MaterialQuality RenderSettings::materialQuality() const {
    // Low is looked up first, so it wins if both keywords were enabled by hand. Medium needs no
    // lookup because it is also the answer when no quality keyword is on.
    for (const MaterialQuality quality : {MaterialQuality::Low, MaterialQuality::High}) {
        if (IsKeywordEnabled(MaterialQualityKeyword(quality))) {
            return quality;
        }
    }
    return MaterialQuality::Medium;
}

const char* RenderSettings::MaterialQualityKeyword(MaterialQuality quality) {
    switch (quality) {
    case MaterialQuality::Low:
        return "MATERIAL_QUALITY_LOW";
    case MaterialQuality::Medium:
        return "MATERIAL_QUALITY_MEDIUM";
    case MaterialQuality::High:
        break;
    }
    return "MATERIAL_QUALITY_HIGH";
}

const RenderSettings& RenderSettings::Current() {
    return Mutable();
}

void RenderSettings::SetResolution(int width, int height, bool fullScreen) {
    RenderSettings& settings = Mutable();
    settings.resolutionWidth = std::max(0, width);
    settings.resolutionHeight = std::max(0, height);
    // Stored with the request so that renderScale keeps the same share if the screen's width
    // changes later.
    settings.screenWidthWhenAsked = Graphics::backend().screenWidth();
    settings.fullScreen = fullScreen;
    Changed();
}

void RenderSettings::SetNeverSleep(bool neverSleep) {
    Mutable().neverSleep = neverSleep;
    Changed();
}

void RenderSettings::SetFog(bool on) {
    Mutable().fog = on;
    Changed();
}

void RenderSettings::SetFogLook(Color color, float startDistance, float endDistance) {
    RenderSettings& settings = Mutable();
    settings.fogColor = color;
    settings.fogStartDistance = std::max(0.0f, startDistance);
    // Keeps the end beyond the start, so the fog has a distance to build up over: start 60 with
    // end 50 gives 60.01.
    settings.fogEndDistance = std::max(settings.fogStartDistance + 0.01f, endDistance);
    Changed();
}

void RenderSettings::EnableKeyword(std::string_view keyword) {
    Mutable().keywords.emplace(keyword);
    Changed();
}

void RenderSettings::DisableKeyword(std::string_view keyword) {
    auto& keywords = Mutable().keywords;
    if (const auto found = keywords.find(keyword); found != keywords.end()) {
        keywords.erase(found);
    }
    Changed();
}

void RenderSettings::SetMaterialQuality(MaterialQuality quality) {
    auto& keywords = Mutable().keywords;
    // The backend is told once, after the loop, so it is not handed a set with two qualities on.
    for (const MaterialQuality each :
         {MaterialQuality::Low, MaterialQuality::Medium, MaterialQuality::High}) {
        if (each == quality) {
            keywords.emplace(MaterialQualityKeyword(each));
        } else if (const auto found = keywords.find(std::string_view(MaterialQualityKeyword(each)));
                   found != keywords.end()) {
            keywords.erase(found);
        }
    }
    Changed();
}

void RenderSettings::SetLightShadows(LightShadows shadows) {
    Mutable().lightShadows = shadows;
    Changed();
}

void RenderSettings::Reset() {
    Mutable() = RenderSettings{};
}

} // namespace engine
