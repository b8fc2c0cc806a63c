/*
 * Runs loading, saving, resetting and replacing over the eight databases that hold the player's
 * progress. Databases() fixes the walking order and FieldNames gives the matching names for
 * messages; LoadOne and SaveOne handle a single database, and both the loops over all of them and
 * the named methods go through these two. Replacing the progress works on memory first and writes
 * to storage only once the new text has been read in full. The database pointers are the shared
 * state, and an unset one is reported or skipped rather than followed.
 */
#include "game/foundation/save/SaveManager.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <stdexcept>

namespace Zentavo::SaveSystem {

// Types are registered before the load because the manager's file refers to assets by type name.
SaveManager& SaveManager::Instance() {
    RegisterSaveAssetTypes();
    SaveManager* manager = engine::Resources::Load<SaveManager>(ResourceName);
    if (manager == nullptr) {
        throw std::runtime_error("the content has no save manager \"" + std::string(ResourceName) + "\"");
    }
    return *manager;
}

// The second string is the key in the full-save text, so changing one cuts that database off from
// copies already written. The first is the field name that FieldNames repeats for messages. The
// order here differs from the walking order of Databases().
void SaveManager::Describe(engine::reflect::Describer<SaveManager>& d) {
    d.Field("storeVariables", "sv", &SaveManager::storeVariables);
    d.Field("globalVariables", "gb", &SaveManager::globalVariables);
    d.Field("allCarsDatabase", "acd", &SaveManager::allCarsDatabase);
    d.Field("garageSO", "grg", &SaveManager::garageSO);
    d.Field("allPerformancePartsSO", "app", &SaveManager::allPerformancePartsSO);
    d.Field("allRaceListHoldersSO", "arlh", &SaveManager::allRaceListHoldersSO);
    d.Field("tutorialSaveData", "tsd", &SaveManager::tutorialSaveData);
    d.Field("analyticsVariables", "av", &SaveManager::analyticsVariables);
    d.Base<SaveableDatabaseRootOnly<SaveableScriptableObject>>();
}

// Null both when the field is unset and when it holds another type; StartupContentProblems tells
// the two apart.
Zentavo::Common::GlobalVariablesHolder_SO* SaveManager::GlobalVariables() const {
    return dynamic_cast<Zentavo::Common::GlobalVariablesHolder_SO*>(globalVariables);
}

std::array<SaveableDatabaseRootOnly_Base*, 8> SaveManager::Databases() const {
    return {globalVariables,       storeVariables,       allCarsDatabase,  garageSO,
            allPerformancePartsSO, allRaceListHoldersSO, tutorialSaveData, analyticsVariables};
}

namespace {

// Must stay in step with Databases(): entry i names the database at index i, and a mismatch would
// make messages blame the wrong field.
constexpr std::array<std::string_view, 8> FieldNames = {
    "globalVariables",       "storeVariables",       "allCarsDatabase",  "garageSO",
    "allPerformancePartsSO", "allRaceListHoldersSO", "tutorialSaveData", "analyticsVariables"};

} // namespace

namespace {

// Builds the path from the asset's name, so "SaveManager_SO" gives the content folder followed by
// "/SaveManager_SO.json". It is used for messages only and opens nothing.
std::string ContentFileOf(const engine::DataAsset& asset) {
    return engine::Resources::Registry().folder() + "/" + asset.name + ".json";
}

} // namespace

std::vector<std::string> SaveManager::StartupContentProblems() {
    std::vector<std::string> problems;
    SaveManager* manager = nullptr;
    // Without a manager there is nothing further to inspect, so the failure becomes the single
    // problem returned.
    try {
        manager = &Instance();
    } catch (const std::exception& exception) {
        problems.emplace_back(exception.what());
        return problems;
    }
    // Loading the save manager loaded every asset the progress is saved in: an error in any of them
    // is one the game cannot run on.
    for (const engine::ContentDiagnostic& diagnostic : engine::Resources::Registry().Diagnostics()) {
        if (diagnostic.severity == engine::ContentDiagnostic::Severity::Error) {
            problems.push_back(diagnostic.ToString());
        }
    }
    const std::string managerFile = ContentFileOf(*manager);
    const auto databases = manager->Databases();
    std::vector<std::pair<std::string, std::string>> keys;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        const std::string field = managerFile + ": /" + std::string(FieldNames[i]) + ": ";
        const SaveableDatabaseRootOnly_Base* database = databases[i];
        if (database == nullptr) {
            problems.push_back(field + "names no saved database");
            // Later checks read the database's name and key, so an unset one must be left here.
            continue;
        }
        // The one kind the foundation knows; the others are found by their type where they are used.
        const bool wrongKind = i == 0 && manager->GlobalVariables() == nullptr;
        // Index 0 is globalVariables in Databases(). A wrong type does not end the checks: the
        // save key is still examined below.
        if (wrongKind) {
            problems.push_back(field + "\"" + database->name +
                               "\" is not the kind of database this field holds");
        }
        const std::string file = ContentFileOf(*database);
        if (database->Save_Key().empty()) {
            problems.push_back(file + ": /SaveKey: the save key is empty");
            // Leaving before the key is recorded keeps two empty keys from also being reported as
            // shared.
            continue;
        }
        // Compares with the databases already walked, so the later one is blamed and the earlier
        // one named as owner. Three databases with the same key give three lines: one for the
        // second, two for the third.
        for (const auto& [key, owner] : keys) {
            if (key == database->Save_Key()) {
                problems.push_back(file + ": /SaveKey: \"" + key + "\" is also the save key of \"" + owner +
                                   "\"");
            }
        }
        keys.emplace_back(database->Save_Key(), database->name);
    }
    return problems;
}

bool SaveManager::LoadOne(SaveableDatabaseRootOnly_Base* database, std::string_view field) {
    if (database == nullptr) {
        engine::Debug::LogError("the save manager's " + std::string(field) +
                                " is not set; nothing was loaded");
        return false;
    }
    // An exception from one database ends here as a logged false, which lets LoadAll go on to the
    // next.
    try {
        return database->Load();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "loading \"" + database->name + "\"");
        return false;
    }
}

bool SaveManager::SaveOne(SaveableDatabaseRootOnly_Base* database, std::string_view field) {
    if (database == nullptr) {
        engine::Debug::LogError("the save manager's " + std::string(field) +
                                " is not set; nothing was saved");
        return false;
    }
    return database->SaveInstant();
}

bool SaveManager::LoadAll() {
    const auto databases = Databases();
    bool allRead = true;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        // The call stands left of && so that it runs even after an earlier failure; the other way
        // round, the first false would skip the remaining databases. An unset database also counts
        // as a failure.
        allRead = LoadOne(databases[i], FieldNames[i]) && allRead;
    }
    return allRead;
}

bool SaveManager::SaveAll() {
    const auto databases = Databases();
    bool allWritten = true;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        allWritten = SaveOne(databases[i], FieldNames[i]) && allWritten;
    }
    return allWritten;
}

void SaveManager::LoadDefaultsAll() {
    for (SaveableDatabaseRootOnly_Base* database : Databases()) {
        if (database != nullptr) {
            database->SetToDefaultValues();
        }
    }
}

// Works in the order parse, snapshot, reset, read, then save. The first two steps can fail without
// having touched the progress in memory.
bool SaveManager::ReplaceAllFromFullSave(std::string_view fullSaveText) {
    std::string parseError;
    const auto cloud = ParseSaveText(fullSaveText, &parseError);
    if (!cloud || !cloud->is_object()) {
        engine::Debug::LogError("the full-save text cannot be read (" +
                                (cloud ? std::string("it is no object") : parseError) +
                                "); the progress on this device is kept");
        return false;
    }
    // The snapshot is taken before the reset because it is the only source for putting the old
    // progress back.
    std::string local;
    try {
        local = SaveDataString();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "keeping the progress on this device before replacing it");
        return false;
    }
    // Saves leave out values that are at their default, so without the reset a value missing from
    // the new text would keep the old player's progress.
    LoadDefaultsAll();
    const ReadOutcome outcome = ReadSaveJson(*this, *cloud);
    if (!outcome.IsClean()) {
        engine::Debug::LogError("the full-save text could not be read in full; the progress on this device "
                                "is put back:\n" +
                                outcome.Describe());
        // The failed read may have filled some members already, so memory is reset again before
        // the snapshot is read back.
        LoadDefaultsAll();
        ReadSaveText(*this, local);
        return false;
    }
    // Elements kept from the device's texts belong to the progress just replaced.
    for (SaveableDatabaseRootOnly_Base* database : Databases()) {
        if (database != nullptr) {
            database->ForgetKeptValues();
        }
    }
    // Memory already holds the new progress here, so a false from this call means that some
    // database was not written, not that the old progress was put back.
    return SaveAll();
}

// This and the methods below pass the field along with its name, which serves only for the message
// about an unset database.
bool SaveManager::LoadGlobalVariables() {
    return LoadOne(globalVariables, "globalVariables");
}
bool SaveManager::SaveGlobalVariables() {
    return SaveOne(globalVariables, "globalVariables");
}
bool SaveManager::LoadStoreVariables() {
    return LoadOne(storeVariables, "storeVariables");
}
bool SaveManager::SaveStoreVariables() {
    return SaveOne(storeVariables, "storeVariables");
}
bool SaveManager::LoadAllCarsDatabase() {
    return LoadOne(allCarsDatabase, "allCarsDatabase");
}
bool SaveManager::SaveAllCarsDatabase() {
    return SaveOne(allCarsDatabase, "allCarsDatabase");
}
bool SaveManager::LoadGarageVariables() {
    return LoadOne(garageSO, "garageSO");
}
bool SaveManager::SaveGarageVariables() {
    return SaveOne(garageSO, "garageSO");
}
bool SaveManager::LoadPerformanceParts() {
    return LoadOne(allPerformancePartsSO, "allPerformancePartsSO");
}
bool SaveManager::SavePerformanceParts() {
    return SaveOne(allPerformancePartsSO, "allPerformancePartsSO");
}
bool SaveManager::LoadAllRaceListHolders() {
    return LoadOne(allRaceListHoldersSO, "allRaceListHoldersSO");
}
bool SaveManager::SaveAllRaceListHolders() {
    return SaveOne(allRaceListHoldersSO, "allRaceListHoldersSO");
}
bool SaveManager::LoadTutorialSaveData() {
    return LoadOne(tutorialSaveData, "tutorialSaveData");
}
bool SaveManager::SaveTutorialSaveData() {
    return SaveOne(tutorialSaveData, "tutorialSaveData");
}
bool SaveManager::LoadAnalyticsVariables() {
    return LoadOne(analyticsVariables, "analyticsVariables");
}
bool SaveManager::SaveAnalyticsVariables() {
    return SaveOne(analyticsVariables, "analyticsVariables");
}

} // namespace Zentavo::SaveSystem
