/*
 * Checks loaded catalogue content and returns each fault as a diagnostic that names a file and a
 * field in it. Every Check overload fills one list of its own, through a FileProblems per asset,
 * so problems found in a linked asset, such as a race or the cash constants, are filed under that
 * asset's file. Checking changes nothing and does not stop at the first problem; Report is the
 * separate step that logs the list.
 */
#include "game/catalogue/CatalogueContentCheck.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/common/EnumTable.h"

#include <set>
#include <utility>

namespace Zentavo::CarSystem {

namespace {

using Problems = CatalogueContentCheck::Problems;

// Collects the problems of one content file.
class FileProblems {
public:
    // Holds the caller's list by reference, so that list must outlive it; several of these may
    // append to one list in turn, each with its own file name.
    FileProblems(Problems& problems, const engine::DataAsset& asset)
        : problems(problems), file(CatalogueContentCheck::FileOf(asset.name)) {}

    void Error(std::string field, std::string message) {
        problems.push_back(
            {engine::ContentDiagnostic::Severity::Error, file, std::move(field), 0, 0, std::move(message)});
    }

private:
    Problems& problems;
    std::string file;
};

// Builds the path of a list element, counted from zero: "/items" and 3 give "/items/3".
std::string At(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Reports null entries, missing or empty ids, and repeated ones. Ids must be unique because
// lookups such as GetCarSOByID find an item by nothing else.
template <class Item> void CheckIds(FileProblems& problems, const std::vector<Item*>& items) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == nullptr) {
            problems.Error(At("/items", i), "names no asset");
            continue;
        }
        const std::optional<std::string>& id = items[i]->ID();
        if (!id || id->empty()) {
            problems.Error(At("/items", i), "\"" + items[i]->name + "\" has no id");
        } else if (!seen.insert(*id).second) {
            // insert reports false for an id already seen, so the first holder passes: ids a, b, a
            // give one problem, at /items/2.
            problems.Error(At("/items", i), "the id \"" + *id + "\" is used twice");
        }
    }
}

// An enum variable can hold a number that matches no enumerator, so values that come from content
// are tested.
template <class E> bool Defined(E value) {
    return Common::IsDefined(value);
}

void CheckCar(Problems& all, const CarDatabase_SO& car) {
    FileProblems problems(all, car);
    if (!Defined(car.RaceType())) {
        problems.Error("/raceType", "is no race type");
    }
    const CarModel_SO* model = car.CarModelSO();
    if (model == nullptr) {
        // Without a model there is no class to test, so only one of these two problems can be
        // reported.
        problems.Error("/carModelSO", "the car has no model");
    } else if (!Defined(model->CarClass())) {
        problems.Error("/carModelSO", "the model \"" + model->name + "\" has no valid car class");
    }
    const CarUpgradeVariablesHolder& holder = car.GetCarUpgradeVariablesHolder();
    // Only a short table is a problem; extra ratios pass.
    if (holder.StatClassRatios().size() < Common::EnumCount<Common::CarStatType>()) {
        problems.Error("/carUpgradeVariablesHolder/statClassRatios", "needs a ratio for each of the 4 stats");
    }
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        if (!holder.UpgradeVariables().contains(type)) {
            problems.Error("/carUpgradeVariablesHolder/upgradeVariables",
                           "has no entry for " + Common::EnumToString(type));
        }
    }
}

} // namespace

// Relies on an asset being named after its file: "Garage" gives the registry's folder followed by
// "/Garage.json".
std::string CatalogueContentCheck::FileOf(const std::string& assetName) {
    return engine::Resources::Registry().folder() + "/" + assetName + ".json";
}

void CatalogueContentCheck::Report(const Problems& problems) {
    for (const engine::ContentDiagnostic& problem : problems) {
        engine::Debug::LogError(problem.ToString());
    }
}

Problems CatalogueContentCheck::Check(const AllCarsDatabase_SO& cars) {
    Problems all;
    FileProblems problems(all, cars);
    CheckIds(problems, cars.Items());
    for (const CarDatabase_SO* car : cars.Items()) {
        if (car != nullptr) {
            CheckCar(all, *car);
        }
    }
    // An empty starter id is allowed, as SetToDefaultValues then unlocks no car; a set one goes
    // through the same lookup the reset uses.
    if (!cars.StarterCarId().empty() && cars.GetCarSOByID(cars.StarterCarId()) == nullptr) {
        problems.Error("/starterCarId", "no car has the id \"" + cars.StarterCarId() + "\"");
    }
    return all;
}

Problems CatalogueContentCheck::Check(const AllPerformanceParts_SO& parts) {
    Problems all;
    FileProblems problems(all, parts);
    CheckIds(problems, parts.Items());
    for (const PerformancePart* part : parts.Items()) {
        if (part == nullptr) {
            continue;
        }
        // These faults lie in the part's own file, not in the database that lists it.
        FileProblems partProblems(all, *part);
        if (!Defined(part->CarClass())) {
            partProblems.Error("/carClass", "is no car class");
        }
        if (!Defined(part->Rarity())) {
            partProblems.Error("/rarity", "is no rarity");
        }
        if (!Defined(part->RelatedUpgradeType())) {
            partProblems.Error("/relatedUpgradeType", "is no upgrade type");
        }
    }
    return all;
}

Problems CatalogueContentCheck::Check(const AllRaceListHolders_SO& lists) {
    Problems all;
    FileProblems problems(all, lists);
    CheckIds(problems, lists.Items());
    // Pairs of class and category seen so far. A repeated pair is a problem because FindCategory
    // returns the first match, which would leave the second list out of its reach.
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < lists.Items().size(); ++i) {
        const RaceCategoryListHolder_SO* list = lists.Items()[i];
        if (list == nullptr) {
            continue;
        }
        if (!pairs.emplace(Common::EnumToInt(list->CarClass()), Common::EnumToInt(list->RaceCategory()))
                 .second) {
            problems.Error(At("/items", i), "a second " + Common::EnumToString(list->RaceCategory()) +
                                                " list of class " + Common::EnumToString(list->CarClass()));
        }
        FileProblems listProblems(all, *list);
        // An empty list is a problem only for Money_Grinder or a progressable list; in other lists
        // having no races is accepted.
        if (list->RaceCount() == 0 &&
            (list->RaceCategory() == RaceCategory::Money_Grinder || list->IsProgressable())) {
            listProblems.Error("/raceSOList", "the list has no race");
        }
        // The cast gives null for other kinds of list, so only time-limited ones are asked for a
        // stock.
        if (const auto* timed = dynamic_cast<const TimeLimitedRaceCategoryListHolder_SO*>(list);
            timed != nullptr && timed->Stock_SO() == nullptr) {
            listProblems.Error("/stock_SO", "a time-limited list needs a stock");
        }
        for (std::size_t r = 0; r < list->RaceSoList().size(); ++r) {
            const Race_SO_Base* race = list->RaceSoList()[r];
            if (race == nullptr) {
                listProblems.Error(At("/raceSOList", r), "names no race");
                continue;
            }
            FileProblems raceProblems(all, *race);
            // Compared by address: a race names one holder, so a race put in two lists is reported
            // for at least one of them.
            if (race->RaceCategoryListHolder() != list) {
                raceProblems.Error("/raceCategoryListHolder",
                                   "does not name \"" + list->name + "\", which lists it");
            }
            // The index counts from zero, so the third race of a list must hold 2.
            if (race->RaceIndex() != static_cast<int>(r)) {
                raceProblems.Error("/raceIndex",
                                   "is not its place " + std::to_string(r) + " in \"" + list->name + "\"");
            }
            // Each kind keeps its tracks in its own field; a race that is neither kind passes both
            // tests.
            if (const auto* fixed = dynamic_cast<const Race_SO*>(race);
                fixed != nullptr && fixed->track == nullptr) {
                raceProblems.Error("/track", "the race has no track");
            }
            if (const auto* drawn = dynamic_cast<const RandomTrack_Race_SO*>(race);
                drawn != nullptr && drawn->trackList.empty()) {
                raceProblems.Error("/trackList", "the race has no track to draw");
            }
        }
    }
    return all;
}

Problems CatalogueContentCheck::Check(const CarSystemConstantsHolder_SO& constants) {
    Problems all;
    FileProblems problems(all, constants);
    // The sizes come from the enums, so a new enumerator changes the tests by itself; the counts
    // in the message texts are plain words and need changing by hand.
    constexpr std::size_t classCount = Common::EnumCount<Common::CarClass>();
    if (constants.unlockSystemConstants == nullptr) {
        problems.Error("/unlockSystemConstants", "is not set");
    }
    if (constants.carConstantsHolder == nullptr) {
        problems.Error("/carConstantsHolder", "is not set");
    }
    if (constants.carPrefabConstantsSo == nullptr) {
        problems.Error("/carPrefabConstantsSo", "is not set");
    }
    for (const Common::RaceType type : Common::EnumValues<Common::RaceType>()) {
        if (!constants.RaceTypeLocalizedNames().contains(type)) {
            problems.Error("/raceTypeLocalizedNames", "has no entry for " + Common::EnumToString(type));
        }
    }
    // GENERIC is the only manufacturer that must have an entry here; the others may be missing.
    if (!constants.CarmanufacturerInfos().contains(CarManufacturer::GENERIC)) {
        problems.Error("/carmanufacturerInfos", "has no entry for GENERIC");
    }
    if (constants.cashConstants == nullptr) {
        problems.Error("/cashConstants", "is not set");
    } else {
        // Looked into only when set; a missing asset gives one problem instead of one for each of
        // its fields.
        const CashConstants_SO& cash = *constants.cashConstants;
        FileProblems cashProblems(all, cash);
        // Must match exactly, unlike the cars' stat ratios: one price too many is a problem too.
        if (cash.BaseUpgradePrices().size() != Common::EnumCount<Common::CarUpgradeType>()) {
            cashProblems.Error("/baseUpgradePrices", "needs one price per upgrade type (6)");
        }
        if (cash.classCashMultiplier.size() != classCount) {
            cashProblems.Error("/classCashMultiplier", "needs one multiplier per car class (5)");
        }
        // Pairs each table with its field name, so four tables share one test; a bad first table
        // is reported at "/carDatabaseCashPrices/classRatios".
        const std::pair<const char*, const ClassItemPriceData*> tables[] = {
            {"/carDatabaseCashPrices", &cash.carDatabaseCashPrices},
            {"/carDatabaseGoldPrices", &cash.carDatabaseGoldPrices},
            {"/customizationItemCashPrices", &cash.customizationItemCashPrices},
            {"/customizationItemGoldPrices", &cash.customizationItemGoldPrices}};
        for (const auto& [field, table] : tables) {
            if (table->classRatios.size() != classCount) {
                cashProblems.Error(std::string(field) + "/classRatios", "needs one ratio per car class (5)");
            }
            if (table->priceRatios.size() != Common::EnumCount<Common::PriceRatio>()) {
                cashProblems.Error(std::string(field) + "/priceRatios",
                                   "needs one ratio per price ratio (5)");
            }
        }
        for (const RaceCategory category : Common::EnumValues<RaceCategory>()) {
            if (!cash.RaceCategoryCashMultipliers().contains(category)) {
                cashProblems.Error("/raceCategoryCashMultipliers",
                                   "has no entry for " + Common::EnumToString(category));
            }
        }
    }
    if (constants.raceConstants == nullptr) {
        problems.Error("/raceConstants", "is not set");
    } else {
        FileProblems raceProblems(all, *constants.raceConstants);
        for (const Common::RaceType type : Common::EnumValues<Common::RaceType>()) {
            // Only the presence of the key is tested, not what it holds.
            if (!constants.raceConstants->brandPlaceHolderCategoryIcons.contains(type)) {
                raceProblems.Error("/brandPlaceHolderCategoryIcons",
                                   "has no entry for " + Common::EnumToString(type));
            }
        }
    }
    return all;
}

} // namespace Zentavo::CarSystem
