/*
 * Sells a level skip and keeps its price label up to date. A click runs Unlock, which spends gold
 * and, once that is paid, adds experience to the stored level data; a refused payment leads to the
 * popup instead. The price is asked from the season manager whenever it is needed, so the label is
 * redrawn on enable, after a click and on a level-up.
 */
#include "game/ui/garage/season/SeasonPassUnlockCurrentLevel.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/garage/season/SeasonPassViewManager.h"
#include "game/ui/garage/spend/CurrencyNotAvailablePopUpHelper.h"

namespace Zentavo::UI {

namespace {

// The 0.0 given without a manager is fit for the label only; Unlock tests for the manager itself
// before it uses this price.
double LevelPrice() {
    Managers::SeasonPassManager* manager = SeasonPassViewManager::SeasonManager();
    return manager != nullptr ? manager->GetLevelUnlockPrice() : 0.0;
}

} // namespace

void SeasonPassUnlockCurrentLevel::OnEnableInit() {
    Button_Base::OnEnableInit();
    SetPriceText();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(this,
                                                             &SeasonPassUnlockCurrentLevel::SetPriceText);
}

void SeasonPassUnlockCurrentLevel::OnDisableInit() {
    Button_Base::OnDisableInit();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(this,
                                                               &SeasonPassUnlockCurrentLevel::SetPriceText);
}

void SeasonPassUnlockCurrentLevel::SetPriceText() {
    if (engine::Text* label = priceText.get()) {
        label->SetText(Common::CurrencyStringConverter::ToCurrencyWithIcon(
            LevelPrice(), static_cast<int>(Common::LocalCurrencyType::GOLD)));
    }
}

void SeasonPassUnlockCurrentLevel::OnClick() {
    Button_Base::OnClick();
    Unlock();
    SetPriceText();
}

void SeasonPassUnlockCurrentLevel::Unlock() {
    auto& store = StoreSystem::StoreVariables_SO::Instance();
    StoreSystem::SeasonPassLevelData& level = store.SeasonPassLevelData();
    // Without the season manager the price is unknown: nothing is sold for nothing.
    if (!level.HasNextLevel() || SeasonPassViewManager::SeasonManager() == nullptr) {
        return;
    }
    // Kept in a variable so that the popup gets the very price that was refused.
    const auto price = std::make_shared<StoreSystem::GoldCurrency>(LevelPrice());
    const bool paid = StoreSystem::CurrencyTransactionManager::Spend(price, [&store, &level] {
        // Adds the whole need of the level, not the remainder. At 30 of 100 it adds 100, and of
        // the resulting 130 the 30 already gathered carry over.
        level.AddXP(level.XpForNextLevel());
        store.SaveAtEndOfTheFrame();
        if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
            // Read after AddXP, so the logged level takes the added experience into account.
            analytics->LogSeasonPassLevelSkipped(level.CurrentLevel().Value);
        }
    });
    if (!paid) {
        CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(price);
    }
}

void SeasonPassUnlockCurrentLevel::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(priceText);
}

} // namespace Zentavo::UI
