/*
 * Covers the ways in which code outside a group points at a customization item: the JSON reference
 * with item id, car id and kind, the reward card, and the random outfit for an opponent. They end
 * at the same item objects that CarCustomizationDatabase_SO holds, so the tests compare addresses
 * and not just ids. The fixture's Group and Item helpers supply the expected objects from the same
 * run.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/random/Random.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/CustomizationItemJsonConverter.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/catalogue/customization/RandomCustomizationHelper.h"
#include "game/economy/cards/CustomizationItemCard.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/save/SaveFormatError.h"

#include <gtest/gtest.h>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CustomizationType;
using Zentavo::Common::LockStatus;
using Zentavo::SaveSystem::SaveFormatError;
using Json = engine::reflect::Json;

namespace {

class ItemReference : public ::testing::Test {
protected:
    CustomizationGroup& Group(const std::string& carId, CustomizationType type) {
        return CarCustomizationDatabase_SO::GroupsOf(run.Car(carId))->at(type);
    }
    // Throws on an unknown id, so a wrong name in a test stops it here and no null is
    // dereferenced.
    CustomizationItem& Item(const std::string& carId, CustomizationType type, const std::string& itemId) {
        CustomizationItem* item = Group(carId, type).FindItem(itemId);
        if (item == nullptr) {
            throw std::runtime_error("no item " + itemId);
        }
        return *item;
    }

    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
};

TEST_F(ItemReference, NamesTheFirstCarHoldingTheItemAndReadsBackToThatCarsItem) {
    const std::string first = run.Cars().Items().front()->IdText();
    // The item is taken from the Supra, yet the reference names the first car in the catalogue:
    // the writer searches the cars for an equal item, and items with the same properties are
    // equal.
    CustomizationItem& item = Item("car_supra_street", CustomizationType::Rim, "rim_sport");
    const Json written = CustomizationItemJsonConverter::Write(item);
    EXPECT_EQ(written.dump(), "{\"i\":\"rim_sport\",\"c\":\"" + first + "\",\"t\":5}")
        << "items share their properties asset across cars";
    EXPECT_EQ(CustomizationItemJsonConverter::Read(written),
              &Item(first, CustomizationType::Rim, "rim_sport"));

    // Reading does not search: the car named in the reference decides which item is returned.
    const Json supra = Json::parse(R"({"i":"spoiler_wing","c":"car_supra_street","t":7})");
    EXPECT_EQ(CustomizationItemJsonConverter::Read(supra),
              &Item("car_supra_street", CustomizationType::Spoiler, "spoiler_wing"));
    // An unknown item id on a valid car and kind gives null, unlike the malformed references in
    // the next test, which throw.
    EXPECT_EQ(
        CustomizationItemJsonConverter::Read(Json::parse(R"({"i":"nope","c":"car_supra_street","t":7})")),
        nullptr);
}

TEST_F(ItemReference, BadReferencesFailAsAWhole) {
    // In turn: an unknown car, a kind the car has no group for, a number outside the enum, a
    // number given as text, a missing item id, and an array in place of an object.
    const char* bad[] = {
        R"({"i":"rim_sport","c":"no_such_car","t":5})",
        R"({"i":"rim_sport","c":"car_supra_street","t":6})",
        R"({"i":"rim_sport","c":"car_supra_street","t":42})",
        R"({"i":"rim_sport","c":"car_supra_street","t":"5"})",
        R"({"c":"car_supra_street","t":5})",
        R"(["rim_sport","car_supra_street",5])",
    };
    for (const char* text : bad) {
        EXPECT_THROW(CustomizationItemJsonConverter::Read(Json::parse(text)), SaveFormatError) << text;
    }
    // A default-built item has no properties, so there is no id to write.
    CustomizationItem stray;
    EXPECT_THROW(CustomizationItemJsonConverter::Write(stray), SaveFormatError);
}

TEST_F(ItemReference, ACardFindsItsItemAndEarningItUnlocksIt) {
    CustomizationItem& item = Item("car_gtr_drag", CustomizationType::Caliper, "caliper_red");
    std::vector<CustomizationItem*> earned;
    EventManager::OnCustomizationItemCardEarned.Subscribe(
        this, [&earned](CarDatabase_SO*, CustomizationItem* got) { earned.push_back(got); });

    Zentavo::StoreSystem::CustomizationItemCard card(
        1, 1.0f, nullptr, {"caliper_red", "car_gtr_drag", CustomizationType::Caliper});
    EXPECT_EQ(card.CardObject(), &item);
    ASSERT_EQ(item.LockStatus(), LockStatus::Locked);
    card.OnCardEarned();
    EXPECT_EQ(item.LockStatus(), LockStatus::Unlocked);
    // Compares the whole list, so the event must have fired exactly once and with this item.
    EXPECT_EQ(earned, std::vector<CustomizationItem*>{&item});

    // A kind without a group leaves the card without an object; building the card does not throw.
    Zentavo::StoreSystem::CustomizationItemCard missing(
        1, 1.0f, nullptr, {"caliper_red", "car_gtr_drag", CustomizationType::Neon});
    EXPECT_EQ(missing.CardObject(), nullptr);
}

TEST_F(ItemReference, RandomCustomizationDrawsOneIndexPerKindInOrderAndTouchesNoLocks) {
    CarDatabase_SO& car = run.Car("car_skyline_drift");
    const std::unique_ptr<CarDatabase_SO> opponent = car.Clone();
    CustomizationGroupDict& groups = *CarCustomizationDatabase_SO::GroupsOf(*opponent);
    // Makes one empty group, which must be skipped without using up a random draw. It also gets no
    // entry in locksBefore or expected, hence the early continue in the checking loop.
    groups.at(CustomizationType::Decal).ItemList().clear();
    std::map<CustomizationType, std::vector<LockStatus>> locksBefore;
    for (const auto& [type, group] : groups) {
        for (const CustomizationItem& item : group.ItemList()) {
            locksBefore[type].push_back(item.LockStatus());
        }
    }

    engine::Random::InitState(2024);
    std::map<CustomizationType, std::string> expected;
    // Replays the expected draws: one index for each non-empty group, in enum order. An extra or
    // missing draw in the helper would shift the results of the kinds after it.
    for (const auto& entry : Zentavo::Common::EnumTable<CustomizationType>::entries) {
        const auto found = groups.find(entry.value);
        if (found != groups.end() && !found->second.ItemList().empty()) {
            const auto& items = found->second.ItemList();
            expected[entry.value] =
                items.at(engine::Random::Range(0, static_cast<int>(items.size()))).IDText();
        }
    }

    // The same seed again, so the helper starts from the state the replay started from.
    engine::Random::InitState(2024);
    RandomCustomizationHelper::RandomizeCustomization(*opponent);
    for (const auto& [type, group] : groups) {
        if (type == CustomizationType::Decal) {
            EXPECT_EQ(group.SavedItemId(), "") << "an empty group is left alone";
            continue;
        }
        EXPECT_EQ(group.SavedItemId(), expected.at(type)) << Zentavo::Common::EnumName(type);
        std::vector<LockStatus> locks;
        for (const CustomizationItem& item : group.ItemList()) {
            locks.push_back(item.LockStatus());
        }
        EXPECT_EQ(locks, locksBefore.at(type));
    }
    EXPECT_TRUE(CarCustomizationDatabase_SO::IsDefault(*CarCustomizationDatabase_SO::GroupsOf(car)))
        << "the player's own car is untouched";
}

} // namespace
