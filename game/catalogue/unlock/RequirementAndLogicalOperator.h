#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/Query.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

namespace Zentavo::CarSystem {

class AllCarsDatabase_SO;
class CarDatabase_SO;
class Requirement_Base;

// The demands of one race on the player's car: all of them (AND), or either of exactly two (OR; the
// flag means nothing with any other count). An AND wants one car meeting every demand; an OR is
// judged demand by demand, so two different cars may each meet one. Car sequences are lazy and read
// the all-cars database when walked.
class RequirementAndLogicalOperator {
public:
    RequirementAndLogicalOperator() = default;
    RequirementAndLogicalOperator(std::vector<Requirement_Base*> requirements, bool orOperator);

    const std::vector<Requirement_Base*>& RequirementList() const { return requirementList; }
    bool OrOperator() const;

    // True for an empty list.
    bool IsAllRequirementsMet() const;
    bool DoesUserHaveAnotherCarThatMeetsAllRequirements() const;
    Common::RequirementMetState RequirementMetState() const;
    // Whether buying a car could be all that is missing.
    bool IfAllRequirementMetStateIsNoneShowGoToStoreButton() const;
    // The unlocked cars that qualify: for an OR those meeting the first demand, then those meeting
    // only the second; for an AND those meeting every demand, in database order.
    Query<CarDatabase_SO> GetAvailableCars() const;

    // The first requirement of that kind, or nullptr.
    template <class T> T* GetRequirementByType() const {
        for (Requirement_Base* requirement : requirementList) {
            if (auto* typed = dynamic_cast<T*>(requirement)) {
                return typed;
            }
        }
        return nullptr;
    }

    // The content's database unless another was given.
    void SetAllCarsDatabase(AllCarsDatabase_SO* database) { allCarsDatabase = database; }

    static void Describe(engine::reflect::Describer<RequirementAndLogicalOperator>& d);

    std::vector<Requirement_Base*> requirementList;
    bool orOperator = false;

private:
    AllCarsDatabase_SO& Cars() const;
    Query<CarDatabase_SO> UnlockedCarsMeetingAll(bool onlyWithoutStoreButton) const;

    AllCarsDatabase_SO* allCarsDatabase = nullptr;
};

} // namespace Zentavo::CarSystem
