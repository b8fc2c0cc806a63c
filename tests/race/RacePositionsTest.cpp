/*
 * Runs the position calculator without a track. Field creates cars and adds them, then a test
 * sends checkpoint reports or writes finish times and reads back the order and the player's place.
 * The calculator reorders its own list as cars advance, so Remember has to copy the spawn order
 * after Field and before the first report; Car then keeps naming the same car.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Transform.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/positions/CarRacePositionCalculator.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Zentavo;
using InGameSystem::CarRacePositionCalculator;

namespace {

// A position calculator on its own with a field of cars standing at the origin.
class RacePositionsTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        calculator = engine::GameObject::Create("Positions")->AddComponent<CarRacePositionCalculator>();
        // Wired before any car is added, since adding cars already updates the player's place.
        calculator->myPosition = &place;
    }

    // The cars in spawn order; the first one is the player's.
    void Field(int cars) {
        for (int i = 0; i < cars; ++i) {
            CarRacePositionCalculator::CarPosition entry;
            entry.carTransform = engine::GameObject::Create("Car")->transform();
            entry.isPlayerCar = i == 0;
            // The entry keeps a plain pointer to this variable. Holding the variables through
            // unique_ptr keeps their addresses valid when the vector grows.
            times.push_back(std::make_unique<Common::FloatVariable>());
            entry.finishTime = times.back().get();
            calculator->AddPositions(entry);
        }
    }

    // Using at() makes a forgotten Remember throw instead of reading past the end of an empty
    // vector.
    engine::Transform* Car(int spawn) const { return spawnOrder.at(static_cast<std::size_t>(spawn)); }

    std::vector<engine::Transform*> Order() const {
        std::vector<engine::Transform*> order;
        for (const auto& entry : calculator->Positions()) {
            order.push_back(entry.carTransform.get());
        }
        return order;
    }

    // Appends to the list, so it is meant to run once per test.
    void Remember() {
        for (const auto& entry : calculator->Positions()) {
            spawnOrder.push_back(entry.carTransform.get());
        }
    }

    CarRacePositionCalculator* calculator = nullptr;
    Common::IntVariable place;
    std::vector<std::unique_ptr<Common::FloatVariable>> times;
    std::vector<engine::Transform*> spawnOrder;
};

TEST_F(RacePositionsTest, TheEstimatedFinishTimeIsNeverNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float time;
        int index;
        int total;
        float expected;
    };
    // The estimate scales the time by total over passed checkpoints: 100 * 10 / 6 = 166.67. With
    // no checkpoint passed the result is infinity, even for a time of 0, where plain division
    // would give 0 / 0. A time that is not a number also becomes infinity.
    for (const Case c : {Case{100.0f, 6, 10, 166.6667f}, Case{100.0f, 0, 10, inf}, Case{0.0f, 0, 10, inf},
                         Case{0.0f, 3, 10, 0.0f}, Case{std::nanf(""), 3, 10, inf}}) {
        const float estimate = CarRacePositionCalculator::CalculateFinishTime(c.time, c.index, c.total);
        EXPECT_FALSE(std::isnan(estimate));
        // Infinity needs its own branch because the difference of two infinities is NaN, which no
        // tolerance accepts.
        if (std::isinf(c.expected)) {
            EXPECT_TRUE(std::isinf(estimate)) << c.time << " / " << c.index;
        } else {
            EXPECT_NEAR(estimate, c.expected, 1e-3f);
        }
    }
}

TEST_F(RacePositionsTest, TheFurthestCarLeadsAndTiesGoToWhoArrivedFirst) {
    Field(3);
    Remember();
    EXPECT_EQ(place.Value, 3) << "each spawn report counts the field";
    // Car 2 reaches checkpoint 1 first, so car 0 ties but stays second. Reaching checkpoint 2 then
    // puts car 0, the player, in front.
    calculator->EventManager_OnCheckPointPassed(Car(2), 1);
    calculator->EventManager_OnCheckPointPassed(Car(0), 1);
    EXPECT_EQ(Order(), (std::vector<engine::Transform*>{Car(2), Car(0), Car(1)}));
    EXPECT_EQ(place.Value, 2);
    calculator->EventManager_OnCheckPointPassed(Car(0), 2);
    EXPECT_EQ(place.Value, 1);
}

TEST_F(RacePositionsTest, AtTheEndOpponentsAreRankedByRealOrEstimatedTimes) {
    Field(4);
    Remember();
    // The player finishes in 100 s over 10 checkpoints; one opponent finished in 95 s, one passed
    // 6 checkpoints (166.67 s), one passed none (never).
    calculator->positions[0].carLastCheckPointIndex = 10;
    // No report has been sent, so the calculator's list is still in spawn order and times[i]
    // belongs to positions[i].
    times[0]->Value = 100.0f;
    times[1]->Value = 95.0f;
    calculator->positions[2].carLastCheckPointIndex = 6;
    calculator->positions[3].carLastCheckPointIndex = 0;
    // Ten checkpoints without a track: the estimate reads the total from the chain, absent here, so
    // estimate directly through the rule the end of the race uses.
    times[2]->Value = CarRacePositionCalculator::CalculateFinishTime(100.0f, 6, 10);
    times[3]->Value = CarRacePositionCalculator::CalculateFinishTime(100.0f, 0, 10);
    // Sorts by 95, 100, 166.67 and infinity, which leaves the player second and the car without a
    // checkpoint last.
    calculator->SetPositionsByTime();
    EXPECT_EQ(Order(), (std::vector<engine::Transform*>{Car(1), Car(0), Car(2), Car(3)}));
    EXPECT_EQ(place.Value, 2);
}

TEST_F(RacePositionsTest, NoCheckpointReportCountsOnceTheRaceIsOver) {
    Field(2);
    Remember();
    Common::BoolVariable ended;
    ended.Value = true;
    calculator->isRaceEnded = &ended;
    calculator->EventManager_OnCheckPointPassed(Car(1), 3);
    // Index 1 still means the same car, because an ignored report neither counts nor reorders the
    // list.
    EXPECT_EQ(calculator->positions[1].carLastCheckPointIndex, 0);
}

} // namespace
