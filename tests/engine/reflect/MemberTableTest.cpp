/*
 * Tests the member tables that turn objects into JSON and back. Each type lists its members in a
 * static Describe, and ToJson, ReadJson and CopyMembers work from that list under either save keys
 * or content names. Profile gathers the kinds of member that have rules of their own, and Filled
 * gives it values that exercise them. Reading never stops at a bad value: problems collect in the
 * ReadContext with a JSON pointer, and the other members are still read. Reward types are found
 * through a registry, which the fixture fills before each test.
 */
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::reflect::Describer;
using engine::reflect::Json;
using engine::reflect::KeyMode;
using engine::reflect::ReadContext;
using engine::reflect::WriteOptions;

enum class Quality { LOW = 0, MEDIUM = 1, HIGH = 2 };

} // namespace

// Stands outside the unnamed namespace because a template can only be specialised in a namespace
// that encloses it. It also has to come before the Describe functions that use Quality.
template <> struct engine::reflect::EnumNames<Quality> {
    static constexpr std::pair<Quality, std::string_view> entries[] = {
        {Quality::LOW, "LOW"}, {Quality::MEDIUM, "MEDIUM"}, {Quality::HIGH, "HIGH"}};
};

namespace {

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static void Describe(Describer<Vec>& d) {
        // A value-like object is left out as a whole when all its components are at their
        // defaults, as spawn is in a fresh Profile.
        d.ValueLike();
        d.Field("x", "x", &Vec::x);
        d.Field("y", "y", &Vec::y);
        d.Field("z", "z", &Vec::z);
    }
};

struct Part {
    std::string id;
    int level = 0;

    static void Describe(Describer<Part>& d) {
        d.Field("id", "id", &Part::id);
        d.Field("level", "lv", &Part::level);
    }
};

struct Reward {
    // Rewards are deleted through pointers to this base, so the destructor must be virtual.
    virtual ~Reward() = default;
    virtual int Kind() const = 0;
    std::string label;

    static void Describe(Describer<Reward>& d) {
        // The kind comes from a getter without a setter, so it is written but never assigned on
        // reading; there it only selects which type to create.
        d.Property("kind", "l", &Reward::Kind).Discriminator();
        d.Field("label", "lb", &Reward::label);
    }
};

struct CardReward : Reward {
    // This number must match the one in RegisterRewards. Being 0, it counts as a default and is
    // left out of saves.
    int Kind() const override { return 0; }
    int cards = 0;

    static void Describe(Describer<CardReward>& d) {
        // Takes in the base's members ahead of its own, so the discriminator comes first in the
        // table.
        d.Base<Reward>();
        d.Field("cards", "c", &CardReward::cards);
    }
};

struct CashReward : Reward {
    int Kind() const override { return 2; }
    double amount = 0.0;

    static void Describe(Describer<CashReward>& d) {
        d.Base<Reward>();
        d.Field("amount", "a", &CashReward::amount);
    }
};

// A reward made of rewards: its contents are read through the family again.
struct BundleReward : Reward {
    int Kind() const override { return 3; }
    // Owned through unique_ptr, which can't be copied, so a deep copy has to create each reward
    // anew.
    std::vector<std::unique_ptr<Reward>> contents;

    static void Describe(Describer<BundleReward>& d) {
        d.Base<Reward>();
        d.Field("contents", "ct", &BundleReward::contents);
    }
};

struct Profile {
    Quality quality = Quality::MEDIUM;
    int level = 1;
    bool tutorialDone = false;
    double cash = 0.0;
    std::int64_t ticks = 0;
    std::string nickname;
    std::optional<std::string> id;
    Vec spawn;
    // Has the same type as spawn on purpose: the two differ only in ReplaceOnRead, which one test
    // compares side by side.
    Vec anchor;
    std::vector<Part> parts;
    std::map<Quality, float> scaleByQuality;
    std::map<std::string, int> counters;
    std::unique_ptr<Reward> pending;
    std::vector<std::shared_ptr<Reward>> rewards;
    std::string notes;
    std::vector<int> history;
    int secret = 0;

    int Secret() const { return secret; }
    void SetSecret(int value) { secret = value; }

    static void Describe(Describer<Profile>& d) {
        // A declared default replaces the type's own. MEDIUM is left out, while LOW is written
        // although its number is 0.
        d.Field("quality", "qs", &Profile::quality).Default(Quality::MEDIUM);
        d.Field("level", "lv", &Profile::level).Default(1);
        d.Field("tutorialDone", "td", &Profile::tutorialDone);
        d.Field("cash", "cs", &Profile::cash);
        // Written as text, so 42 becomes "t42". Values like 638000000000000000 lie beyond 2^53,
        // where a reader that holds numbers as doubles would lose digits.
        d.Field("ticks", "tk", &Profile::ticks)
            .Converter([](const std::int64_t& v) { return Json("t" + std::to_string(v)); },
                       [](const Json& json, std::int64_t& v, ReadContext& context) {
                           // rfind with position 0 only looks at the start, so this asks whether
                           // the text begins with 't'. The type is tested first, because
                           // get<std::string> throws on a number.
                           if (!json.is_string() || json.get<std::string>().rfind('t', 0) != 0) {
                               // Returning after the error leaves the member as it was. The reader
                               // adds the pointer, so the message needs no member name.
                               context.Error("expected a tick text");
                               return;
                           }
                           v = std::stoll(json.get<std::string>().substr(1));
                       });
        d.Field("nickname", "nn", &Profile::nickname);
        d.Field("id", "id", &Profile::id);
        d.Field("spawn", "sp", &Profile::spawn);
        d.Field("anchor", "an", &Profile::anchor).ReplaceOnRead();
        d.Field("parts", "pt", &Profile::parts);
        d.Field("scaleByQuality", "sq", &Profile::scaleByQuality);
        d.Field("counters", "cn", &Profile::counters);
        d.Field("pending", "pr", &Profile::pending);
        d.Field("rewards", "rw", &Profile::rewards);
        d.Field("notes", "", &Profile::notes);
        // Written even when it holds its default, whatever the options say.
        d.Field("history", "h", &Profile::history).Always();
        // Reads and writes go through the two functions, so the field itself is never touched
        // directly.
        d.Property("secret", "sc", &Profile::Secret, &Profile::SetSecret);
    }
};

// Runs before every test in the fixture, so the same kinds are registered many times in one
// process and Register has to accept that.
void RegisterRewards() {
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<Reward, CardReward>(0);
    PolymorphicRegistry::Register<Reward, CashReward>(2);
    PolymorphicRegistry::Register<Reward, BundleReward>(3);
}

class MemberTableTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRewards(); }

    // The true asks for defaults to be left out; the round trip test passes false to have them
    // written.
    static Json Save(const Profile& profile) {
        return engine::reflect::ToJson(profile, WriteOptions{KeyMode::Save, true});
    }

    // Holds the awkward cases: text beyond ASCII, an optional that is present but empty, a part at
    // level 0, 0.1, which has no exact binary form, and rewards nested in a reward.
    static Profile Filled() {
        Profile p;
        p.quality = Quality::HIGH;
        p.level = 7;
        p.tutorialDone = true;
        p.cash = 1234.5;
        p.ticks = 638000000000000000;
        p.nickname = "Dörte";
        p.id = "";
        p.spawn = {0.0f, 5.0f, 0.0f};
        p.parts = {{"turbo", 3}, {"brakes", 0}};
        p.scaleByQuality = {{Quality::LOW, 0.5f}, {Quality::HIGH, 2.0f}};
        p.counters = {{"races", 12}};
        auto cash = std::make_unique<CashReward>();
        cash->label = "big";
        cash->amount = 0.1;
        p.pending = std::move(cash);
        auto card = std::make_shared<CardReward>();
        card->cards = 4;
        p.rewards.push_back(card);
        auto bundle = std::make_shared<BundleReward>();
        bundle->contents.push_back(std::make_unique<CashReward>());
        bundle->contents.push_back(std::make_unique<CardReward>());
        p.rewards.push_back(bundle);
        p.notes = "designer note";
        p.history = {1, 2};
        p.secret = 9;
        return p;
    }
};

TEST_F(MemberTableTest, FreshObjectSavesOnlyWhatIsNotAtItsDefault) {
    // Lists and maps exist even when empty; always-include members are written at their default.
    EXPECT_EQ(Save(Profile{}).dump(), R"({"pt":[],"sq":{},"cn":{},"rw":[],"h":[]})");
}

// Covers when a member is left out and how its value is spelled. Each row changes one member of a
// fresh Profile and looks only at that key.
TEST_F(MemberTableTest, DeclaredAndTypeDefaults) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(Profile&);
        const char* key;
        const char* written; // nullptr: left out
    };
    const Case cases[] = {
        {"declared default", [](Profile& p) { p.quality = Quality::MEDIUM; }, "qs", nullptr},
        {"type default differs from declared", [](Profile& p) { p.quality = Quality::LOW; }, "qs", "0"},
        {"int at type default but declared 1", [](Profile& p) { p.level = 0; }, "lv", "0"},
        {"empty optional text", [](Profile& p) { p.id = std::nullopt; }, "id", nullptr},
        {"present empty text", [](Profile& p) { p.id = ""; }, "id", R"("")"},
        {"value-like all zero", [](Profile& p) { p.spawn = {}; }, "sp", nullptr},
        {"value-like one component",
         [](Profile& p) {
             p.spawn = {0, 5, 0};
         },
         "sp", R"({"y":5.0})"},
        {"float shortest text", [](Profile& p) { p.scaleByQuality[Quality::HIGH] = 0.1f; }, "sq",
         R"({"2":0.1})"},
        {"whole double", [](Profile& p) { p.cash = 2.0; }, "cs", "2.0"},
        {"converter", [](Profile& p) { p.ticks = 42; }, "tk", R"("t42")"},
        {"content-only member", [](Profile& p) { p.notes = "x"; }, "notes", nullptr},
        {"property", [](Profile& p) { p.secret = 3; }, "sc", "3"},
    };
    for (const Case& c : cases) {
        Profile p;
        c.change(p);
        const Json json = Save(p);
        if (c.written == nullptr) {
            EXPECT_FALSE(json.contains(c.key)) << c.what << ": " << json.dump();
        } else {
            // ASSERT, since the next line indexes a constant object and needs the key to be there.
            ASSERT_TRUE(json.contains(c.key)) << c.what << ": " << json.dump();
            EXPECT_EQ(json[c.key].dump(), c.written) << c.what;
        }
    }
}

TEST_F(MemberTableTest, RoundTripThroughBothKindsOfKeys) {
    for (const KeyMode keys : {KeyMode::Save, KeyMode::Content}) {
        const Profile original = Filled();
        // Defaults are written too, so the comparison below covers members that a normal save
        // would leave out.
        const Json written = engine::reflect::ToJson(original, WriteOptions{keys, false});
        Profile read;
        ReadContext context(keys);
        // Going through text and back also tests how numbers and non-ASCII letters are spelled,
        // which handing over the object itself would not.
        engine::reflect::ReadJson(read, Json::parse(written.dump()), context);
        // The message is only built when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(context.Diagnostics().empty()) << context.Diagnostics().front().message;
        EXPECT_EQ(engine::reflect::ToJson(read, WriteOptions{keys, false}), written);

        EXPECT_EQ(read.quality, Quality::HIGH);
        EXPECT_EQ(read.ticks, 638000000000000000);
        EXPECT_EQ(read.nickname, "Dörte");
        ASSERT_TRUE(read.id.has_value());
        EXPECT_EQ(*read.id, "");
        EXPECT_EQ(read.parts[0].id, "turbo");
        EXPECT_EQ(read.scaleByQuality.at(Quality::HIGH), 2.0f);
        EXPECT_EQ(read.secret, 9);
        // Notes belong to content alone: under save keys they are not written, so the fresh object
        // keeps its empty text.
        EXPECT_EQ(read.notes, keys == KeyMode::Content ? "designer note" : "");
        const auto* cash = dynamic_cast<const CashReward*>(read.pending.get());
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->label, "big");
        EXPECT_EQ(cash->amount, 0.1);
        ASSERT_EQ(read.rewards.size(), 2u);
        // A cast to a reference throws if the reward came back as another type, which fails the
        // test.
        EXPECT_EQ(dynamic_cast<const CardReward&>(*read.rewards[0]).cards, 4);
        const auto& bundle = dynamic_cast<const BundleReward&>(*read.rewards[1]);
        ASSERT_EQ(bundle.contents.size(), 2u);
        EXPECT_NE(dynamic_cast<const CashReward*>(bundle.contents[0].get()), nullptr);
        EXPECT_NE(dynamic_cast<const CardReward*>(bundle.contents[1].get()), nullptr);
    }
}

TEST_F(MemberTableTest, PolymorphicDiscriminator) {
    Profile p;
    // A reader must therefore treat a missing kind as 0, as the first row of the table below does.
    p.pending = std::make_unique<CardReward>();
    EXPECT_FALSE(Save(p)["pr"].contains("l")) << "kind 0 is at its default";
    p.pending = std::make_unique<CashReward>();
    EXPECT_EQ(Save(p)["pr"]["l"], 2);

    struct Case {
        const char* text;
        const char* type; // expected concrete type, nullptr: error at /pr
    };
    const Case cases[] = {
        {R"({"pr":{"c":3}})", "card"}, // a missing discriminator counts as 0
        {R"({"pr":{"l":2,"a":1.5}})", "cash"}, {R"({"pr":{"l":20}})", nullptr}, // not in the family
        {R"({"pr":{"l":"two"}})", nullptr},    {R"({"pr":[1]})", nullptr},
    };
    for (const Case& c : cases) {
        Profile read;
        // Starts with a reward in place, so the rows can tell a kept object from a replaced one.
        read.pending = std::make_unique<CashReward>();
        Reward* before = read.pending.get();
        ReadContext context(KeyMode::Save);
        engine::reflect::ReadJson(read, Json::parse(c.text), context);
        if (c.type == nullptr) {
            ASSERT_TRUE(context.HasErrors()) << c.text;
            // Matches the start only, because the error may point at the reward itself or at
            // something inside it.
            EXPECT_EQ(context.Diagnostics().front().pointer.rfind("/pr", 0), 0u) << c.text;
            EXPECT_EQ(read.pending.get(), before) << "a failed read leaves the member as it was";
        } else {
            EXPECT_FALSE(context.HasErrors()) << c.text;
            // Comparing addresses works only if the new reward is made while the old one still
            // exists; memory freed first could be handed out again at the same address.
            EXPECT_NE(read.pending.get(), before) << "reading always makes a new object";
            const bool isCash = dynamic_cast<CashReward*>(read.pending.get()) != nullptr;
            EXPECT_EQ(isCash, std::string(c.type) == "cash") << c.text;
        }
    }
}

// Each row pairs one problem with a good "cs" value after it, so a reader that gave up at the
// first problem would leave cash at 0.
TEST_F(MemberTableTest, BadValuesAreReportedByPointerAndTheRestIsRead) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    // Numbers are refused rather than cut to fit: 2.5 is not whole, and 3000000000 is more than an
    // int's 2147483647. Pointers use the keys of the text and count list places from 0, so a bad
    // level in the second part is /pt/1/lv.
    const Case cases[] = {
        {R"({"lv":"seven","cs":5.0})", "/lv"},
        {R"({"lv":2.5,"cs":5.0})", "/lv"},
        {R"({"lv":3000000000,"cs":5.0})", "/lv"},
        {R"({"qs":7,"cs":5.0})", "/qs"},
        {R"({"qs":"ULTRA","cs":5.0})", "/qs"},
        {R"({"pt":[{"id":"a"},{"lv":true}],"cs":5.0})", "/pt/1/lv"},
        {R"({"sq":{"ULTRA":1.0},"cs":5.0})", "/sq/ULTRA"},
        {R"({"sp":[1,2,3],"cs":5.0})", "/sp"},
        {R"({"tk":12,"cs":5.0})", "/tk"},
        {R"({"sp":{"y":1e308},"cs":5.0})", "/sp/y"}, // beyond a float
        {R"({"a/b~c":1,"cs":5.0})", "/a~1b~0c"},     // unknown field: a warning with an escaped pointer
    };
    for (const Case& c : cases) {
        Profile read;
        ReadContext context(KeyMode::Save);
        engine::reflect::ReadJson(read, Json::parse(c.text), context);
        // Exactly one entry: a bad value must not cause follow-on reports. Diagnostics are counted
        // instead of errors because the last row gives a warning.
        ASSERT_EQ(context.Diagnostics().size(), 1u) << c.text;
        EXPECT_EQ(context.Diagnostics()[0].pointer, c.pointer) << c.text;
        // Level and quality keep their declared defaults, whether their own value was refused or
        // they weren't in the text.
        EXPECT_EQ(read.level, 1) << c.text;
        EXPECT_EQ(read.quality, Quality::MEDIUM) << c.text;
        EXPECT_EQ(read.cash, 5.0) << c.text;
    }
}

TEST_F(MemberTableTest, EnumerationsReadByNameOrNumber) {
    Profile read;
    ReadContext context;
    engine::reflect::ReadJson(
        read, Json::parse(R"({"quality":"LOW","scaleByQuality":{"HIGH":1.5,"0":0.25}})"), context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(read.quality, Quality::LOW);
    EXPECT_EQ(read.scaleByQuality, (std::map<Quality, float>{{Quality::LOW, 0.25f}, {Quality::HIGH, 1.5f}}));
}

TEST_F(MemberTableTest, ObjectsFillInPlaceUnlessReplaceOnRead) {
    Profile read;
    read.spawn = {3, 3, 3};
    read.anchor = {3, 3, 3};
    read.parts = {{"old", 1}, {"older", 2}};
    ReadContext context(KeyMode::Save);
    // Both vectors get only y. Spawn is filled in place and keeps x = 3, while anchor is first set
    // back to its defaults and ends with x = 0.
    engine::reflect::ReadJson(read, Json::parse(R"({"sp":{"y":1},"an":{"y":1},"pt":[{"id":"new"}]})"),
                              context);
    EXPECT_EQ(read.spawn.x, 3.0f);
    EXPECT_EQ(read.spawn.y, 1.0f);
    EXPECT_EQ(read.anchor.x, 0.0f);
    EXPECT_EQ(read.anchor.y, 1.0f);
    ASSERT_EQ(read.parts.size(), 1u) << "lists take exactly what the text holds";
    // The new part doesn't inherit level 1 from the old part at the same place.
    EXPECT_EQ(read.parts[0].level, 0);
}

TEST_F(MemberTableTest, CopyMembersIsDeepForOwnedObjects) {
    const Profile original = Filled();
    Profile copy;
    engine::reflect::CopyMembers(copy, original);
    EXPECT_EQ(Save(copy), Save(original));
    ASSERT_NE(copy.pending, nullptr);
    // Equal content at different addresses shows that the reward was rebuilt. This holds for the
    // shared_ptr list too, where copying the pointer would have compiled and left both profiles
    // sharing one bundle.
    EXPECT_NE(copy.pending.get(), original.pending.get());
    EXPECT_NE(copy.rewards[1].get(), original.rewards[1].get());
    // Changing the copy must not reach the original, which still holds 0.1.
    dynamic_cast<CashReward&>(*copy.pending).amount = 99;
    EXPECT_EQ(dynamic_cast<const CashReward&>(*original.pending).amount, 0.1);
}

// The order matters to anyone reading a written object, since members appear in it in table order.
TEST_F(MemberTableTest, TableListsMembersInOrderWithTheirNames) {
    const auto& type = engine::reflect::ObjectTypeOf<CashReward>();
    std::vector<std::string> keys;
    for (const auto* member : type) {
        keys.push_back(member->ContentName() + "/" + member->SaveKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"kind/l", "label/lb", "amount/a"}));
    // Both lookups give the same member entry, not two equal ones.
    EXPECT_EQ(type.FindBySaveKey("a"), type.FindByContentName("amount"));
    EXPECT_TRUE(type.FindBySaveKey("l")->IsReadOnly());
    EXPECT_EQ(type.Discriminator(), type.FindBySaveKey("l"));

    const auto& profile = engine::reflect::ObjectTypeOf<Profile>();
    // The empty save key given for notes is not entered as a key, so a lookup with it finds
    // nothing.
    EXPECT_EQ(profile.FindBySaveKey(""), nullptr);
    EXPECT_FALSE(profile.FindByContentName("notes")->IsSaved());
    EXPECT_TRUE(profile.FindBySaveKey("h")->Has(engine::reflect::MemberFlags::AlwaysInclude));
}

} // namespace

// Five part slots behind a getter and a setter, as a car's fitted parts are saved.
struct Slots {
    // Starts with five empty slots; the place in the list is the slot's identity, so reading must
    // not close gaps.
    std::vector<std::optional<std::string>> ids = std::vector<std::optional<std::string>>(5);
    int setterCalls = 0;

    std::vector<std::optional<std::string>> Ids() const { return ids; }
    void SetIds(std::vector<std::optional<std::string>> value) {
        // The counters show whether a setter ran at all, which the stored values alone could not.
        ++setterCalls;
        ids = std::move(value);
    }
    int Count() const { return static_cast<int>(ids.size()); }
    // Ignores its value, since the count follows from the list; only the call is recorded.
    void SetCount(int) { ++setterCalls; }

    static void Describe(Describer<Slots>& d) {
        d.Property("ids", "ids", &Slots::Ids, &Slots::SetIds);
        d.Property("count", "n", &Slots::Count, &Slots::SetCount);
    }
};

TEST_F(MemberTableTest, OneBadSlotOfAPropertyKeepsTheOthersInTheirPlaces) {
    Slots slots;
    ReadContext context(KeyMode::Save);
    engine::reflect::ReadJson(slots, Json::parse(R"({"ids":["turbo",7,null,"nitro",{"x":1}],"n":"x"})"),
                              context);
    // The 7, the object and the text given for "n" make three errors; null is a valid empty slot
    // and makes none.
    EXPECT_EQ(context.ErrorCount(), 3u);
    const std::vector<std::optional<std::string>> expected = {"turbo", std::nullopt, std::nullopt, "nitro",
                                                              std::nullopt};
    EXPECT_EQ(slots.ids, expected);
    // The list is set once even though two of its slots were bad, each left empty in its place.
    // The single value "n" has nothing usable, so its setter isn't called.
    EXPECT_EQ(slots.setterCalls, 1) << "a single value that could not be read is not set";
}

// JSON has no way to write these as numbers, so they are stored as texts.
TEST_F(MemberTableTest, NonFiniteNumbersAreWrittenAndReadAsTheirNames) {
    Profile profile;
    for (const auto& [value, text] : {std::pair{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                      std::pair{std::numeric_limits<double>::infinity(), "Infinity"},
                                      std::pair{-std::numeric_limits<double>::infinity(), "-Infinity"}}) {
        profile.cash = value;
        const Json saved = Save(profile);
        EXPECT_EQ(saved["cs"], text);

        Profile read;
        ReadContext context(KeyMode::Save);
        engine::reflect::ReadJson(read, saved, context);
        EXPECT_FALSE(context.HasErrors()) << text;
        // NaN is not equal even to itself, so it is compared through isnan, and by value only for
        // the infinities.
        EXPECT_EQ(std::isnan(read.cash), std::isnan(value)) << text;
        if (!std::isnan(value)) {
            EXPECT_EQ(read.cash, value) << text;
        }
    }
    Profile read;
    ReadContext context(KeyMode::Save);
    // Case counts: "nan" is refused, though "NaN" is read.
    engine::reflect::ReadJson(read, Json::parse(R"({"cs":"nan"})"), context);
    EXPECT_TRUE(context.HasErrors()) << "only the exact names are numbers";
}
