/*
 * Builds a button for each car in the popup's data and, on request, picks a car by itself.
 * OnEnableInit calls Fill, which makes the buttons and sets the messages, and then enables them;
 * OnDisableInit destroys them, so each opening starts from the current data. Both ways of
 * choosing, a button's click and SelectActiveCarByNeedUpgrade, set the active car first and then
 * close the popup.
 */
#include "game/ui/garage/SelectCarPopUp.h"

#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UILayout.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/unlock/RequirementAndLogicalOperator.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/SelectCarButton.h"
#include "game/ui/race/DifficultyUI.h"

namespace Zentavo::UI {

namespace {

// A key without a translation is shown as it stands, so the text is never blank for lack of an
// entry.
std::string Translated(const std::string& key) {
    return engine::Localization::Translate(key).value_or(key);
}

// Gives an empty reference both when the path isn't found and when the object there lacks the
// component, so a layout without some part doesn't stop the build.
template <class T> engine::WeakRef<T> At(engine::Transform& root, const std::string& path) {
    engine::Transform* found = root.Find(path);
    return engine::WeakRef<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

// The facts block of an included GarageCarCard under path.
CarInfoBaseUI CardInfo(engine::Transform& root, const std::string& path) {
    CarInfoBaseUI block;
    const std::string at = path + "/";
    block.carNameText = At<engine::Text>(root, at + "Name");
    block.carBrandText = At<engine::Text>(root, at + "Brand");
    block.carClassText = At<engine::Text>(root, at + "Class/Label");
    block.carClassBG = At<engine::Image>(root, at + "Class");
    block.carVPText = At<engine::Text>(root, at + "VP");
    if (engine::Transform* picture = root.Find(at + "Picture")) {
        // The atlas component is added here and given its image by hand. Without a Picture object
        // carImage stays empty.
        auto* atlas = picture->gameObject()->AddComponent<SpriteUIAddressableAtlas>();
        atlas->image = picture->GetComponent<engine::Image>();
        block.carImage = atlas;
    }
    return block;
}

// Adds a DifficultyUI to the badge object and connects its word and its dots, named Dot0 up to
// DotCount - 1. If the badge isn't found the result is null, and SelectCarButton::SetDifficultyUI
// then does nothing.
DifficultyUI* Badge(engine::Transform& root, const std::string& path) {
    engine::Transform* badge = root.Find(path);
    if (badge == nullptr) {
        return nullptr;
    }
    auto* difficulty = badge->gameObject()->AddComponent<DifficultyUI>();
    difficulty->difficultyText = At<engine::Text>(*badge, "Word");
    for (int dot = 0; dot < DifficultyUI::DotCount; ++dot) {
        difficulty->difficultyImages[static_cast<std::size_t>(dot)] =
            At<engine::Image>(*badge, "Dot" + std::to_string(dot));
    }
    return difficulty;
}

} // namespace

void SelectCarPopUp::FirstInit() {
    PopUpBaseWithData::FirstInit();
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    raceConstants = constants != nullptr ? constants->raceConstants : nullptr;
}

void SelectCarPopUp::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    // Fill creates the buttons, so it has to come before the loop that enables them, and the
    // layout is refreshed once they are all in place.
    Fill();
    for (const auto& entry : selectCarButtons) {
        if (SelectCarButton* button = entry.get()) {
            button->OnEnableInit();
        }
    }
    if (LayoutHelperManager* layout = contentLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

// Makes the car buttons and sets the popup's texts. The texts are set even when there is no data,
// no content parent or no loaded layout.
void SelectCarPopUp::Fill() {
    const SelectCarPopUpData* popupData = Data();
    const bool has = popupData != nullptr && !popupData->carList.empty();
    engine::Transform* content = spawnContent.get();
    if (has && content != nullptr) {
        std::string error;
        // The layout is loaded once and instantiated for each car. If loading fails the error is
        // logged and the loop's own test on layout keeps it from running.
        const auto layout = engine::UILayout::Load(selectCarButtonPrefab, &error);
        if (!layout) {
            engine::Debug::LogError("Select car: " + error);
        }
        for (std::size_t index = 0; layout && index < popupData->carList.size(); ++index) {
            engine::GameObject* object = layout->Instantiate(content, true);
            object->name = "Car" + std::to_string(index);
            auto* button = object->AddComponent<SelectCarButton>();
            button->button = engine::WeakRef<engine::Button>(object->GetComponent<engine::Button>());
            button->carInfoBaseUI = CardInfo(*object->transform(), "Card/Card");
            button->difficulty = Badge(*object->transform(), "Difficulty/DifficultyBadge");
            // The button keeps a weak reference to the popup, so a click after the popup is gone
            // closes nothing.
            const engine::WeakRef<SelectCarPopUp> self(this);
            button->onChosen = [self] {
                if (SelectCarPopUp* popup = self.get()) {
                    popup->Close();
                }
            };
            object->SetActive(true);
            // The car is set before the difficulty, since SetDifficultyUI rates the car stored in
            // the button.
            button->SetCarDatabase(popupData->carList[index]);
            if (popupData->raceCategoryListHolder != nullptr) {
                button->SetDifficultyUI(*popupData->raceCategoryListHolder, raceConstants);
            }
            selectCarButtons.emplace_back(button);
        }
    }
    // Exactly one of the two message objects is meant to be on: with cars the first, without cars
    // the second.
    if (engine::GameObject* withCars = messagesGOs[0].get()) {
        withCars->SetActive(has);
    }
    if (engine::GameObject* withoutCars = messagesGOs[1].get()) {
        withoutCars->SetActive(!has);
    }
    if (engine::GameObject* noCar = noCarGO.get()) {
        if (auto* localized = noCar->GetComponent<engine::LocalizedText>()) {
            // Without data the number falls back to -1, the same value the category button sends
            // for a race without a vehicle point demand.
            localized->SetParameter("X", std::to_string(popupData != nullptr ? popupData->targetVp : -1));
        }
    }
    if (engine::Text* header = headerText.get()) {
        header->SetText(Translated(has ? "SELECT_ANOTHER_CAR" : "NOT_ENOUGH_VP"));
    }
}

void SelectCarPopUp::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    for (const auto& entry : selectCarButtons) {
        if (SelectCarButton* button = entry.get()) {
            if (button->Enabled()) {
                button->OnDisableInit();
            }
            // The buttons are destroyed and their references cleared, because Fill only adds;
            // leftovers would stand beside the new ones at the next opening.
            engine::Object::Destroy(button->gameObject());
        }
    }
    selectCarButtons.clear();
}

// Picks the car with the most vehicle points among those that meet the race's demands other than
// vehicle points, makes it active and closes the popup.
void SelectCarPopUp::SelectActiveCarByNeedUpgrade() {
    const SelectCarPopUpData* popupData = Data();
    const CarSystem::RaceCategoryListHolder_SO* category =
        popupData != nullptr ? popupData->raceCategoryListHolder : nullptr;
    const CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    if (race == nullptr || allCars == nullptr) {
        return;
    }
    // The remaining demands go into a separate list, so the race's own list isn't changed. They
    // are joined by the race's own operator when the cars are looked up.
    std::vector<CarSystem::Requirement_Base*> withoutVP;
    for (CarSystem::Requirement_Base* requirement : race->requirements.RequirementList()) {
        if (dynamic_cast<CarSystem::VPRequirement*>(requirement) == nullptr) {
            withoutVP.push_back(requirement);
        }
    }
    const CarSystem::RequirementAndLogicalOperator rest(std::move(withoutVP),
                                                        race->requirements.OrOperator());
    CarSystem::CarDatabase_SO* best = nullptr;
    float bestPoints = 0.0f;
    for (CarSystem::CarDatabase_SO* car : rest.GetAvailableCars()) {
        const float points = car->GetCarUpgradeVariablesHolder().GetVehiclePoint();
        // The null test lets the first car in whatever its points, even 0. The comparison is
        // strict, so on a tie the earlier car stays: 310, 450, 450 picks the second.
        if (best == nullptr || points > bestPoints) {
            best = car;
            bestPoints = points;
        }
    }
    if (best == nullptr) {
        // No owned car meets the race's other demands: the popup stays as it is.
        return;
    }
    allCars->SetActiveCar(best);
    Close();
}

} // namespace Zentavo::UI
