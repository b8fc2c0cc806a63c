#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Tutorial {

// Loads the scene the game's scene table names for sceneName, through the UI hub's scene load.
class ChangeSceneAction final : public TutorialStepAction {
public:
    Common::SceneNames sceneName = Common::SceneNames::Main_Menu;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Adds amount to a balance through the wallet (which announces the change and saves). Manual
// tutorials run again each time they are triggered, so the loader refuses this action in them.
class ChangeCurrencyAction final : public TutorialStepAction {
public:
    Common::LocalCurrencyType localCurrencyType = Common::LocalCurrencyType::CASH;
    double amount = 0.0;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Writes the car, category and race (and the race's track) of the next race into the active-race
// data. The three are catalogue assets named by their asset names, found when the step is entered.
class SetRaceDataAction final : public TutorialStepAction {
public:
    std::string carToRace;
    std::string raceCategory;
    std::string race_so;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Has the all-cars store list exactly these cars (catalogue cars named by their asset names, found
// when the step is entered), with no car shown first and no class, maker or race-type filter. A name
// that finds no car is logged and left out.
class AllCarStoreCustomCarListAction final : public TutorialStepAction {
public:
    std::vector<std::string> carlist;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Multiplies the opponent's final drive ratio (its power) by ratio. Without a race or an opponent it
// logs and does nothing.
class SetAIPowerAction final : public TutorialStepAction {
public:
    float ratio = 1.0f;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Switches the scene object of a referenced component on or off.
class DeactivateGameObjectAction final : public TutorialStepAction {
public:
    std::unique_ptr<TutorialReference<engine::Transform>> transformRef;
    bool activate = false;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Sets a label's text.
class SetTextTutorialAction final : public TutorialStepAction {
public:
    std::unique_ptr<TutorialReference<engine::Text>> RichTextReference;
    std::string text;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Goes to a scene and a node of its navigation graph (by the node's name) through the UI hub.
class GotoSceneStateAction final : public TutorialStepAction {
public:
    Common::SceneNames sceneName = Common::SceneNames::Main_Menu;
    std::string navGraphNode;
    bool clearStack = false;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

// Switches a referenced component off; it stays off after the step.
template <class T> class DeactivateMonoBehaviourAction final : public TutorialStepAction {
public:
    std::unique_ptr<TutorialReference<T>> MonoBehaviourReference;
    void OnEnterStep(TutorialStepGraph&) override {
        if (T* component = MonoBehaviourReference ? MonoBehaviourReference->GetObject() : nullptr) {
            component->SetEnabled(false);
        }
    }
};

using DeactivateMonoBehaviourAction_Image = DeactivateMonoBehaviourAction<engine::Image>;
using DeactivateMonoBehaviourAction_ScrollRect = DeactivateMonoBehaviourAction<engine::ScrollRect>;

// Turns the slot index and upgrade type a free-slot condition wrote into the scratch space into the
// objects to focus: the slot holder's child at that index and the upgrade-buttons holder's child at
// the type's index. They go under their own keys (the key with ".target"), so the index and type stay
// readable for the next time the step is entered.
class SetUpgradeButtonAndSlotIndexForPerformancePartAction final : public TutorialStepAction {
public:
    std::unique_ptr<TutorialReference<engine::RectTransform>> RectTransformOfUpgradeButtonsHolder;
    std::unique_ptr<TutorialReference<engine::RectTransform>> RectTransformOfPerformancePartSlotHolder;
    std::string slotIndexSaveName;
    std::string upgradeTypeSaveName;

    static std::string TargetKey(const std::string& key) { return key + ".target"; }
    void OnEnterStep(TutorialStepGraph& graph) override;
};

} // namespace Zentavo::Tutorial
