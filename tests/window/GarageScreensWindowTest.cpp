// The garage side as a player sees it in the window: the main menu with the active car in the
// garage scene, and the upgrade view and the season pass reached by the main menu's buttons, each
// kept as a screenshot.

#include "BootedWindowTest.h"

#include "engine/core/Transform.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/tutorial/TutorialManager.h"

#include <string>

namespace {

class GarageScreensWindowTest : public windowtest::BootedWindowTest {
protected:
    // The main menu settled, the first visit's tutorial out of the way.
    bool AtTheMainMenu() {
        if (!StepUntil(
                [] { return In("Main_Menu") && engine::UIDriver::IsShown("Canvas/MainMenuView/Race"); },
                900)) {
            return false;
        }
        if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
            tutorial->SetEnabled(false);
        }
        Frames(90);
        return true;
    }

    // The main menu's button pressed, the view it opens shown and settled.
    bool Open(const char* button, const std::string& shown) {
        if (engine::UIDriver::Click(std::string("Canvas/MainMenuView/") + button) !=
                engine::UIDriver::Result::Pressed ||
            !StepUntil([&] { return engine::UIDriver::IsShown(shown); }, 300)) {
            return false;
        }
        Frames(60);
        return true;
    }
};

TEST_F(GarageScreensWindowTest, TheMainMenuStandsOverTheGarageCar) {
    ASSERT_TRUE(AtTheMainMenu());
    const auto menu = Capture("garage-main-menu.png");
    ASSERT_TRUE(menu.has_value());
    EXPECT_GT(AmberShare(*menu), 0.005f) << "the race button";
    EXPECT_GT(PixelsOf("Canvas/MainMenuView/CarInfoCanvas", *menu), 3000) << "the car's panel";

    // The car stands in the open middle of the screen, between the panel and the buttons.
    auto* car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    engine::Transform* body = car->RuntimeTransform();
    ASSERT_NE(body, nullptr) << "the garage scene holds the active car";
    body->gameObject()->SetActive(false);
    const auto empty = Redraw("garage-without-car.png");
    body->gameObject()->SetActive(true);
    std::filesystem::remove(folder / "garage-without-car.png");
    ASSERT_TRUE(empty.has_value());
    ASSERT_EQ(empty->pixels.size(), menu->pixels.size());
    int changed = 0;
    int total = 0;
    for (int y = menu->height * 2 / 5; y < menu->height * 4 / 5; ++y) {
        for (int x = menu->width / 4; x < menu->width * 3 / 4; ++x) {
            const auto& a = menu->pixels[static_cast<std::size_t>(y * menu->width + x)];
            const auto& b = empty->pixels[static_cast<std::size_t>(y * menu->width + x)];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
            ++total;
        }
    }
    EXPECT_GT(static_cast<float>(changed) / static_cast<float>(total), 0.1f) << "the car fills part of it";
}

TEST_F(GarageScreensWindowTest, TheUpgradeViewOpensFromTheMainMenu) {
    ASSERT_TRUE(AtTheMainMenu());
    ASSERT_TRUE(Open("Upgrade", "Canvas/UpgradeView/Types"));
    const auto upgrade = Capture("garage-upgrade.png");
    ASSERT_TRUE(upgrade.has_value());
    EXPECT_GT(PixelsOf("Canvas/UpgradeView/Types", *upgrade), 3000) << "the upgrade types";
    EXPECT_GT(PixelsOf("Canvas/UpgradeView/CarInfo", *upgrade), 3000) << "the car's panel";
    // One type's stages beside them.
    int shownTypes = 0;
    for (int type = 0; type < 6; ++type) {
        const std::string subView = "Canvas/UpgradeSubView_" + std::to_string(type);
        if (engine::UIDriver::IsShown(subView + "/Body")) {
            ++shownTypes;
            EXPECT_GT(PixelsOf(subView, *upgrade), 3000) << "the stages of type " << type;
        }
    }
    EXPECT_EQ(shownTypes, 1);
    EXPECT_GT(AmberShare(*upgrade), 0.01f) << "the upgrade button";
}

TEST_F(GarageScreensWindowTest, TheSeasonPassOpensFromTheMainMenu) {
    ASSERT_TRUE(AtTheMainMenu());
    ASSERT_TRUE(Open("SeasonPass", "Canvas/SeasonPassView/Tabs"));
    const auto pass = Capture("garage-season-pass.png");
    ASSERT_TRUE(pass.has_value());
    EXPECT_GT(PixelsOf("Canvas/SeasonPassView/Header", *pass), 2000) << "the season's header";
    EXPECT_GT(PixelsOf("Canvas/SeasonPassView/Tabs", *pass), 2000) << "the tabs";
    EXPECT_GT(PixelsOf("Canvas/SeasonPassRewardsView", *pass), 10000) << "the reward tracks";
}

} // namespace
