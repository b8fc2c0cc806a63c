#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Zentavo::CarSystem {
class Driver_SO;
class Race_SO_Base;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The portrait on the marker of the rival to beat: the rival's driver on both the on-screen and
// the off-screen icon. A race without a rival to beat keeps the marker off.
class HUDIconSetter final : public ElementBase {
public:
    engine::WeakRef<engine::Image> offScreenIcon;
    engine::WeakRef<engine::Image> onScreenIcon;
    engine::WeakRef<engine::GameObject> hudCanvas;
    const CarSystem::Race_SO_Base* race = nullptr;

    HUDIconSetter() = default;
    HUDIconSetter(const HUDIconSetter&) = default;

    bool SystemEnabled() const { return systemEnabled; }
    const CarSystem::Driver_SO* Driver() const { return driver_SO; }

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    const CarSystem::Driver_SO* driver_SO = nullptr;
    bool systemEnabled = false;
};

} // namespace Zentavo::UI
