/*
 * Carries out the tutorial actions that reach into the rest of the game: scenes, currency, race
 * setup, the store's car list, the opponent's power and UI objects. Each does its work once, on
 * entering the step, and finds its targets at that moment by name, through a shared instance or
 * through a tutorial reference. Where a lookup fails, the action logs or quietly does nothing, and
 * the tutorial goes on. The last action instead passes its results on through the graph's scratch
 * space.
 */
#include "game/tutorial/actions/GameActions.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/shell/ui/NavGraphGraphNodeResolver.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/tutorial/TutorialStepGraph.h"
#include "game/ui/garage/store/AllCarsStoreData.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::Tutorial {

void ChangeSceneAction::OnEnterStep(TutorialStepGraph&) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    // The configured name is only a key into the scene table; the name that gets loaded is the one
    // in the entry found.
    const auto found = table.find(sceneName);
    if (found == table.end()) {
        engine::Debug::LogError("Tutorial: the scene table has no scene to change to");
        return;
    }
    UI::EventManager::LoadScene(found->second.SceneName, false, false);
}

void ChangeCurrencyAction::OnEnterStep(TutorialStepGraph&) {
    Common::Currency::LocalCurrencyManager_SO::Instance().Add(localCurrencyType, amount);
}

void SetRaceDataAction::OnEnterStep(TutorialStepGraph&) {
    auto* holder = engine::Resources::Load<InGameSystem::ActiveRaceVariablesHolder_SO>();
    auto* car = engine::Resources::Load<CarSystem::CarDatabase_SO>(carToRace);
    auto* category = engine::Resources::Load<CarSystem::RaceCategoryListHolder_SO>(raceCategory);
    auto* race = engine::Resources::Load<CarSystem::Race_SO_Base>(race_so);
    // All four are checked before the first setter runs, so a bad name leaves the previously
    // selected race whole instead of mixing it with the new one.
    if (holder == nullptr || car == nullptr || category == nullptr || race == nullptr) {
        engine::Debug::LogError("Tutorial: the race to set (" + carToRace + ", " + raceCategory + ", " +
                                race_so + ") is not in the catalogue");
        return;
    }
    holder->SetSelectedCarDatabase(car);
    holder->SetSelectedRaceCategoryListHolder(category);
    holder->SetRaceSo(race);
    // The track is taken from the race itself, so the two cannot disagree.
    holder->SetTrackSo(race->Track());
}

void AllCarStoreCustomCarListAction::OnEnterStep(TutorialStepGraph&) {
    UI::AllCarsStoreData data;
    // Set even when no car is found, so the override then carries an empty list. Cars that are
    // found keep the order of the configured names.
    data.overrideList = true;
    for (const std::string& name : carlist) {
        if (auto* car = engine::Resources::Load<CarSystem::CarDatabase_SO>(name)) {
            data.overridenCarList.push_back(car);
        } else {
            engine::Debug::LogError("Tutorial: the car \"" + name +
                                    "\" for the store's list is not in the catalogue");
        }
    }
    UI::AllCarsStoreViewManager::SharedData = std::move(data);
}

void SetAIPowerAction::OnEnterStep(TutorialStepGraph&) {
    // Each link of this chain may be absent, for instance outside a race, and a null at any of
    // them ends in the one warning below.
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const auto* holder = registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    engine::Transform* opponent = holder != nullptr ? holder->GetOpponentAITransform() : nullptr;
    auto* proxy = opponent != nullptr
                      ? opponent->gameObject()->GetComponent<KARVOTranslator::KarvoProxyControllerBase>()
                      : nullptr;
    if (proxy == nullptr) {
        engine::Debug::LogWarning("Tutorial: this race has no opponent to slow down");
        return;
    }
    // Scales the current value rather than setting a fixed one: with a ratio of 0.8, a current 4.0
    // becomes 3.2. Entering the step again scales whatever value is there by then.
    proxy->SetKARVO_FinalRatio(proxy->KARVO_FinalRatio() * ratio);
}

void DeactivateGameObjectAction::OnEnterStep(TutorialStepGraph&) {
    engine::Transform* target = transformRef ? transformRef->GetObject() : nullptr;
    if (target != nullptr) {
        // The flag decides the direction, so despite its name the action can also switch an object
        // on.
        target->gameObject()->SetActive(activate);
    }
}

void SetTextTutorialAction::OnEnterStep(TutorialStepGraph&) {
    if (engine::Text* label = RichTextReference ? RichTextReference->GetObject() : nullptr) {
        label->SetText(text);
    }
}

void GotoSceneStateAction::OnEnterStep(TutorialStepGraph&) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(sceneName);
    if (found == table.end()) {
        engine::Debug::LogError("Tutorial: the scene table has no scene to go to");
        return;
    }
    // The state carries a resolver holding the node's name, not the node itself, so nothing here
    // checks that such a node exists.
    const UI::SceneState state(found->second.SceneName,
                               std::make_shared<UI::NavGraphResolveNodeByName>(navGraphNode), false);
    UI::EventManager::GoToSceneState(state, false, false, clearStack);
}

namespace {

// Gives null when the holder is unset or its object is not found, which the caller stores as an
// empty handle.
engine::Component* ChildOf(TutorialReference<engine::RectTransform>* holder, int index) {
    engine::RectTransform* parent = holder != nullptr ? holder->GetObject() : nullptr;
    engine::Transform* child = parent != nullptr ? parent->transform()->GetChild(index) : nullptr;
    return child;
}

} // namespace

// Turns a slot index and an upgrade type from the scratch space into the UI objects they stand
// for, and stores those under the keys TargetKey gives. Both values must be stored before the step
// is entered: a missing one reads as 0 and selects the first child. A slot of 2 selects the third
// child of the slot holder.
void SetUpgradeButtonAndSlotIndexForPerformancePartAction::OnEnterStep(TutorialStepGraph& graph) {
    const int slot = graph.GetTempData<int>(slotIndexSaveName);
    const auto type = graph.GetTempData<Common::CarUpgradeType>(upgradeTypeSaveName);
    graph.SetTempData(
        TargetKey(slotIndexSaveName),
        engine::WeakRef<engine::Component>(ChildOf(RectTransformOfPerformancePartSlotHolder.get(), slot)));
    // The enum's numeric value serves as the child index, so the buttons under the holder must
    // stand in the order of the enum's values.
    graph.SetTempData(TargetKey(upgradeTypeSaveName),
                      engine::WeakRef<engine::Component>(
                          ChildOf(RectTransformOfUpgradeButtonsHolder.get(), static_cast<int>(type))));
}

} // namespace Zentavo::Tutorial
