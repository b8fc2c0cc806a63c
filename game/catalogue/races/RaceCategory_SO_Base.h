#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/save/SaveableScriptableObject.h"

#include <string>

namespace Zentavo::CarSystem {

class RaceConstants_SO;

// A race category of one car class, with whether it is open to the player (saved as "ul").
class RaceCategory_SO_Base : public SaveSystem::SaveableScriptableObject {
public:
    CarSystem::RaceCategory RaceCategory() const { return raceCategory; }
    Common::CarClass CarClass() const { return carClass; }
    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool unlocked) { isUnlocked = unlocked; }

    // Translations of the race constants' keys for the category; empty without a key.
    std::string CategoryName() const;
    std::string CategoryInfo() const;

    bool IsDefault() const override { return SaveableScriptableObject::IsDefault() && !isUnlocked; }
    void SetToDefaultValues() override;
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<RaceCategory_SO_Base>& d);

    // Designer data.
    CarSystem::RaceCategory raceCategory = RaceCategory::Money_Grinder;
    Common::CarClass carClass = Common::CarClass::E;

protected:
    const RaceConstants_SO& Constants() const;

    RaceConstants_SO* raceConstants = nullptr;
    bool isUnlocked = false;
};

} // namespace Zentavo::CarSystem
