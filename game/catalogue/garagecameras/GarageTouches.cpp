#include "game/catalogue/garagecameras/GarageTouches.h"

namespace Zentavo::CarSystem {

namespace {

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

std::vector<GarageTouch> GarageTouches::Current() {
    if (const auto& source = SourceSlot()) {
        return source();
    }
    std::vector<GarageTouch> touches;
    if (const engine::Touchscreen* screen = engine::Touchscreen::current()) {
        for (const engine::Touch& touch : screen->touches()) {
            if (touch.phase != engine::TouchPhase::None) {
                touches.push_back({touch.touchId, touch.phase, touch.position, touch.delta});
            }
        }
    }
    return touches;
}

bool GarageTouches::IsPointerOverUI(int fingerId) {
    const auto& overUI = OverUISlot();
    return overUI ? overUI(fingerId) : false;
}

} // namespace Zentavo::CarSystem
