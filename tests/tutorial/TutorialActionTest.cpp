// Step actions: what each does when its step is entered and left.

#include "engine/animation/TimeScaleController.h"
#include "engine/log/LogCapture.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/shell/GameStartup.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/tutorial/actions/GameActions.h"
#include "game/tutorial/actions/RaceActions.h"
#include "game/tutorial/actions/SetTempDataAction.h"
#include "game/tutorial/actions/TimeScaleAction.h"
#include "tests/tutorial/TutorialTestSupport.h"

#include <algorithm>

namespace tutorialtest {
namespace {

// The rows sit on the edges of the rule. At 7 of 10 the late boost has not begun, so 7 against 7
// gives 2.1; at 8 it has, and it wins over holding back even with a lead of six. Before that a
// lead of two (5 against 3) gives 0.6, while a lead of one (4 against 3) still gives 2.1.
TEST_F(TutorialTest, TheOpponentIsPacedByItsCheckpointsAndThePlayers) {
    struct Case {
        int aiNext;
        int playerNext;
        float factor;
    };
    // Ten checkpoints: past 7 the late boost, else held back only when more than one ahead.
    const Case cases[] = {{7, 7, 2.1f}, {8, 2, 2.8f}, {5, 3, 0.6f}, {4, 3, 2.1f}, {2, 6, 2.1f}};
    const ControlAIRaceDifficulty pacing;
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(pacing.FactorFor(c.aiNext, c.playerNext, 10), c.factor)
            << c.aiNext << " vs " << c.playerNext;
    }
}

TEST_F(TutorialTest, ATimeScaleGoesBackOnlyWhenAskedAndOnlyIfStillItsOwn) {
    TutorialStepGraph graph;
    TimeScaleAction slow;
    slow.targetTimeScale = 0.5f;
    slow.OnEnterStep(graph);
    EXPECT_FLOAT_EQ(engine::TimeScaleController::SlowMotion(), 0.5f);
    slow.OnExitStep();
    EXPECT_FLOAT_EQ(engine::TimeScaleController::SlowMotion(), 1.0f);
    // The same action is entered again with only this flag changed, so the 0.5 left after the exit
    // can come from nothing else.
    slow.revertOnReturn = false;
    slow.OnEnterStep(graph);
    slow.OnExitStep();
    EXPECT_FLOAT_EQ(engine::TimeScaleController::SlowMotion(), 0.5f) << "kept without revertOnReturn";
    // The previous case leaves 0.5 behind on purpose; without this reset the next entry would
    // start from a scale that is already slowed.
    engine::TimeScaleController::Reset();
    // Reverting is asked for again, so only the foreign value of 0.3 can keep the exit from going
    // back to 1.
    slow.revertOnReturn = true;
    slow.OnEnterStep(graph);
    engine::TimeScaleController::SetSlowMotion(0.3f);
    slow.OnExitStep();
    EXPECT_FLOAT_EQ(engine::TimeScaleController::SlowMotion(), 0.3f) << "a later change by the game stands";
    // The scale is static and outlives the action, so it is put back for whatever runs next.
    engine::TimeScaleController::Reset();
}

TEST_F(TutorialTest, SlotTargetsGoUnderTheirOwnKeysAndLeaveTheIndexReadable) {
    TutorialStepGraph graph;
    engine::GameObject* slots = engine::GameObject::Create("Slots");
    slots->AddComponent<engine::RectTransform>();
    engine::GameObject* buttons = engine::GameObject::Create("Upgrade buttons");
    buttons->AddComponent<engine::RectTransform>();
    // The children are named by the order they are created in, so the name of a target tells which
    // index was used to pick it.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject::Create("Slot " + std::to_string(i), slots->transform());
        engine::GameObject::Create("Type " + std::to_string(i), buttons->transform());
    }
    graph.SetTempData("slot", 2);
    // The type is stored as the enum itself, not as a number; the check below expects it to lead
    // to the child at index 2.
    graph.SetTempData("type", Zentavo::Common::CarUpgradeType::TURBO);
    SetUpgradeButtonAndSlotIndexForPerformancePartAction action;
    auto slotHolder = std::make_unique<HardTutorialReference<engine::RectTransform>>();
    slotHolder->data = slots->GetComponent<engine::RectTransform>();
    auto buttonHolder = std::make_unique<HardTutorialReference<engine::RectTransform>>();
    buttonHolder->data = buttons->GetComponent<engine::RectTransform>();
    action.RectTransformOfPerformancePartSlotHolder = std::move(slotHolder);
    action.RectTransformOfUpgradeButtonsHolder = std::move(buttonHolder);
    action.slotIndexSaveName = "slot";
    action.upgradeTypeSaveName = "type";
    action.OnEnterStep(graph);
    // The target is stored under the index's key with ".target" added. Written under the plain key
    // it would replace the index, and entering the step again would find a transform where it
    // needs a number.
    EXPECT_EQ(graph.GetTempData<engine::Transform>("slot.target")->gameObject()->name, "Slot 2");
    EXPECT_EQ(graph.GetTempData<engine::Transform>("type.target")->gameObject()->name, "Type 2");
    EXPECT_EQ(graph.GetTempData<int>("slot"), 2) << "a second entry still reads the index";
}

TEST_F(TutorialTest, ScratchWritersStoreTheirValueWhenTheStepIsEntered) {
    TutorialStepGraph graph;
    SetTempDataAction<std::string> name;
    name.key = "car";
    name.value = "E36";
    name.OnEnterStep(graph);
    EXPECT_EQ(graph.GetTempData<std::string>("car"), "E36");
}

TEST_F(TutorialTest, TheStoreListsExactlyTheCarsTheTutorialNames) {
    using Zentavo::UI::AllCarsStoreViewManager;
    Zentavo::Managers::GameStartup::RegisterAll();
    // The shared data is filled with leftovers of an earlier visit first, so the checks below can
    // tell that entering the step cleared them.
    AllCarsStoreViewManager::SharedData.CarIdToShow = "Car_VAZ_2105_STREET";
    AllCarsStoreViewManager::SharedData.UseCarClassAsFilter = true;
    AllCarsStoreViewManager::SharedData.UseRaceTypeAsFilter = true;
    TutorialStepGraph graph;
    AllCarStoreCustomCarListAction action;
    action.carlist = {"Car_CRX_STREET", "No_Such_Car"};
    engine::LogCapture capture;
    action.OnEnterStep(graph);
    // A reference, not a copy: the checks after the second entry read the new state through it.
    const auto& shown = AllCarsStoreViewManager::SharedData;
    EXPECT_TRUE(shown.overrideList);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(shown.overridenCarList.size(), 1u) << "the missing car is left out";
    EXPECT_EQ(shown.overridenCarList[0]->name, "Car_CRX_STREET");
    EXPECT_TRUE(shown.CarIdToShow.empty());
    EXPECT_FALSE(shown.UseCarClassAsFilter || shown.UseCarManufacturerAsFilter || shown.UseRaceTypeAsFilter);
    const auto errors = capture.TextsAt(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Tutorial: the car \"No_Such_Car\" for the store's list is not in the catalogue"),
              errors.end())
        << testing::PrintToString(errors);

    // An empty list still overrides, which is different from no override: the store then shows
    // nothing instead of falling back to its full range.
    action.carlist.clear();
    action.OnEnterStep(graph);
    EXPECT_TRUE(shown.overrideList && shown.overridenCarList.empty()) << "an empty list lists no car";
    // The data is static, so the override would otherwise reach later tests in the same process.
    AllCarsStoreViewManager::SharedData = {};
}

} // namespace
} // namespace tutorialtest
