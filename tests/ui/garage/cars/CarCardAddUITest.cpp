// A car's invitation card: it draws the car's reward card, and a tap asks where the car's cards can
// be won.

#include "shell/ShellTestSupport.h"

#include "ui/garage/main/TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/economy/cards/CarCard.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/ui/garage/CarCardAddUI.h"
#include "game/ui/race/WhereToGetPopUp.h"
#include "game/ui/rewards/RewardCardUI.h"
#include "tests/ConsentApproved.h"

#include <string>

namespace {

using Zentavo::Managers::GameStartup;

// Boots the whole game for each test and goes on when the main menu is visible. Consent is
// approved before the boot, so that the menu can be reached without a player. If the wait fails,
// the fatal assertion in SetUp keeps the test body from running.
class CarCardAddUITest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
    }
    // Being a member, it is constructed before SetUp and destroyed after TearDown, so it is in
    // place for the whole boot.
    garagetest::TempDataFolder dataFolder{"car-card-add-test"};
};

TEST_F(CarCardAddUITest, TheCardStandsForTheCarAndATapAsksWhereToGetIt) {
    auto* car = engine::Resources::Load<Zentavo::CarSystem::CarDatabase_SO>("Car_VAZ_2105_DRAG");
    ASSERT_NE(car, nullptr);
    engine::GameObject* object =
        engine::GameObject::Create("CarCardAdd", engine::UIDriver::Find("Canvas")->transform());
    auto* reward = object->AddComponent<Zentavo::UI::RewardCardUI>();
    auto* add = object->AddComponent<Zentavo::UI::CarCardAddUI>();
    // The card's parts are wired by hand here, and the car is given before OnEnableInit, the call
    // that makes the card ready to answer taps.
    add->rewardCard = reward;
    add->button = object->AddComponent<engine::Button>();
    add->Init(car);
    add->OnEnableInit();

    const auto* card = dynamic_cast<const Zentavo::StoreSystem::CarCard*>(reward->Card());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardObject(), car);

    // The where-to-get popup is the race menus'; a bare one stands in when they have not built it.
    const std::string name(Zentavo::Helper::PopUpNameStrings::WhereToGetPopUp);
    // Checked first, so that a template the game has already registered is used and not replaced.
    if (!engine::UIPopup::HasTemplate(name)) {
        engine::UIPopup::RegisterTemplate(
            name, [](engine::GameObject& root) { root.AddComponent<Zentavo::UI::WhereToGetPopUp>(); });
    }
    ASSERT_TRUE(add->button->Press());
    Zentavo::UI::WhereToGetPopUp* popup = nullptr;
    ASSERT_TRUE(StepUntil(
        [&popup] {
            popup = engine::Object::FindObjectOfType<Zentavo::UI::WhereToGetPopUp>();
            // Found is not enough: the object may exist while still disabled, so the wait goes on
            // until it is enabled too.
            return popup != nullptr && popup->Enabled();
        },
        120));
    ASSERT_NE(popup->Data(), nullptr);
    EXPECT_EQ(popup->Data()->CarDatabase, car);

    // Hidden, the card no longer answers taps.
    const engine::WeakRef<Zentavo::UI::WhereToGetPopUp> shown(popup);
    popup->uIPopup->Hide();
    // The popup may be destroyed or merely disabled when hidden, and either counts. The weak
    // reference makes the question valid in both cases, where the plain pointer could dangle.
    ASSERT_TRUE(StepUntil([shown] { return shown.get() == nullptr || !shown->Enabled(); }, 120));
    add->OnDisableInit();
    add->button->Press();
    // Expects the wait to run out: the popup must not appear within the limit of 30. It was hidden
    // before, so an enabled one could only come from this second press.
    EXPECT_FALSE(StepUntil(
        [] {
            auto* again = engine::Object::FindObjectOfType<Zentavo::UI::WhereToGetPopUp>();
            return again != nullptr && again->Enabled();
        },
        30));
}

} // namespace
