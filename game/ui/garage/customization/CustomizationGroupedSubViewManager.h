#pragma once

#include "game/ui/garage/customization/CustomizationSubViewManager.h"

#include <vector>

namespace Zentavo::UI {

// A tab whose items are shown in groups (metallic, gradient and matte paints): one holder per
// group, hidden when no item falls in it, with delimiters only between groups that show.
class CustomizationGroupedSubViewManager : public CustomizationSubViewManager {
public:
    struct GroupHolder {
        engine::WeakRef<engine::Transform> Parent;
        engine::WeakRef<UI::LayoutHelperManager> layoutHelper;
    };

    // One per group value, in value order.
    std::vector<GroupHolder> holders;
    // Delimiter i stands between holder i and holder i + 1.
    std::vector<engine::WeakRef<engine::GameObject>> delimiters;

    void OnEnableInit() override;
    engine::Transform* GetParent(const CarSystem::CustomizationItem& item) override;
    virtual int GetGroupEnum(const CarSystem::CustomizationItem& item) const = 0;

    // Which delimiters show, given which holders show.
    static std::vector<bool> VisibleDelimiters(const std::vector<bool>& shownHolders);

protected:
    CustomizationGroupedSubViewManager() = default;
    CustomizationGroupedSubViewManager(const CustomizationGroupedSubViewManager&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowOrHide();
};

} // namespace Zentavo::UI
