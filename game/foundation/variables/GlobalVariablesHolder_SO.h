#pragma once

#include "engine/clock/TimeSpan.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/foundation/save/SerializableVector3.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/variables/DailyRewardsPopUpData.h"
#include "game/foundation/variables/PlayerLevelData.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Common::Currency {
class LocalCurrencyManager_SO;
}

namespace Zentavo::Common {

class GlobalConstantsHolder_SO;

// The saved database of player-wide state that belongs to no single feature (settings, network-time
// offset, saved countdowns, wallet, player level, daily rewards, streaks, consent), plus values of
// the running game that are never saved (current scene, rewarded video ready). It is "gb" of the
// full-save text.
class GlobalVariablesHolder_SO final
    : public SaveSystem::SaveableDatabaseRootOnly<SaveSystem::SaveableScriptableObject> {
public:
    static constexpr std::string_view ResourceName = "GlobalVariablesHolder_SO";

    // The holder of the content, loaded on first use; throws std::runtime_error when there is none.
    static GlobalVariablesHolder_SO& Instance();

    ~GlobalVariablesHolder_SO() override;

    SettingsVariablesHolder_SO* GetSettingsVariablesHolder() const { return settingsVariablesHolder_SO; }
    engine::TimeSpan LastOnlineTimeDifference() const { return lastOnlineTimeDifference; }
    void SetLastOnlineTimeDifference(engine::TimeSpan difference) { lastOnlineTimeDifference = difference; }
    // The countdowns handed over to be saved; the timer registry keeps working on this very list.
    std::vector<std::shared_ptr<UnbiasedTimerObject>>& UnbiasedTimerList() { return unbiasedTimerList; }
    Currency::LocalCurrencyManager_SO* CurrencyManager() const { return currencyManager; }
    Common::PlayerLevelData& GetPlayerLevelData() { return playerLevelData; }
    const Common::PlayerLevelData& GetPlayerLevelData() const { return playerLevelData; }

    // Saved after the inherited items, in this order.
    Common::DailyRewardsPopUpData DailyRewardsPopUpData;
    std::string LastPlayedRaceCategoryID;
    int WinStreak = 0;
    Common::SerializableVector3 Last3DMapCameraPosition;
    int PlayedRaceCount = 0;
    Common::ConsentState ConsentState = Common::ConsentState::Unknown;
    Common::ConsentEUState ConsentEUState = Common::ConsentEUState::Unknown;
    bool IsWrittenOnConsentService = false;

    // Never saved.
    bool IsRewardedVideoReady = false;
    bool IsRaceScene = false;
    bool IsMainMenuScene = false;
    std::string CurrentSceneName;
    std::string SecondSceneName;
    SceneNames CurrentSceneBaseNameEnum = SceneNames::Main_Menu;
    int LoseStreak = 0;

    // The global constants, taken on first use.
    GlobalConstantsHolder_SO* GlobalConstants();

    // The scene's load name in the global constants equals the current scene's name; throws
    // std::out_of_range for a scene the constants do not list.
    bool IsCurrentScene(SceneNames scene);
    bool IsFirstScene() { return IsCurrentScene(SceneNames::FirstScene); }
    // The settings of the current quality level; throws std::out_of_range when there are none.
    SettingsType_SO* ActiveSettingsType() const;

    // A new player's values of everything saved here, the race streaks, the race count and the last
    // race category included.
    void SetToDefaultValues() override;

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<GlobalVariablesHolder_SO>& d);

private:
    SettingsVariablesHolder_SO* settingsVariablesHolder_SO = nullptr;
    engine::TimeSpan lastOnlineTimeDifference;
    std::vector<std::shared_ptr<UnbiasedTimerObject>> unbiasedTimerList;
    Currency::LocalCurrencyManager_SO* currencyManager = nullptr;
    Common::PlayerLevelData playerLevelData;
    GlobalConstantsHolder_SO* globalConstants = nullptr;
};

} // namespace Zentavo::Common

// How the member table reads a reference to the wallet: the economy owns that type and defines its
// reference type with its own asset types (RegisterEconomyAssetTypes).
template <>
const engine::reflect::TypeInfo&
engine::reflect::TypeOf<Zentavo::Common::Currency::LocalCurrencyManager_SO*>();
