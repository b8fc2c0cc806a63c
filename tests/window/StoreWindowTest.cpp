// The store as a player sees it in the window: its tabs, its car page and a bought pack's rewards,
// each kept as a screenshot (ZENTAVO_WINDOW_TEST_SHOTS names a folder to keep them in).

#include "BootedWindowTest.h"

#include "engine/core/Object.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/rewards/ShowPackRewardsPopup.h"

#include <cmath>
#include <string>

namespace {

class StoreWindowTest : public windowtest::BootedWindowTest {
protected:
    // The store from the main menu, on its first tab.
    bool OpenStore() {
        if (!StepUntil([] { return In("Main_Menu"); }, 900)) {
            return false;
        }
        // A new player's first tutorial would take them from the store into their first race.
        if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
            tutorial->SetEnabled(false);
        }
        StepUntil([] { return false; }, 30);
        engine::UIMessages::Send(engine::ButtonMessage{"Store", "Main Menu"});
        const bool shown = StepUntil(
            [] { return In("Store") && engine::UIDriver::IsShown("Canvas/CashStoreView/Strip"); }, 900);
        // The scene fades in.
        StepUntil([] { return false; }, 120);
        return shown;
    }

    static Zentavo::UI::ShowPackRewardsPopup* ShownRewards() {
        for (auto* popup : engine::Object::FindObjectsOfType<Zentavo::UI::ShowPackRewardsPopup>()) {
            if (popup->Enabled()) {
                return popup;
            }
        }
        return nullptr;
    }

    static constexpr const char* MakerButton = "Canvas/CarsStoreView/Makers/AllCarStoreManufacturerButton";
};

TEST_F(StoreWindowTest, TheStoreTabsAndItsCarPageDrawInTheWindow) {
    ASSERT_TRUE(OpenStore());
    const auto cash = Capture("store-cash.png");
    ASSERT_TRUE(cash.has_value());
    // The buy buttons of the offers are the house's amber.
    EXPECT_GT(AmberShare(*cash), 0.01f);
    for (const char* tab : {"TabGold", "TabFuel", "TabFree"}) {
        engine::UIMessages::Send(engine::ButtonMessage{tab, "Store"});
        StepUntil([] { return false; }, 40);
        ASSERT_TRUE(Capture(std::string("store-") + tab + ".png").has_value());
    }

    engine::UIMessages::Send(engine::ButtonMessage{"TabCars", "Store"});
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::IsShown(MakerButton); }, 60));
    StepUntil([] { return false; }, 30);
    ASSERT_TRUE(Capture("store-cars.png").has_value());
    EXPECT_TRUE(engine::UIDriver::IsShown("Canvas/CarsStoreView/Classes/A"));
    // A maker's button leads into the all-cars store with that maker's cars.
    ASSERT_EQ(engine::UIDriver::Click(MakerButton), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil(
        [&] { return In("StoreCarListScene") && engine::UIDriver::IsShown("Canvas/AllCarsStoreView/Strip"); },
        900));
    StepUntil([] { return false; }, 30);
    ASSERT_TRUE(Capture("store-all-cars-by-maker.png").has_value());
}

TEST_F(StoreWindowTest, TheOffersAndTheRewardsOfABoughtBundleDrawInTheWindow) {
    ASSERT_TRUE(OpenStore());
    engine::UIMessages::Send(engine::ButtonMessage{"TabOffers", "Store"});
    const std::string bundle = "Canvas/OffersStoreView/Offers/StoreItem_Offer_StarterBundle";
    ASSERT_TRUE(StepUntil([&] { return engine::UIDriver::IsShown(bundle + "/BuyButton"); }, 60));
    StepUntil([] { return false; }, 30);
    const auto offers = Capture("store-offers.png");
    ASSERT_TRUE(offers.has_value());
    EXPECT_GT(AmberShare(*offers), 0.01f);

    Zentavo::Common::Currency::LocalCurrencyManager_SO::Instance().Set(
        Zentavo::Common::LocalCurrencyType::GOLD, 150);
    StepUntil([] { return false; }, 2);
    ASSERT_EQ(engine::UIDriver::Click(bundle + "/BuyButton"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil([] { return ShownRewards() != nullptr; }, 120));
    // The cards pop in one after the other.
    StepUntil([] { return false; }, 60);
    const auto rewards = Capture("store-bundle-rewards.png");
    ASSERT_TRUE(rewards.has_value());
    EXPECT_FALSE(ShownRewards()->RewardBaseUis().empty());
    EXPECT_GT(AmberShare(*rewards), 0.01f);
    // The pack the bundle gave, tapped open: its cards turn over one by one.
    if (ShownRewards()->IsPackWaiting()) {
        ShownRewards()->OnPackClick();
    }
    StepUntil([] { return false; }, 150);
    ASSERT_TRUE(Capture("store-bundle-pack-opened.png").has_value());
}

} // namespace

#include "game/shell/scenes/StoreCarListSceneEventManager.h"

namespace {

// The all-cars store's show room: the shown car stands behind the screen, in the open middle of it.
TEST_F(StoreWindowTest, TheAllCarsStoreShowsItsCarInTheShowRoom) {
    ASSERT_TRUE(StepUntil([] { return In("Main_Menu"); }, 900));
    if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
        tutorial->SetEnabled(false);
    }
    Zentavo::Common::EventManager::LoadScene("StoreCarListScene");
    ASSERT_TRUE(StepUntil(
        [] { return In("StoreCarListScene") && engine::UIDriver::IsShown("Canvas/AllCarsStoreView/Strip"); },
        900));
    StepUntil([] { return false; }, 120);
    const auto withCar = Capture("store-show-room.png");
    ASSERT_TRUE(withCar.has_value());
    Zentavo::Managers::StoreCarListScene::EventManager::ReleaseSpawnedCar();
    StepUntil([] { return false; }, 5);
    const auto empty = Capture("store-show-room-empty.png");
    ASSERT_TRUE(empty.has_value());
    ASSERT_EQ(withCar->width, empty->width);
    ASSERT_EQ(withCar->height, empty->height);
    // The open middle of the screen, between the title row and the tabs.
    int changed = 0;
    int total = 0;
    for (int y = withCar->height / 4; y < withCar->height * 5 / 8; ++y) {
        for (int x = withCar->width / 5; x < withCar->width * 4 / 5; ++x) {
            const auto& a = withCar->pixels[static_cast<std::size_t>(y * withCar->width + x)];
            const auto& b = empty->pixels[static_cast<std::size_t>(y * empty->width + x)];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
            ++total;
        }
    }
    EXPECT_GT(static_cast<float>(changed) / static_cast<float>(total), 0.1f) << "the car fills part of it";
}

} // namespace
