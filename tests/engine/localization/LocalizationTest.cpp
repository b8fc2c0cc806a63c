/*
 * Checks the text side of the engine: UTF-8 handling, parsing of translation files, language
 * choice, parameter filling and right-to-left display. Localization holds global state, so tests
 * that load languages clear it before and after and swap in a memory store for the preferences.
 * Loading comes first, then a language is current, and only then do Translate() and
 * ApplyParameters() have terms to look up.
 */
#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/localization/RightToLeftText.h"
#include "engine/localization/Utf8.h"
#include "engine/platform/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::Language;
using engine::Localization;
using engine::RightToLeftText;
using engine::Utf8;

namespace {

TEST(Utf8Test, CountsAndCutsByCharacters) {
    // The first letter takes two bytes, so this text is 9 bytes long but counts 8 characters.
    EXPECT_EQ(Utf8::Length("Şampiyon"), 8u);
    EXPECT_EQ(Utf8::Length("車🏁"), 2u);
    EXPECT_EQ(Utf8::Substring("Şampiyon", 0, 2), "Şa");
    EXPECT_EQ(Utf8::Substring("車🏁x", 1), "🏁x");
    // A start past the end gives an empty text, where std::string::substr would throw.
    EXPECT_EQ(Utf8::Substring("abc", 5), "");
    // Broken bytes count one character each and never reach past the text.
    EXPECT_EQ(Utf8::Length("a\xC5"), 2u);
    // These are the first three bytes of a four-byte character; they count as 3, not as one
    // unfinished character.
    EXPECT_EQ(Utf8::Length("\xF0\x9F\x8F"), 3u);
    // The stray byte decodes to the replacement character U+FFFD, which encodes as three bytes, so
    // a round trip does not restore broken input.
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("a\xC5")), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Length("\xC0\xAF"), 2u); // an overlong slash is not a slash
}

TEST(LanguageTest, TranslationFilesAreCheckedWhenRead) {
    struct Case {
        std::string name;
        std::string text;
        // Only a part of the message is compared, enough to show which field was at fault.
        std::string error; // empty when the file is good
    };
    const std::vector<Case> cases = {
        {"complete", R"({"name":"Türkçe","code":"tr","rightToLeft":false,"terms":{"ANY":"HERHANGİ"}})", ""},
        {"code from the file name", R"({"name":"English","terms":{}})", ""},
        {"comments allowed", "{/* designers' note */ \"name\":\"English\",\"terms\":{}}", ""},
        {"not JSON", "{", "not a JSON object"},
        {"no name", R"({"terms":{}})", "field 'name'"},
        {"no terms", R"({"name":"English"})", "field 'terms'"},
        {"a term that is not text", R"({"name":"English","terms":{"ANY":3}})", "field 'terms.ANY'"},
        {"a flag that is not a flag", R"({"name":"English","enabled":"yes","terms":{}})", "field 'enabled'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The second argument is the code to use when the text has none of its own.
        const auto language = Language::Parse(c.text, "xx", &error);
        if (c.error.empty()) {
            ASSERT_TRUE(language.has_value()) << error;
            EXPECT_FALSE(language->name.empty());
        } else {
            EXPECT_FALSE(language.has_value());
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    EXPECT_EQ(Language::Parse(R"({"name":"English","terms":{}})", "en")->code, "en");
}

// Gives each test a folder of small translation files and a fresh preference store. The files are
// written but not loaded, so a test can add or spoil one before it calls LoadFolder().
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path because TearDown() removes the whole folder; two tests
        // sharing one could delete each other's files.
        folder =
            std::filesystem::temp_directory_path() /
            ("zentavo-translations-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Write("en.json", R"({"name":"English","terms":{"ANY":"ANY","WIN":"Win {Number} races"}})");
        Write("de.json", R"({"name":"Deutsch","terms":{"ANY":"BELIEBIG"}})");
        // A disabled language is valid to load but must not be listed or chosen.
        Write("zz.json", R"({"name":"Hidden","enabled":false,"terms":{}})");
        Localization::Clear();
    }
    void TearDown() override {
        Localization::Clear();
        std::filesystem::remove_all(folder);
    }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it. An existing file of that name is replaced.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
    // Lives as long as the fixture: a stored choice outlasts Localization::Clear() within a test
    // but never reaches the next one.
    engine::PlayerPrefs::ScopedStore store{std::make_unique<engine::MemoryKeyValueStore>()};
};

TEST_F(LocalizationTest, TheFolderGivesTheLanguagesAndABadFileIsSkipped) {
    Write("fr.json", R"({"name":"Français"})");
    std::string error;
    // False means that something went wrong, not that nothing was loaded: the good files are still
    // available below.
    EXPECT_FALSE(Localization::LoadFolder(folder.string(), &error));
    EXPECT_NE(error.find("fr.json"), std::string::npos) << error;
    EXPECT_NE(error.find("field 'terms'"), std::string::npos) << error;
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"Deutsch", "English"}));

    EXPECT_FALSE(Localization::LoadFolder((folder / "missing").string(), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LocalizationTest, FilesOfOneLanguageAreMergedAndATermGivenTwiceIsReported) {
    Write("en.race.json", R"({"name":"English","code":"en","terms":{"LAP":"Lap","ANY":"Whatever"}})");
    std::string error;
    // The repeated term makes the load report failure, yet the rest of the file is merged: LAP is
    // found, and ANY keeps the text from en.json.
    EXPECT_FALSE(Localization::LoadFolder(folder.string(), &error));
    EXPECT_NE(error.find("en.race.json: term \"ANY\""), std::string::npos) << error;
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"Deutsch", "English"}));
    EXPECT_EQ(Localization::Translate("LAP"), "Lap");
    EXPECT_EQ(Localization::Translate("ANY"), "ANY");
}

TEST_F(LocalizationTest, TheChosenLanguageIsKeptInStorageAndAnnounced) {
    ASSERT_TRUE(Localization::LoadFolder(folder.string()));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    int changes = 0;
    // The address of the counter identifies the subscription. The callback refers to a local
    // variable, so it has to be unsubscribed before the test returns.
    Localization::LanguageChanged.Subscribe(&changes, [&changes] { ++changes; });

    EXPECT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
    // Choosing the current language again succeeds but is not announced, so two successful calls
    // give one change.
    EXPECT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("Hidden"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Translate("ANY"), "BELIEBIG");
    // German has no WIN, and the English text is not used in its place.
    EXPECT_EQ(Localization::Translate("WIN"), std::nullopt);
    EXPECT_FALSE(Localization::HasTerm("WIN"));
    Localization::LanguageChanged.Unsubscribe(&changes);

    // Next start: the texts are read again and the choice comes back from storage.
    Localization::Clear();
    ASSERT_TRUE(Localization::LoadFolder(folder.string()));
    // The same load gave English at the start of the test, so German can only come from the store.
    EXPECT_EQ(Localization::CurrentLanguage(), "Deutsch");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::LanguageStorageKey), "Deutsch");
}

TEST_F(LocalizationTest, NamedParametersFillTheirPlaceholders) {
    ASSERT_TRUE(Localization::LoadFolder(folder.string()));
    // A value that starts with @ names a term to translate. If there is no such term, the value is
    // used as it stands, @ included.
    const std::map<std::string, std::string, std::less<>> parameters = {
        {"X", "5"}, {"Kind", "@ANY"}, {"Missing", "@NO_SUCH_KEY"}, {"Brace", "{X}"}};
    struct Case {
        std::string text;
        std::string filled;
        std::string unlocalized;
    };
    // The text is filled in one pass, so braces brought in by a value are left alone. In "open {
    // and {X}" the first brace has no partner and must not swallow the placeholder after it.
    const std::vector<Case> cases = {
        {"Need {X} more", "Need 5 more", "Need 5 more"},
        {"{X}{X}", "55", "55"},
        {"{Kind} car", "ANY car", "@ANY car"},
        {"{Missing}", "@NO_SUCH_KEY", "@NO_SUCH_KEY"},
        {"{Unknown} stays", "{Unknown} stays", "{Unknown} stays"},
        {"{Brace} is not filled again", "{X} is not filled again", "{X} is not filled again"},
        {"open { and {X}", "open { and 5", "open { and 5"},
        {"unclosed {X", "unclosed {X", "unclosed {X"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Localization::ApplyParameters(c.text, parameters), c.filled);
        EXPECT_EQ(Localization::ApplyParameters(c.text, parameters, false), c.unlocalized);
    }
}

TEST(RightToLeftTextTest, LinesAreMirroredButNumbersTagsAndLatinWordsKeepTheirOrder) {
    // Both texts are compared in stored order. An editor that lays out right-to-left text itself
    // may show these literals differently, so change them with care.
    struct Case {
        std::string name;
        std::string text;
        std::string display;
    };
    // The line is reversed as a whole while runs such as 12 or BMW M3 are kept forwards. Brackets
    // are also swapped for their partners: plain reversal of "(אב)" would start with a closing
    // bracket. Each line is turned separately, so the first line stays on top.
    const std::vector<Case> cases = {
        {"letters", "שלום", "םולש"},
        {"a number", "סיבוב 12 מתוך 3", "3 ךותמ 12 בוביס"},
        {"a decimal", "מחיר 1,250.50", "1,250.50 ריחמ"},
        {"a sprite tag and a placeholder", "<sprite=1>{X} כסף", "ףסכ <sprite=1>{X}"},
        {"latin words with a space", "קנה BMW M3 עכשיו", "וישכע BMW M3 הנק"},
        {"brackets", "(אב)", "(בא)"},
        {"two lines", "אב\nגד", "בא\nדג"},
        {"plain latin text", "Race 3", "Race 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RightToLeftText::FixForDisplay(c.text), c.display);
    }
}

TEST(ContentTranslationsTest, TheEnglishTextsOfTheGameLoad) {
    // This test has no fixture, so it brings its own empty store; a language saved earlier would
    // otherwise decide which one is current.
    engine::PlayerPrefs::ScopedStore store(std::make_unique<engine::MemoryKeyValueStore>());
    Localization::Clear();
    std::string error;
    EXPECT_TRUE(Localization::LoadContent(&error)) << error;
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Translate("ANY"), "ANY");
    EXPECT_TRUE(Localization::HasTerm("REQUIREMENT/VP"));
    Localization::Clear();
}

} // namespace
