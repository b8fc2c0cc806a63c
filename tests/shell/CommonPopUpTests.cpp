// The game-wide confirmation popup, opened through the UI hub and pressed by path.

#include "ShellTestSupport.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPopup.h"
#include "game/shell/scenes/CommonPopUpTemplates.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/PopUpManager.h"

namespace {

// Opens the yes/no popup through the UI event hub and drives it by object path. SetUp loads the
// localization and registers the popup templates, then builds the layer object with the popup
// manager on it and hands its transform to UIPopup. The paths used in the test, such as
// Popups/YesAndNo/Yes, start with the name of that layer object.
class CommonPopUpTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::Localization::LoadContent());
        Zentavo::Managers::CommonPopUpTemplates::Register();
        engine::GameObject* layer = engine::GameObject::Create("Popups");
        layer->AddComponent<engine::RectTransform>();
        layer->AddComponent<engine::Canvas>();
        layer->AddComponent<Zentavo::UI::PopUpManager>();
        engine::UIPopup::SetPopupLayer(layer->transform());
    }

    static engine::UIPopup* Shown() {
        const auto visible = engine::UIPopup::Visible();
        return visible.empty() ? nullptr : visible.front();
    }
};

TEST_F(CommonPopUpTest, ConfirmationShowsItsTextsAndRunsYesOnceWhenReused) {
    int yes = 0;
    Zentavo::UI::EventManager::ShowYesNoPopUp([&yes] { ++yes; }, "ATTENTION", "");
    ASSERT_TRUE(StepUntil([] { return Shown() != nullptr; }, 10));
    EXPECT_EQ(engine::UIDriver::ReadText("Popups/YesAndNo/Header"), "Attention")
        << "no header key: ATTENTION";

    engine::UIPopup* popup = Shown();
    // A second enable of the same popup must not stack a second action.
    auto* manager = popup->gameObject()->GetComponent<Zentavo::UI::PopUpBase>();
    manager->OnEnableInit();
    // The extra OnEnableInit above would leave two listeners here if wiring the button only added
    // one, and a single press would then raise the counter by 2.
    EXPECT_EQ(popup->buttons[0].get()->onClick.ListenerCount(), 1u);

    EXPECT_EQ(engine::UIDriver::Click("Popups/YesAndNo/Yes"), engine::UIDriver::Result::Pressed);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(StepUntil([] { return Shown() == nullptr; }, 10)) << "yes closes the popup";
    // Hidden is not enough: the object itself has to be gone, because the next popup is looked up
    // under the same path and a leftover would answer in its place.
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::Find("Popups/YesAndNo") == nullptr; }, 10));

    Zentavo::UI::EventManager::ShowYesNoPopUp([&yes] { ++yes; }, "SELL_CAR", "ATTENTION");
    ASSERT_TRUE(StepUntil([] { return Shown() != nullptr; }, 10));
    EXPECT_EQ(engine::UIDriver::ReadText("Popups/YesAndNo/Message"), "SELL_CAR")
        << "an unknown key shows as it is";
    EXPECT_EQ(engine::UIDriver::Click("Popups/YesAndNo/No"), engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(StepUntil([] { return Shown() == nullptr; }, 10));
    // Still 1 from the earlier Yes press, so No closes the popup without running the action.
    EXPECT_EQ(yes, 1);
}

} // namespace
