// The car widgets of the garage screens: the information block, the card standing and its bar,
// and the stat bars with their previews.

#include "GarageTestSupport.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/ui/garage/CarDPSSlider.h"
#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarStatSlider.h"
#include "game/ui/garage/CardCountProgressorUI.h"
#include "game/ui/garage/CardElementParentContainer.h"

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::RaceType;
using Zentavo::UI::CarUpgradeValueHelper;

// Builds single widgets by hand, hands them a car from the run's database and compares their texts
// and slider values with what the constants and CarUpgradeValueHelper give for the same car. A
// widget gets just the fields its test needs, and these must be set before the car is passed in.
// The card test changes the database's own car, so each of its steps builds on the state the step
// before left.
class CarWidgetTest : public garagetest::GarageTest {
protected:
    // Returns the first car of the type as a reference to the database's own object, so setters
    // called on it change that car for the rest of the test. With no match it throws, since there
    // is no car to refer to.
    CarDatabase_SO& CarOfType(RaceType type) {
        for (CarDatabase_SO* car : run->Cars().AllCars()) {
            if (car->RaceType() == type) {
                return *car;
            }
        }
        throw std::runtime_error("no car of that race type");
    }

    static engine::Text* NewText(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }

    // Hands the new component over twice: the return value goes into the widget's field, while the
    // reference keeps a typed pointer for the test's own checks.
    template <class T> static T* NewSlider(const std::string& name, T*& slider) {
        slider = engine::GameObject::Create(name)->AddComponent<T>();
        return slider;
    }

    const Zentavo::Common::UnlockSystemConstants& Unlock() const {
        return Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()->UnlockSystemConstants();
    }
};

TEST_F(CarWidgetTest, CardStandingReadsAsTheNextStepNeeds) {
    CarDatabase_SO& car = CarOfType(RaceType::STREET);
    const int extraStars =
        Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()->CarConstantsHolder().ExtraStarCount();
    struct Case {
        CardUnlockStatus status;
        int starsEarned;
        // How far the card count is set below the total for the next step; 0 means exactly enough
        // cards.
        int cardsShort;
        std::string key;
        std::string left;
    };
    const Case cases[] = {
        {CardUnlockStatus::LOCKED, 0, 7, "XX_LEFT_TO_UNLOCK", "7"},
        {CardUnlockStatus::UNLOCKED, 0, 2, "XX_LEFT_TO_STAR_UP", "2"},
        {CardUnlockStatus::UNLOCKED, 0, 0, "STAR_UP_READY", ""},
        {CardUnlockStatus::UNLOCKED, extraStars, 0, "MAX_OUT", ""},
    };
    for (const Case& c : cases) {
        car.SetCardUnlockStatus(c.status);
        car.SetStarsEarned(c.starsEarned);
        // At extraStars there is no next step to ask a total for, so the card count stays as the
        // case before set it.
        if (c.starsEarned < extraStars) {
            const bool locked = c.status == CardUnlockStatus::LOCKED;
            // With cardsShort 2 the count becomes the total minus 2, so the message must carry "2"
            // as what is left.
            car.SetCardCount(
                Unlock().GetTotalRequiredCardCountForNextStep(car.CarClass(), locked, c.starsEarned) -
                c.cardsShort);
        }
        EXPECT_EQ(Zentavo::UI::CardElementParentContainer::MessageFor(car), std::make_pair(c.key, c.left))
            << c.key;
    }

    // At the top star the bar reads "MAX"; otherwise count over needed.
    auto* progress =
        engine::GameObject::Create("Progress")->AddComponent<Zentavo::UI::CardCountProgressorUI>();
    engine::Slider* bar = nullptr;
    progress->slider = NewSlider("Bar", bar);
    progress->cardCountText = NewText("Count");
    // Relies on the last case of the loop, which left the car unlocked at extraStars.
    progress->SetActiveCar(&car, true);
    EXPECT_EQ(progress->cardCountText->text(), "MAX");
    car.SetStarsEarned(0);
    car.SetCardCount(0);
    // The same car is passed again after its stars and cards changed. The text must leave "MAX"
    // although the pointer is the same.
    progress->SetActiveCar(&car, true);
    // The car is still unlocked from the loop, hence false for locked. This is the need of the one
    // step from star 0, not the running total used above.
    const int needed = Unlock().GetRequiredCardCountForNextStep(car.CarClass(), false, 0);
    EXPECT_EQ(progress->cardCountText->text(),
              std::to_string(car.GetCardCountInCurrentProgress()) + "/" + std::to_string(needed));
    EXPECT_EQ(bar->maxValue(), static_cast<float>(needed));
}

// Covers both layouts on one block: while carBrandText is unset the name text holds the full car
// name, and once it is set the name splits into model and brand.
TEST_F(CarWidgetTest, InformationBlockShowsTheFullNameWithoutABrandText) {
    CarDatabase_SO& car = CarOfType(RaceType::STREET);
    Zentavo::UI::CarInfoBaseUI block;
    block.carNameText = NewText("Name");
    block.carClassText = NewText("Class");
    block.carVPText = NewText("VP");
    block.Init(&car);
    EXPECT_EQ(block.carNameText->text(), car.CarName());
    EXPECT_EQ(block.carClassText->text(), std::string(Zentavo::Common::EnumName(car.CarClass())));
    // The points are cut to a whole number, not rounded: 512.9 would show as 512.
    EXPECT_EQ(block.carVPText->text(),
              std::to_string(static_cast<int>(car.GetCarUpgradeVariablesHolder().GetVehiclePoint())));
    block.carBrandText = NewText("Brand");
    block.Init(&car);
    EXPECT_EQ(block.carNameText->text(), car.CarModelString());
    EXPECT_EQ(block.carBrandText->text(), car.CarBrandString());
    block.Init(static_cast<const CarDatabase_SO*>(nullptr));
    EXPECT_EQ(block.carNameText->text(), car.CarModelString()) << "no car changes nothing";
}

TEST_F(CarWidgetTest, StatBarsPreviewOneStageWithinTheCarsTop) {
    // The effect is cut toward zero but its sign is judged before that: 0.9 still shows as "+0",
    // while 0 and below give no text at all.
    for (const auto& [effect, text] : std::vector<std::pair<float, std::string>>{
             {0.9f, "+0"}, {1.5f, "+1"}, {12.7f, "+12"}, {0.0f, ""}, {-3.0f, ""}}) {
        EXPECT_EQ(CarUpgradeValueHelper::EffectText(effect), text) << effect;
    }
    for (CarDatabase_SO* car : run->Cars().AllCars()) {
        // The bounds are written by hand and cast to the enums, so enumerators with values from 4
        // or 6 upward are not tried until these are raised.
        for (int stat = 0; stat < 4; ++stat) {
            for (int type = 0; type < 6; ++type) {
                const auto values = CarUpgradeValueHelper::GetSliderValues(
                    car->GetCarUpgradeVariablesHolder(), static_cast<Zentavo::Common::CarStatType>(stat),
                    static_cast<Zentavo::Common::CarUpgradeType>(type));
                // Together these two checks keep the preview in range: with a current value of 80
                // and a top of 90, it may lie from 80 to 90.
                EXPECT_LE(values.withUpgrade, values.top) << car->IdText();
                EXPECT_GE(values.withUpgrade, values.current) << car->IdText();
            }
        }
    }
    auto* bar = engine::GameObject::Create("TopSpeed")->AddComponent<Zentavo::UI::CarStatSlider>();
    engine::Slider* actual = nullptr;
    bar->actualValueSlider = NewSlider("Actual", actual);
    bar->valueText = NewText("Value");
    bar->statEffectValueText = NewText("Effect");
    CarDatabase_SO& car = CarOfType(RaceType::STREET);
    bar->SetActiveCar(&car, true);
    // The scale is asked for by race type and stat, not by car, so cars of one race type share it.
    // The stat is read from the bar itself, which keeps the check valid for whatever type the bar
    // starts with.
    const auto [min, max] = CarUpgradeValueHelper::GetSliderMinMaxValues(car.RaceType(), bar->carStatType);
    EXPECT_EQ(actual->minValue(), min);
    EXPECT_EQ(actual->maxValue(), max);
    EXPECT_EQ(bar->valueText->text(),
              std::to_string(static_cast<int>(CarUpgradeValueHelper::GetFinalStatValueForUI(
                  car.GetCarUpgradeVariablesHolder(), bar->carStatType))));
}

// Uses one bar for both cars, so it also checks that a bar hidden by a street car comes back when
// a drift car follows.
TEST_F(CarWidgetTest, DriftBarShowsForDriftCarsWithItsGainOnTheSharedScale) {
    auto* dps = engine::GameObject::Create("DPS")->AddComponent<Zentavo::UI::CarDPSSlider>();
    engine::Slider* withUpgrade = nullptr;
    engine::Slider* actual = nullptr;
    dps->valueWithUpgradeSlider = NewSlider("WithUpgrade", withUpgrade);
    dps->actualValueSlider = NewSlider("Actual", actual);
    dps->statEffectValueText = NewText("Effect");
    engine::GameObject* header = engine::GameObject::Create("Header");
    // The header is a separate object here, so hiding the bar's own object would not hide it.
    dps->header = header;

    // A car of another type must hide bar and header and must not be kept as the active car.
    dps->SetActiveCar(&CarOfType(RaceType::STREET), true);
    EXPECT_FALSE(dps->gameObject()->activeSelf());
    EXPECT_FALSE(header->activeSelf());
    EXPECT_EQ(dps->activeCar, nullptr);

    CarDatabase_SO& drift = CarOfType(RaceType::DRIFT);
    dps->SetActiveCar(&drift, true);
    EXPECT_TRUE(dps->gameObject()->activeSelf());
    EXPECT_TRUE(header->activeSelf());
    const auto values = dps->GetSliderValues();
    const float gain = dps->GetEffectValueByActiveUpgradeType();
    EXPECT_GT(gain, 0.0f);
    // The gain is capped at the top: current 60, gain 10 and top 65 give a preview of 65.
    EXPECT_FLOAT_EQ(values.withUpgrade, std::min(values.current + gain, values.top));
    // Strictly greater, so the drift car found must still have room below its top.
    EXPECT_GT(withUpgrade->value(), actual->value()) << "the preview sits beyond the current value";
    // The text shows the uncapped gain: in a case of 60, 10 and 65 it would read "+10" although
    // the bar grows by 5.
    EXPECT_EQ(dps->statEffectValueText->text(), CarUpgradeValueHelper::EffectText(gain));
}

} // namespace
