#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::CarSystem {

// One car of the catalogue for one race type, with the player's progress on it: unlock status, cards
// held and stars earned. Saved in the all-cars database by id; a car the player has made no
// progress on is left out.
class CarDatabase_SO final : public SaveSystem::SaveableScriptableObject {
public:
    Zentavo::Common::CardUnlockStatus CardUnlockStatus = Zentavo::Common::CardUnlockStatus::LOCKED;
    int CardCount = 0;
    int StarsEarned = 0;

    Zentavo::Common::RaceType GetRaceType() const { return raceType; }

    bool IsDefault() const override {
        return CardUnlockStatus == Zentavo::Common::CardUnlockStatus::LOCKED && CardCount == 0 && StarsEarned == 0;
    }
    void SetToDefaultValues() override {
        StarsEarned = 0;
        CardUnlockStatus = Zentavo::Common::CardUnlockStatus::LOCKED;
        CardCount = 0;
    }

    static void Describe(engine::reflect::Describer<CarDatabase_SO>& d) {
        d.Field("CardUnlockStatus", "cus", &CarDatabase_SO::CardUnlockStatus);
        d.Field("CardCount", "cc", &CarDatabase_SO::CardCount);
        d.Field("StarsEarned", "se", &CarDatabase_SO::StarsEarned);
        d.Field("raceType", "", &CarDatabase_SO::raceType);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }

private:
    Zentavo::Common::RaceType raceType = Zentavo::Common::RaceType::DRIFT;
};

} // namespace Zentavo::CarSystem
