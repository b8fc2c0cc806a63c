// A view with per-frame work is ticked by the scene's general view manager only while the view is
// shown, with the scaled time step.

#include "ShellUITestSupport.h"

#include "engine/core/Time.h"
#include "engine/ui/UIView.h"
#include "game/shell/ui/ElementBaseUpdate.h"
#include "game/shell/ui/GeneralUIViewManager.h"
#include "game/shell/ui/ViewManagerIuPdate.h"

#include <vector>

using namespace Zentavo::UI;
using shelluitest::ShellUITest;

namespace {

class TickedElement final : public ElementBaseUpdate {
public:
    // Gets one entry per tick, so its size is the number of ticks and its values are the steps
    // passed in.
    std::vector<float> steps;
    void UpdateInit(float deltaTime) override { steps.push_back(deltaTime); }
};

class TickedViewManager final : public ViewManagerIuPdate {};

TEST_F(ShellUITest, AViewTicksItsElementsOnlyWhileShownWithTheScaledStep) {
    Node("Managers", nullptr)->AddComponent<GeneralUIViewManager>();
    engine::GameObject* viewObject = Node("TickedView", canvas);
    // Inactive while the lists and the view name are filled in, so the view manager wakes up fully
    // wired.
    viewObject->SetActive(false);
    auto* element = Node("Element", viewObject)->AddComponent<TickedElement>();
    auto* manager = viewObject->AddComponent<TickedViewManager>();
    manager->uiUpdateElements.emplace_back(element);
    manager->uiElements.emplace_back(element);
    auto* view = viewObject->AddComponent<engine::UIView>();
    view->viewName = "TickedView";
    viewObject->SetActive(true);

    // Four frames are stepped in all: not yet shown, shown, shown with time stopped, and hidden
    // again. Only the middle two may be recorded, as 0.1 and 0.
    engine::Engine::Step(0.1f);
    EXPECT_TRUE(element->steps.empty()) << "hidden views are not ticked";
    view->Show();
    engine::Engine::Step(0.1f);
    engine::Time::timeScale = 0.0f;
    engine::Engine::Step(0.1f);
    // The time scale is global, so it is put back for later tests. It also means that a tick after
    // Hide would show up as a third entry of 0.1.
    engine::Time::timeScale = 1.0f;
    view->Hide();
    engine::Engine::Step(0.1f);
    ASSERT_EQ(element->steps.size(), 2u);
    EXPECT_FLOAT_EQ(element->steps[0], 0.1f);
    EXPECT_FLOAT_EQ(element->steps[1], 0.0f) << "a paused game passes 0";
    EXPECT_EQ(manager->UpdateElementCount(), 1);
}

} // namespace
