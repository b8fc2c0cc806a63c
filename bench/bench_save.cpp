// Full save and full load of the player's progress with a large profile: every database of the
// content filled as far as its types go, hundreds of saved countdowns, hundreds of sent events.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/economy/EconomyAssetTypes.h"
#include "engine/reflect/AssetReferenceType.h"
#include "game/foundation/save/AssetView.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace Save = Zentavo::SaveSystem;
using Save::Json;

// Raising this or the next count makes the saved profile larger, so timings compare only between
// runs with equal counts.
constexpr int TimerCount = 400;
constexpr int EventCount = 300;

// The progress of a player who has played a long time, written the way the game saves it and read
// into the content's databases, so every key the databases know is filled.
void FillLargeProfile(Save::SaveManager& manager) {
    Json global = Json::object();
    global["sts"] = {{"qs", 3},
                     {"mv", {{"v", false}}},
                     {"sxv", {{"v", true}}},
                     {"km", {{"v", false}}},
                     {"tr", {{"v", true}}}};
    global["lotd"] = "00:00:03.2500000";
    Json timers = Json::array();
    for (int i = 0; i < TimerCount; ++i) {
        // The remainders keep each varying date and minute digit to one place, so the pieces join
        // into a well-formed time. For i = 13, st is 1 + 1 = 2, the id ends in 13, the day is 05
        // and the minute 23.
        timers.push_back({{"st", 1 + i % 3},
                          {"id", "CATEGORY_TIMER_" + std::to_string(i)},
                          {"edt", "2031-04-0" + std::to_string(1 + i % 9) + "T10:2" + std::to_string(i % 10) +
                                      ":07.125+02:00"}});
    }
    global["utl"] = timers;
    global["cm"] = {
        {"dct",
         {{"0", {{"v", 1234567.25}}}, {"1", {{"v", 4321.0}}}, {"2", {{"v", 17.0}}}, {"3", {{"v", 6.0}}}}},
        {"fuelt", {{"st", 1}, {"id", "FUELTIMER"}, {"edt", "2031-04-01T10:15:00+02:00"}}},
        {"tec", 9876543.5},
        {"tsc", 8642097.25},
        {"teg", 12000.0},
        {"tsg", 7679.0}};
    global["pld"] = {{"cl", {{"v", 57}}}, {"xpt", {{"v", 1234.5}}}};
    global["dr"] = {{"lc", 5},
                    {"t", {{"st", 1}, {"id", "DAILY_REWARD"}, {"edt", "2031-04-02T00:00:00+02:00"}}}};
    global["lp"] = "career_b";
    global["ws"] = 3;
    global["lcamp"] = {{"x", 12.5}, {"y", 40.0}, {"z", -7.25}};
    global["prc"] = 2417;
    global["cs"] = 1;
    global["ceus"] = 2;
    global["iwoi"] = true;

    Json full = Json::object();
    full["gb"] = global;
    // Every item of every item database gets progress under the keys the items save.
    const auto itemsOf = [](Save::SaveableDatabaseRootOnly_Base* database, auto progress) {
        // Walks the database's list through its type description and builds one JSON object per
        // entry; progress supplies the keys other than the id.
        Json items = Json::array();
        const auto view = Save::ViewOfAsset(*database);
        const auto* member = view.type->FindBySaveKey("it");
        // A database with no member under this save key gives an empty array, not an error.
        if (member == nullptr) {
            return items;
        }
        // The casts are not checked, so the member must be a list whose elements are asset
        // references.
        const auto& list = static_cast<const engine::reflect::ListType&>(member->Type());
        const void* address = member->Address(static_cast<const void*>(view.address));
        for (std::size_t i = 0; i < list.Size(address); ++i) {
            const auto* asset = static_cast<const engine::reflect::AssetReferenceType&>(list.ElementType())
                                    .Get(list.Element(address, i));
            const auto* saveable = dynamic_cast<const Save::ISaveable*>(asset);
            // Entries that are not saveable or have no ID are left out, yet i still counts them:
            // if entry 2 is skipped, entry 3 becomes the third object but progress gets 3.
            if (saveable == nullptr || !saveable->ID()) {
                continue;
            }
            Json item = progress(static_cast<int>(i));
            // Set after progress has built the object, so the database's own ID wins over an id in
            // it.
            item["id"] = *saveable->ID();
            items.push_back(item);
        }
        return items;
    };
    full["acd"] = {{"aci", "car_0"},
                   {"it", itemsOf(manager.AllCarsDatabase(), [](int i) {
                        Json upgrades = Json::object();
                        for (int type = 0; type < 6; ++type) {
                            // Spreads the values over 1 to 9 so that cars differ: index 10 with
                            // type 5 gives 1 + 15 % 9 = 7. The 1.0 makes the value a
                            // floating-point one.
                            upgrades[std::to_string(type)] = {{"l", 1.0 + (i + type) % 9}};
                        }
                        return Json{{"cus", 2}, {"cc", 40 + i}, {"se", i % 5}, {"upg", {{"v", upgrades}}}};
                    })}};
    full["app"] = {{"it", itemsOf(manager.AllPerformancePartsSO(), [](int i) {
                        return Json{{"tc", 1 + i % 4}};
                    })}};
    full["arlh"] = {
        {"it", itemsOf(manager.AllRaceListHoldersSO(), [](int i) {
             return Json{{"ari", i % 6}, {"rfc", 30 + i}, {"rpc", 45 + i}, {"lpi", i % 6}, {"ul", true}};
         })}};
    full["grg"] = {{"gl", Json::array({Json::array({"car_0", "car_1", "car_2", "car_3", "car_4", "car_5"}),
                                       Json::array({"car_6", "car_7"})})}};
    full["sv"] = {{"ads", {{"v", true}}},
                  {"frsd", {{"i", 4}, {"ut", {{"st", 1}, {"id", "FREEREWARDS_STORE"}}}}}};
    Json events = Json::array();
    for (int i = 0; i < EventCount; ++i) {
        // The running number makes all 300 strings different.
        events.push_back("ultimate_season:" + std::to_string(i) + ":season_pass");
    }
    full["av"] = {{"e", events}};

    // Defaults go in first and the profile is read over them; in the other order the defaults
    // would come last and could replace the progress.
    manager.LoadDefaultsAll();
    const Save::ReadOutcome outcome = Save::ReadSaveJson(manager, full);
    if (outcome.HasErrors()) {
        // Stops here rather than letting the benchmarks time a profile that is only partly filled.
        throw std::runtime_error("the bench profile could not be read: " + outcome.Describe());
    }
}

// The game's content and one store for the whole program.
struct Game {
    Game() {
        // The asset types are registered before the manager is fetched, since filling it walks the
        // databases by their type descriptions.
        Save::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        manager = &Save::SaveManager::Instance();
        FillLargeProfile(*manager);
    }

    Save::SaveManager* manager = nullptr;
};

// Built on the first call and then reused, so registration and filling are paid once, before a
// timing loop starts, though the library may call a benchmark function several times. The
// benchmarks therefore all work on the same manager.
Game& TheGame() {
    static Game game;
    return game;
}

void UseMemoryStore() {
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
}

void UseSqliteStore() {
    const auto folder = std::filesystem::temp_directory_path() / "zentavo-bench-save";
    std::filesystem::create_directories(folder);
    // An earlier run's file would leave old entries in the store. Removing a file that does not
    // exist is not an error.
    std::filesystem::remove(folder / "prefs.sqlite3");
    engine::PlayerPrefs::SetStore(engine::SqliteKeyValueStore::Open((folder / "prefs.sqlite3").string()));
}

// Called after the timing loop, so building the string is not part of the measured time.
void ReportSize(benchmark::State& state, Save::SaveManager& manager) {
    state.counters["full_save_bytes"] = static_cast<double>(manager.SaveDataString().size());
}

void BM_SaveAll(benchmark::State& state) {
    Game& game = TheGame();
    UseMemoryStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.manager->SaveAll());
    }
    ReportSize(state, *game.manager);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

void BM_LoadAll(benchmark::State& state) {
    Game& game = TheGame();
    UseMemoryStore();
    // The store was just replaced by an empty one, so without this save the loop would find no
    // saved progress to load.
    game.manager->SaveAll();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.manager->LoadAll());
    }
    ReportSize(state, *game.manager);
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

// The same on the device store, where every write is made durable before it returns.
void BM_SaveAll_Sqlite(benchmark::State& state) {
    Game& game = TheGame();
    UseSqliteStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.manager->SaveAll());
    }
}
BENCHMARK(BM_SaveAll_Sqlite)->Unit(benchmark::kMillisecond);

void BM_LoadAll_Sqlite(benchmark::State& state) {
    Game& game = TheGame();
    UseSqliteStore();
    // As in BM_LoadAll, the fresh store must be filled before loading is timed.
    game.manager->SaveAll();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.manager->LoadAll());
    }
}
BENCHMARK(BM_LoadAll_Sqlite)->Unit(benchmark::kMillisecond);

} // namespace
