/*
 * Checks the catalogue's race lists and what hangs on them: stepping through races, saved
 * progress, cash rewards and prices, the car lent for the daily race, the order of opponents, and
 * objectives. The tests share a fixture that builds a catalogue run over an in-memory store; most
 * pick a list by car class and category, change it in place and read the result back. Lists, cash
 * constants and cars are live objects that the tested code reads too, so a change shows in the
 * next call. The order of steps inside a test therefore matters, and data is cleared after the
 * checks that need it.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/RandomCarSetter.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/economy/store/CardPackReward.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::RaceType;

namespace {

// An objective whose state the test sets.
class SetObjective final : public ObjectiveBase {
public:
    // The four texts are there to satisfy the base class; the tests here look at the achieved
    // state and leave these empty.
    std::string LocalizeBaseKey() const override { return {}; }
    std::string LocalizedUITextForObjective() const override { return {}; }
    std::string LocalizedStatusUITextForObjective() const override { return {}; }
    std::string LocalizeVerbAndTarget() const override { return {}; }
    // Counts each question as well as answering it, so a test can prove that an objective was not
    // asked at all.
    bool AchievedControl() override {
        ++asked;
        return met;
    }

    bool met = false;
    int asked = 0;
};

// GoogleTest builds a new fixture object for each test, so changes to these members do not carry
// over from one test to the next.
class RaceLists : public ::testing::Test {
protected:
    // The result is dereferenced without a check, so the pair of class and category must exist in
    // the catalogue.
    RaceCategoryListHolder_SO& List(CarClass carClass, RaceCategory category) {
        return *run.Lists().GetCategory(carClass, category);
    }
    CashConstants_SO& Cash() { return *CarSystemConstantsHolder_SO::Instance()->cashConstants; }

    CatalogueTest::Clock clock;
    engine::MemoryKeyValueStore store;
    // Built from the store, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse. The test that needs the managers running calls StartManagers
    // itself.
    CatalogueTest::Run run{store, false};
};

TEST_F(RaceLists, AnIndexWrapsOnRepeatingListsAndEndsProgressableOnes) {
    RaceCategoryListHolder_SO& grinder = List(CarClass::E, RaceCategory::Money_Grinder);
    ASSERT_EQ(grinder.RaceCount(), 3);
    // The list has three races, so 7 wraps to 7 mod 3 = 1. The wrapping applies to the race that
    // is read, not to the progress: the win count below still gives 7.
    grinder.SetRaceIndex(7);
    EXPECT_EQ(grinder.GetActiveRaceIndex(), 1);
    EXPECT_EQ(grinder.ActiveRace(), grinder.RaceSoList()[1]);
    EXPECT_EQ(grinder.RaceWinCount(), 7);
    EXPECT_FALSE(grinder.IsCategoryFinished());
    EXPECT_FALSE(grinder.HasNextRace());

    // With no races there is nothing to wrap by, so the index must come out as 0 instead of a
    // remainder of a division by zero.
    RaceCategoryListHolder_SO empty;
    empty.SetRaceIndex(4);
    EXPECT_EQ(empty.GetActiveRaceIndex(), 0);
    EXPECT_EQ(empty.ActiveRace(), nullptr) << "an empty list has no race to read";

    RaceCategoryListHolder_SO& career = List(CarClass::D, RaceCategory::Career);
    const int count = career.RaceCount();
    // The last race still counts as having a next one, because one more step leads to the finished
    // state. That step puts the index at count, one past the last race, where there is no race to
    // return.
    career.SetRaceIndex(count - 1);
    EXPECT_FALSE(career.IsCategoryFinished());
    EXPECT_TRUE(career.HasNextRace());
    career.SetNextRace();
    EXPECT_TRUE(career.IsCategoryFinished());
    EXPECT_FALSE(career.HasNextRace());
    EXPECT_EQ(career.ActiveRace(), nullptr) << "a finished list has no active race";
}

TEST_F(RaceLists, TheMoneyGrinderFollowsTheActiveCarsRaceType) {
    // A cast to a reference throws when the type does not match, so a list of the wrong kind fails
    // the test here instead of giving a null to check.
    auto& grinder =
        dynamic_cast<MoneyGrinderRaceCategoryListHolder_SO&>(List(CarClass::C, RaceCategory::Money_Grinder));
    grinder.SetActiveRaceType(RaceType::STREET);
    EXPECT_EQ(grinder.ActiveRace()->RaceType(), RaceType::STREET);
    EXPECT_TRUE(grinder.IsActiveRaceAvailableWithCar(run.Car("car_s2000_street")));
    EXPECT_FALSE(grinder.IsActiveRaceAvailableWithCar(run.Car("car_supra_drag")));

    // Takes the drag race out of the list. STREET is then selected first, so that the failed
    // search for DRAG has a known race to stay on.
    grinder.raceSOList.erase(grinder.raceSOList.begin() + 1);
    grinder.SetActiveRaceType(RaceType::STREET);
    grinder.SetActiveRaceType(RaceType::DRAG);
    EXPECT_EQ(grinder.ActiveRace()->RaceType(), RaceType::STREET) << "no drag race: the index stays";
}

TEST_F(RaceLists, ProgressIsSavedWhetherTheListIsUnlockedOrNot) {
    RaceCategoryListHolder_SO& series = List(CarClass::B, RaceCategory::Drift_Series);
    EXPECT_TRUE(series.IsDefault());
    // The list is never unlocked in this test. The expected save entry holds the play count and
    // the last played index but no "ul" key, so progress must be written without regard to the
    // lock.
    series.IncreaseRacePlayCount();
    series.SetLastPlayedIndex();
    EXPECT_EQ(series.LastPlayedIndex(), 0);
    EXPECT_FALSE(series.IsDefault()) << "a locked list keeps its counters";
    EXPECT_NE(run.Lists().SaveDataString().find(R"({"id":"rl_b_drift_series","rpc":1,"lpi":0})"),
              std::string::npos)
        << run.Lists().SaveDataString();

    auto& daily = dynamic_cast<TimeLimitedRaceCategoryListHolder_SO&>(
        List(CarClass::A, RaceCategory::Daily_Car_Delivery));
    // The id differs between these two categories of one class, so that their countdowns can be
    // told apart.
    EXPECT_EQ(daily.timerID(), "tlrc5");
    EXPECT_EQ(
        dynamic_cast<TimeLimitedRaceCategoryListHolder_SO&>(List(CarClass::A, RaceCategory::Sponsored_Race))
            .timerID(),
        "tlrc6");
    EXPECT_TRUE(daily.IsDefault());
    // Zero is below the default count, and that alone must mark the list as changed, or a restart
    // would hand the used stock back.
    daily.Stock_SO()->SetStockCountToSavedValue(0);
    EXPECT_FALSE(daily.IsDefault()) << "a used stock is progress";
    // The stock goes back to its default first, so that the countdown set next is the one thing
    // left that can make the list differ from its defaults.
    daily.Stock_SO()->SetStockCountToDefault();
    daily.SetUnbiasedTimerObject(
        Zentavo::Common::UnbiasedTimerObject::CreateTimerObject(daily.timerID(), 60.0f));
    EXPECT_FALSE(daily.IsDefault()) << "so is a running refill countdown";

    series.SetToDefaultValues();
    daily.SetToDefaultValues();
    EXPECT_TRUE(series.IsDefault());
    EXPECT_TRUE(daily.IsDefault());
    // -1 stands for no race played yet. It has to differ from 0, which is the first race of the
    // list.
    EXPECT_EQ(series.LastPlayedIndex(), -1);
}

TEST_F(RaceLists, ATimeLimitedListFindsItsRunningCountdownInTheRegistry) {
    // The managers are started before the list looks for a countdown. None is registered yet, so
    // the first lookup must give null.
    run.StartManagers();
    auto& daily = dynamic_cast<TimeLimitedRaceCategoryListHolder_SO&>(
        List(CarClass::E, RaceCategory::Daily_Car_Delivery));
    EXPECT_EQ(daily.UnbiasedTimerObject(), nullptr);
    const auto timer = Zentavo::Common::UnbiasedTimerObject::CreateTimerObject(daily.timerID(), 120.0f);
    // The timer goes to the registry and is never handed to the list. The getter must find it by
    // the list's timer id and return that same object, not an equal copy.
    Zentavo::Common::EventManager::AddUnbiasedTimedObjectToList(timer, false);
    EXPECT_EQ(daily.UnbiasedTimerObject(), timer);
}

TEST_F(RaceLists, CashRewardsRoundToFiftyAndALossPaysItsShare) {
    const RaceCategoryListHolder_SO& career = List(CarClass::E, RaceCategory::Career);
    EXPECT_FLOAT_EQ(career.GetCashRewardValue(0, true), 1000.0f);
    // A loss pays 0.33 of the win: 1000 x 0.33 = 330, which is not a multiple of 50 and goes up to
    // 350.
    EXPECT_FLOAT_EQ(career.GetCashRewardValue(0, false), 350.0f) << "330 / 50 = 6.6, rounded to 7";
    EXPECT_FLOAT_EQ(career.GetCurrentRaceRewardValue(), 1000.0f);
    EXPECT_FLOAT_EQ(List(CarClass::C, RaceCategory::Career).GetCashRewardValue(0, true), 2250.0f);
}

TEST_F(RaceLists, MoneyGrinderRacesPayMoreFurtherIntoTheSeries) {
    RaceCategoryListHolder_SO& grinder = List(CarClass::E, RaceCategory::Money_Grinder);
    RaceCategoryListHolder_SO& dragSeries = List(CarClass::E, RaceCategory::Drag_Series);
    // The career reward for the same class and stage serves as the yardstick. The money grinder
    // pays this amount times a factor that grows with progress in the series of the race's own
    // type.
    const float base = List(CarClass::E, RaceCategory::Career).GetCashRewardValue(1, true);
    ASSERT_EQ(grinder.RaceSoList()[1]->RaceType(), RaceType::DRAG);

    EXPECT_FLOAT_EQ(grinder.GetCashRewardValue(1, true), base) << "no progress in the drag series yet";
    // An index equal to the race count is the finished state, so progress is full and the factor
    // goes from 1 to 2.
    dragSeries.SetRaceIndex(dragSeries.RaceCount());
    EXPECT_FLOAT_EQ(grinder.GetCashRewardValue(1, true), 2.0f * base) << "the series finished";
    // The cash constants give the same doubled amount when asked by class and race type, so both
    // ways of asking must see the same progress.
    EXPECT_FLOAT_EQ(Cash().GetRewardedPrice(CarClass::E, RaceType::DRAG), 2.0f * base);

    // The index was moved past the end above, yet with the races gone there is no count to measure
    // it against. The factor must fall back to 1.
    dragSeries.raceSOList.clear();
    EXPECT_FLOAT_EQ(grinder.GetCashRewardValue(1, true), base)
        << "a series without races counts as not started";
    // Stage 9 lies past the grinder's three races, so there is no race type to take progress from.
    // The qualified call skips the override and gives the base class's reward to compare with.
    EXPECT_FLOAT_EQ(grinder.GetCashRewardValue(9, true),
                    grinder.RaceCategoryListHolder_SO::GetCashRewardValue(9, true))
        << "a stage past the list's races pays the plain reward";
}

TEST_F(RaceLists, ItemPricesAreWholeFifties) {
    CashConstants_SO& cash = Cash();
    // With every class multiplier at 1, the price depends on the base reward and the two ratios
    // alone.
    cash.classCashMultiplier = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // The third row tells the rounding rule apart: 125 / 50 = 2.5 goes to 2 and gives 100, where
    // rounding halves up would give 150. The last row, 3.5, goes to 4 either way.
    struct Case {
        float base;
        float classRatio;
        float priceRatio;
        float price;
    };
    // x = base x ratios / 50, rounded half to even: 30, 1.25, 2.5 and 3.5.
    const Case cases[] = {{1000.0f, 1.5f, 1.0f, 1500.0f},
                          {1000.0f, 0.25f, 0.25f, 50.0f},
                          {125.0f, 1.0f, 1.0f, 100.0f},
                          {175.0f, 1.0f, 1.0f, 200.0f}};
    for (const Case& c : cases) {
        cash.baseRaceCashReward = c.base;
        ClassItemPriceData data;
        // Every entry holds the same ratio, so the expected price does not depend on which entry
        // the class or the price ratio picks.
        data.classRatios = std::vector<float>(5, c.classRatio);
        data.priceRatios = std::vector<float>(5, c.priceRatio);
        EXPECT_FLOAT_EQ(cash.GetItemPrice(data, CarClass::B, Zentavo::Common::PriceRatio::Normal), c.price)
            << c.base;
    }
}

TEST_F(RaceLists, APriceRuleGivesCashGoldOrTheDesignersOwnPrice) {
    CarDynamicItemPrice rule;
    rule.dynamicPriceType = DynamicPriceType::Cash;
    const auto cash = rule.GetCurrency(CarClass::D);
    EXPECT_DOUBLE_EQ(cash->Price(),
                     Cash().GetCarPrice(CarClass::D, Zentavo::Common::PriceRatio::Normal, true));
    EXPECT_NE(dynamic_cast<Zentavo::StoreSystem::CashCurrency*>(cash.get()), nullptr);
    rule.dynamicPriceType = DynamicPriceType::Custom;
    // A custom price is returned as the held pointer itself, which the comparison by address below
    // checks. Callers therefore share one object, and a change to it would show for all of them.
    rule.customPrice = std::make_shared<Zentavo::StoreSystem::CashCurrency>(77.0);
    EXPECT_EQ(rule.GetCurrency(CarClass::D), rule.customPrice) << "the same object every time";
    // A car from the catalogue must reach the same amount through its own price rule as the cash
    // constants give for its class.
    EXPECT_DOUBLE_EQ(run.Car("car_vaz_2105_drift").Price()->Price(),
                     Cash().GetCarPrice(CarClass::E, Zentavo::Common::PriceRatio::Normal, true));
}

TEST_F(RaceLists, TheDailyCarIsTheSameAllDayAndLeavesTheSharedGeneratorAlone) {
    auto& daily = dynamic_cast<RandomCarRaceCategoryListHolder_SO&>(
        List(CarClass::A, RaceCategory::Daily_Car_Delivery));
    Race_SO_Base* race = daily.RaceSoList()[0];
    // Puts the shared generator in a known state and keeps a copy. If the daily draw used up
    // numbers from it or left it reseeded, the comparison after the draw would fail.
    engine::Random::InitState(1234);
    const engine::RandomState shared = engine::Random::state();

    RandomCarSetter(&daily, race, CarClass::A).SetRandomCar();
    ASSERT_NE(daily.PlayerCarToRaceWithInThisRace(), nullptr);
    // The id is copied out because later draws replace the lent car, and the pointer should not be
    // relied on after that.
    const std::string first = daily.PlayerCarToRaceWithInThisRace()->IdText();
    EXPECT_EQ(engine::Random::state(), shared);
    EXPECT_EQ(daily.PlayerCarToRaceWithInThisRace()->CarClass(), CarClass::A);
    EXPECT_EQ(daily.PlayerCarToRaceWithInThisRace()->RaceType(), race->RaceType());
    EXPECT_NE(run.Cars().GetCarSOByID(first), daily.PlayerCarToRaceWithInThisRace())
        << "a clone, not the catalogue's car";

    // Eleven hours on must still be the same day. In a year without a leap day January to May have
    // 31 + 28 + 31 + 30 + 31 = 151 days, which makes 1 June day 152.
    clock.Advance(engine::TimeSpan::FromHours(11));
    RandomCarSetter(&daily, race, CarClass::A).SetRandomCar();
    EXPECT_EQ(daily.PlayerCarToRaceWithInThisRace()->IdText(), first) << "later the same day";
    EXPECT_EQ(RandomCarSetter::DayOfYearSeed(), 152) << "1 June";

    // The class comes from the argument, not from the list: this list belongs to class A and still
    // gets a class E car.
    RandomCarSetter(&daily, race, CarClass::E).SetRandomCar();
    EXPECT_EQ(daily.PlayerCarToRaceWithInThisRace()->CarClass(), CarClass::E);
    // Empties the run's catalogue, so nothing that needs a car may follow. The draw must also drop
    // the car lent before, not leave it in place.
    run.Cars().Items().clear();
    RandomCarSetter(&daily, race, CarClass::A).SetRandomCar();
    EXPECT_EQ(daily.PlayerCarToRaceWithInThisRace(), nullptr) << "no car to draw: none is lent";
}

TEST_F(RaceLists, TheLentCarIsDressedInRandomItemsOfTheDaysDraw) {
    auto& daily = dynamic_cast<RandomCarRaceCategoryListHolder_SO&>(
        List(CarClass::A, RaceCategory::Daily_Car_Delivery));
    Race_SO_Base* race = daily.RaceSoList()[0];
    // Reads whichever car is lent at the moment of the call, so the same helper serves before and
    // after a new draw. The map pairs each customization type with its chosen item, and two draws
    // match when every pair does.
    const auto looks = [&daily] {
        std::map<Zentavo::Common::CustomizationType, std::string> chosen;
        for (const auto& [type, group] :
             *CarCustomizationDatabase_SO::GroupsOf(*daily.PlayerCarToRaceWithInThisRace())) {
            chosen[type] = group.SavedItemId();
        }
        return chosen;
    };

    RandomCarSetter(&daily, race, CarClass::A).SetRandomCar();
    const CarDatabase_SO* lent = daily.PlayerCarToRaceWithInThisRace();
    ASSERT_NE(lent, nullptr);
    EXPECT_FALSE(CarCustomizationDatabase_SO::IsDefault(*CarCustomizationDatabase_SO::GroupsOf(*lent)))
        << "the lent car wears chosen items";
    // The clone must have customization groups of its own; if it shared them, dressing it would
    // change the catalogue's car as well.
    EXPECT_TRUE(CarCustomizationDatabase_SO::IsDefault(
        *CarCustomizationDatabase_SO::GroupsOf(*run.Cars().GetCarSOByID(lent->IdText()))))
        << "the catalogue's car keeps its own looks";
    const auto first = looks();

    clock.Advance(engine::TimeSpan::FromHours(11));
    RandomCarSetter(&daily, race, CarClass::A).SetRandomCar();
    EXPECT_EQ(looks(), first) << "the same looks later the same day";
}

TEST_F(RaceLists, ARandomTrackRaceDrawsOneOfItsTracks) {
    RandomTrack_Race_SO race;
    EXPECT_EQ(race.Track(), nullptr) << "no track to draw";
    Track_SO first;
    Track_SO second;
    race.trackList = {&first, &second};
    // Repeats the draw to check that each result is one of the two tracks. How often each comes up
    // is left open, so the test does not depend on the random state.
    for (int i = 0; i < 10; ++i) {
        Track_SO* track = race.Track();
        EXPECT_TRUE(track == &first || track == &second);
    }
}

TEST_F(RaceLists, OpponentsSortByWholeVehiclePoints) {
    const CarDatabase_SO& model = run.Car("car_vaz_2105_street");
    // Works on a clone, so that setting ratios and stages leaves the catalogue's car as it was.
    // The clone is then moved into the holder, which keeps it alive.
    const auto opponent = [&](float ratio, float engineStage) {
        std::shared_ptr<CarDatabase_SO> car = model.Clone();
        car->GetCarUpgradeVariablesHolder().statClassRatios = {ratio, 0.0f, 0.0f, 0.0f};
        car->GetCarUpgradeVariablesHolder()
            .GetUpgradeVariableByType(Zentavo::Common::CarUpgradeType::ENGINE)
            .SetStageLevel(engineStage);
        AICarHolder holder;
        holder.SetCarDatabase(std::move(car));
        return holder;
    };
    Race_SO race;
    // The first and third opponents differ by a small ratio at the same engine stage, which puts
    // them a single whole point apart.
    race.aICarHolderList = {opponent(0.036f, 43.0f), opponent(0.0f, 42.0f), opponent(0.04f, 43.0f)};
    std::vector<int> points;
    for (const AICarHolder& holder : race.aICarHolderList) {
        points.push_back(
            static_cast<int>(holder.CarDatabase()->GetCarUpgradeVariablesHolder().GetVehiclePoint()));
    }
    // The sort check means something only from this start: 310, 305, 311 is in neither rising nor
    // falling order. Sorting must bring the last opponent to the front, strongest first.
    ASSERT_EQ(points, (std::vector<int>{310, 305, 311}));
    race.SortAICarsByUpgradeLevel();
    points.clear();
    for (const AICarHolder& holder : race.aICarHolderList) {
        points.push_back(
            static_cast<int>(holder.CarDatabase()->GetCarUpgradeVariablesHolder().GetVehiclePoint()));
    }
    EXPECT_EQ(points, (std::vector<int>{311, 310, 305}));
}

TEST_F(RaceLists, ARaceIsWonWhenEveryObjectiveIsMet) {
    Race_SO race;
    EXPECT_TRUE(race.IsAllObjectivesSuccess()) << "no objectives";
    SetObjective first;
    SetObjective second;
    race.objectives = {&first, &second};
    // Both objectives are unmet, and the first already decides the answer, so the second must not
    // be asked.
    EXPECT_FALSE(race.IsAllObjectivesSuccess());
    EXPECT_EQ(second.asked, 0) << "the first unmet objective ends the test";
    first.met = true;
    second.met = true;
    EXPECT_TRUE(race.IsAllObjectivesSuccess());
    // Both objectives have this type; the one earlier in the list is returned.
    EXPECT_EQ(race.GetObjectiveByType<SetObjective>(), &first);

    std::vector<bool> changes;
    // Three checks give two reports: the first turns the state true, the second finds it unchanged
    // and stays silent, the third turns it false. The IsAllObjectivesSuccess calls above leave the
    // remembered state alone, or the first check would have nothing to report.
    first.OnObjectiveStateChanged.Subscribe(&changes, [&](bool state) { changes.push_back(state); });
    first.CheckIfAchieved();
    first.CheckIfAchieved();
    first.met = false;
    first.CheckIfAchieved();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(RaceLists, ARaceNamesItsClassAndCategory) {
    const Race_SO_Base* race = List(CarClass::C, RaceCategory::Career).RaceSoList()[0];
    EXPECT_EQ(race->GetResourceName(),
              "C " + Zentavo::Common::LocalizationHelper::GetTranslation("CLASS") + " RACE_CATEGORY/CAREER");
    // Seen as a place to win cards, the race gives the same name and its rewards in order, whatever
    // their chances.
    Race_SO_Base* winnable = List(CarClass::C, RaceCategory::Career).RaceSoList()[0];
    // The race belongs to the catalogue's list, so its own rewards are kept here and put back
    // after the check.
    const std::vector<Zentavo::Common::PotentialReward> contentRewards = winnable->rewards;
    Zentavo::Common::PotentialReward likely;
    likely.reward = std::make_shared<Zentavo::StoreSystem::CardPackReward>();
    likely.probability = 90.0f;
    Zentavo::Common::PotentialReward never;
    never.reward = std::make_shared<Zentavo::StoreSystem::CardPackReward>();
    winnable->rewards = {likely, never};
    // Goes through the interface, as a caller would that knows the race just as a source of cards.
    const Zentavo::Common::ICardResource& resource = *winnable;
    EXPECT_EQ(resource.GetResourceName(), race->GetResourceName());
    EXPECT_EQ(resource.GetRewards(), (Zentavo::Common::RewardList{likely.reward, never.reward}));
    winnable->rewards = contentRewards;
    // The name to load is looked up from the track's scene name in the global dictionary. A name
    // without an entry makes at() throw, which fails the test.
    EXPECT_EQ(race->Track()->SceneNameForLoading(), Zentavo::Common::GlobalConstantsHolder_SO::Instance()
                                                        .SceneNamesDict()
                                                        .at(race->Track()->SceneName())
                                                        .SceneName);
}

} // namespace
