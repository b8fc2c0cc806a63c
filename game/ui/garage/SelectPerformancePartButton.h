#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/Button_Base.h"

#include <functional>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// Names the car the parts are for; a click makes that car the active one and goes back, to the
// slots the parts are fitted in.
class SelectPerformancePartButton final : public Button_Base {
public:
    SelectPerformancePartButton() = default;
    SelectPerformancePartButton(const SelectPerformancePartButton& other)
        : Button_Base(other), carNameText(other.carNameText) {}

    engine::WeakRef<engine::Text> carNameText;
    // The way back, called after the car became active.
    std::function<void()> backAction;

    void SetCarDatabase(CarSystem::CarDatabase_SO* car, bool interactable);
    void OnClick() override;
    CarSystem::CarDatabase_SO* Car() const { return carDatabase; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
};

} // namespace Zentavo::UI
