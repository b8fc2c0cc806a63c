#pragma once

#include "game/catalogue/CarDatabase_SO.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/foundation/variables/CarClassRaceTypeIDTuple.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::CarSystem {

// The saved database of every car: the cars' progress by id, the active car and the car last chosen
// for each class and race type. It is "acd" of the full-save text.
class AllCarsDatabase_SO final : public SaveSystem::SaveableDatabaseRootOnly<CarDatabase_SO> {
public:
    static constexpr std::string_view ResourceName = "All Cars Database";

    // The database of the content, loaded on first use; throws std::runtime_error when there is none.
    static AllCarsDatabase_SO& Instance();

    const std::string& ActiveCarID() const { return activeCarID; }
    void SetActiveCarID(std::string id) { activeCarID = std::move(id); }
    std::vector<Zentavo::Common::CarClassRaceTypeIDTuple>& LastUsedCarList() { return lastUsedCarList; }

    // The items' reset when the database says so, then no last-used cars and no active car.
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<AllCarsDatabase_SO>& d);

private:
    std::string activeCarID;
    std::vector<Zentavo::Common::CarClassRaceTypeIDTuple> lastUsedCarList;
};

} // namespace Zentavo::CarSystem
