#pragma once

#include "engine/core/WeakRef.h"
#include "game/services/cloud/CloudData.h"
#include "game/services/cloud/CloudSaveSnapshot.h"
#include "game/services/cloud/LocalAndCloudTexts.h"
#include "game/shell/ui/PopUpBase.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace Zentavo::ThirdParty {

// The comparison of the progress on this device with the cloud copy (account, racer level, owned
// cars, cash, gold, date); the player keeps the local copy or takes the cloud one. The cloud side is
// read from a dry run that leaves the progress as it was; a cloud copy that cannot be read in full
// is shown as such and cannot be taken. Taking it backs the local progress up, replaces every saved
// database, writes them and reloads the game in place; if any of that cannot be done, nothing
// changes and the player is told.
class CloudSaveConflictPopup final : public UI::PopUpBaseWithData<CloudData> {
public:
    void FirstInit() override;

    void SetTexts(const LocalAndCloudTexts& texts, const std::optional<CloudSaveSummary>& summary);
    // Bound to the two choices: keep local (true) or take cloud (false).
    void LoadData(bool isLocal);

    LocalAndCloudTexts localDataTexts;
    LocalAndCloudTexts cloudDataTexts;
    engine::WeakRef<engine::Button> keepLocalButton;
    engine::WeakRef<engine::Button> takeCloudButton;
    std::string cachedLocalDataJson;

    bool CloudCopyIsReadable() const { return cloudSummary.has_value(); }

    // Tests: what the reload in place is replaced by.
    static void SetReloadForTests(std::function<void()> reload);

private:
    void KeepLocal() { LoadData(true); }
    void TakeCloud() { LoadData(false); }

    std::optional<CloudSaveSummary> cloudSummary;
    std::string cloudProblem;
};

} // namespace Zentavo::ThirdParty
