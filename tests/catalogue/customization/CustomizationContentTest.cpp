/*
 * Walks the catalogue's cars for a run over an empty store and checks their customization content:
 * the groups start in their default state, each offered kind has a group with items, and the items
 * carry usable data. The loops go from car to kind to item, and the text in `where` takes the car
 * and kind into the failure messages. ExpectModelsRegistered ties model assets back to the prefab
 * addresses that the code knows.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/customization/AddressablePrefab_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/ChangeModelCustomizationItemProperties.h"
#include "game/catalogue/customization/ChangeRimModelCustomizationItemProperties.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
#include "game/foundation/common/EnumTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CustomizationType;

namespace {

// Every kind but neon, which has no applier.
const CustomizationType OfferedKinds[] = {
    CustomizationType::BodyColor, CustomizationType::Caliper,  CustomizationType::Window,
    CustomizationType::Decal,     CustomizationType::RimColor, CustomizationType::Rim,
    CustomizationType::Spoiler,   CustomizationType::Camber,
};

// A null model ends only this helper, because ASSERT_NE returns from the function it stands in;
// the caller goes on with its next item.
void ExpectModelsRegistered(const AddressablePrefab_SO* model, const std::string& where) {
    ASSERT_NE(model, nullptr) << where;
    const std::vector<std::string> addresses = CustomizationModelPrefabs::Addresses();
    for (const auto& reference : model->addressableReferenceListList) {
        EXPECT_NE(std::find(addresses.begin(), addresses.end(), reference.RuntimeKey()), addresses.end())
            << where << ": " << reference.RuntimeKey();
    }
}

TEST(CustomizationContent, EveryCarOffersEveryKindWithSoundItems) {
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
    // Clearing after the Run is built and just before Instance() limits the reported problems to
    // those recorded from here on.
    engine::Resources::Registry().ClearDiagnostics();
    ASSERT_NE(CarCustomizationDatabase_SO::Instance(), nullptr);
    for (const engine::ContentDiagnostic& problem : engine::Resources::Registry().Diagnostics()) {
        ADD_FAILURE() << problem.ToString();
    }
    for (const CarDatabase_SO* car : run.Cars().Items()) {
        const CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(*car);
        ASSERT_NE(groups, nullptr) << car->name;
        EXPECT_TRUE(CarCustomizationDatabase_SO::IsDefault(*groups)) << car->name;
        for (const CustomizationType kind : OfferedKinds) {
            const std::string where = car->name + " " + std::string(Zentavo::Common::EnumName(kind));
            // Checked before at(), which needs the key to be there.
            ASSERT_EQ(groups->count(kind), 1u) << where;
            const CustomizationGroup& group = groups->at(kind);
            ASSERT_FALSE(group.ItemList().empty()) << where;
            const CustomizationItem* chosen = group.SavedCustomizationItem();
            ASSERT_NE(chosen, nullptr) << where << ": the default id names an item";
            EXPECT_TRUE(chosen->IsUnlocked()) << where;

            // One set per group: an id may occur again under another kind or car, but inside a
            // group it must be unique because saved choices are found by id.
            std::set<std::string> ids;
            for (const CustomizationItem& item : group.ItemList()) {
                const CustomizationItemProperties* properties = item.GetCustomizationItemProperties();
                ASSERT_NE(properties, nullptr) << where;
                EXPECT_TRUE(ids.insert(properties->id).second) << where << ": " << properties->id << " twice";
                EXPECT_EQ(properties->customizationType, kind) << where << ": " << properties->name;
                EXPECT_EQ(item.CarClass(), car->CarClass()) << where;
                EXPECT_NE(item.Price(), nullptr) << where;
                if (const auto* paint = dynamic_cast<const ColorCustomizationItemProperties*>(properties)) {
                    EXPECT_NE(paint->colorAndMaterial.colorSO, nullptr) << where << ": " << properties->name;
                }
                // Rims carry a pair of models and both are checked; the else branch takes items
                // with a single model. Properties that match neither cast have no model to look up
                // here.
                if (const auto* rim =
                        dynamic_cast<const ChangeRimModelCustomizationItemProperties*>(properties)) {
                    ExpectModelsRegistered(rim->RimModelSOs().first, where);
                    ExpectModelsRegistered(rim->RimModelSOs().second, where);
                } else if (const auto* model =
                               dynamic_cast<const ChangeModelCustomizationItemProperties*>(properties)) {
                    ExpectModelsRegistered(model->modelSO, where);
                }
            }
        }
    }
}

} // namespace
