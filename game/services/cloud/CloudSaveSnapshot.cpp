/*
 * Reads a copy of the progress into plain values and puts a cloud copy in the place of the local
 * one. Summaries are taken from the live databases, so OfCloudText loads the cloud text into them
 * for a moment and then loads the local progress back. TakeCloudCopy uses that dry run as its
 * test, then makes the backup, then replaces. The databases are shared state, so no other code may
 * read or save progress between the swap and the restore.
 */
#include "game/services/cloud/CloudSaveSnapshot.h"

#include "engine/log/Debug.h"
#include "engine/storage/BackupCopies.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>

namespace Zentavo::ThirdParty {

namespace {

// A currency manager that throws counts as a balance of 0, so the rest of the summary can still be
// shown.
double Balance(Common::LocalCurrencyType type) {
    try {
        return Common::Currency::LocalCurrencyManager_SO::Instance().Balance(type);
    } catch (const std::exception&) {
        return 0.0;
    }
}

} // namespace

std::string CloudSaveSnapshot::FormatAmount(double amount) {
    const double whole = std::trunc(amount);
    std::string text = Common::StringHelper::Score(static_cast<long long>(whole));
    // The small 1e-9 makes up for binary rounding before the cut: 0.29 * 100 comes out just below
    // 29 and would otherwise be cut to 28.
    const auto hundredths = static_cast<long long>(std::trunc((amount - whole) * 100.0 + 1e-9));
    if (hundredths > 0) {
        text += "." + std::to_string(hundredths);
    }
    return text;
}

std::string CloudSaveSnapshot::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

CloudSaveSummary CloudSaveSnapshot::OfCurrentProgress(const std::string& accountName,
                                                      const std::string& lastPlayed) {
    CloudSaveSummary summary;
    summary.accountName = accountName;
    summary.lastPlayed = lastPlayed;
    const Common::PlayerLevelData& level = Common::GlobalVariablesHolder_SO::Instance().GetPlayerLevelData();
    summary.racerLevel = level.CurrentLevel() != nullptr ? level.CurrentLevel()->Value : 0;
    if (const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance()) {
        summary.ownedCars = static_cast<int>(cars->GetUnlockedCars().Count());
    }
    summary.cash = Balance(Common::LocalCurrencyType::CASH);
    summary.gold = Balance(Common::LocalCurrencyType::GOLD);
    return summary;
}

std::optional<CloudSaveSummary> CloudSaveSnapshot::OfCloudText(std::string_view cloudText,
                                                               const std::string& accountName,
                                                               const std::string& lastPlayed,
                                                               std::string* error) {
    std::string ignored;
    // Binding to a local string lets the code below write a reason even when the caller passes
    // null for error.
    std::string& reason = error != nullptr ? *error : ignored;
    std::string parseError;
    const auto cloud = SaveSystem::ParseSaveText(cloudText, &parseError);
    if (!cloud || !cloud->is_object() || cloud->empty()) {
        reason =
            cloud ? "the cloud copy holds no progress" : "the cloud copy cannot be read (" + parseError + ")";
        return std::nullopt;
    }
    SaveSystem::SaveManager& manager = SaveSystem::SaveManager::Instance();
    std::string local;
    // The local text is taken before the databases are touched, so a failure here can return with
    // nothing to undo.
    try {
        local = manager.SaveDataString();
    } catch (const std::exception& exception) {
        reason = std::string("the progress on this device cannot be kept aside: ") + exception.what();
        return std::nullopt;
    }
    // Starting from the defaults keeps local values out of the cloud summary where the cloud text
    // has none of its own.
    manager.LoadDefaultsAll();
    const SaveSystem::ReadOutcome outcome = SaveSystem::ReadSaveJson(manager, *cloud);
    std::optional<CloudSaveSummary> summary;
    if (outcome.IsClean()) {
        summary = OfCurrentProgress(accountName, lastPlayed);
    } else {
        reason = "the cloud copy could not be read in full:\n" + outcome.Describe();
    }
    // Runs whether or not the cloud text was read in full. The second reset clears the cloud
    // values before the local text is read back over them.
    manager.LoadDefaultsAll();
    SaveSystem::ReadSaveText(manager, local);
    return summary;
}

bool CloudSaveSnapshot::TakeCloudCopy(std::string_view cloudText, std::string* error) {
    std::string ignored;
    std::string& reason = error != nullptr ? *error : ignored;
    std::string check;
    // The names are left empty because the summary is thrown away; what counts is whether there is
    // one.
    if (!OfCloudText(cloudText, {}, {}, &check)) {
        reason = check;
        return false;
    }
    SaveSystem::SaveManager& manager = SaveSystem::SaveManager::Instance();
    std::string local;
    try {
        local = manager.SaveDataString();
    } catch (const std::exception& exception) {
        reason = std::string("the progress on this device cannot be backed up: ") + exception.what();
        return false;
    }
    std::string backupError;
    // An empty result from Keep means no backup was made, so the method stops here, before the
    // local progress is replaced.
    if (engine::BackupCopies::Keep(engine::PlayerPrefs::Current(), BackupKey, local, &backupError).empty()) {
        reason =
            "the progress on this device cannot be backed up (" + backupError + "); nothing was replaced";
        return false;
    }
    if (!manager.ReplaceAllFromFullSave(cloudText)) {
        reason = "the cloud copy could not replace the progress; the progress on this device is kept";
        return false;
    }
    return true;
}

} // namespace Zentavo::ThirdParty
