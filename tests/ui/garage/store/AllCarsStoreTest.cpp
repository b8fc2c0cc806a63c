/*
 * Checks the all-cars store: which cars it lists under a filter, how the arrows step through them,
 * what buying does, and the views that lead into it or follow it. The filter and the last shown
 * car travel between views in the static SharedData, so the fixture resets it around each test. A
 * test writes the filter directly or presses a button of the car page that does so, then opens the
 * store, which reads it. Closing the store writes the shown car back.
 */
#include "StoreTestWorld.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/currency/Currency.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/StoreCarListSceneEventManager.h"
#include "game/ui/garage/store/AllCarStoreManufacturerSetterButton.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/ui/garage/store/CarsStoreViewManager.h"

namespace {

using StoreTest::LocalCurrencyType;
using Zentavo::CarSystem::AllCarsDatabase_SO;
using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::UI::AllCarsStoreViewManager;

class AllCarsStoreTest : public StoreTest::World {
protected:
    void SetUp() override {
        StoreTest::World::SetUp();
        AllCarsStoreViewManager::SharedData = {};
    }
    void TearDown() override {
        AllCarsStoreViewManager::SharedData = {};
        StoreTest::World::TearDown();
    }
    // The filter must be in SharedData before this call. view is replaced each time, so lookups
    // through it reach the store opened last.
    AllCarsStoreViewManager* Open() {
        view = ShowView("AllCarsStoreView");
        return view->GetComponent<AllCarsStoreViewManager>();
    }
    static std::size_t CatalogueSize() { return AllCarsDatabase_SO::Instance()->Items().size(); }

    engine::GameObject* view = nullptr;
};

TEST_F(AllCarsStoreTest, TheFilterPicksTheCarsAndAnEmptyListFallsBackToTheWholeCatalogue) {
    // expected repeats the filter as a question about one car, so the right number is counted from
    // the catalogue and the test survives added or removed cars.
    struct Case {
        const char* what;
        std::function<void(Zentavo::UI::AllCarsStoreData&)> filter;
        std::function<bool(const CarDatabase_SO&)> expected;
    };
    const std::vector<Case> cases = {
        {"no filter", [](auto&) {}, [](const CarDatabase_SO&) { return true; }},
        {"class A",
         [](auto& f) {
             // The class works through its flag: in the first case SharedData also holds some
             // CarClass value, yet with the flag off every car is listed.
             f.UseCarClassAsFilter = true;
             f.CarClass = Zentavo::Common::CarClass::A;
         },
         [](const CarDatabase_SO& car) { return car.CarClass() == Zentavo::Common::CarClass::A; }},
        // An empty override list shows the whole catalogue instead of nothing.
        {"empty override", [](auto& f) { f.overrideList = true; },
         [](const CarDatabase_SO&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AllCarsStoreViewManager::SharedData = {};
        c.filter(AllCarsStoreViewManager::SharedData);
        AllCarsStoreViewManager* store = Open();
        ASSERT_NE(store->ActiveCar(), nullptr);
        std::size_t expected = 0;
        for (const CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->Items()) {
            expected += c.expected(*car) ? 1 : 0;
        }
        // If no car matched, the count of 0 would be compared with the fallback to the whole
        // catalogue, and the failure would point to the wrong place.
        ASSERT_GT(expected, 0u);
        EXPECT_EQ(store->CarList().size(), expected);
        EXPECT_EQ(Part(*view, "Strip/Cars/Viewport/Content")->transform()->childCount(),
                  static_cast<int>(expected));
        // Equal counts would also accept the wrong cars, so each listed car is checked too.
        for (const CarDatabase_SO* car : store->CarList()) {
            EXPECT_TRUE(c.expected(*car));
        }
        // Closing saves the shown car in SharedData. The reset at the top of the next case clears
        // it before another store opens.
        store->OnDisableInit();
    }
}

TEST_F(AllCarsStoreTest, ArrowsWrapAroundAndTheLastShownCarIsShownAgain) {
    AllCarsStoreViewManager* store = Open();
    const int count = static_cast<int>(store->CarList().size());
    // With no car to show, the store opens at index 0, so Left wraps to the last car and two
    // presses of Right lead over 0 to 1. With 10 cars the index runs 0, 9, 0, 1, and the list
    // needs at least two cars for this to hold.
    ASSERT_TRUE(Press(*view, "Strip/Left"));
    EXPECT_EQ(store->CurrentCarIndex(), count - 1);
    ASSERT_TRUE(Press(*view, "Strip/Right"));
    ASSERT_TRUE(Press(*view, "Strip/Right"));
    EXPECT_EQ(store->CurrentCarIndex(), 1);
    const std::string shown = store->ActiveCar()->ID().value_or("");
    EXPECT_EQ(TextAt(*view, "CarInfo/Name"), store->ActiveCar()->CarModelString());
    // Closing is what saves the shown car, so its ID is taken before this call and compared after
    // it.
    store->OnDisableInit();
    EXPECT_EQ(AllCarsStoreViewManager::SharedData.CarIdToShow, shown);
    store = Open();
    EXPECT_EQ(store->ActiveCar()->ID().value_or(""), shown);
}

// Presses Buy twice, first with an empty wallet and then with exactly the price. The first may
// only queue the popup; the second must empty the wallet and raise the card event once, with this
// car and the full number of cards.
TEST_F(AllCarsStoreTest, BuyingPaysThePriceAndGivesTheCardsTheNextStepNeeds) {
    std::vector<std::pair<CarDatabase_SO*, int>> earned;
    Zentavo::CarSystem::EventManager::OnCarDatabaseCardEarned.Subscribe(
        this, [&earned](CarDatabase_SO* car, int count) { earned.emplace_back(car, count); });
    AllCarsStoreViewManager* store = Open();
    CarDatabase_SO* car = store->ActiveCar();
    // Keeps the currency object alive for price, the plain pointer taken from it below.
    const std::shared_ptr<Zentavo::StoreSystem::Currency> carPrice = car->Price();
    ASSERT_NE(carPrice, nullptr);
    const auto* price = dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyBase*>(carPrice.get());
    ASSERT_NE(price, nullptr);
    EXPECT_FALSE(Part(*view, "Blueprint")->activeSelf());
    EXPECT_EQ(TextAt(*view, "Buy/Price"), car->Price()->PriceWithCurrencyCode());

    SetWallet(0, 0, 0, 0);
    ASSERT_TRUE(Press(*view, "Buy"));
    EXPECT_TRUE(earned.empty());
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"LocalCurrencyNotAvailable"});

    TheWallet().Set(price->LocalCurrencyType(), price->Price());
    // The refused press was a click in this frame, so the paid one needs a new frame to count.
    Frame();
    ASSERT_TRUE(Press(*view, "Buy"));
    EXPECT_EQ(Balance(price->LocalCurrencyType()), 0.0);
    // The expected number comes from the game's own constants, so a change of balance there does
    // not break the test. The second argument is true for a car that is not unlocked yet.
    const int cards =
        Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()
            ->unlockSystemConstants->GetRequiredCardCountForNextStep(
                car->CarClass(), car->CardUnlockStatus() != Zentavo::Common::CardUnlockStatus::UNLOCKED,
                car->StarsEarned());
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].first, car);
    EXPECT_EQ(earned[0].second, cards);
}

} // namespace

namespace {

TEST_F(AllCarsStoreTest, TheUnlockViewNamesTheVisitInTranslatedWordsAndNextGoesBack) {
    int returns = 0;
    Zentavo::Common::EventManager::OnReturnPreviousScene.Subscribe(this, [&returns] { ++returns; });
    CarDatabase_SO* locked = nullptr;
    for (CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->Items()) {
        if (car->CardUnlockStatus() != Zentavo::Common::CardUnlockStatus::UNLOCKED) {
            locked = car;
            break;
        }
    }
    ASSERT_NE(locked, nullptr);
    // The unlock view takes its car from this static holder, so it has to be set before the view
    // is shown.
    Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(locked);
    engine::GameObject* unlock = ShowView("CarUnlockView");
    EXPECT_EQ(TextAt(*unlock, "Header"), "CAR UNLOCKED!");
    EXPECT_EQ(TextAt(*unlock, "CarInfo/Name"), locked->CarModelString());
    // Read before Next is pressed, to show that leaving the view adds no star.
    const int stars = locked->StarsEarned();
    ASSERT_TRUE(Press(*unlock, "Next"));
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(locked->StarsEarned(), stars);
    Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(nullptr);
}

} // namespace

namespace {

TEST_F(AllCarsStoreTest, AClassButtonOfTheStoreListsOnlyThatClassFromItsFirstCar) {
    // A shown car and a maker filter are left behind on purpose, so that the press has something
    // to clear. If kept, the maker could narrow the class list and the car could move the store
    // away from index 0.
    AllCarsStoreViewManager::SharedData.CarIdToShow = "car_e36_street";
    AllCarsStoreViewManager::SharedData.UseCarManufacturerAsFilter = true;
    engine::GameObject* carPage = ShowView("CarsStoreView");
    ASSERT_TRUE(Press(*carPage, "Classes/A"));
    // This is a reference to the shared data, not a copy, so it shows what the press wrote. It is
    // checked before the store opens and works with it.
    const auto& filter = AllCarsStoreViewManager::SharedData;
    EXPECT_TRUE(filter.UseCarClassAsFilter);
    EXPECT_EQ(filter.CarClass, Zentavo::Common::CarClass::A);
    EXPECT_FALSE(filter.UseCarManufacturerAsFilter);
    EXPECT_TRUE(filter.CarIdToShow.empty());
    AllCarsStoreViewManager* store = Open();
    ASSERT_FALSE(store->CarList().empty());
    EXPECT_EQ(store->CurrentCarIndex(), 0);
    for (const CarDatabase_SO* car : store->CarList()) {
        EXPECT_EQ(car->CarClass(), Zentavo::Common::CarClass::A);
    }
}

} // namespace

namespace {

// The car page has one button per maker, in the order the catalogue first names them; a tap on
// one opens the all-cars store on that maker's cars only, from the first of them.
TEST_F(AllCarsStoreTest, TheCarPageHasAButtonPerMakerThatListsOnlyThatMakersCars) {
    std::vector<Zentavo::CarSystem::CarManufacturer> makers;
    // The search keeps the makers in the order they first appear, which a set would lose. Cars of
    // makers P, Q, P give the list P, Q.
    for (const CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->Items()) {
        if (std::find(makers.begin(), makers.end(), car->Manufacturer()) == makers.end()) {
            makers.push_back(car->Manufacturer());
        }
    }
    // With a single maker the filtered list would equal the whole catalogue and prove nothing.
    ASSERT_GT(makers.size(), 1u);
    engine::GameObject* carPage = ShowView("CarsStoreView");
    const auto& buttons = carPage->GetComponent<Zentavo::UI::CarsStoreViewManager>()->CarManufacturers();
    ASSERT_EQ(buttons.size(), makers.size());
    engine::Transform* parent = Part(*carPage, "Makers")->transform();
    ASSERT_EQ(parent->childCount(), static_cast<int>(makers.size()));
    const auto* constants = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance();
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(buttons[i]);
        EXPECT_EQ(buttons[i]->Manufacturer(), makers[i]);
        // The label is found by child order and the button above by the manager's list, so the two
        // checks together tie both orders to the catalogue's.
        EXPECT_EQ(TextAt(*parent->GetChild(static_cast<int>(i))->gameObject(), "Name"),
                  constants->GetManufacturerName(makers[i]));
    }

    // The last maker, after a class filter and a shown car were left behind.
    AllCarsStoreViewManager::SharedData.UseCarClassAsFilter = true;
    AllCarsStoreViewManager::SharedData.CarIdToShow = "car_e36_street";
    const auto maker = makers.back();
    // The empty path makes the press go to the child itself and not to something below it.
    ASSERT_TRUE(Press(*parent->GetChild(parent->childCount() - 1)->gameObject(), ""));
    const auto& filter = AllCarsStoreViewManager::SharedData;
    EXPECT_TRUE(filter.UseCarManufacturerAsFilter);
    EXPECT_EQ(filter.CarManufacturer, maker);
    EXPECT_FALSE(filter.UseCarClassAsFilter);
    EXPECT_FALSE(filter.UseRaceTypeAsFilter);
    EXPECT_TRUE(filter.CarIdToShow.empty());
    // Opened, the store puts the show room's camera in place, then asks for the first car.
    std::vector<std::string> asked;
    // The subscriptions last as long as camera and spawn. Both are declared after asked, so they
    // end before the vector their callbacks write to is destroyed.
    auto camera = Zentavo::CarSystem::EventManager::OnCarShowRoomCamSet.SubscribeScoped(
        [&asked] { asked.push_back("camera"); });
    auto spawn = Zentavo::Managers::StoreCarListScene::EventManager::OnCarSpawnRequest.SubscribeScoped(
        [&asked](CarDatabase_SO* car) { asked.push_back(car->ID().value_or("")); });
    AllCarsStoreViewManager* store = Open();
    ASSERT_FALSE(store->CarList().empty());
    EXPECT_EQ(store->CurrentCarIndex(), 0);
    // Both listeners write to one vector, which makes their order visible. The exact match also
    // rules out a second spawn request while the store opens.
    EXPECT_EQ(asked, (std::vector<std::string>{"camera", store->CarList().front()->ID().value_or("")}));
    std::size_t expected = 0;
    for (const CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->Items()) {
        expected += car->Manufacturer() == maker ? 1 : 0;
    }
    EXPECT_EQ(store->CarList().size(), expected);
    for (const CarDatabase_SO* car : store->CarList()) {
        EXPECT_EQ(car->Manufacturer(), maker);
    }
}

} // namespace
