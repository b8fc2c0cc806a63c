#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <functional>

namespace Zentavo::UI {

// One upgrade type's filter of the parts inventory, with how many different parts of that type
// the player has. Turning it on tells the inventory its type.
class PerformancePartUpgradeTypeFilterToggle : public ElementBase {
public:
    using Callback = std::function<void(Common::CarUpgradeType)>;

    PerformancePartUpgradeTypeFilterToggle() = default;
    PerformancePartUpgradeTypeFilterToggle(const PerformancePartUpgradeTypeFilterToggle& other)
        : ElementBase(other), hideCount(other.hideCount), countText(other.countText), toggle(other.toggle),
          onMark(other.onMark), carUpgradeType(other.carUpgradeType) {}

    engine::WeakRef<engine::GameObject> hideCount;
    engine::WeakRef<engine::Text> countText;
    engine::WeakRef<engine::Toggle> toggle;
    // Shown while the filter is on, when the layout has one.
    engine::WeakRef<engine::GameObject> onMark;
    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;
    Callback setCarUpgradeTypeAction;

    void FirstInit() override;
    // A filter that is on tells its type again when it is enabled.
    void OnEnableInit() override;
    void Init(Callback callback, int count);
    // The count shows only when it is not 0.
    void SetCount(int count);
    void RefreshOnMark();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnValueChanged(bool value);
};

} // namespace Zentavo::UI
