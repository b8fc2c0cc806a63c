/*
 * Boots the game to the main menu, buys a locked car in the all-cars store and follows it into the
 * unlock scene. Scenes load over many steps, so the test runs the game until the log reports a
 * scene as ready. The wallet and the car to show are set before the store scene loads, because the
 * store picks its car while opening.
 */
#include "shell/ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "tests/ConsentApproved.h"

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Managers::GameStartup;

class AllCarsStoreEndToEndTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Zentavo::UI::AllCarsStoreViewManager::SharedData = {};
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }
    void TearDown() override {
        Zentavo::UI::AllCarsStoreViewManager::SharedData = {};
        ShellTest::TearDown();
    }
    // Waits for one more ready line than was logged at the time of the call, so a line from an
    // earlier visit does not count. It must therefore be called before the scene gets ready. The
    // limit of 600 ends a wait that would never succeed.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         600);
    }

    engine::LogCapture capture;
};

TEST_F(AllCarsStoreEndToEndTest, ABoughtCarGoesToTheUnlockSceneAndComesOutUnlockedAndActive) {
    CarDatabase_SO* car = nullptr;
    for (CarDatabase_SO* candidate : Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->Items()) {
        // Price() can be null, and such a car could not be bought here.
        if (candidate->CardUnlockStatus() == Zentavo::Common::CardUnlockStatus::LOCKED &&
            candidate->Price()) {
            car = candidate;
            break;
        }
    }
    ASSERT_NE(car, nullptr);
    const auto price = car->Price();
    // local points into the object held by price, so price has to stay in scope while local is
    // used.
    const auto* local = dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyBase*>(price.get());
    ASSERT_NE(local, nullptr);
    auto& wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO::Instance();
    // The wallet holds exactly the price, so the purchase must bring it to 0.
    wallet.Set(local->LocalCurrencyType(), local->Price());
    Zentavo::UI::AllCarsStoreViewManager::SharedData.CarIdToShow = car->ID().value_or("");

    Zentavo::Common::EventManager::LoadScene("StoreCarListScene");
    ASSERT_TRUE(ReadyIn("StoreCarListScene"));
    engine::UIView* view = engine::UIView::Find("AllCarsStoreView", "Store");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetComponent<Zentavo::UI::AllCarsStoreViewManager>()->ActiveCar(), car);
    engine::Transform* buy = view->transform()->Find("Buy");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->gameObject()->GetComponent<engine::Button>()->Press());

    EXPECT_EQ(wallet.Balance(local->LocalCurrencyType()), 0.0);
    ASSERT_TRUE(ReadyIn("CarUnlockScene"));
    EXPECT_EQ(car->CardUnlockStatus(), Zentavo::Common::CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase(), car);
}

} // namespace
