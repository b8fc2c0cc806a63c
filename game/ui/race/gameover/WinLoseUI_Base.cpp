/*
 * Shows the result of a race on the panel that fits it and pays the rewarded bonus. Init decides
 * through isWinUI whether this panel shows, then fills the objective, rewards, bonus and buttons
 * and logs the result. The enable and disable hooks pass the state on to the level display and the
 * rewarded button and set or clear the cash icon. showState, rewardedCashReward and
 * rewardedClaimed link these steps, so Init has to run before OnEnableInit for the panel's content
 * to come up.
 */
#include "game/ui/race/gameover/WinLoseUI_Base.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/widgets/PilotXPAndLevelUI.h"
#include "game/ui/garage/spend/SpendRewardedButton.h"
#include "game/ui/rewards/UIRewardHandlerHelper.h"

#include <cstdint>

namespace Zentavo::UI {

namespace {

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* alive = text.get()) {
        alive->SetText(value);
    }
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* alive = object.get()) {
        alive->SetActive(active);
    }
}

} // namespace

// A copy is a new panel: the wiring is copied, the race result is not.
WinLoseUI_Base::WinLoseUI_Base(const WinLoseUI_Base& other)
    : ElementBase(other), titleColor(other.titleColor), titleImage(other.titleImage),
      beatOpponenetGOs(other.beatOpponenetGOs), otherObjectiveGOs(other.otherObjectiveGOs),
      restartButtonGO(other.restartButtonGO), nextRaceButtonGO(other.nextRaceButtonGO),
      objectiveInfoText(other.objectiveInfoText), objectiveStatusText(other.objectiveStatusText),
      cashRewardIcon(other.cashRewardIcon), rewardText(other.rewardText),
      pilotXPAndLevelUI(other.pilotXPAndLevelUI), xpValueText(other.xpValueText),
      rewardedVideoRewardAmountText(other.rewardedVideoRewardAmountText),
      rewardedAnimator(other.rewardedAnimator), rewardedButton(other.rewardedButton),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder) {}

// The cast drops the fraction, so 1250.9 is written as 1250.
std::string WinLoseUI_Base::CashText(double amount) {
    return std::string(Common::CurrencyStringConverter::CashCurrency()) +
           Common::StringHelper::Score(static_cast<std::int64_t>(amount));
}

void WinLoseUI_Base::Init(bool success) {
    // The win panel shows for success true and the loss panel for success false, as both sides are
    // then equal. OnEnableInit reads the flag later, so it is set even when the panel stays
    // hidden.
    showState = success == isWinUI();
    gameObject()->SetActive(showState);
    _raceSO = activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    // Without race data a matching panel stays active, but its texts and buttons are left as they
    // were and nothing is logged. Past this point activeRaceVariablesHolder is known not to be
    // null, which ShowRewards relies on.
    if (!showState || _raceSO == nullptr) {
        return;
    }
    const CarSystem::RaceCategoryListHolder_SO* category =
        activeRaceVariablesHolder->SelectedRaceCategoryListHolder();
    if (engine::Image* title = titleImage.get()) {
        title->color = titleColor;
    }
    ShowObjective(*_raceSO);
    // Has to come before ShowRewardedBonus, which decides by the rewardedCashReward computed here.
    ShowRewards(*_raceSO, category);
    ShowRewardedBonus();
    ShowButtons(category);
    LogResult(*_raceSO, category);
}

// The two object groups exclude each other: one is for races with a beat-the-opponent objective,
// the other for the rest. Only the first objective of the list is written out; with an empty list
// the two texts keep what they had.
void WinLoseUI_Base::ShowObjective(const CarSystem::Race_SO_Base& race) {
    const bool beatOpponent =
        race.GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>() != nullptr;
    for (const auto& object : beatOpponenetGOs) {
        SetActive(object, beatOpponent);
    }
    for (const auto& object : otherObjectiveGOs) {
        SetActive(object, !beatOpponent);
    }
    if (!beatOpponent && !race.Objectives().empty() && race.Objectives().front() != nullptr) {
        SetText(objectiveInfoText, race.Objectives().front()->LocalizedUITextForObjective());
        SetText(objectiveStatusText, race.Objectives().front()->LocalizedStatusUITextForObjective());
    }
}

void WinLoseUI_Base::ShowRewards(const CarSystem::Race_SO_Base& race,
                                 const CarSystem::RaceCategoryListHolder_SO* category) {
    // The amount is cut to whole cash before it is stored, so CashReward() returns the same figure
    // the text shows.
    cashReward = static_cast<float>(static_cast<std::int64_t>(activeRaceVariablesHolder->RaceCashReward()));
    SetText(rewardText, CashText(cashReward));
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    const CarSystem::CashConstants_SO* cash = constants != nullptr ? constants->cashConstants : nullptr;
    // The bonus is looked up by car class and race type, not derived from the cash just paid. It
    // is cut to a whole amount too: a price of 0.75 becomes 0, and 0 means that no bonus is
    // offered. Missing constants or a missing category give 0 as well.
    rewardedCashReward = cash != nullptr && category != nullptr
                             ? static_cast<float>(static_cast<std::int64_t>(
                                   cash->GetRewardedPrice(category->CarClass(), race.RaceType())))
                             : 0.0f;
    SetText(rewardedVideoRewardAmountText, CashText(rewardedCashReward));
    // The experience is only read here, so it must have been granted before Init for the text to
    // match this race.
    const float xp = Common::GlobalVariablesHolder_SO::Instance().GetPlayerLevelData().LastXpGained;
    SetText(xpValueText, "+" + Common::StringHelper::Score(static_cast<std::int64_t>(xp)));
}

void WinLoseUI_Base::ShowRewardedBonus() {
    // The bonus needs a win, an unclaimed reward, an amount above 0 and a video that is ready at
    // this moment. If one of them fails, the bonus object is switched off, which also clears what
    // an earlier Init may have shown.
    if (isWinUI() && !rewardedClaimed && rewardedCashReward > 0.0f &&
        Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady) {
        SetActive(rewardedAnimator, true);
        if (SpendRewardedButton* button = rewardedButton.get()) {
            // The weak reference lets the reward callback outlive the panel; if the panel is gone,
            // no cash is added.
            const engine::WeakRef<WinLoseUI_Base> self(this);
            button->Init([self] {
                if (WinLoseUI_Base* panel = self.get()) {
                    panel->AddCashReward();
                }
            });
        }
        return;
    }
    HideRewardedBonus();
}

void WinLoseUI_Base::HideRewardedBonus() {
    SetActive(rewardedAnimator, false);
}

// A null category is handled as Money_Grinder, which shows no next button. The restart button is
// only ever switched off here: after a loss in other kinds of category it keeps the state it
// already had.
void WinLoseUI_Base::ShowButtons(const CarSystem::RaceCategoryListHolder_SO* category) {
    const CarSystem::RaceCategory kind =
        category != nullptr ? category->RaceCategory() : CarSystem::RaceCategory::Money_Grinder;
    SetActive(nextRaceButtonGO, kind == CarSystem::RaceCategory::Drift_Series ||
                                    kind == CarSystem::RaceCategory::Drag_Series ||
                                    kind == CarSystem::RaceCategory::Street_Series);
    if (kind == CarSystem::RaceCategory::Daily_Car_Delivery ||
        kind == CarSystem::RaceCategory::Sponsored_Race || isWinUI()) {
        SetActive(restartButtonGO, false);
    }
}

void WinLoseUI_Base::LogResult(const CarSystem::Race_SO_Base& race,
                               const CarSystem::RaceCategoryListHolder_SO* category) const {
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    if (analytics == nullptr || category == nullptr) {
        return;
    }
    // The last played index counts from 0 and the log from 1, so index 2 is logged as track 3.
    const int track = category->LastPlayedIndex() + 1;
    if (!isWinUI()) {
        analytics->LogRaceLose(category->IdText(), track, race.RaceDifficulty());
        return;
    }
    analytics->LogRaceWin(category->IdText(), track, race.RaceDifficulty());
    // Only a won career race also logs progression; a loss has returned above.
    if (category->RaceCategory() == CarSystem::RaceCategory::Career) {
        analytics->LogCareerProgression(category->CarClass(), race.RaceIndex());
    }
}

void WinLoseUI_Base::OnEnableInit() {
    ElementBase::OnEnableInit();
    // A panel that does not match the result starts none of its parts.
    if (!showState) {
        return;
    }
    if (PilotXPAndLevelUI* level = pilotXPAndLevelUI.get()) {
        level->OnEnableInit();
    }
    if (engine::Image* icon = cashRewardIcon.get()) {
        icon->SetSpriteName("Cash");
    }
    // After the bonus has been claimed the button is not started again.
    if (SpendRewardedButton* button = rewardedButton.get(); button != nullptr && !rewardedClaimed) {
        button->OnEnableInit();
    }
}

void WinLoseUI_Base::OnDisableInit() {
    ElementBase::OnDisableInit();
    // The parts are checked by their own Enabled() and not by showState, so whatever was started
    // is stopped even if a later Init changed the flag.
    if (PilotXPAndLevelUI* level = pilotXPAndLevelUI.get(); level != nullptr && level->Enabled()) {
        level->OnDisableInit();
    }
    if (SpendRewardedButton* button = rewardedButton.get(); button != nullptr && button->Enabled()) {
        button->OnDisableInit();
    }
    if (engine::Image* icon = cashRewardIcon.get()) {
        icon->ClearSprite();
    }
}

void WinLoseUI_Base::AddCashReward() {
    // Once per race, however often the panel is shown again or a video becomes ready again.
    if (rewardedClaimed || rewardedCashReward <= 0.0f) {
        return;
    }
    // Set before the cash is added, so a second callback arriving during the steps below adds
    // nothing. Init does not reset it, so a panel shown again offers no second bonus.
    rewardedClaimed = true;
    Common::Currency::LocalCurrencyManager_SO::Instance().Add(Common::LocalCurrencyType::CASH,
                                                              rewardedCashReward);
    auto card = std::make_shared<StoreSystem::LocalCurrencyCard>(1, 0.0f, rewardedCashReward,
                                                                 Common::LocalCurrencyType::CASH);
    UIRewardHandlerHelper::ShowReward({StoreSystem::RewardResult(std::shared_ptr<StoreSystem::Card>(card))});
    HideRewardedBonus();
}

} // namespace Zentavo::UI
