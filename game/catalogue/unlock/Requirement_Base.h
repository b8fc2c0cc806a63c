#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/Query.h"
#include "game/foundation/common/CarEnums.h"

#include <string>
#include <string_view>

// Requirements: what a race demands of the car it is raced with (a class, a race type, a maker, a
// model, a minimum of vehicle points). Each demand is a data asset of one kind; a race combines its
// demands in a RequirementAndLogicalOperator. A requirement is judged against the all-cars database as
// it is at the moment of asking: the active car first, then the player's other unlocked cars. Its text
// is the translation of the kind's key with the demanded value filled in as {X}.

namespace Zentavo::CarSystem {

class AllCarsDatabase_SO;
class CarDatabase_SO;

// The base of the requirement kinds; see the banner above.
class Requirement_Base : public engine::DataAsset {
public:
    static constexpr std::string_view localizationCategory = "REQUIREMENT/";

    // False for a missing car.
    virtual bool DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const = 0;
    virtual std::string LocalizedUITextForRequirement() const = 0;
    // Whether a new car from the store could meet the demand (a class can be bought, points cannot).
    virtual bool IfRequirementMetStateIsNoneShowGoToStoreButton() const { return false; }

    // The active car meets it, else some unlocked car does, else NONE.
    Common::RequirementMetState IsRequirementMet() const;
    // The cars of the sequence that meet it, judged when the sequence is walked.
    Query<CarDatabase_SO> ApplyMetFiler(const Query<CarDatabase_SO>& cars) const;
    // The content's database unless another was given.
    AllCarsDatabase_SO& AllCarsDatabase() const;
    void SetAllCarsDatabase(AllCarsDatabase_SO* database) { mAllCarsDatabase = database; }

    static void Describe(engine::reflect::Describer<Requirement_Base>&) {}

protected:
    // The translation of localizationCategory + key with {X} = value.
    static std::string Translate(std::string_view key, std::string value);

private:
    mutable AllCarsDatabase_SO* mAllCarsDatabase = nullptr;
};

} // namespace Zentavo::CarSystem
