/*
 * Pins down how a customization group resolves its default and saved item, what counts as player
 * progress, and how that progress goes to save text and back. The Group fixture works on three
 * hand-made items, so the fallback rules can be traced without the catalogue. GroupSaves takes the
 * groups of real cars, wraps copies of them in CarGroupsDocument and sends them through
 * WriteSaveText and ReadSaveText. Reading merges into groups that already hold their items, so a
 * document must be filled from a car before text is read into it.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/foundation/save/CompactJson.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CustomizationType;
using Zentavo::Common::LockStatus;

namespace {

// Three colour items "a", "b", "c" of one class.
class Group : public ::testing::Test {
protected:
    // The fixture owns the properties and hands out raw pointers to them, so items made from them
    // must not be used after the test ends.
    Group() {
        const std::array<const char*, 3> ids{"a", "b", "c"};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            properties[i] = std::make_unique<ColorCustomizationItemProperties>();
            properties[i]->id = ids[i];
            properties[i]->name = std::string("CI_") + ids[i];
        }
    }

    // Each call makes new items over the same three properties objects, which is what the equality
    // test depends on.
    std::vector<CustomizationItem> Items() const {
        std::vector<CustomizationItem> items;
        for (const auto& property : properties) {
            items.emplace_back(property.get(), CarClass::C);
        }
        return items;
    }

    std::array<std::unique_ptr<ColorCustomizationItemProperties>, 3> properties;
};

TEST_F(Group, DefaultAndSavedIdsFallBackInTurn) {
    // "-1" means that no id is set. With items and both ids unset, the default falls back to the
    // first item, "a", and the saved id falls back to that default. A saved "zz" is returned as it
    // stands, but no item carries it, so the item lookup gives null. With no items there is
    // nothing to fall back to, and both ids are empty.
    struct Case {
        bool withItems;
        const char* defaultId;
        const char* savedId;
        const char* expectedDefault;
        const char* expectedSaved;
        const char* expectedItem; // nullptr: no saved item
    };
    const Case cases[] = {
        {true, "-1", "-1", "a", "a", "a"},      {false, "-1", "-1", "", "", nullptr},
        {true, "b", "-1", "b", "b", "b"},       {true, "-1", "c", "a", "c", "c"},
        {true, "-1", "zz", "a", "zz", nullptr},
    };
    for (const Case& c : cases) {
        CustomizationGroup group(c.withItems ? Items() : std::vector<CustomizationItem>{}, c.defaultId);
        group.SetSavedItemId(c.savedId);
        SCOPED_TRACE(std::string("default ") + c.defaultId + ", saved " + c.savedId);
        EXPECT_EQ(group.DefaultItemId(), c.expectedDefault);
        EXPECT_EQ(group.SavedItemId(), c.expectedSaved);
        const CustomizationItem* saved = group.SavedCustomizationItem();
        if (c.expectedItem == nullptr) {
            EXPECT_EQ(saved, nullptr);
        } else {
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(saved->IDText(), c.expectedItem);
        }
    }
}

TEST_F(Group, ANewPlayerHasOnlyTheDefaultItemAndAnyChoiceOrUnlockIsProgress) {
    CustomizationGroup group(Items(), "b");
    group.ItemList()[0].SetLockStatus(LockStatus::Unlocked);
    group.SetSavedItemId("c");
    // Must undo both changes above: the extra unlock of "a" and the choice of "c". Only "b", the
    // default, is left unlocked.
    group.SetToDefaultValues();

    EXPECT_EQ(group.SavedItemId(), "b");
    EXPECT_EQ(group.ItemList()[0].LockStatus(), LockStatus::Locked);
    EXPECT_EQ(group.ItemList()[1].LockStatus(), LockStatus::Unlocked);
    EXPECT_EQ(group.ItemList()[2].LockStatus(), LockStatus::Locked);
    EXPECT_TRUE(group.IsDefault());

    group.ItemList()[1].SetLockStatus(LockStatus::Locked);
    EXPECT_TRUE(group.IsDefault()) << "the default item's own status is not progress";

    group.SetToDefaultValues();
    // SavedItemId() reads "b" with or without this call, so IsDefault has to look at the stored
    // choice and not at the resolved id.
    group.SetSavedItemId("b");
    EXPECT_FALSE(group.IsDefault()) << "choosing the default item explicitly is a choice";

    group.SetToDefaultValues();
    group.ItemList()[2].SetLockStatus(LockStatus::Unlocked);
    EXPECT_FALSE(group.IsDefault());
}

// The two lists hold separate item objects, so equality and hash must come from the shared
// properties. An item without properties hashes to 0, and ToString gives the name of the
// properties, not their id.
TEST_F(Group, ItemsAreEqualByTheirPropertiesAsset) {
    const std::vector<CustomizationItem> first = Items();
    const std::vector<CustomizationItem> second = Items();
    EXPECT_TRUE(first[0].Equals(second[0]));
    EXPECT_EQ(first[0].GetHashCode(), second[0].GetHashCode());
    EXPECT_FALSE(first[0].Equals(second[1]));
    EXPECT_EQ(CustomizationItem().GetHashCode(), 0u);
    EXPECT_EQ(first[2].ToString(), "CI_c");
}

// The groups as a car entry saves them, under "cust".
struct CarGroupsDocument {
    CustomizationGroupDict groups;
    static void Describe(engine::reflect::Describer<CarGroupsDocument>& d) {
        d.Field("customizationGroupDict", "cust", &CarGroupsDocument::groups);
    }
};

class GroupSaves : public ::testing::Test {
protected:
    // Returns the database's own groups by reference; the save tests copy them into a document
    // before changing anything.
    CustomizationGroupDict& GroupsOf(const std::string& carId) {
        return *CarCustomizationDatabase_SO::GroupsOf(run.Car(carId));
    }

    // Declared before `run`, which is built on it and is destroyed first.
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
};

TEST_F(GroupSaves, OnlyProgressIsWrittenAndItFindsItsItemsAgainById) {
    CarGroupsDocument played{GroupsOf("car_gtr_street")};
    const CarGroupsDocument fresh{played.groups};
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(played), "{\"cust\":{}}") << "a new player's groups";

    CustomizationGroup& caliper = played.groups.at(CustomizationType::Caliper);
    caliper.ItemList().back().SetLockStatus(LockStatus::Unlocked);
    caliper.SetSavedItemId(caliper.ItemList().back().IDText());
    const std::string text = Zentavo::SaveSystem::WriteSaveText(played);
    // Locked items are left out, and so are groups without progress. caliper_silver is listed
    // because it was already unlocked before the test unlocked caliper_blue.
    EXPECT_EQ(
        text,
        "{\"cust\":{\"1\":{\"l\":[{\"id\":\"caliper_silver\",\"ls\":1},{\"id\":\"caliper_blue\",\"ls\":1}],"
        "\"sv\":\"caliper_blue\"}}}");

    CarGroupsDocument restored{fresh.groups};
    // The second pass reads the same text over the restored state, which must neither fail nor
    // change the result.
    for (int pass = 0; pass < 2; ++pass) {
        const auto outcome = Zentavo::SaveSystem::ReadSaveText(restored, text);
        EXPECT_TRUE(outcome.IsClean()) << outcome.Describe();
    }
    const CustomizationGroup& back = restored.groups.at(CustomizationType::Caliper);
    ASSERT_EQ(back.ItemList().size(), caliper.ItemList().size()) << "reading never adds items";
    for (std::size_t i = 0; i < back.ItemList().size(); ++i) {
        EXPECT_EQ(back.ItemList()[i].LockStatus(), caliper.ItemList()[i].LockStatus()) << i;
    }
    EXPECT_EQ(back.SavedItemId(), "caliper_blue");
}

TEST_F(GroupSaves, SavedEntriesTheCarDoesNotOfferAreDropped) {
    CarGroupsDocument groups{GroupsOf("car_gtr_street")};
    groups.groups.erase(CustomizationType::Rim);
    // Key 5 is the rim group erased above, and the entry under key 0 names an item its group does
    // not have. Neither may create a group or an item, nor stop the rest from being read.
    const auto outcome = Zentavo::SaveSystem::ReadSaveText(
        groups, R"({"cust":{"5":{"l":[{"id":"rim_sport","ls":1}],"sv":"rim_sport"},"6":{"sv":"x"},)"
                R"("0":{"l":[{"id":"no_such_item","ls":1}]}}})");
    EXPECT_TRUE(outcome.parsed);
    EXPECT_EQ(groups.groups.count(CustomizationType::Rim), 0u);
    EXPECT_EQ(groups.groups.count(CustomizationType::Neon), 0u);
    EXPECT_TRUE(groups.groups.at(CustomizationType::BodyColor).IsDefault());
}

TEST_F(GroupSaves, ACopyOfACarGetsItsOwnGroups) {
    CarDatabase_SO& car = run.Car("car_gtr_street");
    const std::unique_ptr<CarDatabase_SO> lent = car.Clone();
    // Taken before the copy's groups are requested and read again at the end, so the pointer has
    // to stay valid when another car's groups are added.
    CustomizationGroupDict* own = CarCustomizationDatabase_SO::GroupsOf(car);
    CustomizationGroupDict* copy = CarCustomizationDatabase_SO::GroupsOf(*lent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, own);
    EXPECT_EQ(CarCustomizationDatabase_SO::GroupsOf(*lent), copy) << "the same copy each time";

    copy->at(CustomizationType::BodyColor).SetSavedItemId("body_green");
    EXPECT_EQ(own->at(CustomizationType::BodyColor).SavedItemId(), "body_black");
}

} // namespace
