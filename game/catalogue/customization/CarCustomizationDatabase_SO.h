#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/CustomizationGroup.h"

#include <map>
#include <string>
#include <string_view>

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// The customization groups of every car of the catalogue, by the car's asset name: designer data
// (items, default ids) with the player's choices and unlocks. A new player's values are set when the
// content is read. A run-time copy of a car (its name ends in "(Clone)") gets its own groups, copied
// from its original's, so what is done to a lent or opponent car never reaches the player's car.
class CarCustomizationDatabase_SO : public engine::DataAsset {
public:
    static constexpr const char* ResourceName = "Car Customization Database";
    // The content's database; nullptr (after a report) when the content has none.
    static CarCustomizationDatabase_SO* Instance();

    // The groups of the car; nullptr when the content gives the car none.
    static CustomizationGroupDict* GroupsOf(const CarDatabase_SO& car);
    // The group of that kind of the car; nullptr when the car has none.
    static CustomizationGroup* GroupOf(const CarDatabase_SO& car, Common::CustomizationType type);

    // The groups kept under a car's asset name, a clone's made on first use; nullptr when neither
    // the name nor the original it was copied from has groups.
    CustomizationGroupDict* Find(std::string_view carName);

    // Every group at its default.
    static bool IsDefault(const CustomizationGroupDict& groups);
    static void SetToDefaultValues(CustomizationGroupDict& groups);

    // Puts every car's groups to a new player's values.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<CarCustomizationDatabase_SO>& d);

    std::map<std::string, CustomizationGroupDict, std::less<>> customizationGroupDicts;

private:
    std::map<std::string, CustomizationGroupDict, std::less<>> cloneGroupDicts;
};

} // namespace Zentavo::CarSystem
