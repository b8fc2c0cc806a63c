// The race menus as a player sees them in the window: the map of categories and a category's view,
// each kept as a screenshot (ZENTAVO_WINDOW_TEST_SHOTS names a folder to keep them in).

#include "BootedWindowTest.h"

#include <string>

namespace {

class RaceMenuWindowTest : public windowtest::BootedWindowTest {};

TEST_F(RaceMenuWindowTest, TheMapAndACategoryViewDrawInTheWindow) {
    const auto in = [](const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; };
    ASSERT_TRUE(StepUntil(
        [&] { return in("Main_Menu") && engine::UIDriver::Find("Canvas/MainMenuView/Race"); }, 900));
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::UIDriver::Click("Canvas/MainMenuView/Race") == engine::UIDriver::Result::Pressed;
        },
        300));
    const std::string street = "Canvas/MapView/Categories/Viewport/Content/RaceList_E_Street_Series";
    ASSERT_TRUE(StepUntil([&] { return in("Map_3D") && engine::UIDriver::IsShown(street); }, 900));
    StepUntil([] { return false; }, 30);
    const auto map = Capture("racemenu-map.png");
    ASSERT_TRUE(map.has_value());

    ASSERT_EQ(engine::UIDriver::Click(street), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::IsShown("Canvas/RaceCategoryView/RaceButton"); }, 120));
    StepUntil([] { return false; }, 30);
    const auto category = Capture("racemenu-category.png");
    ASSERT_TRUE(category.has_value());
    // The category view carries the big amber race button; the map has none of that size.
    EXPECT_GT(AmberShare(*category), 0.02f);
    EXPECT_GT(AmberShare(*category), AmberShare(*map));
}

} // namespace
