/*
 * Shows the local progress beside the cloud copy and carries out the player's choice. FirstInit
 * summarises both sides and enables the take button only if the cloud text could be summarised.
 * Both buttons lead to LoadData, which closes the popup and, for the cloud choice, hands the
 * original cloud text to CloudSaveSnapshot and then reloads the game.
 */
#include "game/services/cloud/CloudSaveConflictPopup.h"

#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/services/backend/CloudBackendManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/InfoPopUpData.h"
#include "game/shell/ui/UIEventManager.h"

#include <exception>

namespace Zentavo::ThirdParty {

namespace {

// Holds the replacement reload in a function-local static, created on first use; while it is empty
// the real reload runs.
std::function<void()>& ReloadOverride() {
    static std::function<void()> reload;
    return reload;
}

// A label that is unset or already destroyed is skipped, so a template may leave fields out.
void Write(const engine::WeakRef<engine::Text>& field, const std::string& text) {
    if (engine::Text* label = field.get()) {
        label->SetText(text);
    }
}

// Without a live manager the name comes from the process-wide player data, whose initial value is
// "Player".
std::string AccountName() {
    const CloudBackendManager* manager = CloudBackendManager::Instance();
    return manager != nullptr ? manager->PlayerName() : CloudBackendManager::PlayerData().playerName;
}

} // namespace

void CloudSaveConflictPopup::SetReloadForTests(std::function<void()> reload) {
    ReloadOverride() = std::move(reload);
}

void CloudSaveConflictPopup::FirstInit() {
    PopUpBaseWithData::FirstInit();
    if (engine::Button* keep = keepLocalButton.get()) {
        // Old listeners go first, so a repeated FirstInit cannot make one tap run the choice
        // twice.
        keep->onClick.Clear();
        keep->onClick.Subscribe(this, &CloudSaveConflictPopup::KeepLocal);
    }
    if (engine::Button* take = takeCloudButton.get()) {
        take->onClick.Clear();
        take->onClick.Subscribe(this, &CloudSaveConflictPopup::TakeCloud);
    }
    // A failure here is only logged: the popup still opens and the comparison goes on.
    try {
        cachedLocalDataJson = SaveSystem::SaveManager::Instance().SaveDataString();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "reading the progress for the cloud comparison");
    }
    const std::string account = AccountName();
    SetTexts(localDataTexts, CloudSaveSnapshot::OfCurrentProgress(account, CloudSaveSnapshot::Today()));
    const CloudData* cloud = Data();
    // The summary is empty both when no data came with the popup and when the text cannot be read;
    // in the second case cloudProblem is there to take the reason for the log line below.
    cloudSummary = cloud != nullptr ? CloudSaveSnapshot::OfCloudText(cloud->cloudData, account,
                                                                     cloud->updateDate, &cloudProblem)
                                    : std::nullopt;
    if (!cloudSummary) {
        engine::Debug::LogError("The cloud copy cannot be used: " +
                                (cloud != nullptr ? cloudProblem : "none was given"));
    }
    SetTexts(cloudDataTexts, cloudSummary);
    if (engine::Button* take = takeCloudButton.get()) {
        take->SetInteractable(cloudSummary.has_value());
    }
}

// Fills one column. Without a summary it still shows the account name, puts the unreadable notice
// in the racer level field and a dash in the other four, so no field keeps an older value.
void CloudSaveConflictPopup::SetTexts(const LocalAndCloudTexts& texts,
                                      const std::optional<CloudSaveSummary>& summary) {
    if (!summary) {
        Write(texts.accountName, AccountName());
        Write(texts.racerLevelText, Common::LocalizationHelper::GetTranslation("CLOUD_COPY_UNREADABLE"));
        for (const auto* field :
             {&texts.ownedCarsText, &texts.cashText, &texts.goldText, &texts.lastPlayedText}) {
            Write(*field, "-");
        }
        return;
    }
    Write(texts.accountName, summary->accountName);
    Write(texts.racerLevelText, std::to_string(summary->racerLevel));
    Write(texts.ownedCarsText, std::to_string(summary->ownedCars));
    Write(texts.cashText, CloudSaveSnapshot::FormatAmount(summary->cash));
    Write(texts.goldText, CloudSaveSnapshot::FormatAmount(summary->gold));
    Write(texts.lastPlayedText, summary->lastPlayed);
}

// The popup leaves the queue whichever choice was made; keeping the local copy needs nothing more.
void CloudSaveConflictPopup::LoadData(bool isLocal) {
    UI::EventManager::HideOrRemoveFromQueue(GetPopUpReference());
    if (isLocal) {
        return;
    }
    if (Common::AudioPlayerUI_SO* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayButtonClick02();
    }
    const CloudData* cloud = Data();
    // This preset reason is what gets logged when there is no cloud data, since TakeCloudCopy is
    // then not called.
    std::string problem = "no cloud copy was given";
    // The reload below is reached only after TakeCloudCopy reports success; otherwise an info
    // popup tells the player and the running game goes on.
    if (cloud == nullptr || !CloudSaveSnapshot::TakeCloudCopy(cloud->cloudData, &problem)) {
        engine::Debug::LogError("The cloud copy was not taken: " + problem);
        UI::EventManager::AddPopUpToQueue(
            std::string(Helper::PopUpNameStrings::InfoPopUp),
            UI::InfoPopUpData{Common::LocalizationHelper::GetTranslation("CLOUD_TAKE_FAILED"), {}}, false,
            false, 100, false);
        return;
    }
    if (ReloadOverride()) {
        ReloadOverride()();
    } else {
        Managers::ReferenceManager_Global::ReloadGame();
    }
}

} // namespace Zentavo::ThirdParty
