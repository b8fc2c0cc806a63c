/*
 * Hands cards, rewards and packs to a player of the game's own content and checks what reaches the
 * wallet, the car cards and analytics. The fixture listens on two event hubs once the world is up
 * and keeps each currency change and car card in a list, so a test can compare the events raised
 * as well as the resulting state. Currency and car cards pay out in OnCardEarned. A virtual card
 * pays nothing by itself: a reward or a pool first turns it into a card for the car that is active
 * at that moment.
 */
#include "economy/EconomyTestWorld.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/economy/cards/ActiveCarDatabaseVirtualCard.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/cards/PerformancePartCard.h"
#include "game/economy/cards/VirtualCard.h"
#include "game/economy/cards/VirtualCardPool.h"
#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/CardReward.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "engine/core/GameObject.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;
using Zentavo::CarSystem::AllCarsDatabase_SO;
using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Common::CarClass;

// Cards given to the player of the game's own content.
class CardEarnTest : public EconomyTest::World {
protected:
    std::string Folder() const override { return EconomyTest::ContentFolder(); }

    void SetUp() override {
        // The base set-up has to come first: it clears the hubs, so listeners added before it
        // would be dropped and both lists would stay empty.
        World::SetUp();
        // Stop clears the hubs too, so a test that calls Restart records nothing afterwards unless
        // it subscribes again.
        Zentavo::Common::EventManager::OnCurrencyChange.Subscribe(
            this, [this](LocalCurrencyType type, double difference) {
                walletChanges.emplace_back(type, difference);
            });
        Zentavo::CarSystem::EventManager::OnCarDatabaseCardEarned.Subscribe(
            this, [this](CarDatabase_SO* car, int count) { carCards.emplace_back(car, count); });
    }

    static CarDatabase_SO* Car(const char* id) { return AllCarsDatabase_SO::Instance()->GetCarSOByID(id); }
    static std::shared_ptr<Card> VirtualActiveCarCard() {
        return std::make_shared<VirtualCard>(1, 1.0f, std::make_shared<ActiveCarDatabaseVirtualCard>());
    }

    std::vector<std::pair<LocalCurrencyType, double>> walletChanges;
    std::vector<std::pair<CarDatabase_SO*, int>> carCards;
};

TEST_F(CardEarnTest, ACurrencyCardAddsItsAmountTimesItsCountInOneGo) {
    // Three cards of 250 make 750. The wallet must report that as a single change of 750, not as
    // three changes of 250.
    LocalCurrencyCard card(3, 1.0f, 250, LocalCurrencyType::CASH);
    const double before = Balance(LocalCurrencyType::CASH);
    card.OnCardEarned();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), before + 750);
    EXPECT_EQ(walletChanges,
              (std::vector<std::pair<LocalCurrencyType, double>>{{LocalCurrencyType::CASH, 750}}));
    // The name shows the amount of one card, 250, and leaves the count out.
    EXPECT_EQ(card.Name(), "<sprite=1>250");
    EXPECT_THROW(card.ModelName(), std::logic_error);
}

TEST_F(CardEarnTest, ALookUpCardGrowsWithTheBestOpenClass) {
    const auto& cash = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()->CashConstants();
    LocalCurrencyCard card(1, 1.0f, 100, LocalCurrencyType::CASH);
    // With the look-up on, the stored 100 no longer decides the amount: it becomes the factor 2
    // times the street reward of the best open class.
    card.SetLookUp(true, 2.0f);
    const double streetE = cash.GetRewardedPrice(CarClass::E, Zentavo::Common::RaceType::STREET);
    const double streetD = cash.GetRewardedPrice(CarClass::D, Zentavo::Common::RaceType::STREET);
    ASSERT_GT(streetE, 0);
    // If both classes paid the same, the last amount check would pass even when the card never
    // moved on to class D.
    ASSERT_NE(streetE, streetD);
    EXPECT_DOUBLE_EQ(card.CardObject(), 2 * streetE);

    auto* career = Zentavo::CarSystem::AllRaceListHolders_SO::Instance()->GetCategory(
        CarClass::E, Zentavo::CarSystem::RaceCategory::Career);
    // An index equal to the race count lies past the last race, so the class E career is finished
    // and class D opens. The same card object then answers with the D price, because the amount is
    // worked out on each call and not when the card is made.
    career->SetRaceIndex(career->RaceCount());
    EXPECT_DOUBLE_EQ(card.CardObject(), 2 * streetD);
    EXPECT_NE(card.IconAtlasedSprite(), nullptr) << "the icon follows the stored amount";
}

TEST_F(CardEarnTest, ACarCardByUnlockGivesTheClassStepWhateverItsCount) {
    CarDatabase_SO* car = Car("car_crx_street");
    ASSERT_NE(car, nullptr);
    // The expected step is read from the game's constants, so retuning the content does not break
    // the test.
    const int unlockStep = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()
                               ->UnlockSystemConstants()
                               .GetRequiredCardCountForNextStep(car->CarClass(), true, 0);
    // The 99 is ignored: in this mode the count comes from the step of the car's class. Without
    // the mode, as in the next card, the given count of 4 stands.
    const CarCard byUnlock(99, 1.0f, car, CarCardCountType::GIVE_BY_UNLOCK);
    const CarCard normal(4, 1.0f, car);
    EXPECT_EQ(byUnlock.Count(), unlockStep);
    EXPECT_EQ(normal.Count(), 4);
}

// Writes down the star-ups analytics hears of.
class StarUpRecorder final : public Zentavo::Analytics::AnalyticsController_Base {
public:
    // Keeps a reference to the test's own vector, since the manager takes over the controller and
    // the test still has to read the entries.
    explicit StarUpRecorder(std::vector<std::string>& calls) : calls(calls) {}
    void Init() override {}
    void LogStarUp(const std::string& carId, int starLevel,
                   Zentavo::Analytics::AnalyticsStarUpState state) override {
        // An entry is the car id, the star and the state as a number, parted by spaces, in the
        // form "car_crx_street 2 1".
        calls.push_back(carId + " " + std::to_string(starLevel) + " " +
                        std::to_string(static_cast<int>(state)));
    }

private:
    std::vector<std::string>& calls;
};

// A car card that leaves its car ready for a star-up tells analytics so, with the star to come;
// one that does not tells nothing.
TEST_F(CardEarnTest, ACarCardThatMakesAStarUpReadyIsReportedToAnalytics) {
    Zentavo::Analytics::AnalyticsVariables_SO onceOnly;
    onceOnly.SetSaveKey("card analytics");
    auto* analytics =
        engine::GameObject::Create("Analytics")->AddComponent<Zentavo::Analytics::AnalyticsManager>();
    analytics->analyticsVariables = &onceOnly;
    analytics->Init();
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Zentavo::Analytics::AnalyticsController_Base>> controllers;
    controllers.push_back(std::make_unique<StarUpRecorder>(calls));
    // The recorder goes in after Init, so whatever Init does cannot add an entry to the list.
    analytics->SetControllers(std::move(controllers));

    CarDatabase_SO* car = Car("car_crx_street");
    ASSERT_NE(car, nullptr);
    // Starting from zero makes the single card below the only one the car has, whatever a new save
    // would have given it.
    car->SetCardCount(0);
    CarCard(1, 1.0f, car).OnCardEarned();
    EXPECT_TRUE(calls.empty()) << "one card is not enough for a star-up";

    // The car is ready before the second card is earned, and one entry is still expected: the
    // report depends on the state the card leaves behind, not on this card being the one that
    // tipped it.
    car->SetCardCount(10000);
    ASSERT_EQ(car->GetStarUpStatus(), Zentavo::Common::StarUpStatus::STARUP_READY);
    CarCard(1, 1.0f, car).OnCardEarned();
    EXPECT_EQ(calls,
              std::vector<std::string>{"car_crx_street " + std::to_string(car->StarLevel() + 1) + " 1"});
}

TEST_F(CardEarnTest, AVirtualCardGivesNothingItselfAndTheActiveCarsCardsThroughARewardOrPool) {
    VirtualActiveCarCard()->OnCardEarned();
    EXPECT_TRUE(carCards.empty());

    CarDatabase_SO* active = AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(active, nullptr) << "a new player has a car to race";
    CardReward reward(VirtualActiveCarCard());
    const RewardResult given = reward.GiveReward();
    // The result is a variant: a single-card reward fills the shared pointer and a pack reward
    // fills a vector, and get_if gives null for the alternative that is not held.
    const auto* card = std::get_if<std::shared_ptr<Card>>(&given);
    ASSERT_NE(card, nullptr);
    // any_cast needs the exact stored type, a non-const CarDatabase_SO pointer, and throws for
    // anything else.
    EXPECT_EQ(std::any_cast<CarDatabase_SO*>((*card)->CardObjectRaw()), active);
    EXPECT_EQ(carCards, (std::vector<std::pair<CarDatabase_SO*, int>>{{active, 1}}));
    // Giving the reward does not overwrite its stored card with the resolved one.
    ASSERT_EQ(reward.GetGuaranteedRewards().size(), 1u);
    EXPECT_EQ(reward.GetGuaranteedRewards()[0]->CardType(), CardType::VIRTUAL_CARD) << "promised as stored";

    VirtualCardPool pool;
    // One probability of 100 and a single card leave nothing to chance, so the two draws below can
    // differ only through the active car.
    pool.SetProbabilityArray({100});
    pool.AddCard(std::make_shared<VirtualCard>(1, 1.0f, std::make_shared<ActiveCarDatabaseVirtualCard>()));
    CarDatabase_SO* other = Car("car_gtr_street");
    ASSERT_NE(other, active);
    const std::shared_ptr<Card> before = pool.GetCard();
    // The car is looked up at each GetCard: the card drawn before the switch keeps the old car,
    // and the one drawn after it carries the new one.
    AllCarsDatabase_SO::Instance()->SetActiveCar(other);
    const std::shared_ptr<Card> after = pool.GetCard();
    EXPECT_EQ(std::any_cast<CarDatabase_SO*>(before->CardObjectRaw()), active);
    EXPECT_EQ(std::any_cast<CarDatabase_SO*>(after->CardObjectRaw()), other);
}

TEST_F(CardEarnTest, APackRewardGivesEveryDrawnCard) {
    CardPackReward reward(engine::Resources::Load<CardPack>("Pack_Starter"));
    CarDatabase_SO* crx = Car("car_crx_street");
    EXPECT_FALSE(reward.CheckCarRewardIsExist(crx)) << "guaranteed slots are not looked at";
    EXPECT_EQ(reward.GetGuaranteedRewardTypes(),
              (std::vector<CardType>{CardType::CAR, CardType::LOCAL_CURRENCY}));

    const double cashBefore = Balance(LocalCurrencyType::CASH);
    const RewardResult given = reward.GiveReward();
    const auto* cards = std::get_if<std::vector<std::shared_ptr<Card>>>(&given);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->size(), 2u);
    ASSERT_EQ(carCards.size(), 1u);
    EXPECT_EQ(carCards[0].first, crx);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), cashBefore + 2000);

    CardPackReward standard(engine::Resources::Load<CardPack>("Pack_Standard"));
    // The starter pack answers false for this car although it hands it out for certain, while this
    // pack answers true, because the check covers only the slots that draw at random.
    EXPECT_TRUE(standard.CheckCarRewardIsExist(crx));
    EXPECT_FALSE(standard.CheckCarRewardIsExist(Car("car_gtr_street")));
}

} // namespace
