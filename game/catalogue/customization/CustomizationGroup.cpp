/*
 * Resolves a group's chosen item from its ids and returns the group to a new player's state. The
 * saved id falls back to the default id, which falls back to the first item; FindItem then turns
 * the id into an item, or null.
 */
#include "game/catalogue/customization/CustomizationGroup.h"

#include "engine/log/Debug.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <algorithm>
#include <utility>

namespace Zentavo::CarSystem {

// With items "a" and "b" and no default id set, the answer is "a"; with the default set to "b" it
// is "b", whether or not such an item exists. An empty list gives an empty id.
std::string CustomizationGroup::DefaultItemId() const {
    if (defaultItemId != NoId) {
        return defaultItemId;
    }
    return itemList.empty() ? std::string() : itemList.front().IDText();
}

std::string CustomizationGroup::SavedItemId() const {
    return savedItemId == NoId ? DefaultItemId() : savedItemId;
}

const CustomizationItem* CustomizationGroup::FindItem(std::string_view id) const {
    const auto found = std::find_if(itemList.begin(), itemList.end(), [id](const CustomizationItem& item) {
        const std::optional<std::string>& itemId = item.ID();
        // Items without an id never match, and of two items with the same id the first wins.
        return itemId && *itemId == id;
    });
    return found == itemList.end() ? nullptr : &*found;
}

CustomizationItem* CustomizationGroup::FindItem(std::string_view id) {
    return const_cast<CustomizationItem*>(std::as_const(*this).FindItem(id));
}

const CustomizationItem* CustomizationGroup::SavedCustomizationItem() const {
    return FindItem(SavedItemId());
}

CustomizationItem* CustomizationGroup::SavedCustomizationItem() {
    return FindItem(SavedItemId());
}

bool CustomizationGroup::IsDefault() const {
    // Any explicit choice counts as a change, even one that names the default item.
    if (savedItemId != NoId) {
        return false;
    }
    const std::string defaultId = DefaultItemId();
    return std::all_of(itemList.begin(), itemList.end(), [&defaultId](const CustomizationItem& item) {
        // The default item is exempt because SetToDefaultValues leaves it unlocked, which need not
        // be an item's own default state.
        return item.IDText() == defaultId || item.IsDefault();
    });
}

void CustomizationGroup::SetToDefaultValues() {
    savedItemId = NoId;
    for (CustomizationItem& item : itemList) {
        item.SetToDefaultValues();
    }
    if (itemList.empty()) {
        return;
    }
    if (CustomizationItem* defaultItem = FindItem(DefaultItemId())) {
        // Unlocking comes after the loop, so that resetting the items cannot undo it.
        defaultItem->SetLockStatus(Common::LockStatus::Unlocked);
    } else {
        engine::Debug::LogError("a customization group's default item \"" + DefaultItemId() +
                                "\" is none of its items");
    }
}

void CustomizationGroup::Describe(engine::reflect::Describer<CustomizationGroup>& d) {
    SaveSystem::SaveTypeTraits::Register<CustomizationGroup>();
    d.Field("itemList", "l", &CustomizationGroup::itemList);
    d.Field("defaultItemId", "", &CustomizationGroup::defaultItemId).Default(NoId);
    d.Field("savedItemId", "sv", &CustomizationGroup::savedItemId).Default(NoId);
}

} // namespace Zentavo::CarSystem
