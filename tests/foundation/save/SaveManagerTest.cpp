/*
 * Drives the save manager through whole save and load cycles on fixture assets, with the key-value
 * store swapped for each test. A Run puts the fixture content and a scoped store in place and then
 * takes the manager; a test changes the databases, asks for a save, and checks both the stored
 * text and the state in memory. The assets, the preferences and the engine are reached through
 * global access points, so Engine::Reset runs around each fixture test and each Run makes its own
 * assets. The last test repeats the round trip on the content the game ships with.
 */
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/BackupCopies.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "game/tutorial/TutorialSaveDatabase_SO.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using engine::PlayerPrefs;
using engine::reflect::Describer;
using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Common::QualitySettings;
using Zentavo::SaveSystem::SaveableDatabaseRootOnly;
using Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base;
using Zentavo::SaveSystem::SaveableScriptableObject;
using Zentavo::SaveSystem::SaveManager;

// Stands in for the databases of the catalogue and the economy: the save manager only knows them by
// their common base.
struct ProgressItem final : SaveableScriptableObject {
    int level = 0;
    // An item for which this is true is left out of the database's saved list, so a freshly reset
    // item costs no space. It has to agree with SetToDefaultValues, or an item would be dropped
    // from the text while still holding progress.
    bool IsDefault() const override { return level == 0; }
    void SetToDefaultValues() override { level = 0; }
    static void Describe(Describer<ProgressItem>& d) {
        // The short name is the one that appears in the saved text. The base is described after
        // the own fields, which is why an item reads {"lv":11,"id":"store_b"} with the id last;
        // the tests compare whole strings, so swapping these two lines breaks them.
        d.Field("level", "lv", &ProgressItem::level);
        d.Base<SaveableScriptableObject>();
    }
};

// A database with one value of its own besides its items, so that a test can tell whether both
// parts are saved, loaded and reset.
struct ProgressDatabase final : SaveableDatabaseRootOnly<ProgressItem> {
    int points = 0;
    // The base version has to be called as well, since this override replaces it; points is known
    // only here. LoadDefaultsAll relies on it to bring the garage from 9 points back to 0.
    void SetToDefaultValues() override {
        SaveableDatabaseRootOnly::SetToDefaultValues();
        points = 0;
    }
    static void Describe(Describer<ProgressDatabase>& d) {
        // Written before the base part, so the saved text starts with "pt" and the item list "it"
        // follows.
        d.Field("points", "pt", &ProgressDatabase::points);
        d.Base<SaveableDatabaseRootOnly<ProgressItem>>();
    }
};

// Counts the writes under each key.
class CountingStore final : public engine::KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner.GetString(key, fallback);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // Counted before the inner store is asked, so the number stands for attempts to write,
        // whatever their result.
        ++writes[std::string(key)];
        return inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    bool DeleteAll() override { return inner.DeleteAll(); }
    std::string LastError() const override { return {}; }

    // Public because a test hands the store over to PlayerPrefs and goes on reading the counts
    // through a reference. Looking up a key that was not written yet adds it with a count of 0.
    std::map<std::string, int> writes;

private:
    engine::MemoryKeyValueStore inner;
};

// Built from the path of this source file, so the fixtures are found whatever the working
// directory is, as long as the source tree is there when the tests run.
std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

constexpr float Frame = 1.0f / 60.0f;

class SaveManagerTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the type names are known before a Run loads
    // fixture assets. The two Progress types are registered here next to the real ones, and
    // Standin depends on the fixture databases being built as them.
    static void SetUpTestSuite() {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        engine::AssetTypes::Register<ProgressDatabase>("ProgressDatabase");
        engine::AssetTypes::Register<ProgressItem>("ProgressItem");
    }

    // Resetting on both sides keeps a frame callback or a waiting save of one test from reaching
    // the next. A Run is local to the test body, so it is already gone when TearDown comes.
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // One run of the game over the fixture content: a fresh set of assets on the given store.
    struct Run {
        // Members are set up in the order of their declaration: resources, then the store, then
        // the manager. Keep that order, so that the manager is fetched only when the fixture
        // content and the store are in place.
        explicit Run(std::unique_ptr<engine::KeyValueStore> store)
            : resources(FixtureFolder(), true), prefs(std::move(store)), manager(SaveManager::Instance()) {}

        // Only for the five databases the fixture builds as ProgressDatabase: store, cars, garage,
        // parts and race lists. The globals, the tutorial and the analytics have types of their
        // own, for which the cast gives null.
        ProgressDatabase& Standin(SaveableDatabaseRootOnly_Base* database) {
            return *dynamic_cast<ProgressDatabase*>(database);
        }
        GlobalVariablesHolder_SO& Globals() { return *manager.GlobalVariables(); }
        Zentavo::Common::Currency::LocalCurrencyManager_SO& Wallet() { return *Globals().CurrencyManager(); }

        engine::ScopedResources resources;
        PlayerPrefs::ScopedStore prefs;
        SaveManager& manager;
    };

    // The file name is fixed, so two calls with the same folder open the same data, which is how a
    // restart is played out. EXPECT is used because the ASSERT macros can only stand in functions
    // that return void.
    static std::unique_ptr<engine::KeyValueStore> Sqlite(const std::filesystem::path& folder) {
        std::string error;
        auto store = engine::SqliteKeyValueStore::Open((folder / "prefs.sqlite3").string(), &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    std::filesystem::path TempFolder() {
        const auto folder =
            std::filesystem::temp_directory_path() /
            ("zentavo-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same name can come up again in a later run of the tests. Without clearing it first,
        // an old prefs.sqlite3 would be loaded as if this test had saved it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
};

// Two Runs on one SQLite file stand for two starts of the game. The second has new assets, so the
// values it shows can only come from the file or from the defaults.
TEST_F(SaveManagerTest, EveryDatabaseIsSavedAtTheEndOfTheFrameAndReadBackAfterARestart) {
    const auto folder = TempFolder();
    {
        Run run(Sqlite(folder));
        // The file is still empty here: a store without any saved text counts as a successful
        // load, not as a failure.
        ASSERT_TRUE(run.manager.LoadAll());

        run.Globals().WinStreak = 4;
        run.Globals().GetSettingsVariablesHolder()->SetQualitySettings(QualitySettings::HIGH);
        run.Wallet().GetCurrencyVariable(LocalCurrencyType::CASH)->SetValue(1250.5);
        // Counted up twice per database, so no value repeats: the store gets 10 and 11, the cars
        // 12 and 13, and so on up to 18 and 19 for the race lists. Text saved under the wrong key
        // would therefore show up after the restart.
        int points = 10;
        for (SaveableDatabaseRootOnly_Base* database :
             {run.manager.StoreVariables(), run.manager.AllCarsDatabase(), run.manager.GarageSO(),
              run.manager.AllPerformancePartsSO(), run.manager.AllRaceListHoldersSO()}) {
            ProgressDatabase& standin = run.Standin(database);
            standin.points = points++;
            standin.Items()[1]->level = points++;
        }
        run.manager.TutorialSaveData()->Items()[0]->IsCompleted = true;
        run.manager.AnalyticsVariables()->AddEvent("ultimate_season:1:normal");

        // These calls only mark the databases as waiting. The text reaches the store in the Step
        // below.
        for (SaveableDatabaseRootOnly_Base* database : run.manager.Databases()) {
            database->SaveAtEndOfTheFrame();
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("GlobalVariables"))
            << "nothing is written before the end of the frame";
        engine::Engine::Step(Frame);

        for (SaveableDatabaseRootOnly_Base* database : run.manager.Databases()) {
            EXPECT_FALSE(database->HasPendingSave());
            EXPECT_EQ(PlayerPrefs::GetString(database->Save_Key()), database->SaveDataString())
                << database->name;
        }
        // The first item still has level 0 and is missing from the text; only the second one, with
        // level 11, is listed.
        EXPECT_EQ(PlayerPrefs::GetString("Store"), R"({"pt":10,"it":[{"lv":11,"id":"store_b"}]})");
        EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), R"({"it":[{"c":true,"id":"first_race"}]})");
    }
    // The block above has ended the first Run, so its store is let go before the same file is
    // opened again, and the engine starts clean for the second.
    engine::Engine::Reset();
    {
        Run run(Sqlite(folder));
        ASSERT_TRUE(run.manager.LoadAll());
        EXPECT_EQ(run.Globals().WinStreak, 4);
        EXPECT_EQ(run.Globals().GetSettingsVariablesHolder()->GetQualitySettings(), QualitySettings::HIGH);
        EXPECT_EQ(run.Wallet().GetCurrencyVariable(LocalCurrencyType::CASH)->Value, 1250.5);
        // FUEL was not changed in the first run. Its 10 shows that saving and loading CASH leaves
        // the other currencies alone.
        EXPECT_EQ(run.Wallet().GetCurrencyVariable(LocalCurrencyType::FUEL)->Value, 10.0);
        int points = 10;
        for (SaveableDatabaseRootOnly_Base* database :
             {run.manager.StoreVariables(), run.manager.AllCarsDatabase(), run.manager.GarageSO(),
              run.manager.AllPerformancePartsSO(), run.manager.AllRaceListHoldersSO()}) {
            ProgressDatabase& standin = run.Standin(database);
            EXPECT_EQ(standin.points, points++) << database->name;
            // This item was not in the saved text, so it has to come back at its default.
            EXPECT_EQ(standin.Items()[0]->level, 0) << database->name;
            EXPECT_EQ(standin.Items()[1]->level, points++) << database->name;
        }
        EXPECT_TRUE(run.manager.TutorialSaveData()->Items()[0]->IsCompleted);
        EXPECT_FALSE(run.manager.TutorialSaveData()->Items()[1]->IsCompleted);
        EXPECT_EQ(run.manager.AnalyticsVariables()->SentEvents(),
                  (std::vector<std::string>{"ultimate_season:1:normal"}))
            << "a list reset before each load does not grow";
    }
    // Comes after the block so that the database file is no longer open; Windows does not delete a
    // file in use.
    std::filesystem::remove_all(folder);
}

TEST_F(SaveManagerTest, RequestsOfOneFrameMakeOneWrite) {
    auto counting = std::make_unique<CountingStore>();
    // Taken before the pointer is moved into the Run, which owns the store from then on. The
    // reference is good for as long as the Run lives.
    CountingStore& store = *counting;
    Run run(std::move(counting));
    ProgressDatabase& cars = run.Standin(run.manager.AllCarsDatabase());
    ProgressDatabase& parts = run.Standin(run.manager.AllPerformancePartsSO());

    // Ten requests in one frame collapse into one waiting save. The instant save below writes the
    // text with 9 points, the last value set here.
    for (int i = 0; i < 10; ++i) {
        cars.points = i;
        cars.SaveAtEndOfTheFrame();
    }
    parts.SaveAtEndOfTheFrame();
    EXPECT_TRUE(cars.SaveInstant());
    EXPECT_EQ(store.writes["Cars"], 1) << "an instant save writes at once";
    EXPECT_TRUE(cars.HasPendingSave()) << "and leaves the end-of-frame save waiting";

    // Changed after the last request and still saved, because the text is made when the frame ends
    // and not when the save is asked for.
    cars.points = 42;
    engine::Engine::Step(Frame);
    EXPECT_EQ(store.writes["Cars"], 2);
    EXPECT_EQ(store.writes["Parts"], 1);
    EXPECT_EQ(PlayerPrefs::GetString("Cars"), R"({"pt":42,"it":[]})") << "the state at the end of the frame";

    // The Step before has emptied the queue. A second frame without a request must leave the count
    // at 2, and a new request must queue the database again.
    engine::Engine::Step(Frame);
    EXPECT_EQ(store.writes["Cars"], 2) << "nothing new was asked for";
    cars.SaveAtEndOfTheFrame();
    engine::Engine::Step(Frame);
    EXPECT_EQ(store.writes["Cars"], 3);
}

// Covers the two ways a waiting save is written without a Step: the engine is reset, or the
// waiting saves are flushed by hand.
TEST_F(SaveManagerTest, WaitingSavesAreWrittenWhenTheRunnerGoesOrOnShutdown) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    ProgressDatabase& store = run.Standin(run.manager.StoreVariables());
    ProgressDatabase& garage = run.Standin(run.manager.GarageSO());

    store.points = 7;
    store.SaveAtEndOfTheFrame();
    // No frame has ended since the request, so the 7 points would be lost if the reset just
    // dropped the waiting save.
    engine::Engine::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("Store"), R"({"pt":7,"it":[]})");
    EXPECT_FALSE(store.HasPendingSave());

    store.points = 8;
    store.SaveAtEndOfTheFrame();
    EXPECT_TRUE(store.HasPendingSave()) << "a later request starts a new save";
    garage.points = 3;
    garage.SaveAtEndOfTheFrame();
    // A static call that writes every waiting database, here both the store and the garage.
    SaveableDatabaseRootOnly_Base::FlushPendingSaves();
    EXPECT_EQ(PlayerPrefs::GetString("Store"), R"({"pt":8,"it":[]})");
    EXPECT_EQ(PlayerPrefs::GetString("Garage"), R"({"pt":3,"it":[]})");
}

TEST_F(SaveManagerTest, AnUnreadableDatabaseKeepsItsDefaultsAndItsTextWhileTheOthersLoad) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    // Cut off before its two closing braces. Taking what can be read would give a win streak of 3,
    // so the 0 expected below shows that nothing of it is used.
    const std::string broken = R"({"ws":3,"sts":{"qs":2)";
    // Has to come after the Run is made, since PlayerPrefs writes to the test's store only from
    // then on.
    PlayerPrefs::SetString("GlobalVariables", broken);
    PlayerPrefs::SetString("Cars", R"({"pt":5})");
    // Items are matched by id and not by position: "garage" is the only entry in this text, yet it
    // is the second tutorial that gets completed.
    PlayerPrefs::SetString("Tutorial", R"({"it":[{"id":"garage","c":true}]})");

    engine::LogCapture log;
    // One failure makes the whole result false, but the loading goes on: the cars and the tutorial
    // are checked below.
    EXPECT_FALSE(run.manager.LoadAll());
    EXPECT_TRUE(log.Contains("GlobalVariablesHolder_SO", engine::LogLevel::Error));

    EXPECT_EQ(run.Globals().WinStreak, 0);
    EXPECT_EQ(run.Globals().GetSettingsVariablesHolder()->GetQualitySettings(), QualitySettings::MEDIUM);
    EXPECT_EQ(engine::BackupCopies::Newest(PlayerPrefs::Current(), "GlobalVariables.corrupt"), broken);
    EXPECT_EQ(run.Standin(run.manager.AllCarsDatabase()).points, 5);
    EXPECT_TRUE(run.manager.TutorialSaveData()->Items()[1]->IsCompleted);

    // After the text is set aside, saving under the main key is allowed again. The copy lives
    // under a key of its own, so the new save does not touch it.
    run.Globals().WinStreak = 1;
    EXPECT_TRUE(run.manager.SaveAll()) << "the game goes on saving";
    EXPECT_EQ(engine::BackupCopies::Newest(PlayerPrefs::Current(), "GlobalVariables.corrupt"), broken);
}

TEST_F(SaveManagerTest, AValueThatCannotBeReadIsKeptAsideAndTheRestIsTaken) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    // Well-formed text with one unusable value: 7 is not accepted as a quality setting. The music
    // flag beside it and the win streak after it must still be read, so a bad value does not end
    // the reading.
    const std::string partly = R"({"sts":{"qs":7,"mv":{"v":false}},"ws":2})";
    PlayerPrefs::SetString("GlobalVariables", partly);

    EXPECT_FALSE(run.manager.LoadGlobalVariables());
    EXPECT_EQ(run.Globals().GetSettingsVariablesHolder()->GetQualitySettings(), QualitySettings::MEDIUM);
    EXPECT_FALSE(run.Globals().GetSettingsVariablesHolder()->MusicVolume()->Value);
    EXPECT_EQ(run.Globals().WinStreak, 2);
    // The complete text is set aside, not just the value that was refused.
    EXPECT_EQ(engine::BackupCopies::Newest(PlayerPrefs::Current(), "GlobalVariables.corrupt"), partly);
}

// The full text is one object with a member for each of the eight databases plus "it". The test
// takes it from changed state, resets everything and loads it back.
TEST_F(SaveManagerTest, TheFullSaveTextHoldsEveryDatabaseAndRestoresThemAll) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    const auto fresh = Zentavo::SaveSystem::ParseSaveText(run.manager.SaveDataString());
    ASSERT_TRUE(fresh);
    std::vector<std::string> keys;
    for (const auto& [key, value] : fresh->items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_object() || key == "it") << key;
    }
    // Compared as a list, so the order of the members counts too. It is not alphabetical, which
    // means that the parser has to keep the order of the text.
    EXPECT_EQ(keys, (std::vector<std::string>{"sv", "gb", "acd", "grg", "app", "arlh", "tsd", "av", "it"}));

    run.Standin(run.manager.GarageSO()).points = 9;
    run.Globals().PlayedRaceCount = 12;
    run.manager.TutorialSaveData()->Items()[1]->IsCompleted = true;
    const std::string full = run.manager.SaveDataString();

    // Everything goes back to defaults first; otherwise the values checked after Load could simply
    // be the ones that were still in memory.
    run.manager.LoadDefaultsAll();
    EXPECT_EQ(run.Standin(run.manager.GarageSO()).points, 0);
    EXPECT_EQ(run.Globals().PlayedRaceCount, 0);
    ASSERT_TRUE(run.manager.Load(full));
    // Writes the restored state under the separate storage keys, so that it can be compared with
    // the parts of the full text.
    ASSERT_TRUE(run.manager.SaveAll());
    const auto document = Zentavo::SaveSystem::ParseSaveText(full);
    const std::map<std::string, std::string> keyOf = {{"gb", "GlobalVariables"}, {"grg", "Garage"},
                                                      {"tsd", "Tutorial"},       {"av", "Analytics"},
                                                      {"sv", "Store"},           {"acd", "Cars"}};
    for (const auto& [member, storageKey] : keyOf) {
        // A part of the full text must equal, character for character, what the database stores
        // under its own key. Both ways of saving therefore share one format.
        EXPECT_EQ(PlayerPrefs::GetString(storageKey), Zentavo::SaveSystem::ToSaveText((*document)[member]))
            << member;
    }
}

// Replacing from a full save is all or nothing, unlike LoadGlobalVariables, which keeps the
// readable part of a damaged text.
TEST_F(SaveManagerTest, ACloudCopyThatCannotBeReadReplacesNothing) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    run.Globals().WinStreak = 6;
    run.Standin(run.manager.AllRaceListHoldersSO()).points = 4;
    run.Standin(run.manager.GarageSO()).points = 3;
    ASSERT_TRUE(run.manager.SaveAll());
    const std::string local = run.manager.SaveDataString();

    EXPECT_FALSE(run.manager.ReplaceAllFromFullSave(R"({"gb":{"ws":1},"arlh":)"));
    // This one parses, but "many" is not a number. The race lists beside it are fine and must
    // still stay at 4 points, so everything has to be checked before anything is replaced.
    EXPECT_FALSE(run.manager.ReplaceAllFromFullSave(R"({"gb":{"ws":"many"},"arlh":{"pt":1}})"));
    EXPECT_EQ(run.manager.SaveDataString(), local);
    EXPECT_EQ(PlayerPrefs::GetString("RaceLists"), R"({"pt":4,"it":[]})");

    ASSERT_TRUE(run.manager.ReplaceAllFromFullSave(R"({"gb":{"ws":1},"arlh":{"pt":2}})"));
    EXPECT_EQ(run.Globals().WinStreak, 1);
    EXPECT_EQ(run.Standin(run.manager.AllRaceListHoldersSO()).points, 2);
    EXPECT_EQ(run.Standin(run.manager.GarageSO()).points, 0) << "what the copy does not hold is reset";
    // Neither SaveAll nor a Step comes in between: a successful replacement writes to the store by
    // itself.
    EXPECT_EQ(PlayerPrefs::GetString("RaceLists"), R"({"pt":2,"it":[]})");
}

TEST_F(SaveManagerTest, LoadingWithoutStoredTextResetsOnlyDatabasesSetToReset) {
    Run run(std::make_unique<engine::MemoryKeyValueStore>());
    run.Globals().WinStreak = 5;
    run.Standin(run.manager.StoreVariables()).points = 5;
    run.manager.AnalyticsVariables()->AddEvent("once");
    // Done after the changes, so that nothing they may have stored is found by LoadAll.
    PlayerPrefs::DeleteAll();

    EXPECT_TRUE(run.manager.LoadAll());
    EXPECT_EQ(run.Globals().WinStreak, 0) << "reset before loading";
    EXPECT_TRUE(run.manager.AnalyticsVariables()->SentEvents().empty());
    EXPECT_EQ(run.Standin(run.manager.StoreVariables()).points, 5) << "not reset: memory stays";
}

// Not a fixture test, so it registers the asset types and resets the engine itself. The catalogue
// and economy types are needed here because the shipped content uses the real databases in place
// of ProgressDatabase.
TEST(ShippedSaveManager, KnowsEightDatabasesOfTheContentAndRoundTripsThem) {
    Zentavo::SaveSystem::RegisterSaveAssetTypes();
    Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
    Zentavo::Analytics::RegisterServicesAssetTypes();
    Zentavo::CarSystem::RegisterCatalogueAssetTypes();
    Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    engine::ScopedResources resources(engine::Resources::DefaultFolder());
    PlayerPrefs::ScopedStore prefs(std::make_unique<engine::MemoryKeyValueStore>());
    SaveManager& manager = SaveManager::Instance();

    // A set drops duplicates: two databases sharing a key would overwrite each other's save, and
    // here they would bring the size below 8.
    std::set<std::string> keys;
    for (const SaveableDatabaseRootOnly_Base* database : manager.Databases()) {
        ASSERT_NE(database, nullptr);
        keys.insert(database->Save_Key());
    }
    EXPECT_EQ(keys.size(), 8u) << "every database has a storage key of its own";
    EXPECT_NE(manager.GlobalVariables(), nullptr);
    EXPECT_NE(manager.TutorialSaveData(), nullptr);
    EXPECT_NE(manager.AnalyticsVariables(), nullptr);

    EXPECT_TRUE(manager.LoadAll());
    // The text made after loading from an empty store must be the same after one save and one
    // load. A value that is written but not read back, or changed on the way, shows up as a
    // difference.
    const std::string fresh = manager.SaveDataString();
    EXPECT_TRUE(manager.SaveAll());
    EXPECT_TRUE(manager.LoadAll());
    EXPECT_EQ(manager.SaveDataString(), fresh);
    engine::Engine::Reset();
}

} // namespace
