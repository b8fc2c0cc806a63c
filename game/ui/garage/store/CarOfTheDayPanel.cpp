/*
 * Draws one car from the catalogue with a generator seeded by the day's seed, shows it in the car
 * info display, and on check-out fills the filter that the all-cars store shares. The draw is made
 * in FirstInit, so FirstInit has to run before the first enable, and later enables show the same
 * car again.
 */
#include "game/ui/garage/store/CarOfTheDayPanel.h"

#include "engine/random/RandomGenerator.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/text/RandomHelper.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"

namespace Zentavo::UI {

// The same seed and count give the same index, but a catalogue of another size can give another
// car for the same day.
int CarOfTheDayPanel::DailyCarIndex(int dailySeed, int count) {
    engine::RandomGenerator daily(dailySeed);
    return daily.Range(0, count);
}

void CarOfTheDayPanel::FirstInit() {
    ElementBase::FirstInit();
    const CarSystem::AllCarsDatabase_SO* catalogue = CarSystem::AllCarsDatabase_SO::Instance();
    if (catalogue == nullptr || catalogue->Items().empty()) {
        return;
    }
    const int index =
        DailyCarIndex(Common::RandomHelper::DailySeed(), static_cast<int>(catalogue->Items().size()));
    dailyCar = catalogue->Items()[static_cast<std::size_t>(index)];
}

void CarOfTheDayPanel::OnEnableInit() {
    ElementBase::OnEnableInit();
    carInfoBaseUI.Init(dailyCar);
}

void CarOfTheDayPanel::OnDisableInit() {
    ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
}

void CarOfTheDayPanel::OnCheckOutClicked() {
    if (dailyCar == nullptr) {
        return;
    }
    // The filters that are not wanted are reset as well: the data is shared, so a class or race
    // type left from an earlier visit would otherwise stay in it.
    AllCarsStoreData& filter = AllCarsStoreViewManager::SharedData;
    filter.CarIdToShow = dailyCar->ID().value_or(std::string());
    filter.UseCarClassAsFilter = false;
    filter.CarClass = {};
    filter.UseCarManufacturerAsFilter = true;
    filter.CarManufacturer = dailyCar->Manufacturer();
    filter.UseRaceTypeAsFilter = false;
    filter.RaceType = {};
    filter.overrideList = false;
    filter.overridenCarList.clear();
}

} // namespace Zentavo::UI
