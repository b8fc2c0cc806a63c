#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

class PerformancePartManufacturerTypeFilterToggle;

// The parts inventory screen, reached from the upgrade screen's "Parts" button. Register adds its
// builder once at start-up.
class PerformancePartsScreens {
public:
    PerformancePartsScreens() = delete;

    static constexpr const char* ViewName = "PerformancePartsView";
    // The message that leads back from the inventory (its graph answers it with the way back).
    static constexpr const char* BackButtonName = "Back";
    static constexpr const char* BackButtonCategory = "Performance Parts";

    static void Register();
    static void BuildPerformancePartsView(engine::GameObject& view);
    // A maker filter laid out as "Maker" of the inventory (Name, Count/Label, Selected), also used by
    // the part-choice popup.
    static PerformancePartManufacturerTypeFilterToggle* AddManufacturerToggle(engine::GameObject& object);
};

} // namespace Zentavo::UI
