#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISetToDefaultValues.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::CarSystem {

// The items a car offers for one kind of customization, which of them is the default, which one the
// player chose and which are unlocked. Saved as {"l":[unlocked items],"sv":chosen id}; "-1" stands
// for "the first item" as the default id and for "none chosen" as the saved id.
class CustomizationGroup : public SaveSystem::IDefaultValueCheckForSave,
                           public SaveSystem::ISetToDefaultValues {
public:
    static constexpr const char* NoId = "-1";

    CustomizationGroup() = default;
    CustomizationGroup(std::vector<CustomizationItem> items, std::string defaultItemId = NoId)
        : itemList(std::move(items)), defaultItemId(std::move(defaultItemId)) {}

    // The designer's default id, else the first item's; empty for a group without items.
    std::string DefaultItemId() const;
    // The chosen id, the default one while none is chosen.
    std::string SavedItemId() const;
    // Stores the id as chosen, unchecked.
    void SetSavedItemId(std::string id) { savedItemId = std::move(id); }
    // The first item of the chosen id, or nullptr when no item has it.
    CustomizationItem* SavedCustomizationItem();
    const CustomizationItem* SavedCustomizationItem() const;
    // The first item of that id, or nullptr.
    CustomizationItem* FindItem(std::string_view id);
    const CustomizationItem* FindItem(std::string_view id) const;

    std::vector<CustomizationItem>& ItemList() { return itemList; }
    const std::vector<CustomizationItem>& ItemList() const { return itemList; }

    // Nothing chosen and nothing unlocked except, perhaps, the default item.
    bool IsDefault() const override;
    // Nothing chosen, only the default item unlocked.
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<CustomizationGroup>& d);

private:
    std::vector<CustomizationItem> itemList;
    std::string defaultItemId = NoId;
    std::string savedItemId = NoId;
};

// A car's groups by kind; a kind the car does not offer has no entry.
using CustomizationGroupDict = std::map<Common::CustomizationType, CustomizationGroup>;

} // namespace Zentavo::CarSystem
