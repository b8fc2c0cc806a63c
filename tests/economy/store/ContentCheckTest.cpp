/*
 * Runs the economy content check over the game's own content, which must pass without a problem,
 * and over a folder of broken assets, where each fault must be reported by file, field and
 * wording. Faults the check finds come back as a list of diagnostics, so those assets are loaded
 * without the strict flag. Faults in reading a file surface earlier, as an exception from a strict
 * load. The asset types are registered before each test, and the tests open their own resource
 * folders.
 */
#include "economy/EconomyTestWorld.h"

#include "engine/assets/ContentError.h"
#include "engine/log/LogCapture.h"
#include "game/economy/EconomyContentCheck.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/store/DailyRewardsHolder_SO.h"
#include "game/economy/store/StoreItem.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using Problems = EconomyContentCheck::Problems;

std::string BrokenFolder() {
    return EconomyTest::FixtureFolder() + "/broken";
}

// Whether some problem names that file (by its name) and that field, and says something like that.
bool Names(const std::vector<engine::ContentDiagnostic>& problems, const std::string& file,
           const std::string& field, const std::string& words) {
    // The folder is ignored and .json is added, so callers pass the bare asset name. The field
    // must match exactly, while the words may stand anywhere in the message; all three must hold
    // for the same problem.
    for (const auto& problem : problems) {
        if (std::filesystem::path(problem.file).filename() == file + ".json" && problem.field == field &&
            problem.message.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Listed(const std::vector<engine::ContentDiagnostic>& problems) {
    std::string text;
    for (const auto& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        RegisterEconomyAssetTypes();
    }
};

TEST_F(ContentCheckTest, TheGamesOwnEconomyContentLoadsStrictlyAndChecksClean) {
    // With the strict flag a broken file throws when it is loaded, so the checks below only see
    // content that could be read.
    engine::ScopedResources resources(EconomyTest::ContentFolder(), true);
    const StoreVariables_SO* store =
        engine::Resources::Load<StoreVariables_SO>(StoreVariables_SO::ResourceName);
    ASSERT_NE(store, nullptr);
    Problems problems = EconomyContentCheck::Check(*store);
    // Offers are checked one by one and added to the same list, so that a single failure shows
    // every problem found.
    for (const auto& [category, items] : store->GetStoreCategories()) {
        EXPECT_FALSE(items.empty()) << "every store tab has offers";
        for (const StoreItem* item : items) {
            const Problems found = EconomyContentCheck::Check(*item);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    EXPECT_EQ(store->GetStoreCategories().size(), 3u) << "cash, gold and fuel";
    for (const char* pack : {"Pack_Standard", "Pack_Premium", "Pack_Starter"}) {
        const Problems found = EconomyContentCheck::Check(*engine::Resources::Load<CardPack>(pack));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    const auto* wallet = engine::Resources::Load<EconomyTest::Wallet>(EconomyTest::Wallet::ResourceName);
    ASSERT_NE(wallet, nullptr);
    const Problems walletProblems = EconomyContentCheck::Check(*wallet);
    problems.insert(problems.end(), walletProblems.begin(), walletProblems.end());
    EXPECT_NE(engine::Resources::Load<Zentavo::Common::DailyRewardsHolder_SO>("DailyRewardsHolder_SO"),
              nullptr);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    // Strict loading already stopped at any error; the economy's own files must not even warn.
    for (const engine::ContentDiagnostic& problem : resources.registry().Diagnostics()) {
        const std::string file = std::filesystem::path(problem.file).stem().string();
        // A fragment may stand anywhere in the file name, so "StoreItem_" covers every offer named
        // that way. A new kind of economy file is covered only once a fragment of its name is
        // listed here.
        for (const char* own :
             {"Pack_", "StoreItem_", "Stock_Store_", "StoreVariables_SO", "Local Currency Manager SO",
              "CurrencyVariable", "DailyRewardsHolder_SO", "IsNoAdsBought"}) {
            EXPECT_EQ(file.find(own), std::string::npos) << problem.ToString();
        }
    }
}

TEST_F(ContentCheckTest, BadWeightsAndEmptySubPoolsAreNamedByFileAndField) {
    engine::LogCapture log;
    engine::ScopedResources resources(BrokenFolder());
    const Problems shortWeights =
        EconomyContentCheck::Check(*engine::Resources::Load<CardPack>("Pack_ShortWeights"));
    // Positions in a field path count from 0: this names the second entry of packContents.
    EXPECT_TRUE(Names(shortWeights, "Pack_ShortWeights", "/packContents/1/probabilityArray", "add up to"))
        << Listed(shortWeights);
    EXPECT_TRUE(
        Names(shortWeights, "Pack_ShortWeights", "/packContents/1/poolDict/3/cardDictNew/1/cards", "no card"))
        << Listed(shortWeights);

    const Problems missingPool =
        EconomyContentCheck::Check(*engine::Resources::Load<CardPack>("Pack_MissingPool"));
    EXPECT_TRUE(Names(missingPool, "Pack_MissingPool", "/packContents/0/poolDict/4", "no pool"))
        << Listed(missingPool);
}

TEST_F(ContentCheckTest, StockIdsMustBeUniqueAndOffersStocksSaved) {
    engine::LogCapture log;
    engine::ScopedResources resources(BrokenFolder());
    const auto* store = engine::Resources::Load<StoreVariables_SO>("StoreVariables_Duplicates");
    ASSERT_NE(store, nullptr);
    const Problems problems = EconomyContentCheck::Check(*store);
    EXPECT_TRUE(Names(problems, "StoreVariables_Duplicates", "/stockItems/1", "used twice"))
        << Listed(problems);
    // A stock that an offer uses but the store does not list has no entry to point at, so the
    // problem names the whole list and gives the stock in its message.
    EXPECT_TRUE(Names(problems, "StoreVariables_Duplicates", "/stockItems", "Stock_Elsewhere"))
        << Listed(problems);

    const auto* wallet = engine::Resources::Load<EconomyTest::Wallet>("Wallet_WithoutFuel");
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(
        Names(EconomyContentCheck::Check(*wallet), "Wallet_WithoutFuel", "/currencyDictionary/3", "FUEL"));
}

TEST_F(ContentCheckTest, ABrokenFileNamesItsFileAndWhereItBreaks) {
    struct Case {
        const char* asset;
        std::string field;
        std::string words;
    };
    // A missing pack and an unknown price kind are tied to a field. Text that does not parse has
    // no field to name, so its empty words match any message and the line number is checked
    // instead.
    const Case cases[] = {
        {"Offer_MissingPack", "/rewards/0/cardPack", "Pack_ThatIsNotThere"},
        {"Offer_BadPriceKind", "/price/kind", "Diamonds"},
        {"Offer_Unparsable", "", ""},
    };
    engine::LogCapture log;
    for (const auto& [asset, field, words] : cases) {
        // Opened anew for each asset, so nothing left from the previous case can affect the next.
        engine::ScopedResources resources(BrokenFolder(), true);
        try {
            engine::Resources::Load<StoreItem>(asset);
            // Reached only if the load did not throw. The failure is recorded without leaving the
            // loop, so the other assets are still tried.
            ADD_FAILURE() << asset << " loaded";
        } catch (const engine::ContentError& error) {
            const engine::ContentDiagnostic& problem = error.diagnostic();
            EXPECT_EQ(std::filesystem::path(problem.file).filename(), std::string(asset) + ".json");
            EXPECT_EQ(problem.field, field) << error.what();
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
            if (field.empty()) {
                EXPECT_GT(problem.line, 0) << "text that does not parse is named by its line";
            }
        }
    }
}

} // namespace
