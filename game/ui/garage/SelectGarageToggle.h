#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/ui/ToggleButton_Base.h"

#include <functional>
#include <memory>

namespace Zentavo::UI {

// One garage's numbered toggle in the garage selector: switched on, it names its garage to the
// selector's owner.
class SelectGarageToggle : public ToggleButton_Base {
public:
    SelectGarageToggle() = default;
    SelectGarageToggle(const SelectGarageToggle& other)
        : ToggleButton_Base(other), target(other.target), onSprite(other.onSprite),
          offSprite(other.offSprite) {}

    engine::WeakRef<engine::Image> target;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    std::function<void(int)> OnToggleSelectedAction;
    int index = 0;

    void Init(engine::ToggleGroup* group, int garageIndex, std::function<void(int)> onSelected);
    void OnValueChanged(bool value) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
