// The car-unlock view's panel once the car's reveal has played: the groups slide in from the left
// and, on a star-up visit, the new star flies onto the place of the star being earned.

#include "ui/garage/store/StoreTestWorld.h"

#include "engine/modules/EngineModules.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/shell/ManagersEventManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/unlock/CarUnlockSceneUIAnimationManager.h"
#include "game/ui/garage/unlock/CarUnlockScreens.h"

#include <string>
#include <vector>

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::UI::CarUnlockSceneUIAnimationManager;
using Visit = Zentavo::Managers::CarUnlockSceneDataType;

// Adds the unlock screens and a car to the store world. The car and the kind of visit reach the
// view through static scene data, which a test must fill before it shows the view.
class CarUnlockAnimationTest : public StoreTest::World {
protected:
    void SetUp() override {
        engine::EngineModules::Install();
        StoreTest::World::SetUp();
        Zentavo::UI::CarUnlockScreens::Register();
        // The first car of the catalogue will do, as the test sets the status and card count it
        // needs. The pointer is borrowed from the database.
        car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->Items().front();
    }
    void TearDown() override {
        // The scene data is static and would outlive this test, so car and visit are reset before
        // the world that owns the car goes.
        Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(nullptr);
        Zentavo::Managers::CarUnlockSceneData::SetCarUnlockSceneType(Visit::Undefined);
        StoreTest::World::TearDown();
    }

    static engine::RectTransform* Rect(const engine::GameObject& view, const std::string& path) {
        engine::GameObject* part = Part(view, path);
        return part != nullptr ? part->GetComponent<engine::RectTransform>() : nullptr;
    }
    static float Alpha(const engine::GameObject& view, const std::string& path) {
        return Part(view, path)->GetComponent<engine::Image>()->color.a;
    }

    CarDatabase_SO* car = nullptr;
};

TEST_F(CarUnlockAnimationTest, TheGroupsSlideInFromTheLeftAndStarUpFliesTheEarnedStar) {
    struct Case {
        bool starUp;
    };
    // The same car, owned and ready for a star, in both visits: only the kind of visit decides.
    car->SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    // A count far above what a star should need, so the visit for a star has one to earn.
    car->SetCardCount(100000);
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.starUp);
        Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(car);
        // Must be set before the view is shown, because the view reads it when it starts.
        // Disabling the view at the end of a round clears it, so it is set anew here.
        Zentavo::Managers::CarUnlockSceneData::SetCarUnlockSceneType(c.starUp ? Visit::StarUp
                                                                              : Visit::Unlock);
        engine::GameObject* view = ShowView("CarUnlockView");
        auto* animation = view->GetComponent<CarUnlockSceneUIAnimationManager>();
        ASSERT_NE(animation, nullptr);
        const std::vector<std::string> items{"Header", "CarInfo/Brand", "CarInfo/Stars", "Next"};
        // The resting places are read before the timeline event, since that event moves the groups
        // at once.
        std::vector<engine::Vector2> home;
        for (const auto& item : items) {
            home.push_back(Rect(*view, item)->anchoredPosition());
        }

        Zentavo::Managers::EventManager::CarUnlockTimelineCompleted();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // No frame has run yet, so this is the starting point of the slide. A group resting at
            // x = 100 with an offset of 500 starts at -100 - 500 = -600.
            EXPECT_FLOAT_EQ(Rect(*view, items[i])->anchoredPosition().x, -home[i].x - animation->offsetX)
                << items[i];
        }
        // 60 frames of 0.05 give 3 seconds, which has to outlast the slides and the flight of the
        // star together.
        for (int frame = 0; frame < 60; ++frame) {
            Frame(0.05f);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(Rect(*view, items[i])->anchoredPosition().x, home[i].x, 0.01f) << items[i];
        }
        if (c.starUp) {
            // The target equals the car's current level, and the same number names the star in the
            // layout: at level 2 the glow checked is the one under Star2.
            const int star = car->StarLevel();
            EXPECT_EQ(animation->StarTarget(), star);
            // At the end of its flight the star is opaque and at its normal size, and the glow on
            // the target has faded out.
            EXPECT_NEAR(Alpha(*view, "FlyingStar"), 1.0f, 0.01f);
            EXPECT_NEAR(Rect(*view, "FlyingStar")->transform()->localScale().x, 1.0f, 0.01f);
            EXPECT_NEAR(Alpha(*view, "CarInfo/Stars/Star" + std::to_string(star) + "/Glow"), 0.0f, 0.01f);
        } else {
            // -1 stands for no target. The flying star must then never have appeared, hence the
            // exact comparison with zero.
            EXPECT_EQ(animation->StarTarget(), -1);
            EXPECT_EQ(Alpha(*view, "FlyingStar"), 0.0f);
        }
        view->GetComponent<Zentavo::UI::ViewManagerBase>()->OnDisableInit();
        EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarUnlockSceneType(), Visit::Undefined)
            << "leaving the scene forgets the kind of visit";
        // The old view is destroyed and a frame run before the loop builds the next one, so the
        // two visits do not overlap.
        engine::Object::Destroy(view);
        Frame();
    }
}

} // namespace
