// The panel that holds HUD items off screen during the opening film: hidden from the first frame,
// slid in after the film in a drag race only, and home again under their own parents at the start.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/modules/EngineModules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/ui/race/BeforeRaceTempPanel.h"

#include <gtest/gtest.h>

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;
using Zentavo::Common::RaceType;

// Follows one HUD item through the opening of a race, once for each race type: taken under the
// temporary panel at the first frame, shown or kept hidden at the film's end, and returned to its
// parent at the start. The scene is built by hand and the panel is driven only by the race events
// and by stepped frames. The events must come in that order, film first and start second, because
// each check builds on the state the last one left.
class BeforeRaceTempPanelTest : public ::testing::TestWithParam<RaceType> {
protected:
    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        canvas = Node("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        hud = Node("Hud", canvas);
        // Siblings on both sides put the item at index 1, so a return to the first or last place
        // would be noticed.
        Node("Before", hud);
        shift = Node("Shift", hud);
        // A y well away from zero makes the place in the layout, 120, distinct from its mirror
        // image, -120.
        shift->GetComponent<engine::RectTransform>()->SetAnchoredPosition({10.0f, 120.0f});
        Node("After", hud);
        pedal = Node("Pedal", canvas);
        panelObject = Node("TempPanel", canvas);
        panelObject->SetActive(false);
        // Added while its object is inactive, so the items, duration and race type are all set
        // before the panel wakes.
        panel = panelObject->AddComponent<Zentavo::UI::BeforeRaceTempPanel>();
        panel->itemsToMove.emplace_back(shift->transform());
        panel->gasPedalItems.emplace_back(pedal);
        panel->showingItemDuration = 0.5f;
        panel->raceType = GetParam();
        panelObject->SetActive(true);
    }
    void TearDown() override {
        RaceEvents::ClearAllListeners();
        engine::Engine::Reset();
    }

    static engine::GameObject* Node(const char* name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
    }
    engine::Vector2 ShiftAt() const {
        return shift->GetComponent<engine::RectTransform>()->anchoredPosition();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* shift = nullptr;
    engine::GameObject* pedal = nullptr;
    engine::GameObject* panelObject = nullptr;
    Zentavo::UI::BeforeRaceTempPanel* panel = nullptr;
};

TEST_P(BeforeRaceTempPanelTest, ItemsWaitHiddenShowAfterTheFilmOnlyForDragAndGoHomeAtTheStart) {
    const bool drag = GetParam() == RaceType::DRAG;
    Frames(1);
    // Taken under the panel, hidden and mirrored out of view.
    EXPECT_EQ(shift->transform()->parent(), panelObject->transform());
    EXPECT_FALSE(shift->activeSelf());
    EXPECT_FLOAT_EQ(ShiftAt().y, -120.0f);

    RaceEvents::PreRaceCinematicFinished();
    // Sixty frames of a sixtieth make one second, twice the slide's 0.5, so the checks see the
    // finished position and not a point on the way.
    Frames(60);
    EXPECT_EQ(shift->activeSelf(), drag);
    EXPECT_FLOAT_EQ(ShiftAt().y, drag ? 120.0f : -120.0f) << "slides back to its place in the layout";

    RaceEvents::RaceStarted();
    // In a street or drift race the item comes home without ever having been slid in, so the
    // return must not depend on the slide.
    EXPECT_EQ(shift->transform()->parent(), hud->transform());
    EXPECT_EQ(shift->transform()->GetSiblingIndex(), 1) << "back between its old neighbours";
    EXPECT_FALSE(pedal->activeSelf());
    EXPECT_FALSE(panelObject->activeSelf());
}

// DRAG covers the slide after the film; STREET and DRIFT cover the items that stay hidden at -120
// until the start.
INSTANTIATE_TEST_SUITE_P(RaceTypes, BeforeRaceTempPanelTest,
                         ::testing::Values(RaceType::DRAG, RaceType::STREET, RaceType::DRIFT));

} // namespace
