// The debug menu: reachable by name in builds with the debug tools, with its currency fields held
// at zero or above, and absent from every symbol of a build without them.

#include "ServicesTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/components/SettingsChanged_Smoke.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/debug/DebugMenuOptions.h"
#include "tests/ConsentApproved.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Zentavo;

// Finds the debug menu's options by name, sets or presses them, and checks what changes in the
// game: wallet, parts, barriers, smoke, render settings and card unlocks. The options must be
// registered first, either by a direct call or by booting the game. Some effects depend on earlier
// presses, since the options object keeps state between them, so the order of presses within a
// test matters. These tests exist only in builds with the debug tools; the symbol test at the end
// is built either way and expects the opposite result without them.
class DebugMenuOptionsTest : public servicestest::ServicesTest {};

#if defined(ZV_DEBUG_MENU)

TEST_F(DebugMenuOptionsTest, OptionsAreReachableByNameAndCurrencyStaysAtZeroOrAbove) {
    // This test does not boot the game, so it registers the options itself before looking one up.
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    const engine::DebugMenuOption* cash = engine::DebugMenu::Find("CashCurrency");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->category, "Currency");
    cash->setInt(2500);
    EXPECT_EQ(cash->getInt(), 2500);
    // The write is held at zero and not ignored: had it been ignored, the getter would still give
    // 2500. The wallet is read as well, which shows that the stored balance is limited and not
    // just the number the option displays.
    cash->setInt(-40);
    EXPECT_EQ(cash->getInt(), 0);
    EXPECT_EQ(Common::Currency::LocalCurrencyManager_SO::Instance().Balance(Common::LocalCurrencyType::CASH),
              0.0);

    int changes = 0;
    // The callback counts into a local variable, so it has to be unsubscribed before the test
    // returns. One write must set the flag and raise the event exactly once.
    Common::EventManager::OnRewardedVideoStateChanged.Subscribe(this, [&] { ++changes; });
    engine::DebugMenu::Find("IsRewardedReady")->setBool(true);
    EXPECT_TRUE(Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady);
    EXPECT_EQ(changes, 1);
    Common::EventManager::OnRewardedVideoStateChanged.Unsubscribe(this);

    // Outside the 3D map no category is selected: -1, and writes change nothing.
    engine::DebugMenu::Find("RaceIndex")->setInt(5);
    EXPECT_EQ(engine::DebugMenu::Find("RaceIndex")->getInt(), -1);
    EXPECT_EQ(engine::DebugMenu::Find("ActiveCategory")->getText(), "Open A Race Category");
    // Options that need a scene object do nothing without it.
    for (const char* name : {"WinTheRaceInstantly", "HideAICars", "RACETRACK_D_CLOSE_BARRIERS", "EClass"}) {
        engine::DebugMenu::Find(name)->press();
    }
}

TEST_F(DebugMenuOptionsTest, PerformancePartsAreMadeOnlyForTheActiveCarsClassAndMaker) {
    // The start-up registers the options and gives a new player a car.
    testsupport::ApproveConsent();
    Managers::GameStartup::Boot();
    StepUntil([] { return false; }, 5);
    const CarSystem::CarDatabase_SO* car = CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    std::vector<int> before;
    for (const CarSystem::PerformancePart* part : CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        // Counts are kept by position, so the comparison relies on AllParts giving the same order
        // before and after the press.
        before.push_back(part->TotalCount());
    }
    engine::DebugMenu::Find("CreatePerformanceParts")->press();
    std::size_t i = 0;
    int made = 0;
    for (const CarSystem::PerformancePart* part : CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        // The class must match in every case; the maker must match too unless the part is generic.
        // A generic part of another class therefore gets nothing, and neither does another maker's
        // part of the right class.
        const bool fits = part->CarClass() == car->CarClass() &&
                          (part->CarManufacturer() == CarSystem::CarManufacturer::GENERIC ||
                           part->CarManufacturer() == car->Manufacturer());
        // The check is exact for each part, so it catches a part made twice or for the wrong car
        // as well as one left out. The index moves on once per part, fitting or not.
        EXPECT_EQ(part->TotalCount(), before[i++] + (fits ? 1 : 0));
        made += fits ? 1 : 0;
    }
    // If no part fitted, each check above would pass with nothing made; this rules that out.
    EXPECT_GT(made, 0);
}

// The second press has to reach a group that is inactive by then. The order matters: closing comes
// first and finds the group by its name, and enabling relies on what that press kept.
TEST_F(DebugMenuOptionsTest, TheBarrierGroupIsRememberedOnceSwitchedOff) {
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    engine::GameObject* barriers = engine::GameObject::Create("barriers_n_props");
    engine::DebugMenu::Find("RACETRACK_D_CLOSE_BARRIERS")->press();
    EXPECT_FALSE(barriers->activeSelf());
    engine::DebugMenu::Find("RACETRACK_D_ENABLE_BARRIERS")->press();
    EXPECT_TRUE(barriers->activeSelf());
}

// Each car's smoke follows the settings through a child particle system; the switch empties every
// one and gives back the last count it saw, one shared value (100 before any was seen).
TEST_F(DebugMenuOptionsTest, TheSmokeSwitchEmptiesEverySmokeAndGivesBackTheLastCountSeen) {
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    // The remembered count lives in the options object and not in the fixture, so it is set here
    // in case an earlier test changed it.
    Debugging::DebugMenuOptions::Current().maxParticles = 100;
    // Builds a car with a child that holds the particle system and sets the count before the
    // settings component is added. It returns the child's particle system, whose count the presses
    // change.
    auto smokeWith = [](const char* name, int count) {
        engine::GameObject* car = engine::GameObject::Create(name);
        engine::GameObject* child = engine::GameObject::Create("Smoke", car->transform());
        auto* particles = child->AddComponent<InGameSystem::CarParticleSystem>();
        particles->maxParticles = count;
        car->AddComponent<KARVOTranslator::SettingsChanged_Smoke>();
        return particles;
    };
    InGameSystem::CarParticleSystem* empty = smokeWith("Empty Car", 0);
    const engine::DebugMenuOption* option = engine::DebugMenu::Find("SwitchSmoke");
    ASSERT_NE(option, nullptr);
    // The count is 0, so the press gives back the shared value, 100. The next press sees 100,
    // remembers it and empties the smoke again.
    option->press();
    EXPECT_EQ(empty->maxParticles, 100) << "nothing seen yet: the first value";
    option->press();
    EXPECT_EQ(empty->maxParticles, 0);
    EXPECT_EQ(Debugging::DebugMenuOptions::Current().maxParticles, 100);

    InGameSystem::CarParticleSystem* full = smokeWith("Full Car", 40);
    // The two cars are now in opposite states, and one press flips both. The numbers fit the empty
    // car being handled first: it takes the shared 100, and only then is the full car's 40
    // remembered and its smoke emptied. In the other order the empty car would get 40.
    option->press();
    EXPECT_EQ(full->maxParticles, 0);
    EXPECT_EQ(empty->maxParticles, 100);
    // The empty car, now at 100, makes 100 the shared value again before the full car takes it. So
    // the full car ends at 100, and its own 40 is lost.
    option->press();
    EXPECT_EQ(full->maxParticles, 100) << "one shared value: the last one seen";
    EXPECT_EQ(empty->maxParticles, 0);
}

// The camera and lighting switches reach the render settings the backend hears, and only renderers
// outside cars stop casting shadows.
TEST_F(DebugMenuOptionsTest, CullingShadowAndUiMaterialSwitchesReachTheRenderer) {
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The options take no camera as an argument; the tag marks this one as the main camera.
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    engine::DebugMenu::Find("DisableCameraOcculusionCulling")->press();
    EXPECT_FALSE(camera->useOcclusionCulling);
    // The category of this option is empty, yet it is found by name like the others.
    EXPECT_EQ(engine::DebugMenu::Find("EnableCameraOcculusionCulling")->category, "");
    engine::DebugMenu::Find("EnableCameraOcculusionCulling")->press();
    EXPECT_TRUE(camera->useOcclusionCulling);

    const std::pair<const char*, engine::LightShadows> shadows[] = {
        {"LIGHT_SHADOW_NONE", engine::LightShadows::None},
        {"LIGHT_SHADOW_HARD", engine::LightShadows::Hard},
        {"LIGHT_SHADOW_SOFT", engine::LightShadows::Soft},
    };
    for (const auto& [name, mode] : shadows) {
        engine::DebugMenu::Find(name)->press();
        // The value is read from what the null backend received, not from the settings object, so
        // a switch that never got as far as the renderer would fail. No frame is stepped in
        // between.
        EXPECT_EQ(engine::Graphics::nullBackend()->renderSettings().lightShadows, mode) << name;
    }

    engine::GameObject* car = engine::GameObject::Create("Car");
    // This component is what makes the object a car. The renderer sits on a child without it, so
    // the option has to look further up than the renderer's own object to spare the car.
    car->AddComponent<KARVOTranslator::PlayerKarvoProxyController>();
    engine::GameObject* body = engine::GameObject::Create("Body", car->transform());
    auto* carBody = body->AddComponent<engine::MeshRenderer>();
    auto* barrier = engine::GameObject::Create("Barrier")->AddComponent<engine::MeshRenderer>();
    engine::DebugMenu::Find("SET_CAST_SHADOWS_OFF_EXCEPT_CARS")->press();
    EXPECT_EQ(carBody->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_EQ(barrier->shadowCastingMode, engine::ShadowCastingMode::Off);

    engine::DebugMenu::Find("SetToLightMaterial")->press();
    // The default UI material is shared, so the shader is checked through it after each switch;
    // the second press also puts the default back.
    EXPECT_EQ(engine::Material::DefaultUIMaterial()->shader()->name(), "UI/Light");
    engine::DebugMenu::Find("SetToDefault")->press();
    EXPECT_EQ(engine::Material::DefaultUIMaterial()->shader()->name(), "UI/Default");
}

// Only a locked car shown in the all-cars store gets the cards of its next step; the car for the
// camera test stands still with its scripts off.
TEST_F(DebugMenuOptionsTest, UnlockSelectedCarGivesALockedShownCarItsCardsAndTheCameraCarStandsStill) {
    Managers::GameStartup::Boot();
    StepUntil([] { return false; }, 5);
    CarSystem::CarDatabase_SO* car = CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    // The expected card count is read through these pointers further down, so a missing one has to
    // end the test here.
    ASSERT_TRUE(constants != nullptr && constants->unlockSystemConstants != nullptr);

    engine::DebugMenu::Find("UnlockSelectedCar")->press(); // no store shown: nothing

    // The override makes this car the store's whole list, so it must be the one shown. It is set
    // before the view is made and started.
    UI::AllCarsStoreViewManager::SharedData.overrideList = true;
    UI::AllCarsStoreViewManager::SharedData.overridenCarList = {car};
    auto* store = engine::GameObject::Create("AllCarsStore")->AddComponent<UI::AllCarsStoreViewManager>();
    store->OnEnableInit();
    ASSERT_EQ(store->ActiveCar(), car);

    std::vector<int> earned;
    // Cards given to any other car are recorded as -1, so a wrong receiver fails the comparison
    // instead of going unseen.
    CarSystem::EventManager::OnCarDatabaseCardEarned.Subscribe(
        this, [&](CarSystem::CarDatabase_SO* to, int count) { earned.push_back(to == car ? count : -1); });
    const std::pair<Common::CardUnlockStatus, bool> statuses[] = {
        {Common::CardUnlockStatus::UNLOCKED, false},
        {Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE, false},
        {Common::CardUnlockStatus::LOCKED, true},
    };
    for (const auto& [status, gives] : statuses) {
        // Each round starts with an empty record, a set status and no stars, so nothing carries
        // over from the status tried before.
        earned.clear();
        car->SetCardUnlockStatus(status);
        car->SetStarsEarned(0);
        engine::DebugMenu::Find("UnlockSelectedCar")->press();
        if (gives) {
            ASSERT_EQ(earned.size(), 1u);
            // The expected number comes from the game's own constants, so retuning them does not
            // break the test. The check for more than zero keeps an empty entry in them from
            // passing.
            EXPECT_EQ(earned[0], constants->unlockSystemConstants->GetRequiredCardCountForNextStep(
                                     car->CarClass(), false, 0));
            EXPECT_GT(earned[0], 0);
        } else {
            EXPECT_TRUE(earned.empty()) << static_cast<int>(status);
        }
    }
    CarSystem::EventManager::OnCarDatabaseCardEarned.Unsubscribe(this);
    // The shared data is static and holds a pointer to the car, so it is emptied before another
    // test can open a store with it.
    UI::AllCarsStoreViewManager::SharedData = {};

    engine::GameObject* shown = engine::GameObject::Create("Shown Car");
    auto* rigidbody = shown->AddComponent<engine::Rigidbody>();
    auto* script = shown->AddComponent<KARVOTranslator::PlayerKarvoProxyController>();
    // The option gets no object passed in; the car's runtime transform is what leads it to the one
    // in the scene.
    car->SetRuntimeTransform(shown->transform());
    engine::DebugMenu::Find("SetPlayerCarForCameraTest")->press();
    EXPECT_TRUE(rigidbody->isKinematic);
    EXPECT_FALSE(script->enabled());
    // Each script on the object must be off, not just the controller. The kinematic body keeps
    // physics from moving the car, and the disabled scripts keep it from being driven.
    for (const engine::MonoBehaviour* each : shown->GetComponents<engine::MonoBehaviour>()) {
        EXPECT_FALSE(each->enabled());
    }
}

#endif

// nm over the game library and the executable: the options object's symbols are there exactly
// when the build has the debug tools. Its members are counted, not the name of the archive member
// a static library lists for the (empty) source file.
TEST(DebugMenuSymbolsTest, OnlyBuildsWithTheDebugToolsCarryTheDebugMenu) {
    // The variable is set when ctest runs the tests. Started by hand there is no folder to look
    // in, so the test is skipped and does not fail.
    const char* binaryDir = std::getenv("ZENTAVO_TEST_BINARY_DIR");
    if (binaryDir == nullptr) {
        GTEST_SKIP() << "run through ctest, which names the build folder";
    }
    // The names are demangled so that the class name can be matched, and the wildcard takes the
    // library whether it is static or shared. Messages from nm are dropped, so only the count of
    // matching lines reaches the pipe.
    const std::string command = "nm -C " + std::string(binaryDir) + "/zentavo-racing " +
                                std::string(binaryDir) +
                                "/libzentavo_game.* 2>/dev/null | grep -c DebugMenuOptions::";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 64> buffer{};
    // With no match grep still prints 0 but exits with an error, so the text is used and not the
    // exit status. The line ends in a newline, at which stoi stops.
    const std::string count = fgets(buffer.data(), buffer.size(), pipe) != nullptr ? buffer.data() : "0";
    pclose(pipe);
#if defined(ZV_DEBUG_MENU)
    EXPECT_GT(std::stoi(count), 0);
#else
    EXPECT_EQ(std::stoi(count), 0);
#endif
}

} // namespace
