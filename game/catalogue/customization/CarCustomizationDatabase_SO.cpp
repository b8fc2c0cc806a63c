/*
 * Finds a car's customization groups and resets groups to a new player's values. GroupsOf prefers
 * the groups the car carries itself and turns to the loaded database only when that set is empty;
 * GroupOf narrows the result to one kind. Find keeps two maps apart, the content's groups and the
 * copies made on demand for clone names. Callers get pointers into these containers, so an edit
 * through one changes the stored groups.
 */
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/cars/CarDatabase_SO.h"

#include <algorithm>

namespace Zentavo::CarSystem {

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

// Strips trailing suffixes one by one, so "Coupe(Clone)(Clone)" becomes "Coupe" after two rounds.
// A name that is only the suffix stays whole, because the size must exceed the suffix's. The
// result views the caller's characters and must not outlive them.
std::string_view OriginalName(std::string_view name) {
    while (name.size() > CloneSuffix.size() && name.ends_with(CloneSuffix)) {
        name.remove_suffix(CloneSuffix.size());
    }
    return name;
}

} // namespace

CarCustomizationDatabase_SO* CarCustomizationDatabase_SO::Instance() {
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<CarCustomizationDatabase_SO>(ResourceName);
}

// The car's own groups (copied from the content when it loaded, so clones carry their own copy);
// the content's, for a car that loaded without any.
CustomizationGroupDict* CarCustomizationDatabase_SO::GroupsOf(const CarDatabase_SO& car) {
    auto& own = const_cast<CarDatabase_SO&>(car).CustomizationGroups();
    if (!own.empty()) {
        return &own;
    }
    CarCustomizationDatabase_SO* database = Instance();
    return database == nullptr ? nullptr : database->Find(car.name);
}

CustomizationGroup* CarCustomizationDatabase_SO::GroupOf(const CarDatabase_SO& car,
                                                         Common::CustomizationType type) {
    CustomizationGroupDict* groups = GroupsOf(car);
    if (groups == nullptr) {
        return nullptr;
    }
    const auto found = groups->find(type);
    return found == groups->end() ? nullptr : &found->second;
}

CustomizationGroupDict* CarCustomizationDatabase_SO::Find(std::string_view carName) {
    if (const auto own = customizationGroupDicts.find(carName); own != customizationGroupDicts.end()) {
        return &own->second;
    }
    const std::string_view original = OriginalName(carName);
    if (original == carName) {
        return nullptr;
    }
    if (const auto copy = cloneGroupDicts.find(carName); copy != cloneGroupDicts.end()) {
        return &copy->second;
    }
    const auto source = customizationGroupDicts.find(original);
    if (source == customizationGroupDicts.end()) {
        return nullptr;
    }
    // The copy is taken once: later calls find it above, with the changes made to it since. Map
    // nodes do not move, so pointers handed out earlier survive this insertion.
    return &cloneGroupDicts.emplace(std::string(carName), source->second).first->second;
}

bool CarCustomizationDatabase_SO::IsDefault(const CustomizationGroupDict& groups) {
    return std::all_of(groups.begin(), groups.end(),
                       [](const auto& entry) { return entry.second.IsDefault(); });
}

void CarCustomizationDatabase_SO::SetToDefaultValues(CustomizationGroupDict& groups) {
    for (auto& [type, group] : groups) {
        group.SetToDefaultValues();
    }
}

void CarCustomizationDatabase_SO::OnEnable() {
    for (auto& [car, groups] : customizationGroupDicts) {
        SetToDefaultValues(groups);
    }
    // The next lookup of a clone copies the reset original again. Pointers Find gave to the old
    // copies are invalid from here on.
    cloneGroupDicts.clear();
}

void CarCustomizationDatabase_SO::Describe(engine::reflect::Describer<CarCustomizationDatabase_SO>& d) {
    d.Field("customizationGroupDicts", "", &CarCustomizationDatabase_SO::customizationGroupDicts);
}

} // namespace Zentavo::CarSystem
