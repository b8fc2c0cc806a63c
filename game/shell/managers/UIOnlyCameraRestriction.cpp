/*
 * Turns open and close events into one restriction and one revert by acting only when the view
 * count leaves or reaches zero. The restriction waits in a coroutine until the end of the frame,
 * while the revert is immediate.
 */
#include "game/shell/managers/UIOnlyCameraRestriction.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"

namespace Zentavo::Managers {

void UIOnlyCameraRestriction::InitAwake() {
    viewCount = 0;
    Forget();
    // No "UI" layer gives an empty mask rather than an undefined shift.
    uIOnlyLayer = engine::LayerMask::MaskOf(engine::LayerMask::NameToLayer("UI"));
}

void UIOnlyCameraRestriction::OnEnableInit() {
    viewEnabled->Subscribe(this, &UIOnlyCameraRestriction::OnViewEnabled);
    engine::SceneManager::activeSceneChanged.Subscribe(this, &UIOnlyCameraRestriction::OnActiveSceneChanged);
}

void UIOnlyCameraRestriction::OnDisableInit() {
    viewEnabled->Unsubscribe(this, &UIOnlyCameraRestriction::OnViewEnabled);
    engine::SceneManager::activeSceneChanged.Unsubscribe(this,
                                                         &UIOnlyCameraRestriction::OnActiveSceneChanged);
}

void UIOnlyCameraRestriction::OnViewEnabled(bool isEnabled) {
    if (isEnabled) {
        // Two views opening take the count from 0 to 2 and start one restriction; only the second
        // close reverts it.
        if (viewCount++ == 0) {
            StartRestriction();
        }
        return;
    }
    if (viewCount == 0) {
        return;
    }
    if (--viewCount == 0) {
        // A view opened and closed within one frame still has its restriction pending, which would
        // otherwise run after the revert and stay.
        StopPending();
        Revert();
    }
}

void UIOnlyCameraRestriction::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    (void)next;
    // A change that leaves the previous scene loaded starts nothing.
    if (!previous.isLoaded() && viewCount > 0) {
        StartRestriction();
    }
}

void UIOnlyCameraRestriction::StartRestriction() {
    StopPending();
    coroutine = StartCoroutine(RestrictAtEndOfFrame());
}

void UIOnlyCameraRestriction::StopPending() {
    if (coroutine) {
        StopCoroutine(coroutine);
        coroutine = {};
    }
}

engine::Routine UIOnlyCameraRestriction::RestrictAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // Cleared first, so that StopPending does not later stop a finished coroutine.
    coroutine = {};
    Restrict();
}

} // namespace Zentavo::Managers
