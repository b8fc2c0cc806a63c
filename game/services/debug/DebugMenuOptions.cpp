/*
 * Builds the entries of the debug menu and carries out what they do; the code is compiled when
 * ZV_DEBUG_MENU is defined. RegisterWithDebugMenu hands the list from Options to the engine's
 * menu, and the callbacks in it call back into the one shared DebugMenuOptions object. The actions
 * look up managers, cars and scene objects at the moment of the press, so they can be registered
 * before a race or a screen exists. When what they need is absent they do nothing, or log a
 * warning. Two things are remembered between presses: the barrier group and the smoke particle
 * count.
 */
#include "game/services/debug/DebugMenuOptions.h"

#if defined(ZV_DEBUG_MENU)

#include "engine/backend/FrameRateCounter.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/save/SaveManager.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/backend/CloudBackendRemoteDataSystem.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/shell/scenes/drivers/ReferenceManager_Map3D.h"
#include "game/shell/ui/GeneralUIViewManager.h"
#include "game/ui/race/RaceCategoryUIViewManager.h"
#include "game/ui/race/ThreeDMapViewManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/components/SettingsChanged_Smoke.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Zentavo::Debugging {

namespace {

using Kind = engine::DebugMenuOption::Kind;
using Common::LocalCurrencyType;

// The base for the two field builders as well: it leaves kind at its default, and they pass an
// empty press and then set their own kind and accessors.
engine::DebugMenuOption Button(std::string category, std::string name, std::function<void()> press) {
    engine::DebugMenuOption option;
    option.category = std::move(category);
    option.name = std::move(name);
    option.press = std::move(press);
    return option;
}

// The field holds no value of its own. It reads through get and writes through set, so the menu
// works on the live game value.
engine::DebugMenuOption IntField(std::string category, std::string name, std::function<int()> get,
                                 std::function<void(int)> set) {
    engine::DebugMenuOption option = Button(std::move(category), std::move(name), {});
    option.kind = Kind::IntField;
    option.getInt = std::move(get);
    option.setInt = std::move(set);
    return option;
}

engine::DebugMenuOption BoolField(std::string category, std::string name, std::function<bool()> get,
                                  std::function<void(bool)> set) {
    engine::DebugMenuOption option = Button(std::move(category), std::move(name), {});
    option.kind = Kind::BoolField;
    option.getBool = std::move(get);
    option.setBool = std::move(set);
    return option;
}

// Without the constants holder the count is 0, so the stage presets in Options start from 1.
int FirstStarUpgradeCount() {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    return constants != nullptr ? constants->CarConstantsHolder().FirstStarUpgradeCount() : 0;
}

// The fallback is 1, not 0, because the result is used as the upper bound of a stage range that
// starts at 1.
int TotalUserUpgradeCount() {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    return constants != nullptr ? constants->CarConstantsHolder().TotalUserUpgradeCount() : 1;
}

} // namespace

// The object is made on first use and lives until the program ends. The menu callbacks keep a
// plain pointer to it, so it must not become an object with a shorter life.
DebugMenuOptions& DebugMenuOptions::Current() {
    static DebugMenuOptions options;
    return options;
}

void DebugMenuOptions::RegisterWithDebugMenu() {
    engine::DebugMenu::Register(Current().Options());
}

// The balance is a double but the menu field is an int, so the fraction is cut off: 99.9 shows as
// 99. A currency manager that throws shows as 0, which looks the same as an empty balance.
int DebugMenuOptions::GetCurrency(int type) const {
    try {
        return static_cast<int>(std::trunc(Common::Currency::LocalCurrencyManager_SO::Instance().Balance(
            static_cast<LocalCurrencyType>(type))));
    } catch (const std::exception&) {
        return 0;
    }
}

// Replaces the balance instead of adding to it. A negative entry is raised to 0, so typing -5
// stores 0, and an exception is logged here so that it does not reach the menu.
void DebugMenuOptions::SetCurrency(int type, int value) {
    try {
        Common::Currency::LocalCurrencyManager_SO::Instance().Set(static_cast<LocalCurrencyType>(type),
                                                                  static_cast<double>(std::max(value, 0)));
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "the debug menu's currency field");
    }
}

// Puts the six listed upgrades of the active car on the same stage and sets its stars. The stage
// is held between 1 and the total upgrade count: with a total of 10, a request for 13 gives 10 and
// a request for 0 gives 1. The inner max keeps the upper bound at 1 or more, since std::clamp
// needs its low bound not to be above its high one.
void DebugMenuOptions::SetActiveCarUpgrade(int stage, int star) {
    CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    if (car == nullptr) {
        engine::Debug::LogWarning("Debug menu: there is no active car to upgrade");
        return;
    }
    // A stage past the last one the upgrades have would break the stat tables.
    const int clamped = std::clamp(stage, 1, std::max(TotalUserUpgradeCount(), 1));
    // Stars are limited from below alone; the callers in Options pass 0, 1 or 2.
    car->SetStarsEarned(std::max(star, 0));
    for (const Common::CarUpgradeType type :
         {Common::CarUpgradeType::ENGINE, Common::CarUpgradeType::GEARBOX, Common::CarUpgradeType::TURBO,
          Common::CarUpgradeType::NITRO, Common::CarUpgradeType::WEIGHT, Common::CarUpgradeType::TIRES}) {
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(
            static_cast<float>(clamped));
    }
}

// Gives the player one more copy of each part the active car can use, so pressing twice adds two.
// Nothing is added or saved without an active car and the parts list.
void DebugMenuOptions::CreatePerformanceParts() {
    CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    const CarSystem::CarDatabase_SO* car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    CarSystem::AllPerformanceParts_SO* parts = CarSystem::AllPerformanceParts_SO::Instance();
    if (car == nullptr || parts == nullptr) {
        return;
    }
    for (CarSystem::PerformancePart* part : parts->AllParts()) {
        // A generic part fits whatever the manufacturer, but the car class must still match: a
        // generic part of class D is skipped for a car of class C.
        const bool fits = part->CarManufacturer() == CarSystem::CarManufacturer::GENERIC ||
                          part->CarManufacturer() == car->Manufacturer();
        if (part->CarClass() == car->CarClass() && fits) {
            part->IncreaseTotalCount(1);
        }
    }
    // One save after the loop covers all the raised counts, so the loop itself does not write to
    // the save once per part.
    SaveSystem::SaveManager::Instance().SavePerformanceParts();
}

// Needs the 3D map view in the scene; on other screens the button has no effect.
void DebugMenuOptions::UnlockCategoryButtons(Common::CarClass carClass) {
    if (auto* map = engine::Object::FindObjectOfType<UI::ThreeDMapViewManager>()) {
        map->UnlockCategoryClass(carClass, true);
    }
}

void DebugMenuOptions::ShowRewardedVideo() {
    StoreSystem::EventManager::ShowRewardedVideo({});
}

void DebugMenuOptions::ShowInterstitialVideo() {
    StoreSystem::EventManager::ShowInterstitial();
}

bool DebugMenuOptions::IsRewardedReady() const {
    return Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady;
}

// The flag is written before the event goes out, so a listener that reads it back finds the new
// value. Writing the flag alone would leave listeners unaware of the change.
void DebugMenuOptions::SetRewardedReady(bool value) {
    Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady = value;
    Common::EventManager::RewardedVideoStateChanged();
}

void DebugMenuOptions::RestartRace() {
    UI::EventManager::LoadScene("Racing_Base");
}

void DebugMenuOptions::WinTheRaceInstantly() {
    // The managers object is found by its exact name, with the space before the last dash. If the
    // object is renamed in the scene, the lookup gives null and the button just logs its warning.
    engine::GameObject* managers = engine::GameObject::Find("-RACE MANAGERS -");
    auto* positions =
        managers != nullptr ? managers->GetComponent<InGameSystem::CarRacePositionCalculator>() : nullptr;
    const InGameSystem::ReferenceManager_RacingSystem* race =
        InGameSystem::ReferenceManager_RacingSystem::Instance();
    InGameSystem::ActiveRaceVariablesHolder_SO* holder =
        race != nullptr ? race->ActiveRaceVariablesHolder() : nullptr;
    // A car that is not null proves that holder is not null either. The test below relies on this:
    // it checks car before it reads holder->raceTimeAsSeconds, so that order must stay.
    CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    // Outside a running race there is nothing to win.
    if (positions == nullptr || positions->myPosition == nullptr || car == nullptr ||
        car->RuntimeTransform() == nullptr || holder->raceTimeAsSeconds == nullptr) {
        engine::Debug::LogWarning("Debug menu: WinTheRaceInstantly needs a running race");
        return;
    }
    // The position is set before the two events, so code that reads it while handling them sees
    // this value and not the place the car really held.
    positions->myPosition->Value = -1;
    InGameSystem::Events::EventManager::RaceIsOverForCar(car->RuntimeTransform(), holder->raceTimeAsSeconds);
    InGameSystem::Events::EventManager::WinRaceInstantly();
}

// Works on the cars that carry the tag at the moment of the press; cars that appear later are not
// hidden. The menu has no entry that shows them again.
void DebugMenuOptions::HideAICars() {
    for (engine::GameObject* car : engine::GameObject::FindGameObjectsWithTag("AICar")) {
        car->SetActive(false);
    }
}

void DebugMenuOptions::SetBarriersActive(bool active) {
    // A successful lookup replaces the remembered group, which matters after a new scene has
    // brought its own. A failed lookup keeps the earlier one, and if there is none, nothing
    // happens.
    if (engine::GameObject* found = engine::GameObject::Find("barriers_n_props")) {
        barriers = engine::WeakRef<engine::GameObject>(found);
    }
    // The group is remembered, so it can be switched on again after it was switched off.
    if (engine::GameObject* group = barriers.get()) {
        group->SetActive(active);
    }
}

// Turns smoke off or on by the particle limit, judging each system by its own current limit. A
// system with a limit of 50 has the 50 stored and goes to 0 on the first press; the second press
// finds it below 1 and gives the 50 back.
void DebugMenuOptions::SwitchSmoke() {
    for (KARVOTranslator::SettingsChanged_Smoke* smoke :
         engine::Object::FindObjectsOfType<KARVOTranslator::SettingsChanged_Smoke>(true)) {
        // The reference held by the smoke component may still be unset, so the children are
        // searched as a second try. A component with neither is skipped and the loop goes on.
        InGameSystem::CarParticleSystem* particles = smoke->_particleSystem.get();
        if (particles == nullptr) {
            particles = smoke->GetComponentInChildren<InGameSystem::CarParticleSystem>(true);
        }
        if (particles == nullptr) {
            continue;
        }
        if (particles->maxParticles < 1) {
            particles->maxParticles = maxParticles;
        } else {
            maxParticles = particles->maxParticles;
            particles->maxParticles = 0;
        }
    }
}

void DebugMenuOptions::SetCameraOcclusionCulling(bool on) {
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->useOcclusionCulling = on;
    }
}

void DebugMenuOptions::SetLightShadows(engine::LightShadows shadows) {
    engine::RenderSettings::SetLightShadows(shadows);
}

void DebugMenuOptions::SetCastShadowsOffExceptCars() {
    // The search is asked with true, as in SwitchSmoke. The change is written into the renderers
    // themselves, and the menu has no entry that undoes it.
    for (engine::MeshRenderer* renderer : engine::Object::FindObjectsOfType<engine::MeshRenderer>(true)) {
        const engine::Transform* root =
            renderer->transform() != nullptr ? renderer->transform()->root() : nullptr;
        // A renderer belongs to a car when the topmost object above it has the proxy controller,
        // so wheels and other nested parts keep their shadows too. A car placed under another
        // object would not be recognised, because its root is then that other object.
        if (root != nullptr &&
            root->gameObject()->GetComponent<KARVOTranslator::KarvoProxyControllerBase>() == nullptr) {
            renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        }
    }
}

// Works on the car shown in the car store and leaves it alone unless it is locked. The status is
// not written here: the missing cards are reported as earned, and the handlers of that event do
// the rest.
void DebugMenuOptions::UnlockSelectedCar() {
    const auto* store = engine::Object::FindObjectOfType<UI::AllCarsStoreViewManager>();
    CarSystem::CarDatabase_SO* car = store != nullptr ? store->ActiveCar() : nullptr;
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (car == nullptr || car->CardUnlockStatus() != Common::CardUnlockStatus::LOCKED ||
        constants == nullptr || constants->unlockSystemConstants == nullptr) {
        return;
    }
    // The count depends on the class of the car and on its stars, so the button hands over the
    // number this car needs and not a fixed amount.
    const int cards = constants->unlockSystemConstants->GetRequiredCardCountForNextStep(
        car->CarClass(), false, car->StarsEarned());
    CarSystem::EventManager::CarDatabaseCardEarned(car, cards);
}

// Freezes the player's car so that the camera can be tried on a still target. The car selected for
// the race comes first; without one, the active car from the database is used. Either must have a
// body in the scene, or a warning is logged.
void DebugMenuOptions::SetPlayerCarForCameraTest() {
    const InGameSystem::ReferenceManager_RacingSystem* race =
        InGameSystem::ReferenceManager_RacingSystem::Instance();
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
        race != nullptr ? race->ActiveRaceVariablesHolder() : nullptr;
    CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    if (car == nullptr) {
        CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    }
    engine::Transform* body = car != nullptr ? car->RuntimeTransform() : nullptr;
    if (body == nullptr) {
        engine::Debug::LogWarning("Debug menu: SetPlayerCarForCameraTest needs a car in the scene");
        return;
    }
    // Disabling the scripts would not be enough, since gravity and collisions could still move the
    // body. A kinematic body no longer reacts to them.
    if (auto* rigidbody = body->gameObject()->GetComponent<engine::Rigidbody>()) {
        rigidbody->isKinematic = true;
    }
    for (engine::MonoBehaviour* script : body->gameObject()->GetComponents<engine::MonoBehaviour>()) {
        script->SetEnabled(false);
    }
}

// Changes the shared default UI material, so what draws with it changes together. An unknown
// shader name leaves the present shader in place.
void DebugMenuOptions::SetUIMaterialShader(const std::string& shaderName) {
    if (std::shared_ptr<engine::Shader> shader = engine::Shader::Find(shaderName)) {
        engine::Material::DefaultUIMaterial()->SetShader(std::move(shader));
    }
}

// The answer is just written to the log when it arrives; this callback applies nothing to the
// season pass.
void DebugMenuOptions::GetRemoteSeasonPassData() {
    ThirdParty::CloudBackendRemoteDataSystem::RequestJSONData(
        "SeasonPass", [](const std::string& text) { engine::Debug::Log(text); }, true);
}

void DebugMenuOptions::OpenSeasonPassProgressPopUp() {
    UI::EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::SeasonPassProgressPopUp), {},
                                      false, false, 100, false);
}

// Raises the same event as earned XP and changes no level or total itself, so the result depends
// on who listens at that moment.
void DebugMenuOptions::AddXp(float xp) {
    Common::EventManager::PlayerEarnedXp(xp);
}

// Without a saved season pass record this reads as false and SetPremium does nothing, so the box
// stays off however often it is pressed.
bool DebugMenuOptions::IsPremium() const {
    const StoreSystem::SeasonPassLevelData* record = StoreSystem::SeasonPassLevelData::SavedRecord();
    return record != nullptr && record->IsPremium();
}

void DebugMenuOptions::SetPremium(bool value) {
    if (StoreSystem::SeasonPassLevelData* record = StoreSystem::SeasonPassLevelData::SavedRecord()) {
        record->SetIsPremium(value);
    }
}

// The three race category entries share this lookup. It goes from the 3D map to its active race
// variables and on to the selected category, and gives null as soon as one step is missing, so
// callers must check the result.
CarSystem::RaceCategoryListHolder_SO* DebugMenuOptions::RaceCategoryListHolder_SO() const {
    const Managers::ReferenceManager_Map3D* map = Managers::ReferenceManager_Map3D::Instance();
    const InGameSystem::ActiveRaceVariablesHolder_SO* race =
        map != nullptr ? map->ActiveRaceVariablesHolder() : nullptr;
    return race != nullptr ? race->SelectedRaceCategoryListHolder() : nullptr;
}

std::string DebugMenuOptions::ActiveCategory() const {
    const CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder_SO();
    return category != nullptr ? category->CategoryName() : "Open A Race Category";
}

// The menu counts races from 1 while the category counts from 0: index 0 shows as 1. A value of -1
// means that no category is open. SetRaceIndex takes the 1 off again, so both must change
// together.
int DebugMenuOptions::RaceIndex() const {
    const CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder_SO();
    return category != nullptr ? category->GetActiveRaceIndex() + 1 : -1;
}

void DebugMenuOptions::SetRaceIndex(int value) {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder_SO();
    if (category == nullptr) {
        return;
    }
    category->SetRaceIndex(value - 1);
    // The shown race-category views draw the new race again.
    if (const auto* views = engine::Object::FindObjectOfType<UI::GeneralUIViewManager>()) {
        for (const auto& [view, manager] : views->activeUIViewTupleList()) {
            // The list holds the managers of different views; the cast picks out the race category
            // ones and gives null for the others, which are left alone.
            if (auto* raceCategory = dynamic_cast<UI::RaceCategoryUIViewManager*>(manager.get())) {
                // The disable step comes before the enable step, as when the view is closed and
                // opened again, so it is set up anew with the new index.
                raceCategory->OnDisableInit();
                raceCategory->OnEnableInit();
            }
        }
    }
}

// Makes a new list on each call. The entries capture the object's address and not a copy, so they
// share its remembered state.
std::vector<engine::DebugMenuOption> DebugMenuOptions::Options() {
    DebugMenuOptions* self = this;
    // Read once, while the list is built, and copied into the upgrade entries. The upper limit is
    // read at the press instead, inside SetActiveCarUpgrade.
    const int first = FirstStarUpgradeCount();
    // Ties a field to one currency. The type is turned into an int because GetCurrency and
    // SetCurrency take one, and they cast it back.
    auto currency = [self](const char* name, LocalCurrencyType type) {
        const int index = static_cast<int>(type);
        return IntField(
            "Currency", name, [self, index] { return self->GetCurrency(index); },
            [self, index](int value) { self->SetCurrency(index, value); });
    };
    // With a first star count of 5, the four max-out presets ask for stages 6, 7, 8 and 13, and
    // the last is lowered when the car system has fewer stages. The stars go with them as 0, 1, 2
    // and 2.
    return {
        Button("Current Car Upgrade", "SetMinimumUpgrade", [self] { self->SetActiveCarUpgrade(1, 0); }),
        Button("Current Car Upgrade", "SetMaxOutAt0Star",
               [self, first] { self->SetActiveCarUpgrade(first + 1, 0); }),
        Button("Current Car Upgrade", "SetMaxOutAt1Star",
               [self, first] { self->SetActiveCarUpgrade(first + 2, 1); }),
        Button("Current Car Upgrade", "SetMaxOutAt2Star",
               [self, first] { self->SetActiveCarUpgrade(first + 3, 2); }),
        Button("Current Car Upgrade", "SetMaxOutAt2StarWithUpgradeParts",
               [self, first] { self->SetActiveCarUpgrade(first + 8, 2); }),
        Button("Performance Part", "CreatePerformanceParts", [self] { self->CreatePerformanceParts(); }),
        currency("FuelCurrency", LocalCurrencyType::FUEL),
        currency("CashCurrency", LocalCurrencyType::CASH),
        currency("GoldCurrency", LocalCurrencyType::GOLD),
        currency("TicketCurrency", LocalCurrencyType::TICKET),
        Button("Show Rewarded Video", "ShowRewardedVideo", [self] { self->ShowRewardedVideo(); }),
        Button("Show Interstitial Video", "ShowInterstitialVideo", [self] { self->ShowInterstitialVideo(); }),
        BoolField(
            "", "IsRewardedReady", [self] { return self->IsRewardedReady(); },
            [self](bool value) { self->SetRewardedReady(value); }),
        Button("In Race", "RestartRace", [self] { self->RestartRace(); }),
        Button("In Race", "WinTheRaceInstantly", [self] { self->WinTheRaceInstantly(); }),
        Button("Performance", "SwitchFPSCounter", [] { engine::FrameRateCounter::Toggle(); }),
        Button("Performance", "SwitchSmoke", [self] { self->SwitchSmoke(); }),
        Button("", "EnableCameraOcculusionCulling", [self] { self->SetCameraOcclusionCulling(true); }),
        Button("Performance", "DisableCameraOcculusionCulling",
               [self] { self->SetCameraOcclusionCulling(false); }),
        Button("Performance", "LIGHT_SHADOW_NONE",
               [self] { self->SetLightShadows(engine::LightShadows::None); }),
        Button("Performance", "LIGHT_SHADOW_SOFT",
               [self] { self->SetLightShadows(engine::LightShadows::Soft); }),
        Button("Performance", "LIGHT_SHADOW_HARD",
               [self] { self->SetLightShadows(engine::LightShadows::Hard); }),
        Button("Performance", "SET_CAST_SHADOWS_OFF_EXCEPT_CARS",
               [self] { self->SetCastShadowsOffExceptCars(); }),
        Button("Performance", "RACETRACK_D_CLOSE_BARRIERS", [self] { self->SetBarriersActive(false); }),
        Button("Performance", "RACETRACK_D_ENABLE_BARRIERS", [self] { self->SetBarriersActive(true); }),
        [self] {
            // The one text entry has no builder of its own, so a lambda that is called on the spot
            // makes it inside the list. It is given a getter and no setter, so it shows the
            // category name without offering a way to change it.
            engine::DebugMenuOption option = Button("Race Category", "ActiveCategory", {});
            option.kind = Kind::TextField;
            option.getText = [self] { return self->ActiveCategory(); };
            return option;
        }(),
        IntField(
            "Race Category", "RaceIndex", [self] { return self->RaceIndex(); },
            [self](int value) { self->SetRaceIndex(value); }),
        Button("Unlock Category Buttons", "EClass",
               [self] { self->UnlockCategoryButtons(Common::CarClass::E); }),
        Button("Unlock Category Buttons", "DClass",
               [self] { self->UnlockCategoryButtons(Common::CarClass::D); }),
        Button("Unlock Category Buttons", "CClass",
               [self] { self->UnlockCategoryButtons(Common::CarClass::C); }),
        Button("Unlock Category Buttons", "BClass",
               [self] { self->UnlockCategoryButtons(Common::CarClass::B); }),
        Button("Unlock Category Buttons", "AClass",
               [self] { self->UnlockCategoryButtons(Common::CarClass::A); }),
        Button("On / OFF", "HideAICars", [self] { self->HideAICars(); }),
        Button("Store", "UnlockSelectedCar", [self] { self->UnlockSelectedCar(); }),
        Button("Remote", "GetRemoteSeasonPassData", [self] { self->GetRemoteSeasonPassData(); }),
        Button("Rewards", "OpenSeasonPassProgressPopUp", [self] { self->OpenSeasonPassProgressPopUp(); }),
        Button("Season Pass", "Add123XP", [self] { self->AddXp(123.0f); }),
        Button("Season Pass", "Add1000XP", [self] { self->AddXp(1000.0f); }),
        BoolField(
            "Season Pass", "IsPremium", [self] { return self->IsPremium(); },
            [self](bool value) { self->SetPremium(value); }),
        Button("Test", "SetPlayerCarForCameraTest", [self] { self->SetPlayerCarForCameraTest(); }),
        Button("UI Material", "SetToLightMaterial", [self] { self->SetUIMaterialShader("UI/Light"); }),
        Button("UI Material", "SetToDefault", [self] { self->SetUIMaterialShader("UI/Default"); }),
    };
}

} // namespace Zentavo::Debugging

#endif
