/*
 * Translates between a live item and the item id, car id and kind that name it outside its car.
 * Writing searches the cars for the first that holds an equal item; reading checks the three
 * members, then looks up the car, its group and the item in turn. Both directions go through the
 * AllCarsDatabase_SO instance and throw while there is none. Cards get a lookup that starts from a
 * car they already have.
 */
#include "game/catalogue/customization/CustomizationItemJsonConverter.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/save/SaveFormatError.h"

#include <algorithm>

namespace Zentavo::CarSystem {

namespace {

using SaveSystem::SaveFormatError;
using StoreSystem::CustomizationItemReference;

// Compares with Equals, thus by properties asset, so a copy of an item, or another car's item of
// the same asset, counts as held.
bool GroupHolds(const CustomizationGroup& group, const CustomizationItem& item) {
    return std::any_of(group.ItemList().begin(), group.ItemList().end(),
                       [&item](const CustomizationItem& candidate) { return candidate.Equals(item); });
}

bool CarHolds(const CarDatabase_SO& car, const CustomizationItem& item) {
    const CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(car);
    return groups != nullptr && std::any_of(groups->begin(), groups->end(), [&item](const auto& entry) {
               return GroupHolds(entry.second, item);
           });
}

// A missing member and one of another type end in the same error. An empty text passes and is left
// for the lookups to judge.
std::string TextMember(const engine::reflect::Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) {
        throw SaveFormatError(std::string("a customization item reference needs a text \"") + key + "\"");
    }
    return found->get<std::string>();
}

} // namespace

CustomizationItemReference CustomizationItemJsonConverter::ToReference(const CustomizationItem& item) {
    AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    if (cars != nullptr) {
        // The first match wins, and properties assets are shared between cars. If cars A and B
        // both list an asset and A comes first, B's item is written with A's id.
        for (const CarDatabase_SO* car : cars->Items()) {
            if (car != nullptr && CarHolds(*car, item)) {
                const CustomizationItemProperties* properties = item.GetCustomizationItemProperties();
                // The kind comes from the properties, not from the key of the group that matched,
                // so the two must agree for Resolve to find the item again.
                return {item.IDText(), car->IdText(), properties->customizationType};
            }
        }
    }
    throw SaveFormatError("no car holds the customization item \"" + item.ToString() + "\"");
}

engine::reflect::Json CustomizationItemJsonConverter::Write(const CustomizationItem& item) {
    const CustomizationItemReference reference = ToReference(item);
    engine::reflect::Json json = engine::reflect::Json::object();
    json["i"] = reference.itemId;
    json["c"] = reference.carId;
    json["t"] = static_cast<int>(reference.customizationType);
    return json;
}

// The result points at the car's own item, not at a copy, so changing its lock status changes the
// car's group. Adding items to that group's list can invalidate the pointer.
CustomizationItem* CustomizationItemJsonConverter::Resolve(const CustomizationItemReference& reference) {
    AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    CarDatabase_SO* car = cars == nullptr ? nullptr : cars->FindItemById(reference.carId);
    if (car == nullptr) {
        throw SaveFormatError("no car \"" + reference.carId + "\" for a customization item");
    }
    CustomizationGroup* group = CarCustomizationDatabase_SO::GroupOf(*car, reference.customizationType);
    if (group == nullptr) {
        throw SaveFormatError("car \"" + reference.carId + "\" has no customization group " +
                              std::to_string(static_cast<int>(reference.customizationType)));
    }
    return group->FindItem(reference.itemId);
}

CustomizationItem* CustomizationItemJsonConverter::Read(const engine::reflect::Json& json) {
    if (!json.is_object()) {
        throw SaveFormatError("a customization item reference must be an object");
    }
    CustomizationItemReference reference;
    reference.itemId = TextMember(json, "i");
    reference.carId = TextMember(json, "c");
    const auto type = json.find("t");
    if (type == json.end() || !type->is_number_integer()) {
        throw SaveFormatError("a customization item reference needs an integer \"t\"");
    }
    // The number is matched to a kind before the lookup, so a number without a kind gets its own
    // error instead of being reported as a group the car lacks.
    const auto kind = Common::EnumFromInt<Common::CustomizationType>(type->get<long long>());
    if (!kind) {
        throw SaveFormatError("\"t\" " + type->dump() + " is no kind of customization");
    }
    reference.customizationType = *kind;
    return Resolve(reference);
}

// Unlike Resolve, takes a missing group as an ordinary answer, so a caller cannot tell it from a
// missing item.
CustomizationItem* CustomizationItemJsonConverter::FindInCar(const CarDatabase_SO& car,
                                                             const CustomizationItemReference& reference) {
    CustomizationGroup* group = CarCustomizationDatabase_SO::GroupOf(car, reference.customizationType);
    return group == nullptr ? nullptr : group->FindItem(reference.itemId);
}

// Neither function captures anything, so nothing has to outlive this call. Unlocking changes only
// the lock status; the group's chosen id stays as it was.
void CustomizationItemJsonConverter::InstallCardAccess() {
    StoreSystem::CustomizationItemCard::SetItemAccess(
        [](CarDatabase_SO& car, const CustomizationItemReference& reference) {
            return FindInCar(car, reference);
        },
        [](CustomizationItem& item) { item.SetLockStatus(Common::LockStatus::Unlocked); });
}

} // namespace Zentavo::CarSystem
