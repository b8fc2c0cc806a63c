/*
 * Draws one part slot of the active car and handles taps on it. Init sets the slot's index and
 * upgrade type, then DealWithPerformancePart reads the slot's state from the car's parts holder
 * and sets the lock text, frame, empty chip and fitted chip from it. Events for fitted and removed
 * parts, upgrades and earned stars lead back to that same method, so the drawing follows the
 * holder. The car is looked up on each use, and events for other cars are dropped.
 */
#include "game/ui/garage/PerformancePartUI.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/PerformancePartSlotUI.h"
#include "game/ui/garage/SelectPerformancePartPopUpData.h"

namespace Zentavo::UI {

namespace {

using CarEvents = CarSystem::EventManager;
using State = CarSystem::PerformancePartSlotState;

// Locked slots show a dimmed frame.
constexpr engine::Color OpenSlotColour{0.173f, 0.204f, 0.259f};
constexpr engine::Color LockedSlotColour{0.173f, 0.204f, 0.259f, 0.4f};

// The stars a car of this class starts with. A slot's required star is added to it for display: 2
// initial stars and a required star of 1 show as 3.
int InitialStars(const CarSystem::CarDatabase_SO& car) {
    return CarSystem::CarSystemConstantsHolder_SO::Instance()
        ->UnlockSystemConstants()
        .CarInitialStarCount()
        .at(car.CarClass());
}

} // namespace

CarSystem::CarDatabase_SO* PerformancePartUI::ActiveCar() const {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    return allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
}

CarSystem::PerformancePartsManager* PerformancePartUI::Manager() const {
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    return global != nullptr ? global->performancePartsManager.get() : nullptr;
}

// Only listens; the slot is drawn by Init or by a later event, so enabling alone does not bring
// back the chip that OnDisableInit has hidden.
void PerformancePartUI::OnEnableInit() {
    Button_Base::OnEnableInit();
    CarEvents::OnPerformancePartInstalled.Subscribe(this, &PerformancePartUI::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Subscribe(this, &PerformancePartUI::OnPartRemoved);
    CarEvents::OnCarUpgraded.Subscribe(this, &PerformancePartUI::OnCarUpgraded);
    CarEvents::OnCarStarEarned.Subscribe(this, &PerformancePartUI::OnCarStarEarned);
}

void PerformancePartUI::OnDisableInit() {
    Button_Base::OnDisableInit();
    // Each Unsubscribe mirrors a Subscribe in OnEnableInit; one left out would keep calling a
    // disabled slot.
    CarEvents::OnPerformancePartInstalled.Unsubscribe(this, &PerformancePartUI::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Unsubscribe(this, &PerformancePartUI::OnPartRemoved);
    CarEvents::OnCarUpgraded.Unsubscribe(this, &PerformancePartUI::OnCarUpgraded);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &PerformancePartUI::OnCarStarEarned);
    ClearSlot();
}

void PerformancePartUI::Init(int index, Common::CarUpgradeType type) {
    slotIndex = index;
    carUpgradeType = type;
    // The slot may have shown another type before, so its chip and effect go off first; a full
    // slot then shows its part without the effect.
    ClearSlot();
    DealWithPerformancePart(false, false);
}

void PerformancePartUI::ClearSlot() {
    if (PerformancePartSlotUI* shown = chip.get()) {
        // The effect is switched off as well as the chip, so that it is not still on when the chip
        // is shown for the next part.
        shown->EnableAnimation(false);
        shown->gameObject()->SetActive(false);
    }
}

// isUpgradeOrStarUp lets a newly opened slot be reported, and installedNew lets the fitting effect
// run. The order matters: oldSlotState has to be compared before the last line overwrites it.
// Without an active car nothing is drawn and oldSlotState stays as it was.
void PerformancePartUI::DealWithPerformancePart(bool isUpgradeOrStarUp, bool installedNew) {
    CarSystem::CarDatabase_SO* car = ActiveCar();
    if (car == nullptr) {
        return;
    }
    const CarSystem::PerformancePartsHolder& holder = car->GetCarUpgradeVariablesHolder()
                                                          .GetUpgradeVariableByType(carUpgradeType)
                                                          .GetPerformancePartsHolder();
    const State state = holder.GetState(slotIndex);
    if (engine::Text* unlock = unlockStageText.get()) {
        if (state == State::StageRequired) {
            unlock->SetText(Common::LocalizationHelper::GetTranslation(
                "STAGE_X", {{"X", std::to_string(holder.GetUnlockStage(slotIndex))}}));
        } else if (state == State::StarUpRequired) {
            unlock->SetText(Common::LocalizationHelper::GetTranslation(
                "STAR_X", {{"X", std::to_string(InitialStars(*car) + holder.GetRequiredStar(slotIndex))}}));
        } else {
            unlock->SetText("");
        }
    }
    const bool locked = state == State::StageRequired || state == State::StarUpRequired;
    if (engine::Image* frame = image.get()) {
        frame->color = locked ? LockedSlotColour : OpenSlotColour;
    }
    // Locked slots keep the empty chip too; only a full slot hides it.
    if (engine::GameObject* empty = emptyChipImage.get()) {
        empty->SetActive(state != State::Full);
    }
    // Reported only when an upgrade or star has just opened the slot. StageRequired to Empty is
    // sent; a second upgrade finds Empty in oldSlotState and sends nothing, and a part taken out
    // goes from Full to Empty with the flag false.
    if (state == State::Empty && isUpgradeOrStarUp && state != oldSlotState) {
        if (CarSystem::PerformancePartsManager* manager = Manager()) {
            manager->SendAnalytics(*car, carUpgradeType);
        }
    }
    if (state == State::Full) {
        if (PerformancePartSlotUI* shown = chip.get()) {
            if (const CarSystem::PerformancePart* part = holder.GetPerformancePart(slotIndex)) {
                shown->gameObject()->SetActive(true);
                shown->Init(*part);
                // Redraws after an upgrade or star pass false, so a part that was already fitted
                // does not play its effect and sound again.
                if (installedNew) {
                    shown->EnableAnimation(true);
                }
            }
        }
    } else {
        ClearSlot();
    }
    // Init stores the state here too, so the first event is compared with what was last drawn, not
    // with the field's default.
    oldSlotState = state;
}

void PerformancePartUI::OnClick() {
    Button_Base::OnClick();
    CarSystem::CarDatabase_SO* car = ActiveCar();
    if (car == nullptr) {
        return;
    }
    const CarSystem::PerformancePartsHolder& holder = car->GetCarUpgradeVariablesHolder()
                                                          .GetUpgradeVariableByType(carUpgradeType)
                                                          .GetPerformancePartsHolder();
    // The state is read afresh, not taken from oldSlotState, so the tap acts on what the holder
    // says now.
    switch (holder.GetState(slotIndex)) {
    case State::Empty:
        EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::SelectPerformancePartPopUp),
                                      SelectPerformancePartPopUpData{car, carUpgradeType, slotIndex}, false);
        break;
    // The braces keep self inside this case; without them the later case labels would jump past
    // its initialisation, which C++ rejects.
    case State::Full: {
        const engine::WeakRef<PerformancePartUI> self(this);
        EventManager::ShowYesNoPopUp(
            [self] {
                // The answer can come after this slot is gone, so the callback holds a weak
                // reference and tests it. The car, type and index are read at that moment, not
                // when the pop-up opened.
                PerformancePartUI* alive = self.get();
                CarSystem::CarDatabase_SO* active = alive != nullptr ? alive->ActiveCar() : nullptr;
                CarSystem::PerformancePartsManager* manager = alive != nullptr ? alive->Manager() : nullptr;
                if (active != nullptr && manager != nullptr) {
                    manager->RemovePerformancePartFromIndex(*active, alive->carUpgradeType, alive->slotIndex);
                }
            },
            "REMOVE_PERFORMANCE_PART");
        break;
    }
    case State::StageRequired:
        Common::EventManager::TriggerManualTutorial(
            StageInfoTutorial,
            {{"type", Common::LocalizationHelper::GetTranslation(Common::EnumName(carUpgradeType))},
             {"stage", std::to_string(holder.GetUnlockStage(slotIndex))}});
        break;
    case State::StarUpRequired:
        Common::EventManager::TriggerManualTutorial(
            StarInfoTutorial,
            {{"star", std::to_string(InitialStars(*car) + holder.GetRequiredStar(slotIndex))}});
        break;
    }
}

void PerformancePartUI::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(image);
    map.Remap(emptyChipImage);
    map.Remap(chip);
    map.Remap(unlockStageText);
}

void PerformancePartUI::OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                                        CarSystem::PerformancePart*) {
    // Slots hear of installs into other slots too, so car, type and index must all match. When a
    // part goes into slot 2, the type's other slots drop the event here.
    if (car != nullptr && car == ActiveCar() && type == carUpgradeType && slot == slotIndex) {
        DealWithPerformancePart(false, true);
    }
}

void PerformancePartUI::OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot) {
    if (car != nullptr && car == ActiveCar() && type == carUpgradeType && slot == slotIndex) {
        ClearSlot();
        // An emptied slot is not a newly opened one, so both flags are false: no report and no
        // effect.
        DealWithPerformancePart(false, false);
    }
}

void PerformancePartUI::OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type) {
    // There is no slot test, as the event names only a type and each slot of it checks its own
    // state.
    if (car != nullptr && car == ActiveCar() && type == carUpgradeType) {
        DealWithPerformancePart(true, false);
    }
}

void PerformancePartUI::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    // The event names no upgrade type, so slots of every type redraw when the car matches.
    if (car != nullptr && car == ActiveCar()) {
        DealWithPerformancePart(true, false);
    }
}

} // namespace Zentavo::UI
