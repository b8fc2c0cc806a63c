// The panels the race scene shows before the start: the film's skip button, which hides while the
// game is paused and goes with the film, and the start panel, which goes at the start.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/ui/race/BeforeRaceStartCanvas.h"
#include "game/ui/race/SkipButtonUI.h"

#include <gtest/gtest.h>

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// Builds a small canvas by hand with a skip panel and a start panel, raises the pause, film and
// race events, and checks which objects stay active. No frames are stepped, so the panels have to
// react inside the event call itself. The event managers and the time scale are global, so they
// are put back after each test.
class PreRacePanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        canvas = Node("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        panel = Node("SkipPanel", canvas);
        button = Node("Skip", panel);
        button->AddComponent<engine::Button>();
        start = Node("Start", canvas);
        start->AddComponent<Zentavo::UI::BeforeRaceStartCanvas>();
        // Wired asleep, as the race scene's screens are.
        panel->SetActive(false);
        // The button reference is set before the panel is switched on, so the component already
        // has its button when it becomes active.
        auto* skip = panel->AddComponent<Zentavo::UI::SkipButtonUI>();
        skip->skipButton = engine::WeakRef<engine::GameObject>(button);
        panel->SetActive(true);
        RaceEvents::OnSkipCinematic.Subscribe(this, [this] { ++skips; });
    }
    void TearDown() override {
        // The skip callback captures this fixture, so it has to be gone from the static event
        // before the fixture is destroyed.
        RaceEvents::ClearAllListeners();
        Zentavo::Common::EventManager::ClearAllListeners();
        engine::Time::timeScale = 1.0f;
        engine::Engine::Reset();
    }

    // A null parent makes a root object, as for the canvas.
    static engine::GameObject* Node(const char* name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->AddComponent<engine::RectTransform>();
        return object;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* start = nullptr;
    int skips = 0;
};

TEST_F(PreRacePanelsTest, TheSkipButtonHidesWhilePausedAndSkipsTheFilmOnce) {
    Zentavo::Common::EventManager::PauseGame(true);
    EXPECT_FALSE(button->activeSelf());
    Zentavo::Common::EventManager::PauseGame(false);
    EXPECT_TRUE(button->activeSelf());

    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(button->activeSelf()) << "pressed, the button goes";
    // The second press is refused, and the count stays at 1: the film cannot be skipped twice.
    EXPECT_FALSE(button->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(skips, 1);
}

TEST_F(PreRacePanelsTest, TheFilmsEndAndTheStartTakeTheirPanelsAway) {
    RaceEvents::PreRaceCinematicFinished();
    EXPECT_FALSE(panel->activeSelf());
    // A pause after the film does not bring the skip button back.
    Zentavo::Common::EventManager::PauseGame(true);
    Zentavo::Common::EventManager::PauseGame(false);
    // This reads the button's own flag, not the panel's. The panel is already off, so the check
    // fails if unpausing merely switches the button back on underneath it.
    EXPECT_FALSE(button->activeSelf());

    // The film's end must leave the start panel alone; only the start of the race takes it away.
    EXPECT_TRUE(start->activeSelf());
    RaceEvents::RaceStarted();
    EXPECT_FALSE(start->activeSelf());
}

} // namespace
