/*
 * Spreads a tab's items over one holder per group and hides the holders left empty. A subclass
 * gives the group through GetGroupEnum; GetParent uses that number to place an item, and
 * ShowOrHide uses it to find which holders have items, so the two agree on where an item belongs.
 */
#include "game/ui/garage/customization/CustomizationGroupedSubViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

void CustomizationGroupedSubViewManager::OnEnableInit() {
    CustomizationSubViewManager::OnEnableInit();
    // Visibility is settled before the layout is rebuilt, so hidden groups take no part in it.
    ShowOrHide();
    RebuildLayout();
}

engine::Transform* CustomizationGroupedSubViewManager::GetParent(const CarSystem::CustomizationItem& item) {
    const int group = GetGroupEnum(item);
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. With three holders, groups 0 to 2 have a holder and group 3 goes to the base class's
    // parent.
    if (group < 0 || group >= static_cast<int>(holders.size())) {
        return CustomizationSubViewManager::GetParent(item);
    }
    return holders[static_cast<std::size_t>(group)].Parent.get();
}

std::vector<bool> CustomizationGroupedSubViewManager::VisibleDelimiters(const std::vector<bool>& shown) {
    std::vector<bool> visible;
    // A delimiter shows after a group that shows, when another group follows it further on.
    bool pending = false;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. Three holders
    // give two results; one or none gives an empty list.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const bool show = shown[i] && (shown[i + 1] || pending);
        visible.push_back(show);
        pending = !show && (pending || shown[i]);
    }
    return visible;
}

void CustomizationGroupedSubViewManager::ShowOrHide() {
    std::vector<bool> shown(holders.size(), false);
    // Without a group nothing is marked, and all holders are hidden.
    if (customizationGroup != nullptr) {
        for (const CarSystem::CustomizationItem& item : customizationGroup->ItemList()) {
            const int group = GetGroupEnum(item);
            if (group >= 0 && group < static_cast<int>(shown.size())) {
                shown[static_cast<std::size_t>(group)] = true;
            }
        }
    }
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (engine::Transform* parent = holders[i].Parent.get()) {
            parent->gameObject()->SetActive(shown[i]);
        }
        if (LayoutHelperManager* layout = holders[i].layoutHelper.get()) {
            layout->EnableAndDisableLayoutImmediately();
        }
    }
    const std::vector<bool> visible = VisibleDelimiters(shown);
    // Bounded by both lists, since the number of delimiters is set up apart from the number of
    // holders.
    for (std::size_t i = 0; i < delimiters.size() && i < visible.size(); ++i) {
        if (engine::GameObject* delimiter = delimiters[i].get()) {
            delimiter->SetActive(visible[i]);
        }
    }
}

void CustomizationGroupedSubViewManager::RemapReferences(const engine::CloneMap& map) {
    CustomizationSubViewManager::RemapReferences(map);
    // Taken by reference, as remapping a copy would leave the stored references unchanged.
    for (GroupHolder& holder : holders) {
        map.Remap(holder.Parent);
        map.Remap(holder.layoutHelper);
    }
    for (auto& delimiter : delimiters) {
        map.Remap(delimiter);
    }
}

} // namespace Zentavo::UI
