#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace engine {
class Image;
}

namespace Zentavo::UI {

// The manager of a scene's background view: screens and popups that want the background ask for it
// (BlurrViewEnabled of the UI hub) while they are shown; the picture is on from the first request
// to the last release. Releases without a request are ignored, so the count never goes below zero.
class BackgroundViewManagerBase : public ViewManagerBase {
public:
    engine::WeakRef<engine::Image> uiImage;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    virtual void OnBackgroundRequest(bool enable);
    virtual void EnableImage(bool isEnabled);

    int BackgroundRequestCount() const { return backgroundRequestCount; }

protected:
    BackgroundViewManagerBase() = default;
    BackgroundViewManagerBase(const BackgroundViewManagerBase& other)
        : ViewManagerBase(other), uiImage(other.uiImage) {}
    void RemapReferences(const engine::CloneMap& map) override;

    int backgroundRequestCount = 0;
};

// A background view that shows its image as it is.
class StaticBackgroundViewManager final : public BackgroundViewManagerBase {};

} // namespace Zentavo::UI
