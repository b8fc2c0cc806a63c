/*
 * Builds the daily-rewards popup in code and wires it to its layout. Register ties the builder to
 * the popup's name, the same one DailyRewardsButton queues. The builder adds the manager, loads
 * its assets and fills its references by path in the layout. BuildDay is handed over as the
 * factory that the manager calls later, in its FirstInit, once per reward.
 */
#include "game/ui/garage/daily/DailyRewardsScreens.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPopup.h"
#include "game/economy/store/DailyRewardsHolder_SO.h"
#include "game/economy/store/Reward_Base.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/daily/DailyRewardsPopUpManager.h"
#include "game/ui/garage/daily/DailyRewardsSlot.h"
#include "game/ui/garage/store/ScreenWiring.h"

#include <string>

namespace Zentavo::UI {

namespace {

// A day of the calendar from its layout: the reward still to come, or the claimed placeholder.
void BuildDay(const Common::Reward_Base* reward, bool claimed, engine::Transform* parent) {
    std::string error;
    // A claimed day and a waiting one use different layouts. If the chosen one can't be loaded,
    // the error is logged and that day gets no widget.
    const auto layout = engine::UILayout::Load(claimed ? "DailyRewardsClaimed" : "DailyRewardsDay", &error);
    if (!layout) {
        engine::Debug::LogError("Daily rewards: " + error);
        return;
    }
    engine::GameObject* day = layout->Instantiate(parent, true);
    // The manager finds the days by this component, so a widget without it would get no number and
    // could not be highlighted.
    auto* slot = day->AddComponent<DailyRewardsSlot>();
    slot->dayCount = ScreenWiring::Ref<engine::Text>(*day, "Day");
    if (!claimed && reward != nullptr) {
        if (auto* name = ScreenWiring::Get<engine::Text>(*day, "Name")) {
            name->SetText(reward->Name());
        }
    }
    // Activated last, once the slot and the texts are filled in.
    day->SetActive(true);
}

} // namespace

void DailyRewardsScreens::Register() {
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::DailyRewards),
                                      BuildDailyRewardsPopUp);
}

void DailyRewardsScreens::BuildDailyRewardsPopUp(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at the parent's opposite corners with no extra size make the popup cover its whole
    // parent.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* popup = root.AddComponent<DailyRewardsPopUpManager>();
    popup->dailyRewardsHolderSo =
        engine::Resources::Load<Common::DailyRewardsHolder_SO>("DailyRewardsHolder_SO");
    popup->timeToCount = engine::Resources::Load<Common::FloatVariable>("DailyRewardsCooldownSeconds");
    popup->mainMenuVariables_SO =
        engine::Resources::Load<Common::MainMenuVariables_SO>("MainMenuVariables_SO");
    popup->dayWidgets = BuildDay;
    // When the layout can't be filled in, the manager keeps its assets but no widget references.
    // Its FirstInit then finds no spawnTransform and builds no days.
    if (!Managers::ScreenBuilders::FillFromLayout(root,
                                                  std::string(Helper::PopUpNameStrings::DailyRewards))) {
        return;
    }
    // Takes the root's last child as the layout, so nothing may be added to the root between the
    // fill and this line. The paths below start from that child.
    const engine::GameObject& layout =
        *root.transform()->GetChild(root.transform()->childCount() - 1)->gameObject();
    popup->spawnTransform = ScreenWiring::TransformAt(layout, "Panel/Days");
    popup->layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(layout, "Panel/Days"));
    popup->selectedDay = ScreenWiring::Ref<engine::RectTransform>(layout, "Panel/Selected");
    popup->claimButton = ScreenWiring::Ref<engine::Button>(layout, "Panel/Claim");
    popup->backButton = ScreenWiring::Ref<engine::Button>(layout, "Panel/Back");
    if (UnbiasedTimerNewUI* timer = ScreenWiring::AddTimer(layout, "Panel/TimerPanel/Timer/CountdownTimer")) {
        // Ties the panel around the countdown to the timer widget's list of objects that are
        // active along with the timer.
        timer->gameObjectsActiveWhenTimerIsActive.emplace_back(
            ScreenWiring::Find(layout, "Panel/TimerPanel"));
        popup->unbiasedTimerUI = engine::WeakRef<UnbiasedTimerNewUI>(timer);
    }
    // The click handlers hold weak references, so a tap that arrives after the popup is destroyed
    // does nothing instead of using a dead pointer.
    const engine::WeakRef<DailyRewardsPopUpManager> self(popup);
    ScreenWiring::OnClick(layout, "Panel/Claim", [self] {
        if (DailyRewardsPopUpManager* live = self.get()) {
            live->Claim();
        }
    });
    engine::WeakRef<engine::UIPopup> shown(root.GetComponent<engine::UIPopup>());
    // Back hides the popup directly and leaves the saved state alone; the manager shows this
    // button just during the cool-down.
    ScreenWiring::OnClick(layout, "Panel/Back", [shown] {
        if (engine::UIPopup* live = shown.get()) {
            live->Hide(false);
        }
    });
}

} // namespace Zentavo::UI
