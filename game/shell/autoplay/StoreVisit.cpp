/*
 * Claims a ready daily reward, then opens and closes pack reward popups, with one phase handler
 * run per Step call. A handler returns true when its phase is over, and Step returns true once the
 * visit is. Both handlers look their popup up afresh on each call and press its real buttons, so
 * the popup's own click code does the work. They share one frame counter, which Step zeroes
 * between the phases so that the second gets its full wait. Begin resets all of this state for the
 * next visit.
 */
#include "game/shell/autoplay/StoreVisit.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPopup.h"
#include "game/economy/cards/Card.h"
#include "game/economy/cards/CardPack.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/daily/DailyRewardsButton.h"
#include "game/ui/garage/daily/DailyRewardsPopUpManager.h"
#include "game/ui/garage/daily/DailyRewardsSlot.h"
#include "game/ui/rewards/ShowPackRewardsPopup.h"

#include <memory>
#include <ostream>

namespace Zentavo::Autoplay {

namespace {

// The shown popup of that name with its manager of type T, or nullptr.
template <class T> T* VisiblePopup(std::string_view name) {
    // A popup in another state, or one whose manager is missing or disabled, is passed over and
    // the search goes on.
    for (engine::UIPopup* popup : engine::UIPopup::Visible()) {
        if (popup->popupName == name && popup->state() == engine::UIPopup::State::Visible) {
            if (T* manager = popup->GetComponent<T>(); manager != nullptr && manager->Enabled()) {
                return manager;
            }
        }
    }
    return nullptr;
}

// Cards "A" with count 3 and "B" with count 1 give "A x3, B x1"; an empty list, or one with only
// null entries, gives "nothing".
std::string CardsText(const StoreSystem::CardList& cards) {
    std::string text;
    for (const auto& card : cards) {
        if (card == nullptr) {
            continue;
        }
        // Testing the text rather than the position keeps a skipped null first entry from leaving
        // a leading comma.
        if (!text.empty()) {
            text += ", ";
        }
        text += card->Name() + " x" + std::to_string(card->Count());
    }
    return text.empty() ? "nothing" : text;
}

} // namespace

void StoreVisit::Register() {
    // Start-up may run more than once in a process (a reload); the visit is made once per stop.
    static const bool registered = [] {
        AutoplayVisit::Register([] { return std::make_unique<StoreVisit>(); });
        return true;
    }();
    (void)registered;
}

void StoreVisit::Begin() {
    phase = Phase::Daily;
    frames = 0;
    dailyRequested = false;
}

bool StoreVisit::Step(std::ostream& output) {
    switch (phase) {
    case Phase::Daily:
        if (StepDaily(output)) {
            phase = Phase::Rewards;
            frames = 0;
        }
        return false;
    case Phase::Rewards:
        if (StepRewards(output)) {
            phase = Phase::Done;
        }
        // When the rewards phase ends, the visit reports it in this same call, without an extra
        // frame.
        return phase == Phase::Done;
    case Phase::Done:
        break;
    }
    return true;
}

// Ends the phase when the day is claimed, when there is nothing to claim, or when the wait runs
// out.
bool StoreVisit::StepDaily(std::ostream& output) {
    Common::DailyRewardsPopUpData& saved = Common::GlobalVariablesHolder_SO::Instance().DailyRewardsPopUpData;
    auto* popup = VisiblePopup<UI::DailyRewardsPopUpManager>(Helper::PopUpNameStrings::DailyRewards);
    if (popup == nullptr) {
        if (!Common::UnbiasedTimerObjectNullCheckHelper::NullOrCompleted(saved.dailyRewardsTimer)) {
            return true;
        }
        // The popup takes some frames to show; without the flag every call until then would queue
        // it again.
        if (!dailyRequested) {
            // What a tap on the main menu's daily-rewards button asks for.
            dailyRequested = true;
            UI::EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::DailyRewards),
                                              std::any(&saved), true, true,
                                              UI::DailyRewardsButton::ButtonPriority, false);
        }
        // The first 120 waiting calls return false and the 121st gives up. Waiting for the popup
        // and retrying the tap below draw on the same count.
        return ++frames > WaitFrames;
    }
    // Days are counted from zero here and from one in the output: a lastClaimedDay of 2 taps slot
    // 3 and prints "day 4".
    const int day = saved.lastClaimedDay + 1;
    const auto& slots = popup->RewardSlots();
    if (day < 0 || day >= static_cast<int>(slots.size()) || slots[static_cast<std::size_t>(day)] == nullptr) {
        return true;
    }
    // The day counts as claimed only once the popup has moved on from it; a tap that gives nothing
    // (the popup still holds the cool-down) is tried again until the visit's wait runs out.
    auto* button = slots[static_cast<std::size_t>(day)]->GetComponent<engine::Button>();
    // The saved data is held by reference and read after Press, so a claim made during the press
    // shows here at once.
    if (button != nullptr && button->Press() && saved.lastClaimedDay + 1 != day) {
        output << "autoplay: daily reward day " << day + 1 << " claimed\n";
        return true;
    }
    return ++frames > WaitFrames;
}

bool StoreVisit::StepRewards(std::ostream& output) {
    auto* popup = VisiblePopup<UI::ShowPackRewardsPopup>(Helper::PopUpNameStrings::ShowPackRewardsPopup);
    if (popup == nullptr) {
        return ++frames > WaitFrames;
    }
    // The wait restarts whenever a popup is seen, so it measures the gap since the last one, and
    // several popups in a row are all handled.
    frames = 0;
    if (popup->IsPackWaiting()) {
        if (engine::Button* pack = popup->packClickButton.get(); pack != nullptr && pack->Press()) {
            const UI::ShowPackRewardsPopupData* shown = popup->Data();
            const std::string packId =
                shown != nullptr && shown->cardPack != nullptr ? shown->cardPack->name : std::string("pack");
            output << "autoplay: pack " << packId
                   << " opened: " << CardsText(shown != nullptr ? shown->loot : StoreSystem::CardList{})
                   << "\n";
        }
        // A pack is only opened in this call; a later one finds it no longer waiting and presses
        // back.
        return false;
    }
    if (engine::Button* back = popup->backButton.get()) {
        back->Press();
    }
    return false;
}

} // namespace Zentavo::Autoplay
