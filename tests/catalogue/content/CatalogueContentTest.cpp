/*
 * Loads whole catalogues from disk and checks what the loader and the catalogue's own check say
 * about them. The shipped content has to come through without a single diagnostic and cover the
 * combinations of class, race type, category and upgrade type that the game looks up. A second
 * folder of deliberately broken fixtures has to produce diagnostics that name the right file and
 * field. Each test builds one Loaded object first, since that registers the types, opens the
 * folder and fetches the catalogue objects the checks run on.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/CatalogueContentCheck.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Zentavo::CarSystem;

namespace {

// Gives an empty string when there are no problems, so comparing it with "" both tests for none
// and prints the full list when the test fails.
std::string Describe(const std::vector<engine::ContentDiagnostic>& problems) {
    std::string text;
    for (const auto& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

// Found from the path of this source file as the compiler saw it, so the source tree has to be
// reachable at that path when the test runs.
std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

// Member order matters here, because members are initialised as declared: the asset types are
// registered first, then the folder is opened, and only then are the singletons fetched from it.
// Moving registered below resources, or the pointers above it, would fetch assets before their
// types or folder are in place. The pointers are not owned and should not be used after this
// object is gone.
struct Loaded {
    explicit Loaded(const std::string& folder) : resources(folder) {}

    struct Registered {
        Registered() { CatalogueTest::RegisterAssetTypes(); }
    } registered;
    engine::ScopedResources resources;
    AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    AllPerformanceParts_SO* parts = AllPerformanceParts_SO::Instance();
    AllRaceListHolders_SO* lists = AllRaceListHolders_SO::Instance();
    Garage_SO* garage = Garage_SO::Instance();
};

TEST(CatalogueContent, TheGamesCatalogueLoadsWithoutProblems) {
    Loaded content(CatalogueTest::ContentFolder());
    ASSERT_NE(content.cars, nullptr);
    ASSERT_NE(content.parts, nullptr);
    ASSERT_NE(content.lists, nullptr);
    ASSERT_NE(content.garage, nullptr);
    // Read after the singletons have been fetched, so that problems met while loading them are
    // already in the list.
    EXPECT_EQ(Describe(engine::Resources::Registry().Diagnostics()), "");
    EXPECT_EQ(Describe(CatalogueContentCheck::Check(*content.cars)), "");
    EXPECT_EQ(Describe(CatalogueContentCheck::Check(*content.parts)), "");
    EXPECT_EQ(Describe(CatalogueContentCheck::Check(*content.lists)), "");
    EXPECT_EQ(Describe(CatalogueContentCheck::Check(*CarSystemConstantsHolder_SO::Instance())), "");
}

// What the rest of the game looks up in the catalogue has to be there.
TEST(CatalogueContent, EveryClassHasItsCarsListsAndParts) {
    Loaded content(CatalogueTest::ContentFolder());
    using Zentavo::Common::CarClass;
    using Zentavo::Common::RaceType;
    for (const CarClass carClass : Zentavo::Common::EnumValues<CarClass>()) {
        for (const RaceType raceType : Zentavo::Common::EnumValues<RaceType>()) {
            EXPECT_TRUE(content.cars->AllCars()
                            .Where([&](const CarDatabase_SO& car) {
                                return car.CarClass() == carClass && car.RaceType() == raceType;
                            })
                            .Any())
                << "no " << Zentavo::Common::EnumToString(raceType) << " car of class "
                << Zentavo::Common::EnumToString(carClass);
        }
        for (const RaceCategory category : Zentavo::Common::EnumValues<RaceCategory>()) {
            EXPECT_NE(content.lists->FindCategory(carClass, category), nullptr)
                << Zentavo::Common::EnumToString(category) << " of class "
                << Zentavo::Common::EnumToString(carClass);
        }
        for (const auto type : Zentavo::Common::EnumValues<Zentavo::Common::CarUpgradeType>()) {
            EXPECT_TRUE(content.parts->AllParts()
                            .Where([&](const PerformancePart& part) {
                                // Only generic parts count: a class whose sole turbo part belongs
                                // to one maker still fails for TURBO.
                                return part.CarClass() == carClass && part.RelatedUpgradeType() == type &&
                                       part.CarManufacturer() == CarManufacturer::GENERIC;
                            })
                            .Any());
        }
        // Having the category is not enough for the money grinder: its list also needs at least
        // one race of each race type.
        const auto* grinder = content.lists->FindCategory(carClass, RaceCategory::Money_Grinder);
        for (const RaceType raceType : Zentavo::Common::EnumValues<RaceType>()) {
            EXPECT_TRUE(
                std::any_of(grinder->RaceSoList().begin(), grinder->RaceSoList().end(),
                            [raceType](const Race_SO_Base* race) { return race->RaceType() == raceType; }));
        }
    }
    EXPECT_NE(content.cars->GetCarSOByID(content.cars->StarterCarId()), nullptr);
}

// A broken file is named with the field that is wrong, by the loader for a value of the wrong kind and
// by the catalogue's own check for data that reads but does not hold together.
TEST(CatalogueContent, ABrokenFileNamesItsFileAndField) {
    Loaded content(FixtureFolder());
    const auto& loader = engine::Resources::Registry().Diagnostics();
    const auto wrongKind = std::find_if(loader.begin(), loader.end(), [](const engine::ContentDiagnostic& d) {
        // Diagnostics carry a path in front of the file name, hence the match on the ending. The
        // field is a slash-separated path into the JSON.
        return d.file.ends_with("Car_Broken_Kind.json") &&
               d.field == "/carUpgradeVariablesHolder/statClassRatios";
    });
    EXPECT_NE(wrongKind, loader.end()) << Describe(loader);

    // Each case asks for one expected problem and tolerates others, so one fixture can serve
    // several cases. Car_Broken_Kind.json is wrong in two ways: the loader reports its
    // statClassRatios above, and the check reports its upgradeVariables here. Indexes in a field
    // count from zero, so "/items/2" is the third entry.
    const struct {
        std::vector<engine::ContentDiagnostic> problems;
        std::string file;
        std::string field;
    } cases[] = {
        {CatalogueContentCheck::Check(*content.cars), "All Cars Database.json", "/items/2"},
        {CatalogueContentCheck::Check(*content.cars), "Car_No_Model.json", "/carModelSO"},
        {CatalogueContentCheck::Check(*content.cars), "Car_Broken_Kind.json",
         "/carUpgradeVariablesHolder/upgradeVariables"},
        {CatalogueContentCheck::Check(*content.cars), "All Cars Database.json", "/starterCarId"},
        {CatalogueContentCheck::Check(*content.lists), "Race_Wrong_Index.json", "/raceIndex"},
        {CatalogueContentCheck::Check(*content.lists), "Race_Wrong_Index.json", "/track"},
        {CatalogueContentCheck::Check(*content.lists), "RaceList_Timed.json", "/stock_SO"},
    };
    for (const auto& c : cases) {
        const bool named =
            std::any_of(c.problems.begin(), c.problems.end(), [&](const engine::ContentDiagnostic& d) {
                // The added slash makes the whole file name match, so "Old_Car_No_Model.json"
                // would not pass for "Car_No_Model.json".
                return d.file.ends_with("/" + c.file) && d.field == c.field;
            });
        EXPECT_TRUE(named) << c.file << " " << c.field << "\n" << Describe(c.problems);
    }
}

} // namespace
