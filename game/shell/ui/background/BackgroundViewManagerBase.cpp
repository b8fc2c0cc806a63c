/*
 * Counts requests for the background picture and switches the image on at the first and off at the
 * last. Requests arrive through the OnBlurrViewEnabled event, which is heard only between
 * OnEnableInit and OnDisableInit. Switching goes through the virtual EnableImage, so a subclass
 * can change how the picture appears while the counting stays here.
 */
#include "game/shell/ui/background/BackgroundViewManagerBase.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void BackgroundViewManagerBase::FirstInit() {
    ViewManagerBase::FirstInit();
    EnableImage(false);
    backgroundRequestCount = 0;
}

void BackgroundViewManagerBase::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    EventManager::OnBlurrViewEnabled.Subscribe(this, &BackgroundViewManagerBase::OnBackgroundRequest);
}

void BackgroundViewManagerBase::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    EventManager::OnBlurrViewEnabled.Unsubscribe(this, &BackgroundViewManagerBase::OnBackgroundRequest);
}

void BackgroundViewManagerBase::OnBackgroundRequest(bool enable) {
    if (enable) {
        // The post-increment compares the old count, so with two popups open only the first (0 to
        // 1) switches the image on.
        if (backgroundRequestCount++ == 0) {
            EnableImage(true);
        }
        return;
    }
    if (backgroundRequestCount == 0) {
        return;
    }
    if (--backgroundRequestCount == 0) {
        EnableImage(false);
    }
}

void BackgroundViewManagerBase::EnableImage(bool isEnabled) {
    if (engine::Image* image = uiImage.get()) {
        image->SetEnabled(isEnabled);
    }
}

void BackgroundViewManagerBase::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(uiImage);
}

} // namespace Zentavo::UI
