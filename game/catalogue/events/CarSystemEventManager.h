#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/foundation/events/GuardedEvent.h"

// The car-system hub: cars spawned in races, the garage scene's camera and cinematic signals, the
// active car and race list, upgrade requests and results, fitted and removed performance parts,
// cards earned for cars, parts and customization items, unlocks, star-ups and customization buys.
//
// Rules of use (the same as the common hub):
//   - raise an event only through its raise operation (CarUpgraded raises OnCarUpgraded...);
//   - listeners subscribe when enabled and unsubscribe when disabled with the same pair or key;
//   - listeners run in subscription order, duplicates run twice, unsubscribing removes the last
//     equal entry, a raise calls the list it read when it began and does nothing when it is empty;
//   - a listener that throws ends that raise.
// Main thread only. The hub holds no state besides its listener lists.

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class PerformancePart;
class CustomizationItem;
class RaceCategoryListHolder_SO;

// The static car-system hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    template <class... Args> using Event = Zentavo::Common::GuardedEvent<EventManager, Args...>;
    using CarUpgradeType = Zentavo::Common::CarUpgradeType;
    using CustomizationType = Zentavo::Common::CustomizationType;

    // Race cars: the player's car and an opponent's are spawned and their proxies are ready.
    static inline Event<Zentavo::Interface::IKarvoProxy*> OnPlayerCarSpawned;
    static inline Event<Zentavo::Interface::IKarvoProxy*> OnAICarSpawned;
    static inline Event<> OnAllCarsInRaceAreSpawned;
    // The garage placed every car of the active garage (also at once when there is no active garage).
    static inline Event<> OnAllCarsInGarageAreInstantiated;

    // Garage camera signals of the screens.
    static inline Event<CustomizationType> OnSetSelectedCustomizationFromMenuForCamera;
    static inline Event<> OnCustomizationBackButtonClicked;
    static inline Event<> OnSetCameraRigCamWhenUpgradeButtonClicked;
    static inline Event<> OnUpgradeBackButtonClicked;

    // The active car was set, also when it did not change.
    static inline Event<CarDatabase_SO*> OnActiveCarChanged;
    static inline Event<RaceCategoryListHolder_SO*> OnActiveRaceCategoryListChanged;
    // false when the garage cinematic starts, true when it stops.
    static inline Event<bool> OnCinematicPlayed;
    static inline Event<> OnCarShowRoomCamSet;
    // Switch the car controllers off and on again for one frame.
    static inline Event<> OnEnableAndDisableKARVOCarControllerFor1Frame;

    // Upgrades: a request to buy the next stage, a stage added, a timed stage started.
    static inline Event<CarDatabase_SO*, CarUpgradeType> OnUpgradeCar;
    static inline Event<CarDatabase_SO*, CarUpgradeType> OnCarUpgraded;
    static inline Event<CarDatabase_SO*, CarUpgradeType> OnCarUpgradeTimerStarted;

    // Performance parts fitted into and taken out of a slot.
    static inline Event<CarDatabase_SO*, CarUpgradeType, int, PerformancePart*> OnPerformancePartInstalled;
    static inline Event<CarDatabase_SO*, CarUpgradeType, int> OnPerformancePartRemoved;

    // Cards: of a car (count), of a part (count; the part's total is already raised), of an item.
    static inline Event<CarDatabase_SO*, int> OnCarDatabaseCardEarned;
    static inline Event<PerformancePart*, int> OnPerformancePartCardEarned;
    static inline Event<CarDatabase_SO*, CustomizationItem*> OnCustomizationItemCardEarned;

    static inline Event<CarDatabase_SO*> OnUnlockCar_Request;
    static inline Event<CarDatabase_SO*> OnUnlockCar;
    static inline Event<CarDatabase_SO*> OnCarStarEarned;
    // An item was bought through the customization cart.
    static inline Event<CarDatabase_SO*, CustomizationItem*> OnCustomizationItemBuy;

    static void PlayerCarSpawned(Zentavo::Interface::IKarvoProxy* proxy);
    static void AICarSpawned(Zentavo::Interface::IKarvoProxy* proxy);
    static void AllCarsInRaceAreSpawned();
    static void AllCarsInGarageAreInstantiated();
    static void SetSelectedCustomizationFromMenuForCamera(CustomizationType type);
    static void CustomizationBackButtonClicked();
    static void SetCameraRigCamWhenUpgradeButtonClicked();
    static void UpgradeBackButtonClicked();
    static void ActiveCarChanged(CarDatabase_SO* newActiveCar);
    static void ActiveRaceCategoryListChanged(RaceCategoryListHolder_SO* list);
    static void CinematicPlayed(bool value);
    static void CarShowRoomCamSet();
    static void EnableAndDisableKARVOCarControllerFor1Frame();
    static void UpgradeCar(CarDatabase_SO* car, CarUpgradeType upgradeType);
    static void CarUpgraded(CarDatabase_SO* car, CarUpgradeType upgradeType);
    static void CarUpgradeTimerStarted(CarDatabase_SO* car, CarUpgradeType upgradeType);
    static void PerformancePartInstalled(CarDatabase_SO* car, CarUpgradeType upgradeType, int slotIndex,
                                         PerformancePart* performancePart);
    static void PerformancePartRemoved(CarDatabase_SO* car, CarUpgradeType upgradeType, int slotIndex);
    static void CarDatabaseCardEarned(CarDatabase_SO* car, int count);
    static void PerformancePartCardEarned(PerformancePart* part, int count);
    static void CustomizationItemCardEarned(CarDatabase_SO* car, CustomizationItem* item);
    static void UnlockCarRequest(CarDatabase_SO* car);
    static void UnlockCar(CarDatabase_SO* car);
    static void CarStarEarned(CarDatabase_SO* car);
    static void CustomizationItemBuy(CarDatabase_SO* car, CustomizationItem* item);

    // Drops every listener of every event (tests, and a world torn down for a reload of the process).
    static void ClearAllListeners();
};

} // namespace Zentavo::CarSystem
