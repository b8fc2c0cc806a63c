#include "game/economy/season/SeasonPassPremiumReward.h"

#include "engine/log/Debug.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"
#include "game/foundation/save/SaveManager.h"

namespace Zentavo::StoreSystem {

namespace {

// Listed for start-up, which registers every family before anything is read.
[[maybe_unused]] const bool premiumRewardListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&SeasonPassPremiumReward::RegisterKind);

} // namespace

RewardResult SeasonPassPremiumReward::GiveReward() {
    SeasonPassLevelData* record = SeasonPassLevelData::SavedRecord();
    if (record == nullptr) {
        // Reporting success here would take the player's gold for an elite track nobody keeps.
        engine::Debug::LogError("the elite season pass was given but there is no season record to keep it");
        return std::monostate{};
    }
    record->SetIsPremium(true);
    if (SaveSystem::SaveableDatabaseRootOnly_Base* store =
            SaveSystem::SaveManager::Instance().StoreVariables()) {
        store->SaveAtEndOfTheFrame();
    }
    return true;
}

void SeasonPassPremiumReward::RegisterKind() {
    engine::reflect::PolymorphicRegistry::Register<Common::Reward_Base, SeasonPassPremiumReward>(
        static_cast<int>(Common::RewardType::SeasonPassPremium));
}

} // namespace Zentavo::StoreSystem
