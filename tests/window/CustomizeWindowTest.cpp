// The customize view and the car-unlock view as a player sees them in the window, each kept as a
// screenshot (ZENTAVO_WINDOW_TEST_SHOTS names a folder to keep them in).

#include "BootedWindowTest.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/ui/garage/customization/CustomizationCartManager.h"
#include "game/ui/garage/customization/CustomizationSubViewManager.h"
#include "game/ui/garage/customization/CustomizationToggle.h"
#include "game/ui/garage/customization/CustomizeViewManager.h"

#include <string>

namespace {

class CustomizeWindowTest : public windowtest::BootedWindowTest {};

TEST_F(CustomizeWindowTest, TheCustomizeViewWithAFilledCartDrawsInTheWindow) {
    const auto in = [](const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; };
    ASSERT_TRUE(StepUntil(
        [&] { return in("Main_Menu") && engine::UIDriver::Find("Canvas/MainMenuView/Customize"); }, 900));
    StepUntil([] { return false; }, 30);
    const auto menu = Capture("customize-menu.png");
    ASSERT_TRUE(menu.has_value());
    // The first visit's tutorial holds the menu's other buttons; the menu's message still opens the view.
    engine::UIMessages::Send(engine::ButtonMessage{"Customize", "Main Menu"});
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::IsShown("Canvas/CustomizeView/Tabs/Tab0"); }, 120));
    engine::UIView* view = engine::UIView::FindVisible("CustomizeView", "Customization");
    ASSERT_NE(view, nullptr);
    auto* manager = view->GetComponent<Zentavo::UI::CustomizeViewManager>();
    ASSERT_NE(manager->SelectedSubView(), nullptr);
    // A locked paint tried on fills the cart, whose amber buy button then shows.
    for (Zentavo::UI::CustomizationToggle* entry : manager->SelectedSubView()->CustomizationToggleList()) {
        if (!entry->isItemUnlocked()) {
            ASSERT_TRUE(entry->toggle->Press());
            break;
        }
    }
    ASSERT_FALSE(manager->customizationCartManager->IsCartEmpty());
    StepUntil([] { return false; }, 30);
    const auto customize = Capture("customize-view.png");
    ASSERT_TRUE(customize.has_value());
    EXPECT_TRUE(engine::UIDriver::IsShown("Canvas/CustomizeView/Cart/Panel/Buy"));
    EXPECT_GT(AmberShare(*customize), 0.01f);
}

TEST_F(CustomizeWindowTest, TheCarUnlockViewDrawsInTheWindow) {
    const auto in = [](const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; };
    ASSERT_TRUE(StepUntil([&] { return in("Main_Menu"); }, 900));
    auto* cars = Zentavo::CarSystem::AllCarsDatabase_SO::Instance();
    Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(cars->ActiveCarDatabase());
    Zentavo::Common::EventManager::LoadScene("CarUnlockScene");
    ASSERT_TRUE(StepUntil(
        [&] { return in("CarUnlockScene") && engine::UIDriver::IsShown("Canvas/CarUnlockView/Next"); }, 900));
    // The reveal plays, then the panel slides in.
    StepUntil([] { return false; }, 420);
    const auto unlock = Capture("car-unlock-view.png");
    Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(nullptr);
    ASSERT_TRUE(unlock.has_value());
    EXPECT_GT(AmberShare(*unlock), 0.01f);
}

} // namespace
