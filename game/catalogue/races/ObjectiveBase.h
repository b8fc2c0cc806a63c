#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/events/Event.h"
#include "engine/reflect/Reflect.h"

#include <string>
#include <string_view>

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class RaceCategoryListHolder_SO;

// The base of a race's objectives: each says whether it is met; a race is won when all are. The
// race's objective manager calls CheckIfAchieved of every objective each frame while the race runs.
class ObjectiveBase : public engine::DataAsset {
public:
    static constexpr std::string_view localizationCategory = "OBJECTIVE/";

    virtual bool ShowObjectiveCheckBoxUIInGame() const { return false; }
    virtual std::string LocalizeBaseKey() const = 0;
    virtual std::string LocalizedUITextForObjective() const = 0;
    virtual std::string LocalizedStatusUITextForObjective() const = 0;
    virtual std::string LocalizeVerbAndTarget() const = 0;
    virtual void InitBeforeRace(RaceCategoryListHolder_SO* list, CarDatabase_SO* playerCar);
    virtual void InitOnRaceStart() { isAchieved = false; }
    virtual void InitOnRaceEnd() {}
    // Whether the objective is met now.
    virtual bool AchievedControl() = 0;
    virtual void OnRaceEnd() {}

    bool IsAchieved() const { return isAchieved; }
    // Takes the objective's state now and tells the listeners when it changed.
    void CheckIfAchieved();

    // The new state.
    engine::Event<bool> OnObjectiveStateChanged;

    static void Describe(engine::reflect::Describer<ObjectiveBase>&) {}

protected:
    bool isAchieved = false;
};

} // namespace Zentavo::CarSystem
