/*
 * Keeps player-wide saved state and values of the running scene in one asset, which Instance loads
 * by name. Enabling a holder makes it the source the event hub asks about the main menu, and the
 * destructor withdraws it. Describe sets which fields are saved, under which keys and in what
 * order, while SetToDefaultValues puts them back for a new player. A field added to Describe needs
 * its reset there too, or it keeps the previous player's value.
 */
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/ISetToDefaultValues.h"
#include "game/foundation/save/SaveRange.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <stdexcept>

namespace Zentavo::Common {

namespace {

// The holder whose scene flags the common hub reads for its pause rule.
const GlobalVariablesHolder_SO* mainMenuSceneSource = nullptr;

} // namespace

GlobalVariablesHolder_SO& GlobalVariablesHolder_SO::Instance() {
    auto* holder = engine::Resources::Load<GlobalVariablesHolder_SO>(ResourceName);
    if (holder == nullptr) {
        throw std::runtime_error("the content has no global variables holder \"" + std::string(ResourceName) +
                                 "\"");
    }
    return *holder;
}

GlobalVariablesHolder_SO::~GlobalVariablesHolder_SO() {
    // Only the holder enabled last owns the hub's callback. An earlier one that is destroyed must
    // leave it in place, while the owner must remove it because the callback captures a raw this.
    if (mainMenuSceneSource == this) {
        mainMenuSceneSource = nullptr;
        EventManager::SetIsMainMenuSceneSource({});
    }
}

void GlobalVariablesHolder_SO::Describe(engine::reflect::Describer<GlobalVariablesHolder_SO>& d) {
    using G = GlobalVariablesHolder_SO;
    // Covers the two saved counters. LoseStreak is absent because it is not in the member table.
    SaveSystem::SaveTypeTraits::RegisterRangeCheck<G>([](G& read, engine::reflect::ReadContext& context) {
        SaveSystem::SaveRange::NotBelowZero(read.WinStreak, "WinStreak", context);
        SaveSystem::SaveRange::NotBelowZero(read.PlayedRaceCount, "PlayedRaceCount", context);
    });
    d.Field("settingsVariablesHolder_SO", "sts", &G::settingsVariablesHolder_SO);
    d.Field("lastOnlineTimeDifference", "lotd", &G::lastOnlineTimeDifference);
    d.Field("unbiasedTimerList", "utl", &G::unbiasedTimerList);
    d.Field("currencyManager", "cm", &G::currencyManager);
    d.Field("playerLevelData", "pld", &G::playerLevelData);
    // The place of this call matters: the inherited items come after the five fields above and
    // before those below.
    d.Base<SaveSystem::SaveableDatabaseRootOnly<SaveSystem::SaveableScriptableObject>>();
    d.Field("DailyRewardsPopUpData", "dr", &G::DailyRewardsPopUpData);
    d.Field("LastPlayedRaceCategoryID", "lp", &G::LastPlayedRaceCategoryID);
    d.Field("WinStreak", "ws", &G::WinStreak);
    d.Field("Last3DMapCameraPosition", "lcamp", &G::Last3DMapCameraPosition);
    d.Field("PlayedRaceCount", "prc", &G::PlayedRaceCount);
    d.Field("ConsentState", "cs", &G::ConsentState);
    d.Field("ConsentEUState", "ceus", &G::ConsentEUState);
    d.Field("IsWrittenOnConsentService", "iwoi", &G::IsWrittenOnConsentService);
}

void GlobalVariablesHolder_SO::OnEnable() {
    mainMenuSceneSource = this;
    // The flag is read at each call, not copied here, so later changes to IsMainMenuScene are
    // seen.
    EventManager::SetIsMainMenuSceneSource([this] { return IsMainMenuScene; });
}

GlobalConstantsHolder_SO* GlobalVariablesHolder_SO::GlobalConstants() {
    // Looked up once and then kept as a plain pointer for the life of this holder.
    if (globalConstants == nullptr) {
        globalConstants = &GlobalConstantsHolder_SO::Instance();
    }
    return globalConstants;
}

bool GlobalVariablesHolder_SO::IsCurrentScene(SceneNames scene) {
    const auto& scenes = GlobalConstants()->SceneNamesDict();
    const auto found = scenes.find(scene);
    if (found == scenes.end()) {
        throw std::out_of_range("the global constants list no scene " + EnumToString(scene));
    }
    // Compares load names, so the answer follows CurrentSceneName and ignores
    // CurrentSceneBaseNameEnum and the scene flags. An unlisted scene has already thrown rather
    // than given false.
    return found->second.SceneName == CurrentSceneName;
}

SettingsType_SO* GlobalVariablesHolder_SO::ActiveSettingsType() const {
    // Only a missing holder is caught here; picking the entry for the quality level is left to the
    // holder.
    if (settingsVariablesHolder_SO == nullptr) {
        throw std::out_of_range("\"" + name + "\" has no settings holder");
    }
    return settingsVariablesHolder_SO->ActiveSettingsType();
}

void GlobalVariablesHolder_SO::SetToDefaultValues() {
    SaveableDatabaseRootOnly::SetToDefaultValues();
    lastOnlineTimeDifference = engine::TimeSpan::Zero();
    // Cleared in place: the timer registry works on this list.
    unbiasedTimerList.clear();
    playerLevelData.SetToDefaultValues();
    // The wallet is the economy's: it is reached through its reference type, as a data asset that can
    // be put back to a new player's values.
    const auto& wallet = static_cast<const engine::reflect::AssetReferenceType&>(
        engine::reflect::TypeOf<Currency::LocalCurrencyManager_SO*>());
    // The wallet class is only declared here, so it cannot be cast directly. If the cast gives
    // null, the wallet is skipped and the rest is still reset.
    if (auto* resettable = dynamic_cast<SaveSystem::ISetToDefaultValues*>(wallet.Get(&currencyManager))) {
        resettable->SetToDefaultValues();
    }
    if (settingsVariablesHolder_SO != nullptr) {
        settingsVariablesHolder_SO->SetToDefaultValues();
    }
    // The same state as a default-constructed object: no day claimed and no countdown.
    DailyRewardsPopUpData = Common::DailyRewardsPopUpData(-1, nullptr);
    Last3DMapCameraPosition = SerializableVector3(0.0f, 0.0f, 0.0f);
    ConsentState = Common::ConsentState::Unknown;
    ConsentEUState = Common::ConsentEUState::Unknown;
    IsWrittenOnConsentService = false;
    // Left alone, values that are not written at 0 would survive a load of another player's copy.
    LastPlayedRaceCategoryID.clear();
    WinStreak = 0;
    // Not saved, but reset with the win streak so a losing run does not pass to the next player.
    // The scene names and flags are left alone, since they describe the running game.
    LoseStreak = 0;
    PlayedRaceCount = 0;
}

} // namespace Zentavo::Common
