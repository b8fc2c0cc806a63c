#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zentavo::ThirdParty {

// What the cloud-save comparison shows of one copy of the progress, taken as plain values.
struct CloudSaveSummary {
    std::string accountName;
    int racerLevel = 0;
    int ownedCars = 0;
    double cash = 0.0;
    double gold = 0.0;
    std::string lastPlayed;
};

// The safe handling of a cloud copy of the progress.
//   - OfCloudText reads the whole cloud text into the databases as a dry run, takes its summary
//     and puts the progress on this device back, all in one step with nothing written to storage;
//     a text that cannot be read in full gives no summary.
//   - TakeCloudCopy keeps the local full save as a backup copy first (BackupKey), then replaces the
//     progress only when the cloud text reads in full; otherwise nothing changes.
class CloudSaveSnapshot {
public:
    static constexpr std::string_view BackupKey = "fullsave.beforecloud";

    static CloudSaveSummary OfCurrentProgress(const std::string& accountName, const std::string& lastPlayed);
    static std::optional<CloudSaveSummary> OfCloudText(std::string_view cloudText,
                                                       const std::string& accountName,
                                                       const std::string& lastPlayed, std::string* error);
    static bool TakeCloudCopy(std::string_view cloudText, std::string* error);

    // Whole amounts grouped by ",", then "." and the truncated hundredths when above 0:
    // 1234.5 gives "1,234.50", 1234.0625 gives "1,234.6", 1234 gives "1,234".
    static std::string FormatAmount(double amount);
    // Today's date as a short date text (UTC, "yyyy-MM-dd").
    static std::string Today();
};

} // namespace Zentavo::ThirdParty
