/*
 * Plays one trip to the upgrade screen as a state machine: open it, let it settle, try to buy one
 * stage, try to fit one part, close it. Each Step call handles a single phase, so the game gets
 * frames in between to react to a click. Purchases and fittings go through the screen's own
 * buttons, and a line is printed only after the wallet or the part slot shows the result. The slot
 * clicked in one frame is remembered in fitType and fitSlot for the part choice in a later one.
 * Phases that wait for the screen give up after WaitFrames.
 */
#include "game/shell/autoplay/GarageVisit.h"

#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/ui/garage/PerformancePartInPopUpUI.h"
#include "game/ui/garage/SelectPerformancePartPopUp.h"
#include "game/foundation/common/EnumTable.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>

namespace Zentavo::Autoplay {

namespace {

constexpr const char* UpgradeButtonPath = "Canvas/MainMenuView/Upgrade";
constexpr const char* CloseUpgradePath = "Canvas/UpgradeView/CloseUpgrade";
// The index serves both as the suffix of the sub-view's name and, by cast, as the CarUpgradeType
// value, so the names, this count and the enum must stay in step.
constexpr int UpgradeTypes = 6;

// The upgrade type whose sub-view shows, or -1.
int ShownUpgradeType() {
    for (int type = 0; type < UpgradeTypes; ++type) {
        if (engine::UIView::FindVisible("UpgradeSubView_" + std::to_string(type), "Upgrade") != nullptr) {
            return type;
        }
    }
    return -1;
}

// Whole amounts go through an integer because a stream's default six significant digits would turn
// 1250000 into 1.25e+06; 12.5 still prints as 12.5.
std::string Amount(double value) {
    std::ostringstream text;
    if (std::floor(value) == value) {
        text << static_cast<long long>(value);
    } else {
        text << value;
    }
    return text.str();
}

} // namespace

void GarageVisit::Register() {
    // Start-up may run more than once in a process (a reload); the visit is made once per stop.
    static const bool registered = [] {
        AutoplayVisit::Register([] { return std::make_unique<GarageVisit>(); });
        return true;
    }();
    (void)registered;
}

// For car "a", type "T", stage 3 and 1500.0 paid in CASH this gives "autoplay: upgrade a T stage 3
// paid 1500 CASH".
std::string GarageVisit::UpgradeLine(const std::string& carId, const std::string& type, int stage,
                                     double paid, const std::string& currency) {
    return "autoplay: upgrade " + carId + " " + type + " stage " + std::to_string(stage) + " paid " +
           Amount(paid) + " " + currency;
}

// Clears what an earlier run left behind; -1 means no slot has been opened yet.
void GarageVisit::Begin() {
    phase = Phase::OpenUpgrades;
    frames = 0;
    fitType = -1;
    fitSlot = -1;
}

bool GarageVisit::Step(std::ostream& output) {
    // Counts the current frame before the phase looks at it, so a phase entered with frames at 0
    // sees 1 on its first step.
    ++frames;
    switch (phase) {
    case Phase::OpenUpgrades:
        // A tutorial may have left the player on the upgrade screen already.
        if (ShownUpgradeType() >= 0 ||
            engine::UIDriver::Click(UpgradeButtonPath) == engine::UIDriver::Result::Pressed) {
            phase = Phase::Settle;
            frames = 0;
        } else if (frames > WaitFrames) {
            // Nothing was opened, so there is nothing to close and the visit ends in this same
            // step.
            phase = Phase::Done;
        }
        return phase == Phase::Done;
    case Phase::Settle:
        if (frames >= SettleFrames) {
            // Without a visible sub-view this phase keeps polling until WaitFrames has passed. On
            // that timeout frames is not reset, so Close gets one click attempt and then ends
            // whether or not it worked.
            phase = ShownUpgradeType() >= 0 ? Phase::Upgrade
                                            : (frames > WaitFrames ? Phase::Close : Phase::Settle);
        }
        return false;
    case Phase::Upgrade:
        // The result is ignored on purpose of the flow: a part is tried whether or not a stage was
        // bought.
        TryUpgrade(output);
        phase = Phase::FitPart;
        frames = 0;
        return false;
    case Phase::FitPart:
        // A stage just bought may run a countdown; the slots answer either way.
        phase = TryOpenFreeSlot() ? Phase::PickPart : Phase::Close;
        frames = 0;
        return false;
    case Phase::PickPart:
        // True here means there is nothing more to try, not that a part was fitted; false means
        // the popup is not ready and is asked again next frame.
        if (TryPickPart(output) || frames > WaitFrames) {
            phase = Phase::Close;
            frames = 0;
        }
        return false;
    case Phase::Close:
        if (engine::UIDriver::Click(CloseUpgradePath) == engine::UIDriver::Result::Pressed ||
            frames > WaitFrames) {
            phase = Phase::Done;
        }
        return phase == Phase::Done;
    case Phase::Done:
        return true;
    }
    return true;
}

std::string GarageVisit::FitLine(const std::string& carId, const std::string& type, int slot,
                                 const std::string& partId) {
    return "autoplay: fit " + carId + " " + type + " slot " + std::to_string(slot) + " part " + partId;
}

// Clicks the first empty slot of the shown upgrade type that accepts the press, and records it for
// TryPickPart. False sends the visit straight to Close.
bool GarageVisit::TryOpenFreeSlot() {
    const int type = ShownUpgradeType();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    CarSystem::PerformancePartsManager* parts =
        global != nullptr ? global->performancePartsManager.get() : nullptr;
    if (type < 0 || car == nullptr || parts == nullptr) {
        return false;
    }
    const auto upgradeType = static_cast<Common::CarUpgradeType>(type);
    // With no part on offer for this type, the choice popup is not opened at all.
    if (parts->GetAvailablePerformanceParts(*car, upgradeType).Count() == 0) {
        return false;
    }
    const CarSystem::PerformancePartsHolder& holder =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType).GetPerformancePartsHolder();
    for (int slot = 0; slot < CarSystem::PerformancePartsHolder::SlotCount; ++slot) {
        // A slot in any state other than Empty is passed over, so a part already fitted is never
        // replaced here.
        if (holder.GetState(slot) != CarSystem::PerformancePartSlotState::Empty) {
            continue;
        }
        const std::string path = "Canvas/UpgradeSubView_" + std::to_string(type) +
                                 "/Body/Panel/Parts/Slots/Slot" + std::to_string(slot);
        // A slot whose button cannot be pressed does not end the search; the next empty one is
        // tried.
        if (engine::UIDriver::Click(path) == engine::UIDriver::Result::Pressed) {
            fitType = type;
            fitSlot = slot;
            return true;
        }
    }
    return false;
}

// Takes the first part the popup offers. It returns false only while the popup is absent, disabled
// or still empty, and true after its one attempt, even a failed one.
bool GarageVisit::TryPickPart(std::ostream& output) {
    auto* popup = engine::Object::FindObjectOfType<UI::SelectPerformancePartPopUp>();
    if (popup == nullptr || !popup->Enabled() || popup->performancePartInPopUpUIList.empty()) {
        return false;
    }
    UI::PerformancePartInPopUpUI* entry = popup->performancePartInPopUpUIList.front().get();
    engine::Button* button = entry != nullptr ? entry->Button() : nullptr;
    CarSystem::CarDatabase_SO* car =
        entry != nullptr ? entry->selectPerformancePartPopUpData.CarDatabase : nullptr;
    // The order matters: a null entry leaves button null, so the test stops before entry is
    // dereferenced, and Press comes last so that it happens only when everything needed for the
    // report is there.
    if (button == nullptr || car == nullptr || entry->performancePart == nullptr || !button->Press()) {
        return true;
    }
    const auto upgradeType = static_cast<Common::CarUpgradeType>(fitType);
    const CarSystem::PerformancePartsHolder& holder =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType).GetPerformancePartsHolder();
    // Read back after the press, so the line names the part the slot really holds, and nothing is
    // printed if it is still empty.
    if (const CarSystem::PerformancePart* fitted = holder.GetPerformancePart(fitSlot)) {
        output << FitLine(car->IdText(), std::string(Common::EnumName(upgradeType)), fitSlot,
                          fitted->IdText())
               << "\n";
    }
    return true;
}

// Buys the next stage of the shown type and reports what left the wallet. Every early return
// leaves the output untouched.
bool GarageVisit::TryUpgrade(std::ostream& output) {
    const int type = ShownUpgradeType();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    if (type < 0 || car == nullptr) {
        return false;
    }
    const auto upgradeType = static_cast<Common::CarUpgradeType>(type);
    const CarSystem::UpgradeVariable& variable =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    auto& wallet = Common::Currency::LocalCurrencyManager_SO::Instance();
    // Only a stage the wallet can pay for: the scripted player does not shop for cash here.
    if (variable.GetCarUpgradeState() != CarSystem::CarUpgradeState::Available ||
        wallet.Balance(Common::LocalCurrencyType::CASH) < variable.UpgradePrice()) {
        return false;
    }
    // Balance and stage are both read before the click, since the purchase may change them. A
    // StageLevel of 2 is reported as stage 3, the one being bought.
    const double before = wallet.Balance(Common::LocalCurrencyType::CASH);
    const int stage = static_cast<int>(variable.StageLevel()) + 1;
    const std::string path =
        "Canvas/UpgradeSubView_" + std::to_string(type) + "/Body/Panel/UpgradeArea/UpgradeButton";
    if (engine::UIDriver::Click(path) != engine::UIDriver::Result::Pressed) {
        return false;
    }
    // The price paid is the drop in the balance, not the listed price: 5000 before and 3500 after
    // gives 1500. No drop means no purchase took place in this click, so no line is printed.
    const double paid = before - wallet.Balance(Common::LocalCurrencyType::CASH);
    if (paid <= 0.0) {
        return false;
    }
    output << UpgradeLine(car->IdText(), std::string(Common::EnumName(upgradeType)), stage, paid, "CASH")
           << "\n";
    return true;
}

} // namespace Zentavo::Autoplay
