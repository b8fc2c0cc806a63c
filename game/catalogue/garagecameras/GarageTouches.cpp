/*
 * Answers touch queries from functions installed by the scene or, where none is set, from the
 * touch screen and the UI hit test. The two functions are shared by all callers and can be
 * replaced independently.
 */
#include "game/catalogue/garagecameras/GarageTouches.h"

#include "engine/ui/UIEventSystem.h"

namespace Zentavo::CarSystem {

namespace {

// A local static is built at its first use, so the slot is ready even if called during static
// initialisation.
GarageTouches::Source& SourceSlot() {
    static GarageTouches::Source source;
    return source;
}

GarageTouches::OverUI& OverUISlot() {
    static GarageTouches::OverUI overUI;
    return overUI;
}

} // namespace

void GarageTouches::SetSource(Source source) {
    SourceSlot() = std::move(source);
}

void GarageTouches::SetPointerOverUI(OverUI overUI) {
    OverUISlot() = std::move(overUI);
}

void GarageTouches::Reset() {
    SourceSlot() = nullptr;
    OverUISlot() = nullptr;
}

// An installed source replaces the touch screen entirely; its list is returned unfiltered. Without
// a source or a screen the list is empty.
std::vector<GarageTouch> GarageTouches::Current() {
    if (const auto& source = SourceSlot()) {
        return source();
    }
    std::vector<GarageTouch> touches;
    if (const engine::Touchscreen* screen = engine::Touchscreen::current()) {
        for (const engine::Touch& touch : screen->touches()) {
            // Entries in phase None are not touches and would otherwise make the garage seem
            // touched.
            if (touch.phase != engine::TouchPhase::None) {
                touches.push_back({touch.touchId, touch.phase, touch.position, touch.delta});
            }
        }
    }
    return touches;
}

// The default test looks the finger up in Current(), so it also follows an installed touch source.
// A finger not in that list is not over the UI.
bool GarageTouches::IsPointerOverUI(int fingerId) {
    if (const auto& overUI = OverUISlot()) {
        return overUI(fingerId);
    }
    // A finger is over the UI when the UI would take its press where it is.
    for (const GarageTouch& touch : Current()) {
        if (touch.fingerId == fingerId) {
            return engine::UIEventSystem::Raycast(touch.position) != nullptr;
        }
    }
    return false;
}

} // namespace Zentavo::CarSystem
