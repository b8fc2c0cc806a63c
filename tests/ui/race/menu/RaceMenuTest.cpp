// The race-side menus in the booted game: from the main menu to the map, the categories it offers,
// the category view and its race button, which pays the entry through the spend path and starts the
// race; the boss taunt, the difficulty badge and the map camera's bounds.

#include "../../../shell/ShellTestSupport.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/text/StringHelper.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/ui/race/BossTauntPopup.h"
#include "game/ui/race/CameraMovementController3DMap.h"
#include "game/ui/race/DifficultyUI.h"
#include "game/ui/race/RaceCard.h"
#include "game/ui/race/RaceCategoryUIViewManager.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/catalogue/unlock/CarClassRequirement.h"
#include "game/catalogue/unlock/CarTypeRequirement.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "tests/ConsentApproved.h"

#include <any>
#include <string>
#include <vector>

namespace {

using Zentavo::CarSystem::RaceCategoryListHolder_SO;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Managers::GameStartup;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

// Boots the game for each test, clicks from the main menu to the map, and then works the race
// menus by object path as a player would. Results are read both from the screen and from the
// shared objects behind it: the race lists, the wallet and the active race holder. A test that
// changes what the map should offer reloads the map scene, so that its buttons are built from the
// new state. Waits step frames up to a limit, so a missing result fails instead of hanging. The
// badge and map camera tests build their own components on top of the booted game.
constexpr const char* Map = "Canvas/MapView/Categories/Viewport/Content/";
// Both prefixes end in a slash, so the name of a list or part can be appended directly.
constexpr const char* Category = "Canvas/RaceCategoryView/";

class RaceMenuTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::Localization::LoadContent());
        testsupport::ApproveConsent();
        GameStartup::Boot();
        // Each scene has to report ready before the next click, because a click on a button that
        // is not there yet fails at once.
        ASSERT_TRUE(ReadyIn("Main_Menu"));
        ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Race"), engine::UIDriver::Result::Pressed);
        ASSERT_TRUE(ReadyIn("Map_3D"));
    }

    // Waits for a new ready line, not just for any. The lines already logged are counted first, so
    // after SetUp has logged one for the map, a reload must bring a second. Call it straight after
    // asking for the scene: a line logged before the call is part of the starting count, and the
    // wait would then run out after 900 steps.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         900);
    }

    // Returns the catalogue's own object, so a change made through the reference is what the menus
    // see. An unknown name throws, which ends the test with that name in the message.
    static RaceCategoryListHolder_SO& List(const std::string& name) {
        for (RaceCategoryListHolder_SO* list :
             Zentavo::CarSystem::AllRaceListHolders_SO::Instance()->Items()) {
            if (list->name == name) {
                return *list;
            }
        }
        throw std::runtime_error("no race list " + name);
    }

    // True once the driver finds something at the path. Waiting for a view to close relies on
    // closed parts no longer being found.
    static bool Shown(const std::string& path) { return engine::UIDriver::Find(path) != nullptr; }
    static bool Drawn(const std::string& path) { return engine::UIDriver::IsShown(path); }
    static bool InRaceScene() {
        return StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Racing_Base"; }, 600);
    }

    // The result of the first wait is not checked, because the click right after it fails, with
    // the list's name, if the button never came. The category counts as open once its back button
    // can be found.
    void OpenCategory(const std::string& list) {
        StepUntil([&list] { return Shown(Map + list); }, 60);
        ASSERT_EQ(engine::UIDriver::Click(Map + list), engine::UIDriver::Result::Pressed) << list;
        ASSERT_TRUE(StepUntil([] { return Shown(std::string(Category) + "TopBar/Back"); }, 120)) << list;
    }

    // A popup that exists but is not visible is skipped, so null means that no popup of this name
    // is on screen, not that none has been created.
    static engine::UIPopup* ShownPopup(const std::string& name) {
        for (engine::UIPopup* popup : engine::Object::FindObjectsOfType<engine::UIPopup>()) {
            if (popup->popupName == name && popup->IsVisible()) {
                return popup;
            }
        }
        return nullptr;
    }

    static Wallet& TheWallet() { return Wallet::Instance(); }

    engine::LogCapture capture;
};

TEST_F(RaceMenuTest, TheMapOffersTheUnlockedCategoriesOfTheBestClass) {
    // A new player owns a street car of class E: the career, the money grinder and the street series.
    for (const char* offered :
         {"RaceList_E_Career", "RaceList_E_Money_Grinder", "RaceList_E_Street_Series"}) {
        EXPECT_TRUE(Shown(std::string(Map) + offered)) << offered;
    }
    // The other series of the player's class, the class above and the sponsored races must all be
    // absent from the map.
    for (const char* hidden : {"RaceList_E_Drag_Series", "RaceList_E_Drift_Series", "RaceList_D_Career",
                               "RaceList_D_Sponsored_Race", "RaceList_E_Sponsored_Race"}) {
        EXPECT_FALSE(Shown(std::string(Map) + hidden)) << hidden;
    }
    const RaceCategoryListHolder_SO& street = List("RaceList_E_Street_Series");
    // The count starts at one on screen while the race index starts at zero, so a list that has
    // not been played reads "1/" and its number of races.
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(Map) + "RaceList_E_Street_Series/RaceCountBG/RaceCount"),
              "1/" + std::to_string(street.RaceCount()));
    // The expected text is made from the list's own reward with the game's formatter, so new
    // prices in the catalogue do not break the test.
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(Map) + "RaceList_E_Street_Series/Price"),
              Zentavo::Common::StringHelper::Score(street.GetCashRewardValue(0, true)));
}

TEST_F(RaceMenuTest, AFinishedCategoryShowsDoneAndCannotBeOpened) {
    RaceCategoryListHolder_SO& street = List("RaceList_E_Street_Series");
    // An index equal to the race count is one past the last race and means finished: with five
    // races, 0 to 4 are races and 5 is done.
    street.SetRaceIndex(street.RaceCount());
    Zentavo::UI::EventManager::LoadScene("Map_3D");
    ASSERT_TRUE(ReadyIn("Map_3D"));
    const std::string button = std::string(Map) + "RaceList_E_Street_Series";
    ASSERT_TRUE(Shown(button));
    EXPECT_EQ(engine::UIDriver::ReadText(button + "/Price"), "Done");
    EXPECT_FALSE(Shown(button + "/RaceCountBG"));
    EXPECT_FALSE(Drawn(button + "/Difficulty/DifficultyBadge/Dot0"));
    // The button is still found on the map but refuses the press, which is a different result from
    // a missing button.
    EXPECT_EQ(engine::UIDriver::Click(button), engine::UIDriver::Result::NotPressable);
}

TEST_F(RaceMenuTest, TheCategoryViewShowsItsRacesAndTheEntry) {
    RaceCategoryListHolder_SO& street = List("RaceList_E_Street_Series");
    // Set before the view opens, so that the second card comes up as the active one.
    street.SetRaceIndex(1);
    OpenCategory("RaceList_E_Street_Series");
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(Category) + "TopBar/ClassBadge/Class"), "E");
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(Category) + "TopBar/Name"), street.CategoryName());
    // Completed races show for this category: every race has its card, the second one active and the
    // later ones locked.
    std::vector<Zentavo::UI::RaceCard*> cards;
    for (Zentavo::UI::RaceCard* card : engine::Object::FindObjectsOfType<Zentavo::UI::RaceCard>()) {
        cards.push_back(card);
    }
    ASSERT_EQ(static_cast<int>(cards.size()), street.RaceCount());
    // The search promises no order, so each card is judged by its own index. With race 1 active,
    // card 0 has neither mark, card 1 has the active mark, and card 2 and later have the lock.
    for (Zentavo::UI::RaceCard* card : cards) {
        const std::string at = std::string(Category) + "Cards/" + card->gameObject()->name;
        EXPECT_EQ(Drawn(at + "/Active"), card->IndexOfThisCard() == 1) << at;
        EXPECT_EQ(Shown(at + "/Lock"), card->IndexOfThisCard() > 1) << at;
    }
    EXPECT_TRUE(Shown(std::string(Category) + "Details/Objectives"));
    EXPECT_FALSE(Shown(std::string(Category) + "Details/Requirements"));
    // Searching backwards from position 0 can only match at the very start, so the result is 0
    // when the price begins with "x1" and npos otherwise.
    EXPECT_EQ(
        engine::UIDriver::ReadText(std::string(Category) + "RaceButton/RaceButtonBody/Price").rfind("x1", 0),
        0u)
        << "the entry: one fuel";

    // A card chooses its race: the first race becomes the active one.
    ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "Cards/RaceCard0"),
              engine::UIDriver::Result::Pressed);
    // The click changes the list itself and not only the picture; the two checks below then see
    // the mark move from card 1 to card 0.
    EXPECT_EQ(street.GetActiveRaceIndex(), 0);
    EXPECT_TRUE(Drawn(std::string(Category) + "Cards/RaceCard0/Active"));
    EXPECT_FALSE(Drawn(std::string(Category) + "Cards/RaceCard1/Active"));
}

TEST_F(RaceMenuTest, TheRequirementsDecideBetweenRaceSelectCarAndStore) {
    using Zentavo::UI::RaceCategoryUIViewManager;
    RaceCategoryListHolder_SO& street = List("RaceList_E_Street_Series");
    Zentavo::CarSystem::Race_SO_Base& race = *street.ActiveRace();
    // The race belongs to the shared catalogue, so its list is copied here and put back at the
    // end.
    const auto kept = race.requirements.requirementList;
    // A second owned car, a drag car, for the case another car meets the race.
    engine::Resources::Load<Zentavo::CarSystem::CarDatabase_SO>("Car_VAZ_2105_DRAG")
        ->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::UNLOCKED);
    Zentavo::CarSystem::VPRequirement tooMuchVP;
    tooMuchVP.vP = 1000000;
    Zentavo::CarSystem::CarClassRequirement classA;
    classA.carClass = Zentavo::Common::CarClass::A;
    Zentavo::CarSystem::CarTypeRequirement dragCar;
    dragCar.carType = Zentavo::Common::RaceType::DRAG;
    // Each row replaces the race's requirements and names the one offer that must follow. With
    // nothing to meet, the race is offered. When another owned car fits, the player is sent to
    // choose a car, and when only the store can help, to the store. Too little VP also leads to
    // the car choice, although no car reaches 1000000.
    struct Case {
        const char* what;
        std::vector<Zentavo::CarSystem::Requirement_Base*> requirements;
        RaceCategoryUIViewManager::Offer offer;
        bool raceButtonPressable;
    };
    using Offer = RaceCategoryUIViewManager::Offer;
    const std::vector<Case> cases = {
        {"no requirement", {}, Offer::Race, true},
        {"more VP than any car has", {&tooMuchVP}, Offer::SelectCar, false},
        {"another owned car", {&dragCar}, Offer::SelectCar, false},
        {"no owned car, a car class the store sells", {&classA}, Offer::GoToStore, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written while the category is closed, so that the view opened next works out its offer
        // from this row.
        race.requirements.requirementList = c.requirements;
        OpenCategory("RaceList_E_Street_Series");
        auto* view = engine::Object::FindObjectOfType<RaceCategoryUIViewManager>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ShownOffer(), c.offer);
        // The three checks together prove that one button shows and the other two do not.
        EXPECT_EQ(Shown(std::string(Category) + "RaceButton"), c.offer == Offer::Race);
        EXPECT_EQ(Shown(std::string(Category) + "SelectCar"), c.offer == Offer::SelectCar);
        EXPECT_EQ(Shown(std::string(Category) + "GoToStore"), c.offer == Offer::GoToStore);
        EXPECT_EQ(Shown(std::string(Category) + "Details/Requirements"), !c.requirements.empty());
        if (c.offer == Offer::GoToStore) {
            // The handler is called directly, and its effect is read from the filter it leaves in
            // the store's static data. The class is compared with the category's own class, not
            // with the class A that the requirement asks for.
            view->OnGoToStoreButtonClick();
            const auto& filter = Zentavo::UI::AllCarsStoreViewManager::SharedData;
            EXPECT_TRUE(filter.UseCarClassAsFilter);
            EXPECT_EQ(filter.CarClass, street.CarClass());
            EXPECT_TRUE(filter.UseRaceTypeAsFilter);
            EXPECT_EQ(filter.RaceType, race.RaceType());
        }
        // A button answers one press in a fifth of a second, as a double tap counts once.
        StepUntil([] { return false; }, 15);
        ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "TopBar/Back"),
                  engine::UIDriver::Result::Pressed);
        // The view has to be gone before the next row, which goes back to the map button to open
        // it afresh.
        ASSERT_TRUE(StepUntil([] { return !Shown(std::string(Category) + "TopBar/Back"); }, 120));
    }
    // The list holds plain pointers to requirements that live on this function's stack, so the
    // kept list must be back before they go out of scope.
    race.requirements.requirementList = kept;
}

TEST_F(RaceMenuTest, TheRaceButtonPaysTheFuelBeforeAnythingStarts) {
    RaceCategoryListHolder_SO& street = List("RaceList_E_Street_Series");
    auto* holder = Zentavo::InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    OpenCategory("RaceList_E_Street_Series");
    // Taken before the first press, so both the refused start and the paid one are measured
    // against it.
    const int plays = street.RacePlayCount();

    // An empty tank: the button still answers, and the fuel popup says what is missing.
    TheWallet().Set(LocalCurrencyType::FUEL, 0);
    ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "RaceButton"),
              engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil([] { return ShownPopup("FuelCurrencyNotAvailable") != nullptr; }, 120));
    // A refused start leaves no trace: the count has not moved, the last played index is still -1
    // for nothing played, and the holder has no race.
    EXPECT_EQ(street.RacePlayCount(), plays);
    EXPECT_EQ(street.LastPlayedIndex(), -1);
    EXPECT_EQ(holder->RaceSo(), nullptr);
    ShownPopup("FuelCurrencyNotAvailable")->Hide(false);
    // The first popup has to be out of the way before the race button is pressed again.
    StepUntil([] { return ShownPopup("FuelCurrencyNotAvailable") == nullptr; }, 120);

    // One fuel: it is taken, the start is counted and remembered, and the race scene loads.
    TheWallet().Set(LocalCurrencyType::FUEL, 1);
    engine::Engine::Step(shelltest::Frame);
    ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "RaceButton"),
              engine::UIDriver::Result::Pressed);
    // No frame is stepped between the click and these checks, so the payment, the count and the
    // race holder must all be done within the press. Only the scene change at the end is given
    // time.
    EXPECT_EQ(TheWallet().Balance(LocalCurrencyType::FUEL), 0);
    EXPECT_EQ(street.RacePlayCount(), plays + 1);
    EXPECT_EQ(street.LastPlayedIndex(), 0);
    EXPECT_EQ(Zentavo::Common::GlobalVariablesHolder_SO::Instance().LastPlayedRaceCategoryID,
              street.IdText());
    EXPECT_EQ(holder->RaceSo(), street.ActiveRace());
    EXPECT_EQ(holder->TrackSo(), street.ActiveRace()->Track());
    EXPECT_NE(holder->SelectedCarDatabase(), nullptr);
    EXPECT_EQ(holder->SelectedRaceCategoryListHolder(), &street);
    EXPECT_TRUE(InRaceScene());
}

TEST_F(RaceMenuTest, TheLastPlayOfADailyCategoryStartsItsRefill) {
    // Two money-grinder races open the daily car delivery of class E.
    RaceCategoryListHolder_SO& grinder = List("RaceList_E_Money_Grinder");
    // Both counters go up in each round, as they would for a race that was played to its finish.
    for (int i = 0; i < 2; ++i) {
        grinder.IncreaseRacePlayCount();
        grinder.IncreaseRaceFinishCount();
    }
    // The cast to a reference throws if the list is of another type, so the lines below can rely
    // on stock, timer and car of the day.
    auto& daily = dynamic_cast<Zentavo::CarSystem::RandomCarRaceCategoryListHolder_SO&>(
        List("RaceList_E_Daily_Car_Delivery"));
    ASSERT_NE(daily.Stock_SO(), nullptr);
    // One play is left, so the press below uses up the stock and has to start the timer.
    daily.Stock_SO()->SetStockCountToSavedValue(1);
    // The map was built before the category was unlocked, so it has to be built again before its
    // button can be found.
    Zentavo::UI::EventManager::LoadScene("Map_3D");
    ASSERT_TRUE(ReadyIn("Map_3D"));
    OpenCategory("RaceList_E_Daily_Car_Delivery");
    EXPECT_FALSE(Shown(std::string(Category) + "RaceButton")) << "the category has its own race button";
    ASSERT_TRUE(Shown(std::string(Category) + "DailyCarDeliveryRaceButton"));

    TheWallet().Set(LocalCurrencyType::FUEL, 5);
    ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "DailyCarDeliveryRaceButton"),
              engine::UIDriver::Result::Pressed);
    EXPECT_FALSE(daily.Stock_SO()->HasStock());
    // The timer appears with the empty stock; it is null again once the stock has refilled.
    ASSERT_NE(daily.UnbiasedTimerObject(), nullptr);
    EXPECT_EQ(daily.UnbiasedTimerObject()->ID(), "tlrc5");
    EXPECT_GT(daily.UnbiasedTimerObject()->RemainingTimeFloat(), 0.0f);
    // The player races the car of the day: two classes above the best one unlocked (E).
    const auto* holder = Zentavo::InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    ASSERT_NE(holder->SelectedCarDatabase(), nullptr);
    EXPECT_EQ(holder->SelectedCarDatabase(), daily.PlayerCarToRaceWithInThisRace());
    // Counting up from E, one class is D and two are C.
    EXPECT_EQ(holder->SelectedCarDatabase()->CarClass(), Zentavo::Common::CarClass::C);
    EXPECT_TRUE(InRaceScene());
}

TEST_F(RaceMenuTest, ARefillingCategoryWaitsForItsCountdown) {
    // Starts at the present time and then moves only when told to. The override is declared second
    // and so is destroyed first, which means it never outlives the clock it points to.
    engine::ManualClock clock(engine::Clock::NowUtc());
    engine::ClockOverride useClock(clock);
    RaceCategoryListHolder_SO& grinder = List("RaceList_E_Money_Grinder");
    for (int i = 0; i < 2; ++i) {
        grinder.IncreaseRacePlayCount();
        grinder.IncreaseRaceFinishCount();
    }
    auto& daily = dynamic_cast<Zentavo::CarSystem::TimeLimitedRaceCategoryListHolder_SO&>(
        List("RaceList_E_Daily_Car_Delivery"));
    // An empty stock together with a running 300 second timer is what makes a category refill.
    // Both are set before the map is loaded, so the button comes up with its countdown.
    daily.Stock_SO()->SetStockCountToSavedValue(0);
    daily.SetUnbiasedTimerObject(
        Zentavo::Common::UnbiasedTimerObject::CreateTimerObject(daily.timerID(), 300.0f));
    Zentavo::UI::EventManager::LoadScene("Map_3D");
    ASSERT_TRUE(ReadyIn("Map_3D"));
    const std::string button = std::string(Map) + "RaceList_E_Daily_Car_Delivery";
    ASSERT_TRUE(Shown(button));
    EXPECT_TRUE(Shown(button + "/Timer")) << "the countdown shows";
    EXPECT_EQ(engine::UIDriver::Click(button), engine::UIDriver::Result::NotPressable);

    // One second past the 300, so the timer has surely run out; the frames stepped afterwards only
    // let the game notice it.
    clock.Advance(engine::TimeSpan::FromSeconds(301.0));
    ASSERT_TRUE(StepUntil([&daily] { return daily.Stock_SO()->HasStock(); }, 120))
        << "the stock refills at zero";
    // The map is not reloaded here: the button on screen must drop its countdown and take presses
    // again by itself.
    EXPECT_EQ(daily.UnbiasedTimerObject(), nullptr);
    EXPECT_FALSE(Shown(button + "/Timer"));
    EXPECT_EQ(engine::UIDriver::Click(button), engine::UIDriver::Result::Pressed);
}

TEST_F(RaceMenuTest, BeforeACareerRaceTheBossSpeaksAndHisButtonStartsTheRace) {
    const auto* boss = engine::Resources::Load<Zentavo::CarSystem::Boss_Driver_SO>("Boss_E_Career_0");
    ASSERT_NE(boss, nullptr);
    // The data travels in a std::any, so the receiver can take it out only as exactly this type; a
    // changed type here would still compile.
    Zentavo::UI::EventManager::AddPopUpToQueue(
        std::string(Zentavo::Helper::PopUpNameStrings::BossTauntPopup),
        std::any(Zentavo::UI::BossTauntPopupData{boss, Zentavo::UI::BossMessageType::BeforeRace}), false);
    Zentavo::UI::BossTauntPopup* popup = nullptr;
    // The popup object can be found before it is enabled, so both are waited for.
    ASSERT_TRUE(StepUntil(
        [&popup] {
            popup = engine::Object::FindObjectOfType<Zentavo::UI::BossTauntPopup>();
            return popup != nullptr && popup->Enabled();
        },
        120));
    const engine::Transform& panel = *popup->transform()->Find("BossTauntPopup/Panel");
    EXPECT_EQ(panel.Find("Name")->GetComponent<engine::Text>()->text(), boss->DriverName());
    EXPECT_EQ(panel.Find("Message")->GetComponent<engine::Text>()->text(), boss->FindMeMessage());
    EXPECT_EQ(panel.Find("Message")->GetComponent<engine::Text>()->text().find("BOSS_DIALOGUES"),
              std::string::npos)
        << "the line is translated";
    engine::Button* next = panel.Find("Next")->GetComponent<engine::Button>();
    ASSERT_TRUE(next->Press());
    // A quick second press must not disturb the start. Its result is left open; what counts is
    // that the race scene is still reached.
    next->Press();
    EXPECT_TRUE(InRaceScene());
}

TEST_F(RaceMenuTest, TheDifficultyBadgeLightsOneDotPerStep) {
    engine::GameObject* root = engine::GameObject::Create("Badge");
    auto* badge = root->AddComponent<Zentavo::UI::DifficultyUI>();
    // The dots are made here and handed to the badge in order, since the index decides which ones
    // are lit.
    for (int i = 0; i < Zentavo::UI::DifficultyUI::DotCount; ++i) {
        badge->difficultyImages[static_cast<std::size_t>(i)] =
            engine::GameObject::Create("Dot", root->transform())->AddComponent<engine::Image>();
    }
    struct Case {
        Zentavo::Common::Difficulty difficulty;
        int lit;
        std::string word;
    };
    using D = Zentavo::Common::Difficulty;
    for (const Case& c : std::vector<Case>{
             {D::EASY, 1, "EASY"}, {D::HARD, 3, "HARD"}, {D::EXTREME, 4, "EXTREME"}, {D::LOCKED, 0, ""}}) {
        // One badge serves the cases in turn, so each call has to overwrite the colours left by
        // the one before.
        badge->Init(c.difficulty);
        const engine::Color colour =
            Zentavo::Common::UIElementsConstantsHolder_SO::Instance().GetDifficultyColor(c.difficulty);
        for (int i = 0; i < Zentavo::UI::DifficultyUI::DotCount; ++i) {
            const engine::Image& dot = *badge->difficultyImages[static_cast<std::size_t>(i)];
            // A lit dot takes the difficulty's colour, a dim one is white; LOCKED tints all four.
            const bool tinted = i < c.lit || c.difficulty == D::LOCKED;
            // For HARD, three are lit: dots 0, 1 and 2 take the colour and dot 3 is white. LOCKED
            // lights none by count, yet all its dots are tinted and it has no word.
            EXPECT_EQ(dot.color, tinted ? colour : engine::Color::white())
                << static_cast<int>(c.difficulty) << " dot " << i;
        }
        EXPECT_EQ(Zentavo::UI::DifficultyUI::TextKey(c.difficulty), c.word);
    }
    // The dots are children of the root and go with it.
    engine::Object::DestroyImmediate(root);
}

TEST_F(RaceMenuTest, TheMapCameraStaysInsideTheMap) {
    engine::GameObject* holder = engine::GameObject::Create("MapCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    auto* controller = holder->AddComponent<Zentavo::UI::CameraMovementController3DMap>();
    // The camera and speeds are set before the enable step is called by hand, so the controller
    // starts with them in place.
    controller->cam = engine::WeakRef<engine::Camera>(camera);
    controller->smoothTime = 1.0f;
    controller->minSpeed = 1.0f;
    controller->OnEnableInit();
    // Input counts only once the camera has arrived.
    Zentavo::UI::EventManager::CameraSnappedToCategoryButton({1000.0f, 50.0f, -1000.0f});
    // One update of a tenth of a second is too short for the journey, so the camera must not count
    // as arrived yet.
    controller->LateUpdateInit(0.1f);
    EXPECT_FALSE(controller->IsCameraSnapped());
    StepUntil([controller] { return controller->IsCameraSnapped(); }, 120);
    ASSERT_TRUE(controller->IsCameraSnapped());
    // One more update after the arrival, since the limits are checked on a camera that takes input
    // again.
    controller->LateUpdateInit(0.1f);
    // The button lies at x 1000 and z -1000, outside the map, and the camera ends at 400 and -400:
    // each axis is held at its own limit, on the positive and the negative side. Height is not
    // checked.
    EXPECT_FLOAT_EQ(holder->transform()->position().x, 400.0f);
    EXPECT_FLOAT_EQ(holder->transform()->position().z, -400.0f);
    controller->OnDisableInit();
    // Leaving the map is what stores the position, so this is read only after the disable step.
    EXPECT_EQ(static_cast<engine::Vector3>(
                  Zentavo::Common::GlobalVariablesHolder_SO::Instance().Last3DMapCameraPosition),
              holder->transform()->position())
        << "the camera's place is kept for the next visit";
}

} // namespace
