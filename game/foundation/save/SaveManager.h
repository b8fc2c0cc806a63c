#pragma once

#include "game/foundation/save/SaveableDatabaseRootOnly.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Common {
class GlobalVariablesHolder_SO;
}
namespace Zentavo::UI::Tutorial {
class TutorialSaveDatabase_SO;
}
namespace Zentavo::Analytics {
class AnalyticsVariables_SO;
}

namespace Zentavo::SaveSystem {

// Knows the eight saved databases of the player's progress: loads them in a fixed order at start-up,
// resets them, writes them all, and is itself written as the full-save text that the cloud copy
// holds, each database under a short key ("sv", "gb", "acd", "grg", "app", "arlh", "tsd", "av", then
// its own "it"). One database that cannot be read never stops the others.
class SaveManager : public SaveableDatabaseRootOnly<SaveableScriptableObject> {
public:
    static constexpr std::string_view ResourceName = "SaveManager_SO";

    // The save manager asset of the content, loaded on first use; throws std::runtime_error when the
    // content has none.
    static SaveManager& Instance();

    // The databases the catalogue and the economy own are handed out by their common base; their
    // owners reach them typed through Database<T>() or their own Instance().
    SaveableDatabaseRootOnly_Base* StoreVariables() const { return storeVariables; }
    Zentavo::Common::GlobalVariablesHolder_SO* GlobalVariables() const;
    SaveableDatabaseRootOnly_Base* AllCarsDatabase() const { return allCarsDatabase; }
    SaveableDatabaseRootOnly_Base* GarageSO() const { return garageSO; }
    SaveableDatabaseRootOnly_Base* AllPerformancePartsSO() const { return allPerformancePartsSO; }
    SaveableDatabaseRootOnly_Base* AllRaceListHoldersSO() const { return allRaceListHoldersSO; }
    // Typed where they are called: the tutorial and the services own these types, and the foundation
    // includes none of their headers.
    template <class Tutorial = Zentavo::UI::Tutorial::TutorialSaveDatabase_SO>
    Tutorial* TutorialSaveData() const {
        return dynamic_cast<Tutorial*>(tutorialSaveData);
    }
    template <class Analytics = Zentavo::Analytics::AnalyticsVariables_SO>
    Analytics* AnalyticsVariables() const {
        return dynamic_cast<Analytics*>(analyticsVariables);
    }

    // The first of the eight databases that is a T, or nullptr.
    template <class T> T* Database() const {
        for (SaveableDatabaseRootOnly_Base* database : Databases()) {
            if (auto* typed = dynamic_cast<T*>(database)) {
                return typed;
            }
        }
        return nullptr;
    }

    // The databases in the order every operation over all of them walks: global variables, store
    // variables, all cars, garage, performance parts, race lists, tutorial, analytics. Unset ones are
    // null.
    std::array<SaveableDatabaseRootOnly_Base*, 8> Databases() const;

    // What is broken in the content the saved progress cannot do without, one line per problem
    // naming the file and the field: errors in any file loaded with the save manager (the eight
    // databases and every asset they hold), databases unset or of the wrong type, save keys that are
    // empty or shared. Empty when the game can start. Loads the save manager; a content without one is a
    // problem too.
    static std::vector<std::string> StartupContentProblems();

    // Load of every database; false when some could not be read (each is logged, all are tried).
    bool LoadAll();
    // SaveInstant of every database; false when some could not be written (all are tried).
    bool SaveAll();
    // SetToDefaultValues of every database; storage is not touched.
    void LoadDefaultsAll();

    // Replaces the player's progress with a full-save text (the cloud copy): the whole text is checked
    // first, then every database is reset, filled from it and saved. When the text cannot be read in
    // full, the progress in memory goes back to what it was, nothing is saved, and false is returned.
    bool ReplaceAllFromFullSave(std::string_view fullSaveText);

    bool LoadGlobalVariables();
    bool SaveGlobalVariables();
    bool LoadStoreVariables();
    bool SaveStoreVariables();
    bool LoadAllCarsDatabase();
    bool SaveAllCarsDatabase();
    bool LoadGarageVariables();
    bool SaveGarageVariables();
    bool LoadPerformanceParts();
    bool SavePerformanceParts();
    bool LoadAllRaceListHolders();
    bool SaveAllRaceListHolders();
    bool LoadTutorialSaveData();
    bool SaveTutorialSaveData();
    bool LoadAnalyticsVariables();
    bool SaveAnalyticsVariables();

    static void Describe(engine::reflect::Describer<SaveManager>& d);

private:
    bool LoadOne(SaveableDatabaseRootOnly_Base* database, std::string_view field);
    bool SaveOne(SaveableDatabaseRootOnly_Base* database, std::string_view field);

    SaveableDatabaseRootOnly_Base* storeVariables = nullptr;
    SaveableDatabaseRootOnly_Base* globalVariables = nullptr;
    SaveableDatabaseRootOnly_Base* allCarsDatabase = nullptr;
    SaveableDatabaseRootOnly_Base* garageSO = nullptr;
    SaveableDatabaseRootOnly_Base* allPerformancePartsSO = nullptr;
    SaveableDatabaseRootOnly_Base* allRaceListHoldersSO = nullptr;
    SaveableDatabaseRootOnly_Base* tutorialSaveData = nullptr;
    SaveableDatabaseRootOnly_Base* analyticsVariables = nullptr;
};

} // namespace Zentavo::SaveSystem
