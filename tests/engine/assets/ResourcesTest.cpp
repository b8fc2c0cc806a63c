/*
 * Loads small data assets from a fixtures folder and checks the objects, shared references and
 * diagnostics that come out. The asset structs describe their fields to the loader, and the
 * fixture opens a ScopedResources on the folder, which the static Resources calls then use. A load
 * makes the object, fills in its fields, resolves its references and calls OnEnable; problems
 * collect in the registry by file and field. Outside strict mode a bad file still gives an object
 * with defaults for what could not be read, while strict mode throws ContentError.
 */
#include "engine/assets/Resources.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::ContentDiagnostic;
using engine::DataAsset;
using engine::Resources;
using engine::ScopedResources;
using engine::reflect::Describer;

// enables is not described as a field, so content cannot set it; it starts at 0 in a new object
// and counts the OnEnable calls.
struct Flag : DataAsset {
    bool value = false;
    int enables = 0;

    void OnEnable() override { ++enables; }

    static void Describe(Describer<Flag>& d) { d.Field("value", "v", &Flag::value).Always(); }
};

// The initial values matter to the tests: a field that could not be read has to show quality 1 or
// the title "untitled". The Flag pointers refer to shared assets and are not owned here.
struct Settings : DataAsset {
    int quality = 1;
    float volume = 1.0f;
    Flag* music = nullptr;
    std::vector<Flag*> extras;
    std::string title = "untitled";
    bool musicResolvedWhenEnabled = false;

    // Becomes true only if the reference is set and the Flag behind it has already had its own
    // value read, since a fresh Flag holds false.
    void OnEnable() override { musicResolvedWhenEnabled = music != nullptr && music->value; }

    static void Describe(Describer<Settings>& d) {
        d.Field("quality", "qs", &Settings::quality).Default(1);
        d.Field("volume", "vl", &Settings::volume);
        d.Field("music", "mv", &Settings::music);
        d.Field("extras", "ex", &Settings::extras);
        d.Field("title", "", &Settings::title);
    }
};

struct Node : DataAsset {
    std::string label;
    Node* other = nullptr;

    static void Describe(Describer<Node>& d) {
        d.Field("label", "", &Node::label);
        d.Field("other", "", &Node::other);
    }
};

// Abstract, so the loader cannot make a Database from the pointer type alone. The file has to name
// a registered concrete type.
struct Database : DataAsset {
    std::string saveKey;
    virtual int Tables() const = 0;

    static void Describe(Describer<Database>& d) { d.Field("SaveKey", "", &Database::saveKey); }
};

struct CarsDb : Database {
    int cars = 0;
    int Tables() const override { return 1; }

    static void Describe(Describer<CarsDb>& d) {
        d.Base<Database>();
        d.Field("cars", "", &CarsDb::cars);
    }
};

// Returns 2 where CarsDb returns 1, which lets a test tell the two apart through a Database
// pointer.
struct TrackDb : Database {
    int Tables() const override { return 2; }

    static void Describe(Describer<TrackDb>& d) { d.Base<Database>(); }
};

struct Manager : DataAsset {
    std::vector<Database*> databases;
    Database* primary = nullptr;

    static void Describe(Describer<Manager>& d) {
        d.Field("databases", "", &Manager::databases);
        d.Field("primary", "", &Manager::primary);
    }
};

std::string FixtureFolder() {
    // The folder is found from the path the compiler was given for this source. If that path is
    // relative, the tests depend on the working directory.
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

class ResourcesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the names are known before a file can
    // mention them.
    static void SetUpTestSuite() {
        engine::AssetTypes::Register<CarsDb>("CarsDb");
        engine::AssetTypes::Register<TrackDb>("TrackDb");
        engine::AssetTypes::Register<Manager>("Manager");
    }

    // The diagnostics about one file, as "field|message" or "line|message".
    std::vector<ContentDiagnostic> About(const std::string& file) const {
        std::vector<ContentDiagnostic> found;
        for (const ContentDiagnostic& d : resources.registry().Diagnostics()) {
            // Compares just the last path component, so a name given with folders in front still
            // matches. The results are copies and outlive ClearDiagnostics.
            if (std::filesystem::path(d.file).filename() == file) {
                found.push_back(d);
            }
        }
        return found;
    }

    // Declared before resources, so the capture is in place when the folder is opened and is
    // destroyed after it.
    engine::LogCapture log;
    ScopedResources resources{FixtureFolder()};
};

TEST_F(ResourcesTest, OneInstancePerNameSharedByEveryReference) {
    Settings* settings = Resources::Load<Settings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name, "Settings");
    EXPECT_EQ(settings->quality, 2);
    EXPECT_EQ(settings->volume, 0.5f);
    EXPECT_EQ(settings->title, "Main");

    Flag* music = Resources::Load<Flag>("Music");
    EXPECT_EQ(settings->music, music);
    EXPECT_EQ(Resources::Load<Settings>("OtherSettings")->music, music);
    // A null entry keeps its place in the list and, as the empty diagnostics below show, is no
    // error.
    EXPECT_EQ(settings->extras, (std::vector<Flag*>{music, nullptr}));
    EXPECT_EQ(Resources::Load<Settings>("Settings"), settings);
    EXPECT_TRUE(music->value);
    // Music was reached by direct loads and from two Settings files, yet it was enabled once.
    EXPECT_EQ(music->enables, 1);
    EXPECT_TRUE(settings->musicResolvedWhenEnabled) << "OnEnable runs once references are resolved";
    EXPECT_TRUE(resources.registry().Diagnostics().empty());
}

TEST_F(ResourcesTest, SyntaxErrorNamesFileAndLineAndKeepsDefaults) {
    Settings* broken = Resources::Load<Settings>("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->quality, 1);
    EXPECT_EQ(broken->title, "untitled");

    const auto problems = About("Broken.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].severity, ContentDiagnostic::Severity::Error);
    // The position is checked both in the diagnostic and in the log, where it appears as
    // file:line: at error level.
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_NE(problems[0].message.find("syntax error"), std::string::npos) << problems[0].message;
    EXPECT_TRUE(log.Contains("Broken.json:3:", engine::LogLevel::Error));
}

TEST_F(ResourcesTest, WrongKindsAreReportedByFieldAndTheRestIsRead) {
    Settings* settings = Resources::Load<Settings>("WrongKinds");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->quality, 1);
    EXPECT_EQ(settings->music, nullptr);
    EXPECT_EQ(settings->volume, 0.25f);
    EXPECT_EQ(settings->title, "kept");

    std::vector<std::string> seen;
    for (const ContentDiagnostic& d : About("WrongKinds.json")) {
        seen.push_back(std::string(d.severity == ContentDiagnostic::Severity::Error ? "error " : "warning ") +
                       d.field);
    }
    // A wrong kind is an error, but a field the type does not describe is just a warning. The
    // order of the entries is part of the check.
    EXPECT_EQ(seen, (std::vector<std::string>{"error /quality", "error /music", "warning /colour"}));
}

TEST_F(ResourcesTest, DanglingReferenceIsReportedWhereItIsWritten) {
    Settings* settings = Resources::Load<Settings>("Dangling");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "still read");
    // The failed entry stays in the list as null, so indexes still match the file and /extras/1
    // points at the right element.
    ASSERT_EQ(settings->extras.size(), 2u);
    EXPECT_EQ(settings->extras[0], Resources::Load<Flag>("Music"));
    EXPECT_EQ(settings->extras[1], nullptr);

    const auto problems = About("Dangling.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "/extras/1");
    EXPECT_NE(problems[0].message.find("\"NoSuchFlag\""), std::string::npos);
}

TEST_F(ResourcesTest, CyclicReferencesResolveToTheSameObjects) {
    Node* ping = Resources::Load<Node>("Ping");
    ASSERT_NE(ping, nullptr);
    ASSERT_NE(ping->other, nullptr);
    EXPECT_EQ(ping->other->label, "pong");
    // Making a new object for each reference would never end here, or would give a second Ping.
    // The pointer comparison rules that out.
    EXPECT_EQ(ping->other->other, ping);
}

TEST_F(ResourcesTest, FilesNameTheirTypeForReferencesToABase) {
    auto* manager = Resources::Load<Manager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->databases.size(), 2u);
    // The cast gives null for any other type, and the assertion below then stops the test before
    // cars is used.
    auto* cars = dynamic_cast<CarsDb*>(manager->databases[0]);
    ASSERT_NE(cars, nullptr);
    // saveKey belongs to the base, so reading it depends on the Base call in the description of
    // CarsDb.
    EXPECT_EQ(cars->saveKey, "acd");
    EXPECT_EQ(cars->cars, 3);
    EXPECT_EQ(manager->databases[1]->Tables(), 2);
    EXPECT_EQ(manager->primary, cars);
    EXPECT_EQ(Resources::Load("Tracks"), manager->databases[1]);
}

TEST_F(ResourcesTest, LoadsThatCannotGiveTheAskedTypeFail) {
    struct Case {
        const char* what;
        DataAsset* (*load)();
        const char* file;
    };
    // The lambdas capture nothing and so convert to plain function pointers. Their return type
    // must be exactly DataAsset*, hence the casts.
    const Case cases[] = {
        {"loaded asset of another type",
         [] {
             // Puts Music in the registry as a Flag first, so the next load meets an existing
             // object rather than a file.
             Resources::Load<Flag>("Music");
             return static_cast<DataAsset*>(Resources::Load<Node>("Music"));
         },
         "Music.json"},
        {"file of another type", [] { return static_cast<DataAsset*>(Resources::Load<Node>("Cars")); },
         "Cars.json"},
        {"untyped load of a file without $type", [] { return Resources::Load("Ping"); }, "Ping.json"},
        {"no such file", [] { return static_cast<DataAsset*>(Resources::Load<Flag>("Nothing")); },
         "Nothing.json"},
        {"name leaving the folder",
         [] { return static_cast<DataAsset*>(Resources::Load<Flag>("../fixtures/Music")); }, "Music.json"},
    };
    for (const Case& c : cases) {
        // The cases share one registry and two of them report on Music.json, so old diagnostics
        // would break the count of one.
        resources.registry().ClearDiagnostics();
        EXPECT_EQ(c.load(), nullptr) << c.what;
        const auto problems = About(c.file);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].severity, ContentDiagnostic::Severity::Error) << c.what;
    }
}

TEST_F(ResourcesTest, UnknownTypeNameIsReportedAndTheAskedTypeIsUsed) {
    Flag* flag = Resources::Load<Flag>("UnknownType");
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->value);
    const auto problems = About("UnknownType.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "/$type");
}

TEST_F(ResourcesTest, StrictModeThrowsAndKeepsNothingOfTheFailedLoad) {
    // The inner scope takes over from the fixture's, so the loads below go to the strict registry.
    ScopedResources strict(FixtureFolder(), true);
    for (const char* name : {"WrongKinds", "Broken", "Dangling"}) {
        try {
            Resources::Load<Settings>(name);
            ADD_FAILURE() << name << " loaded in strict mode";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string(name) + ".json"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(strict.registry().Find(name), nullptr) << name;
    }
    // Dangling refers to Music before its missing flag, so that load could have left Music behind.
    EXPECT_EQ(strict.registry().Find("Music"), nullptr) << "assets made by the failed load are dropped too";
    EXPECT_NE(Resources::Load<Settings>("Settings"), nullptr);
}

TEST_F(ResourcesTest, InstantiateMakesAnIndependentCopyThatSharesReferences) {
    Settings* original = Resources::Load<Settings>("Settings");
    std::unique_ptr<Settings> copy = DataAsset::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), original);
    EXPECT_EQ(copy->name, "Settings(Clone)");
    EXPECT_EQ(copy->music, original->music);
    EXPECT_EQ(copy->title, "Main");
    EXPECT_TRUE(copy->musicResolvedWhenEnabled);
    // Changes a plain value and a list in the copy; the original must keep 0.5 and its two extras.
    copy->volume = 0.1f;
    copy->extras.clear();
    EXPECT_EQ(original->volume, 0.5f);
    EXPECT_EQ(original->extras.size(), 2u);
    EXPECT_EQ(Resources::Load<Settings>("Settings"), original);
}

TEST_F(ResourcesTest, ResetDropsLoadedAssets) {
    Flag* music = Resources::Load<Flag>("Music");
    music->value = false;
    // The old pointer must not be used after this. The test compares values instead of addresses,
    // because a new object may be given the old one's address.
    Resources::Reset();
    EXPECT_EQ(resources.registry().Find("Music"), nullptr);
    Flag* reloaded = Resources::Load<Flag>("Music");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->value);
    EXPECT_EQ(reloaded->enables, 1);
}

} // namespace

TEST_F(ResourcesTest, TextsNoParserShouldWalkAreReportedAndKeepDefaults) {
    struct Case {
        const char* what;
        std::string text;
        const char* saying;
    };
    // quality 2 stands before the fault in both texts, so finding 1 afterwards shows that nothing
    // read before the fault was applied.
    const Case cases[] = {
        {"nesting too deep",
         R"({"quality":2,"extras":)" + std::string(70000, '[') + std::string(70000, ']') + "}",
         "deeper than 256"},
        {"a number beyond any type", R"({"quality":1e308200})", "number overflow"},
    };
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zentavo-resources-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. Each case replaces the file of the last one.
        std::ofstream(folder / "Hostile.json", std::ios::trunc) << c.text;
        // A new scope for each case makes the same name load again and leaves the first diagnostic
        // belonging to this case.
        ScopedResources hostile(folder.string());
        Settings* settings = Resources::Load<Settings>("Hostile");
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->quality, 1) << "the asset keeps its defaults";
        ASSERT_FALSE(hostile.registry().Diagnostics().empty());
        EXPECT_NE(hostile.registry().Diagnostics()[0].message.find(c.saying), std::string::npos)
            << hostile.registry().Diagnostics()[0].message;
    }
    std::filesystem::remove_all(folder);
}
