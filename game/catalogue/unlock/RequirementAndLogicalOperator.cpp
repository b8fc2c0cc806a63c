/*
 * Combines several car requirements into one verdict: the current car fits, another unlocked car
 * fits, or none does. Normally all demands must hold for the same car, and UnlockedCarsMeetingAll
 * narrows the unlocked cars one demand at a time. In the either-or mode each demand is judged
 * alone. The cars come from the database set on the object, or else from the shared one.
 */
#include "game/catalogue/unlock/RequirementAndLogicalOperator.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/unlock/Requirement_Base.h"

#include <memory>
#include <stdexcept>

namespace Zentavo::CarSystem {

using MetState = Common::RequirementMetState;

RequirementAndLogicalOperator::RequirementAndLogicalOperator(std::vector<Requirement_Base*> requirements,
                                                             bool orOperator)
    : requirementList(std::move(requirements)), orOperator(orOperator) {}

// Either-or applies to exactly two demands. With the flag set and three in the list, all three
// must hold.
bool RequirementAndLogicalOperator::OrOperator() const {
    return orOperator && requirementList.size() == 2;
}

AllCarsDatabase_SO& RequirementAndLogicalOperator::Cars() const {
    AllCarsDatabase_SO* cars = allCarsDatabase != nullptr ? allCarsDatabase : AllCarsDatabase_SO::Instance();
    if (cars == nullptr) {
        throw std::runtime_error("race requirements have no all-cars database to judge");
    }
    return *cars;
}

Query<CarDatabase_SO>
RequirementAndLogicalOperator::UnlockedCarsMeetingAll(bool onlyWithoutStoreButton) const {
    // Starts from every unlocked car, so an empty list, or one whose demands are all skipped,
    // leaves them all in.
    Query<CarDatabase_SO> cars = Cars().GetUnlockedCars();
    for (const Requirement_Base* requirement : requirementList) {
        if (requirement == nullptr ||
            (onlyWithoutStoreButton && requirement->IfRequirementMetStateIsNoneShowGoToStoreButton())) {
            continue;
        }
        cars = requirement->ApplyMetFiler(cars);
    }
    return cars;
}

bool RequirementAndLogicalOperator::IsAllRequirementsMet() const {
    if (OrOperator()) {
        for (const Requirement_Base* requirement : requirementList) {
            // A null entry can never satisfy the either-or case, while the loop for the
            // all-must-hold case passes over it.
            if (requirement != nullptr && requirement->IsRequirementMet() == MetState::CurrentCarMeets) {
                return true;
            }
        }
        return false;
    }
    for (const Requirement_Base* requirement : requirementList) {
        if (requirement != nullptr && requirement->IsRequirementMet() != MetState::CurrentCarMeets) {
            return false;
        }
    }
    return true;
}

bool RequirementAndLogicalOperator::DoesUserHaveAnotherCarThatMeetsAllRequirements() const {
    if (OrOperator()) {
        for (const Requirement_Base* requirement : requirementList) {
            if (requirement != nullptr && requirement->IsRequirementMet() == MetState::AnotherUserCarMeets) {
                return true;
            }
        }
        return false;
    }
    // One car has to meet everything: a car of the right class and another of the right type do
    // not add up. The current car is not excluded here, which is why RequirementMetState asks
    // about it first.
    return UnlockedCarsMeetingAll(false).Any();
}

MetState RequirementAndLogicalOperator::RequirementMetState() const {
    if (IsAllRequirementsMet()) {
        return MetState::CurrentCarMeets;
    }
    if (DoesUserHaveAnotherCarThatMeetsAllRequirements()) {
        return MetState::AnotherUserCarMeets;
    }
    return MetState::NONE;
}

bool RequirementAndLogicalOperator::IfAllRequirementMetStateIsNoneShowGoToStoreButton() const {
    if (OrOperator()) {
        for (const Requirement_Base* requirement : requirementList) {
            // Either-or needs both demands to be of the store kind and met by no car; a single
            // null entry already gives false.
            if (requirement == nullptr || !requirement->IfRequirementMetStateIsNoneShowGoToStoreButton() ||
                requirement->IsRequirementMet() != MetState::NONE) {
                return false;
            }
        }
        return true;
    }
    // Demands of the store kind are left out, so this asks whether some unlocked car already meets
    // all the others.
    return UnlockedCarsMeetingAll(true).Any();
}

Query<CarDatabase_SO> RequirementAndLogicalOperator::GetAvailableCars() const {
    if (!OrOperator()) {
        return UnlockedCarsMeetingAll(false);
    }
    // The database's cars twice over: the first pass keeps those meeting the first demand, the second
    // those meeting only the second, so the union keeps that order and names no car twice.
    const std::vector<CarDatabase_SO*>& items = Cars().Items();
    // Shared ownership keeps the doubled list alive inside the query after this function returns.
    auto twice = std::make_shared<std::vector<CarDatabase_SO*>>(items);
    twice->insert(twice->end(), items.begin(), items.end());
    // With 3 cars the doubled list has 6 entries: indexes 0 to 2 are the first pass, and index 4
    // is the second car again.
    const std::size_t passLength = items.size();
    // Both indexes exist because OrOperator() is true only for two entries. The query captures
    // these raw pointers, so the requirements must outlive it.
    const Requirement_Base* first = requirementList[0];
    const Requirement_Base* second = requirementList[1];
    auto meets = [](const Requirement_Base* requirement, const CarDatabase_SO& car) {
        return requirement != nullptr && requirement->DoesCarMeetsReq(&car);
    };
    return Query<CarDatabase_SO>([twice]() -> const std::vector<CarDatabase_SO*>& { return *twice; })
        .WhereAt([passLength, first, second, meets](const CarDatabase_SO& car, std::size_t index) {
            // Items() is not limited to unlocked cars, unlike the GetUnlockedCars() query of the
            // other branch, so locked ones are dropped here.
            if (!car.IsUnlocked()) {
                return false;
            }
            return index < passLength ? meets(first, car) : meets(second, car) && !meets(first, car);
        });
}

void RequirementAndLogicalOperator::Describe(engine::reflect::Describer<RequirementAndLogicalOperator>& d) {
    d.Field("requirementList", "", &RequirementAndLogicalOperator::requirementList);
    d.Field("orOperator", "", &RequirementAndLogicalOperator::orOperator);
}

} // namespace Zentavo::CarSystem
