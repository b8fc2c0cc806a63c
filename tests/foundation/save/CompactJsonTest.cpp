/*
 * Pins down the compact save text: JSON with short keys that leaves out values at their default
 * and is read back onto objects that already exist. The small records at the top list their fields
 * in a static Describe, which drives both writing and reading. Tests write through Text and
 * compare with literal JSON, or read with ReadSaveText and inspect both the object and the
 * returned outcome. The fixture registers the reward kinds once for the suite and replaces the
 * clock, because dates are written with the local offset. Lists of saveable items are matched by
 * id, while plain lists are appended to.
 */
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/AssetReferenceType.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/ISaveableArrayIDCheckerConverter.h"
#include "game/foundation/save/SaveableClass.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/foundation/save/SaveableScriptableObjectJsonConverter.h"
#include "game/foundation/save/SerializableVector3.h"
#include "game/foundation/save/TypeHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::reflect::Describer;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Common::SerializableVector3;
namespace Save = Zentavo::SaveSystem;

// A saved record with a bit of everything the format has rules for.
struct Sample {
    bool flag = false;
    int count = 0;
    // Its default is -1, not the type's zero, so the description has to declare it as well.
    int lastDay = -1;
    float ratio = 0.0f;
    double amount = 0.0;
    std::string text;
    // No value and empty text are different states here, unlike for the plain string above.
    std::optional<std::string> id;
    LocalCurrencyType currency = LocalCurrencyType::CASH;
    DateTime end;
    TimeSpan span;
    SerializableVector3 position;
    std::vector<int> numbers;
    std::map<LocalCurrencyType, double> balances;

    // The second string of each entry is the key used in the text, and keys are written in the
    // order of these calls. Reordering them would break the literal texts expected below.
    static void Describe(Describer<Sample>& d) {
        d.Field("flag", "f", &Sample::flag).Always();
        d.Field("count", "n", &Sample::count);
        d.Field("lastDay", "lc", &Sample::lastDay).Default(-1);
        d.Field("ratio", "r", &Sample::ratio);
        d.Field("amount", "a", &Sample::amount);
        d.Field("text", "t", &Sample::text);
        d.Field("id", "id", &Sample::id);
        d.Field("currency", "c", &Sample::currency);
        d.Field("end", "edt", &Sample::end);
        d.Field("span", "sp", &Sample::span);
        d.Field("position", "p", &Sample::position);
        d.Field("numbers", "ns", &Sample::numbers);
        d.Field("balances", "b", &Sample::balances);
    }
};

// A saved item of a list, matched by id; at its default while its count is 0.
struct Item : Save::SaveableClass {
    int count = 0;

    // Needed by the map's operator[], which creates an item before one is assigned to it.
    Item() = default;
    // The id belongs to the base class, so it cannot be set in the initializer list and is
    // assigned in the body.
    Item(std::optional<std::string> itemId, int itemCount) : count(itemCount) { id = std::move(itemId); }

    bool IsDefault() const override { return count == 0; }

    static void Describe(Describer<Item>& d) {
        d.Field("count", "n", &Item::count);
        // Called after the own field, which puts the id last: {"n":3,"id":"b"}.
        SaveableClass::DescribeBase(d);
    }
};

struct Holder {
    std::vector<Item> items;
    std::map<LocalCurrencyType, Item> byCurrency;

    static void Describe(Describer<Holder>& d) {
        d.Field("items", "it", &Holder::items);
        d.Field("byCurrency", "bc", &Holder::byCurrency);
    }
};

// A polymorphic family: the kind is written as "l", 0 left out.
struct Reward {
    virtual ~Reward() = default;
    virtual int Kind() const = 0;

    // The number comes from the virtual Kind, so each derived class supplies its own. It must
    // equal the number the class is registered under, because the reader uses it to choose the
    // class to create.
    static void Describe(Describer<Reward>& d) { d.Property("kind", "l", &Reward::Kind).Discriminator(); }
};

struct CardReward final : Reward {
    int card = 0;
    // Zero is the default of the kind, so a card is written as {"c":7} with no "l" at all.
    int Kind() const override { return 0; }
    static void Describe(Describer<CardReward>& d) {
        d.Field("card", "c", &CardReward::card);
        d.Base<Reward>();
    }
};

struct PackReward final : Reward {
    // Holds any kind of reward, which lets the tests check that nested objects are created by kind
    // too.
    std::shared_ptr<Reward> inner;
    int Kind() const override { return 1; }
    static void Describe(Describer<PackReward>& d) {
        d.Field("inner", "in", &PackReward::inner);
        d.Base<Reward>();
    }
};

struct PremiumReward final : Reward {
    int season = 0;
    int Kind() const override { return 2; }
    static void Describe(Describer<PremiumReward>& d) {
        d.Field("season", "s", &PremiumReward::season);
        // Describing the base last places the kind behind the own fields, as in {"s":3,"l":2}.
        d.Base<Reward>();
    }
};

struct RewardHolder {
    std::shared_ptr<Reward> reward;
    std::vector<std::shared_ptr<Reward>> rewards;

    static void Describe(Describer<RewardHolder>& d) {
        d.Field("reward", "r", &RewardHolder::reward);
        d.Field("rewards", "rs", &RewardHolder::rewards);
    }
};

// Saved item assets and their database.
struct Part final : Save::SaveableScriptableObject {
    int total = 0;
    bool IsDefault() const override { return total == 0; }
    static void Describe(Describer<Part>& d) {
        d.Field("total", "tc", &Part::total);
        d.Base<Save::SaveableScriptableObject>();
    }
};

struct PartsDatabase final : Save::SaveableDatabaseRootOnly<Part> {
    // Adds no fields of its own: the "it" list comes from the base description.
    static void Describe(Describer<PartsDatabase>& d) { d.Base<Save::SaveableDatabaseRootOnly<Part>>(); }
};

// A saved record that points at a part: the part is kept as its id.
PartsDatabase* partsForReferences = nullptr;

struct PartConverter : Save::SaveableScriptableObjectJsonConverter<PartConverter, Part> {
    // The base takes this struct as a template argument, so it can find this function without a
    // virtual call. The pointer must be set before a reference is read, since that is where ids
    // are looked up.
    static Save::SaveableDatabaseRootOnly<Part>* GetDB() { return partsForReferences; }
};

struct PartCard {
    // Points at a part owned elsewhere. The text holds just its id, so reading needs the database
    // to find the part again.
    Part* part = nullptr;

    static void Describe(Describer<PartCard>& d) {
        d.Field("part", "co", &PartCard::part).Converter(PartConverter::Writer(), PartConverter::Reader());
    }
};

template <class T> std::unique_ptr<T> MakeAsset(std::string name) {
    const auto& factory = engine::reflect::AssetFactoryFor<T>();
    // The factory returns an owning pointer to a base type. Ownership is released and taken over
    // at once by a pointer to the concrete type, so the cast relies on the factory creating a T.
    std::unique_ptr<T> asset(static_cast<T*>(factory.create().release()));
    engine::reflect::AssetFactory::Attach(*asset, factory);
    asset->name = std::move(name);
    return asset;
}

template <class T> std::string Text(const T& value) {
    return Save::WriteSaveText(value);
}

class CompactJsonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once for the suite, not for each test. The numbers repeat what the Kind methods
        // return.
        engine::reflect::PolymorphicRegistry::Register<Reward, CardReward>(0);
        engine::reflect::PolymorphicRegistry::Register<Reward, PackReward>(1);
        engine::reflect::PolymorphicRegistry::Register<Reward, PremiumReward>(2);
    }

    // Local time two hours ahead of UTC, so written moments carry an offset.
    engine::ManualClock clock{DateTime::FromUtc(2024, 3, 5), TimeSpan(0, 2, 0, 0)};
    // Declared after the clock because members are built in order and destroyed in reverse, so the
    // clock exists for as long as it is in use.
    engine::ClockOverride useClock{clock};
};

TEST_F(CompactJsonTest, DefaultsAreLeftOutAndDeclaredDefaultsWrittenAtTypeDefault) {
    Sample sample;
    // The flag is marked to be written even when false, and the empty list and map are written
    // too. Everything else is at its default and left out.
    EXPECT_EQ(Text(sample), R"({"f":false,"ns":[],"b":{}})");

    // Zero differs from the declared default of -1, so it is written. Empty text is the default of
    // a string and stays out, while an id set to empty text differs from no id and is written.
    sample.lastDay = 0;
    sample.text = "";
    sample.id = "";
    EXPECT_EQ(Text(sample), R"({"f":false,"lc":0,"id":"","ns":[],"b":{}})");
}

TEST_F(CompactJsonTest, ValueFormsRoundTrip) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(Sample&);
        const char* expected;
    };
    // The date 07:08:09.250 UTC is written two hours later as 09:08:09.25 with +02:00, its
    // trailing zero dropped. Spans keep seven fraction digits, so 1500 milliseconds become
    // 00:00:01.5000000, but a span of whole seconds has no fraction. Whole floats and doubles keep
    // ".0".
    const Case cases[] = {
        {"shortest float", [](Sample& s) { s.ratio = 0.1f; }, R"("r":0.1)"},
        {"whole float", [](Sample& s) { s.ratio = 2.0f; }, R"("r":2.0)"},
        {"negative float", [](Sample& s) { s.ratio = -2.5f; }, R"("r":-2.5)"},
        {"float with digits", [](Sample& s) { s.ratio = 123456.7f; }, R"("r":123456.7)"},
        {"double", [](Sample& s) { s.amount = 0.1 + 0.2; }, R"("a":0.30000000000000004)"},
        {"whole double", [](Sample& s) { s.amount = 1500.0; }, R"("a":1500.0)"},
        {"negative int", [](Sample& s) { s.count = -42; }, R"("n":-42)"},
        {"text with escapes", [](Sample& s) { s.text = "a\"b\\c\n\xC3\xA7"; },
         "\"t\":\"a\\\"b\\\\c\\n\xC3\xA7\""},
        {"enumeration", [](Sample& s) { s.currency = LocalCurrencyType::FUEL; }, R"("c":3)"},
        {"local date", [](Sample& s) { s.end = DateTime::FromUtc(2024, 3, 5, 7, 8, 9, 250); },
         R"("edt":"2024-03-05T09:08:09.25+02:00")"},
        {"span with fraction", [](Sample& s) { s.span = TimeSpan::FromMilliseconds(1500); },
         R"("sp":"00:00:01.5000000")"},
        {"span of days", [](Sample& s) { s.span = TimeSpan(1, 2, 3, 4, 500); },
         R"("sp":"1.02:03:04.5000000")"},
        {"negative span", [](Sample& s) { s.span = -TimeSpan(0, 0, 0, 5); }, R"("sp":"-00:00:05")"},
        {"vector without its zeros",
         [](Sample& s) {
             s.position = {0.0f, 5.0f, 0.0f};
         },
         R"("p":{"y":5.0})"},
        {"enumeration-keyed map",
         [](Sample& s) {
             // Keys are the enumeration's numbers. Unlike a field, a map entry holding a plain
             // zero is still written.
             s.balances = {{LocalCurrencyType::CASH, 0.0}, {LocalCurrencyType::FUEL, 10.0}};
         },
         R"("b":{"0":0.0,"3":10.0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample written;
        c.set(written);
        const std::string text = Text(written);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;

        Sample read;
        const auto outcome = Save::ReadSaveText(read, text);
        ASSERT_TRUE(outcome.IsClean()) << outcome.Describe();
        // Sample declares no comparison, so the object that was read is written again and the two
        // texts are compared.
        EXPECT_EQ(Text(read), text);
    }
}

TEST_F(CompactJsonTest, DatesReadFromAnyOffsetAsTheSameMoment) {
    const DateTime expected = DateTime::FromUtc(2024, 3, 5, 7, 8, 9, 250);
    // All three are 07:08:09.25 UTC: 09:08 less two hours, and 02:08 plus five. The last also has
    // trailing zeros in its fraction.
    for (const char* text :
         {R"({"edt":"2024-03-05T07:08:09.25Z"})", R"({"edt":"2024-03-05T09:08:09.25+02:00"})",
          R"({"edt":"2024-03-05T02:08:09.2500000-05:00"})"}) {
        Sample sample;
        ASSERT_TRUE(Save::ReadSaveText(sample, text).IsClean()) << text;
        EXPECT_EQ(sample.end, expected) << text;
    }
}

TEST_F(CompactJsonTest, EmptyListsAndMapsAreWrittenAndDefaultItemsLeftOut) {
    Holder holder;
    holder.items = {Item("a", 0), Item("b", 0)};
    // Both items have a count of 0 and are dropped, yet the brackets of the list and map remain.
    EXPECT_EQ(Text(holder), R"({"it":[],"bc":{}})");

    holder.items[1].count = 3;
    // This entry is at its default, so its key is missing from the text as well, while the ticket
    // entry appears under "2".
    holder.byCurrency[LocalCurrencyType::GOLD] = Item(std::nullopt, 0);
    holder.byCurrency[LocalCurrencyType::TICKET] = Item(std::nullopt, 2);
    EXPECT_EQ(Text(holder), R"({"it":[{"n":3,"id":"b"}],"bc":{"2":{"n":2}}})");
}

TEST_F(CompactJsonTest, SavedItemsAreFilledByIdAndNeverAddedOrRemoved) {
    Holder holder;
    holder.items = {Item("a", 1), Item("b", 2), Item(std::nullopt, 3)};

    // The id "zz" belongs to no item. Its element adds nothing, and the outcome still counts as
    // clean.
    const auto outcome =
        Save::ReadSaveText(holder, R"({"it":[{"id":"zz","n":9},{"id":"b","n":5},{"id":"b","n":6},{"n":7}]})");
    ASSERT_TRUE(outcome.IsClean()) << outcome.Describe();
    ASSERT_EQ(holder.items.size(), 3u);
    EXPECT_EQ(holder.items[0].count, 1) << "an item no element names keeps its value";
    EXPECT_EQ(holder.items[1].count, 6) << "the later of two elements with one id wins";
    EXPECT_EQ(holder.items[2].count, 7) << "an element without id fills the item without id";
}

TEST_F(CompactJsonTest, ManyItemsAreMatchedLikeAWalkFromTheFront) {
    Holder holder;
    for (int i = 0; i < 40; ++i) {
        // Items 30 to 39 repeat the ids car0 to car9, so car5 sits at index 5 and again at 35,
        // while car29 appears once.
        holder.items.emplace_back("car" + std::to_string(i % 30), 0);
    }
    ASSERT_TRUE(Save::ReadSaveText(holder, R"({"it":[{"id":"car5","n":1},{"id":"car29","n":2}]})").IsClean());
    EXPECT_EQ(holder.items[5].count, 1);
    EXPECT_EQ(holder.items[35].count, 0) << "a repeated id fills only its first item";
    EXPECT_EQ(holder.items[29].count, 2);
}

TEST_F(CompactJsonTest, EnumerationMapsOfObjectsFillOnlyTheEntriesTheyHave) {
    Holder holder;
    holder.byCurrency[LocalCurrencyType::CASH] = Item(std::nullopt, 1);

    // Key 7 is no known currency and key 2 has no entry in this map. Both are passed over without
    // an error, and the map keeps its single entry.
    auto outcome = Save::ReadSaveText(holder, R"({"bc":{"0":{"n":4},"7":{"n":5},"2":{"n":6}}})");
    EXPECT_TRUE(outcome.IsClean()) << "unknown numbers are entries of another version";
    ASSERT_EQ(holder.byCurrency.size(), 1u);
    EXPECT_EQ(holder.byCurrency[LocalCurrencyType::CASH].count, 4);

    outcome = Save::ReadSaveText(holder, R"({"bc":{"NOT_A_CURRENCY":{"n":1}}})");
    EXPECT_TRUE(outcome.HasErrors()) << "a name the enumeration lacks is an error";
}

TEST_F(CompactJsonTest, PlainListsAppendAndPlainMapsSetEntries) {
    Sample sample;
    const char* text = R"({"ns":[1,2],"b":{"1":5.5}})";
    ASSERT_TRUE(Save::ReadSaveText(sample, text).IsClean());
    // Reading the same text twice doubles the list but leaves one map entry. To replace a plain
    // list, read onto a fresh object.
    ASSERT_TRUE(Save::ReadSaveText(sample, text).IsClean());
    EXPECT_EQ(sample.numbers, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(sample.balances.size(), 1u);
    EXPECT_EQ(sample.balances[LocalCurrencyType::GOLD], 5.5);
}

TEST_F(CompactJsonTest, StoredNumbersOutsideAnEnumerationAreRefused) {
    Sample sample;
    sample.currency = LocalCurrencyType::GOLD;
    sample.balances[LocalCurrencyType::CASH] = 1.0;

    // The field and one map key hold numbers the enumeration lacks. Valid values placed after
    // them, key "0" and the count, must still arrive.
    const auto outcome = Save::ReadSaveText(sample, R"({"c":7,"b":{"9":3.0,"0":2.0},"n":5})");
    EXPECT_TRUE(outcome.HasErrors());
    EXPECT_EQ(sample.currency, LocalCurrencyType::GOLD) << "the value it had is kept";
    EXPECT_EQ(sample.balances.size(), 1u) << "no entry under an unknown key";
    EXPECT_EQ(sample.balances[LocalCurrencyType::CASH], 2.0);
    EXPECT_EQ(sample.count, 5) << "the rest of the text is read";
}

TEST_F(CompactJsonTest, TextThatDoesNotParseChangesNothing) {
    Sample sample;
    sample.count = 3;
    sample.numbers = {1};
    const std::string before = Text(sample);

    // The closing brace is missing. The values before the break are well formed, so keeping the
    // old state shows that nothing is assigned until the whole text has parsed.
    const auto outcome = Save::ReadSaveText(sample, R"({"n":9,"ns":[2,3],"t":"x")");
    EXPECT_FALSE(outcome.parsed);
    EXPECT_FALSE(outcome.parseError.empty());
    EXPECT_EQ(Text(sample), before);
}

TEST_F(CompactJsonTest, PolymorphicObjectsCarryTheirKind) {
    RewardHolder holder;
    auto premium = std::make_shared<PremiumReward>();
    premium->season = 3;
    auto card = std::make_shared<CardReward>();
    card->card = 7;
    auto pack = std::make_shared<PackReward>();
    pack->inner = premium;
    holder.reward = card;
    // The same premium object is in the list and inside the pack. It is written in full both
    // times, not as a reference.
    holder.rewards = {premium, card, pack};

    const std::string text = Text(holder);
    EXPECT_EQ(text, R"({"r":{"c":7},"rs":[{"s":3,"l":2},{"c":7},{"in":{"s":3,"l":2},"l":1}]})");

    RewardHolder read;
    // Starts with another kind than the text holds, so the reader must replace the object and not
    // fill the existing one.
    read.reward = std::make_shared<PremiumReward>();
    ASSERT_TRUE(Save::ReadSaveText(read, text).IsClean());
    EXPECT_NE(dynamic_cast<CardReward*>(read.reward.get()), nullptr) << "a missing kind reads as 0";
    ASSERT_EQ(read.rewards.size(), 3u);
    EXPECT_NE(dynamic_cast<PremiumReward*>(read.rewards[0].get()), nullptr);
    const auto* readPack = dynamic_cast<PackReward*>(read.rewards[2].get());
    ASSERT_NE(readPack, nullptr);
    EXPECT_NE(dynamic_cast<PremiumReward*>(readPack->inner.get()), nullptr)
        << "nested objects use the registry too";
    EXPECT_EQ(Text(read), text);
}

TEST_F(CompactJsonTest, UnknownKindFailsAndLeavesTheMemberAlone) {
    RewardHolder holder;
    holder.reward = std::make_shared<CardReward>();
    const Reward* before = holder.reward.get();

    // No class is registered under 20. The single member keeps the very object it had, and the
    // list keeps the first element and drops the second.
    const auto outcome = Save::ReadSaveText(holder, R"({"r":{"l":20},"rs":[{"l":2,"s":1},{"l":20}]})");
    ASSERT_TRUE(outcome.HasErrors());
    EXPECT_NE(outcome.Describe().find("key not found"), std::string::npos) << outcome.Describe();
    EXPECT_EQ(holder.reward.get(), before);
    ASSERT_EQ(holder.rewards.size(), 1u) << "an element that cannot be made is not kept";
    EXPECT_NE(dynamic_cast<PremiumReward*>(holder.rewards[0].get()), nullptr);
}

TEST_F(CompactJsonTest, WritingASavedListLogsEveryItemWithoutAnIdOrSharingOne) {
    using Checker = Save::ISaveableArrayIDCheckerConverter;
    // Taken from the type description because the logged lines contain this name.
    const std::string item = engine::reflect::ObjectTypeOf<Item>().Name();
    struct Case {
        std::vector<Item> items;
        std::string text;
        std::vector<std::string> logged;
    };
    // Each item that shares an id gets its own line, so two items with "b" give two lines and "a"
    // gives none. The second "b" has a count of 0: it is missing from the text but still counted.
    const Case cases[] = {
        {{{"a", 1}, {"b", 2}}, R"({"it":[{"n":1,"id":"a"},{"n":2,"id":"b"}],"bc":{}})", {}},
        // Empty text and no id at all are both missing; a default item is checked though not written.
        {{{"", 1}, {std::nullopt, 2}, {"c", 0}},
         R"({"it":[{"n":1,"id":""},{"n":2}],"bc":{}})",
         {Checker::EmptyIdLine(item), Checker::EmptyIdLine(item)}},
        {{{"b", 1}, {"a", 1}, {"b", 0}},
         R"({"it":[{"n":1,"id":"b"},{"n":1,"id":"a"}],"bc":{}})",
         {Checker::DuplicateIdLine(item), Checker::DuplicateIdLine(item)}},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so lines logged by an earlier case do not count.
        engine::LogCapture capture;
        Holder holder;
        holder.items = c.items;
        EXPECT_EQ(Text(holder), c.text);
        EXPECT_EQ(capture.TextsAt(engine::LogLevel::Error), c.logged) << c.text;
    }
    // The cases above build their expected lines with these same functions and would not notice a
    // changed wording, so the literal text is fixed here.
    EXPECT_EQ(Checker::EmptyIdLine("Part"), "<b><color=red>Part IDSI BOŞ!</color></b>");
    EXPECT_EQ(Checker::DuplicateIdLine("Part"), "<b><color=red>Part IDSI DUPLICATE!</color></b>");
}

TEST(TypeHelper, SortsDeclaredTypesIntoPrimitivesListsAndMaps) {
    using engine::reflect::TypeOf;
    using Zentavo::Helper::TypeHelper;
    struct Case {
        const char* what;
        const engine::reflect::TypeInfo& type;
        bool primitive, list, map;
    };
    // Text counts as a primitive here, while an enumeration and an optional text do not. Those two
    // and a record fall into none of the three groups.
    const Case cases[] = {
        {"bool", TypeOf<bool>(), true, false, false},
        {"int", TypeOf<int>(), true, false, false},
        {"long", TypeOf<std::int64_t>(), true, false, false},
        {"float", TypeOf<float>(), true, false, false},
        {"double", TypeOf<double>(), true, false, false},
        {"string", TypeOf<std::string>(), true, false, false},
        {"enumeration", TypeOf<LocalCurrencyType>(), false, false, false},
        {"optional text", TypeOf<std::optional<std::string>>(), false, false, false},
        {"list", TypeOf<std::vector<int>>(), false, true, false},
        {"map", TypeOf<std::map<LocalCurrencyType, Item>>(), false, false, true},
        {"record", TypeOf<Item>(), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeHelper::IsPrimitiveType(c.type), c.primitive) << c.what;
        EXPECT_EQ(TypeHelper::IsList(c.type), c.list) << c.what;
        EXPECT_EQ(TypeHelper::IsDictionary(c.type), c.map) << c.what;
    }
}

TEST_F(CompactJsonTest, SavedItemAssetsAreWrittenByIdAndAListWithAGapIsNotWritten) {
    auto first = MakeAsset<Part>("first");
    auto second = MakeAsset<Part>("second");
    first->SetID("p1");
    second->SetID("p2");
    second->total = 4;
    auto database = MakeAsset<PartsDatabase>("parts");
    database->Items() = {first.get(), second.get()};

    // The first part has a total of 0 and is left out, so the text holds just the second.
    EXPECT_EQ(database->SaveDataString(), R"({"it":[{"tc":4,"id":"p2"}]})");

    second->total = 0;
    // The id "p3" has no part in the database, so no part is created for it. The second part is
    // named by no element and keeps its 0.
    ASSERT_TRUE(Save::ReadSaveText(*database, R"({"it":[{"id":"p1","tc":2},{"id":"p3","tc":8}]})").IsClean());
    EXPECT_EQ(first->total, 2);
    EXPECT_EQ(second->total, 0);

    // A null entry makes the whole save fail with an exception. It is not skipped, so no partial
    // text is returned.
    database->Items().push_back(nullptr);
    EXPECT_THROW(database->SaveDataString(), Save::SaveFormatError);
}

TEST_F(CompactJsonTest, ReferencesToSavedItemsAreKeptAsTheirIds) {
    auto part = MakeAsset<Part>("turbo");
    part->SetID("turbo_b");
    auto database = MakeAsset<PartsDatabase>("parts");
    database->Items() = {part.get()};
    partsForReferences = database.get();

    PartCard card;
    // A null reference is the default, so the key is left out.
    EXPECT_EQ(Text(card), "{}");
    card.part = part.get();
    EXPECT_EQ(Text(card), R"({"co":"turbo_b"})");

    PartCard read;
    ASSERT_TRUE(Save::ReadSaveText(read, R"({"co":"turbo_b"})").IsClean());
    EXPECT_EQ(read.part, part.get());
    ASSERT_TRUE(Save::ReadSaveText(read, R"({"co":"no_such_part"})").IsClean());
    EXPECT_EQ(read.part, nullptr) << "an unknown id gives no item";
    // The database is local to this test and is destroyed at its end, so the shared pointer is
    // cleared to keep it from dangling.
    partsForReferences = nullptr;
}

TEST_F(CompactJsonTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
    Sample sample;
    // The byte 0xFF cannot occur in valid UTF-8. It is replaced by U+FFFD, whose three bytes are
    // searched for below, and the write does not throw.
    sample.text = "bad \xFF byte";
    std::string text;
    ASSERT_NO_THROW(text = Text(sample));
    EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
}

} // namespace

TEST_F(CompactJsonTest, NumbersAreWrittenAsTheCommonDotNetSerializerWritesThem) {
    struct Case {
        const char* what;
        void (*set)(Sample&);
        const char* expected;
    };
    // JSON has no literal for NaN or the infinities, so they are written as quoted text and must
    // be read back into numbers. Exponents get a capital E, a sign and at least two digits, as in
    // 1E-06. The last case holds number-like pieces inside a string, which must stay as they are.
    const Case cases[] = {
        {"float NaN", [](Sample& s) { s.ratio = std::numeric_limits<float>::quiet_NaN(); }, R"("r":"NaN")"},
        {"float infinity", [](Sample& s) { s.ratio = std::numeric_limits<float>::infinity(); },
         R"("r":"Infinity")"},
        {"double minus infinity", [](Sample& s) { s.amount = -std::numeric_limits<double>::infinity(); },
         R"("a":"-Infinity")"},
        {"small exponent", [](Sample& s) { s.amount = 1e-06; }, R"("a":1E-06)"},
        {"largest double", [](Sample& s) { s.amount = std::numeric_limits<double>::max(); },
         R"("a":1.7976931348623157E+308)"},
        {"float exponent", [](Sample& s) { s.ratio = 1e20f; }, R"("r":1E+20)"},
        {"text keeps its letters", [](Sample& s) { s.text = "1e5 \"2e3\" true"; },
         R"("t":"1e5 \"2e3\" true")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample written;
        c.set(written);
        const std::string text = Text(written);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;

        Sample read;
        const auto outcome = Save::ReadSaveText(read, text);
        ASSERT_TRUE(outcome.IsClean()) << outcome.Describe();
        // Texts are compared because NaN is not equal to itself, so comparing the numbers would
        // fail.
        EXPECT_EQ(Text(read), text) << "nothing is lost on the way back";
    }
}

// A zone whose clocks go forward one hour on 2024-03-31 at 01:00 UTC: +01:00 in winter, +02:00 in summer.
class SummerTimeClock final : public engine::IClock {
public:
    // The current time is in winter. Code that applied the present offset to a summer date would
    // be an hour off and fail the July case.
    DateTime NowUtc() const override { return DateTime::FromUtc(2024, 1, 15, 12); }
    TimeSpan LocalOffsetAt(DateTime utc) const override {
        // The offset follows from the moment passed in, not from the current time, and the hour of
        // the change itself already counts as summer.
        return TimeSpan(0, utc >= DateTime::FromUtc(2024, 3, 31, 1) ? 2 : 1, 0, 0);
    }
};

TEST_F(CompactJsonTest, DatesWithoutAZoneAreReadAtTheOffsetOfThatDate) {
    const SummerTimeClock summerTime;
    // Replaces the fixture's fixed two-hour offset for this test.
    const engine::ClockOverride useSummerTime{summerTime};
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Without an offset, noon in July is 10:00 UTC and noon in January is 11:00. On 31 March the
    // offset changes during the day: 04:00 is after the change, so it is 02:00 UTC, while the
    // offset of that midnight would give 03:00. A written offset takes priority over the zone, so
    // noon at +05:00 is 07:00.
    const Case cases[] = {
        {R"({"edt":"2024-07-01T12:00:00"})", DateTime::FromUtc(2024, 7, 1, 10)},
        {R"({"edt":"2024-01-10T12:00:00"})", DateTime::FromUtc(2024, 1, 10, 11)},
        {R"({"edt":"2024-03-31T04:00:00"})", DateTime::FromUtc(2024, 3, 31, 2)},
        {R"({"edt":"2024-07-01T12:00:00+05:00"})", DateTime::FromUtc(2024, 7, 1, 7)},
    };
    for (const Case& c : cases) {
        Sample sample;
        ASSERT_TRUE(Save::ReadSaveText(sample, c.text).IsClean()) << c.text;
        EXPECT_EQ(sample.end, c.expected) << c.text;
    }
    // The writing direction uses the offset of the date too: 10:00 UTC in July is written as 12:00
    // with +02:00.
    Sample summer;
    summer.end = DateTime::FromUtc(2024, 7, 1, 10);
    EXPECT_NE(Text(summer).find("2024-07-01T12:00:00+02:00"), std::string::npos) << Text(summer);
}

TEST_F(CompactJsonTest, TextsNestedTooDeeplyAreRefusedBeforeParsing) {
    // The brackets are balanced, so depth is the reason for the refusal. The count staying at 3
    // shows that nothing was assigned.
    const std::string deep = R"({"n":)" + std::string(70000, '[') + std::string(70000, ']') + R"(,"t":"x"})";
    Sample sample;
    sample.count = 3;
    const auto outcome = Save::ReadSaveText(sample, deep);
    EXPECT_FALSE(outcome.parsed);
    EXPECT_NE(outcome.parseError.find("deeper than 256"), std::string::npos) << outcome.parseError;
    EXPECT_EQ(sample.count, 3);

    // 255 arrays inside the outer object make 256 levels, exactly the limit, which is still
    // accepted. The text is just parsed here, as such nesting would not fit a list of ints.
    const std::string atTheLimit = std::string(255, '[') + std::string(255, ']');
    EXPECT_TRUE(Save::ParseSaveText(R"({"ns":)" + atTheLimit + "}"));
    // Brackets inside a string do not count as nesting, even when there are 1000 of them.
    const std::string bracketsInText = R"({"t":")" + std::string(1000, '[') + R"("})";
    EXPECT_TRUE(Save::ReadSaveText(sample, bracketsInText).IsClean());
}

TEST_F(CompactJsonTest, ABadListElementKeepsItsPlace) {
    Sample sample;
    // The values "two" and 4.5 are no ints. Each leaves a 0 in its place, so the elements after it
    // keep their index, and the outcome reports the errors.
    const auto outcome = Save::ReadSaveText(sample, R"({"ns":[1,"two",3,4.5,5]})");
    EXPECT_TRUE(outcome.HasErrors());
    EXPECT_EQ(sample.numbers, (std::vector<int>{1, 0, 3, 0, 5}));
}

TEST_F(CompactJsonTest, ElementsNoItemTakesAreKeptForTheNextSave) {
    auto parts = MakeAsset<PartsDatabase>("parts");
    parts->SetSaveKey("parts");
    auto a = MakeAsset<Part>("a");
    a->SetID("a");
    parts->Items() = {a.get()};

    // The later element for "a" wins with 8 and is not stored as a leftover. The one for "gone"
    // matches no part and is remembered by the database.
    ASSERT_TRUE(parts->Load(R"({"it":[{"tc":2,"id":"a"},{"tc":7,"id":"gone"},{"tc":8,"id":"a"}]})"));
    EXPECT_EQ(a->total, 8);
    a->total = 3;
    // The part is saved with its current total of 3, and the remembered element follows it
    // unchanged.
    EXPECT_EQ(parts->SaveDataString(), R"({"it":[{"tc":3,"id":"a"},{"tc":7,"id":"gone"}]})");

    const auto outcome = Save::ReadSaveText(*parts, R"({"it":[{"tc":1,"id":"lost"},5]})");
    EXPECT_TRUE(outcome.HasErrors()) << "an element that is no object is an error";
    // Both elements are handed back with their position in the text, even the 5 that also counts
    // as an error. The size is asserted first because the next lines index into the list.
    ASSERT_EQ(outcome.kept.size(), 2u);
    EXPECT_EQ(outcome.kept[0].pointer, "/it/0");
    EXPECT_EQ(outcome.kept[1].value, 5);
}
