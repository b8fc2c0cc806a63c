/*
 * Runs FileWriter against a real temporary folder: which names it accepts, how it turns raw text
 * into a usable name, and how it writes and replaces files. The fixture makes a new root for each
 * test and hands the writer the `data` folder inside it, so a file that escapes by one level lands
 * beside `data`. Tests compare the whole tree under the root with an exact list, which catches
 * escapes and leftover temporary files alike. The last test sets a rewriting thread against a
 * reading loop.
 */
#include "engine/storage/FileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using engine::FileWriter;

namespace {

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the six X's in place, so the pattern has to be a writable string that
        // outlives the call.
        std::string pattern = (fs::temp_directory_path() / "zentavo-fw-XXXXXX").string();
        root = mkdtemp(pattern.data());
        folder = root / "data";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(root); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every entry under the test's root, so stray files anywhere show up.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            names.push_back(fs::relative(entry.path(), root).string());
        }
        // Directory iteration has no fixed order, so the names are sorted before they are compared
        // with literal lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    fs::path folder;
};

TEST_F(FileWriterTest, NameChecks) {
    struct Case {
        std::string name;
        bool safeName;
        bool safePath;
    };
    // The length 8 keeps the null byte inside "nul\0byte"; without it the string would end at
    // "nul", which is an acceptable name. "..hidden" passes because a component is refused for
    // being exactly "..", not for beginning with dots.
    const Case cases[] = {
        {"Car.png", true, true},
        {"..hidden", true, true},
        {"name with spaces.json", true, true},
        {"車.png", true, true},
        {"CarThumbs/Car.png", false, true},
        {"a/b/c.txt", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../escape.txt", false, false},
        {"CarThumbs/../../escape.txt", false, false},
        {"a/./b", false, false},
        {"a//b", false, false},
        {"a/", false, false},
        {"/etc/passwd", false, false},
        {"back\\slash", false, false},
        {std::string("nul\0byte", 8), false, false},
        {std::string(255, 'n'), true, true},
        {std::string(256, 'n'), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileWriter::IsSafeFileName(c.name), c.safeName) << c.name;
        EXPECT_EQ(FileWriter::IsSafeRelativePath(c.name), c.safePath) << c.name;
        EXPECT_EQ(FileWriter::ResolveInside(folder, c.name).has_value(), c.safePath) << c.name;
    }
}

TEST_F(FileWriterTest, SanitisedNamesAreAlwaysSafe) {
    struct Case {
        std::string raw;
        std::string sanitised;
    };
    // "../../etc/passwd" shows both rules at work: the slashes become underscores, giving
    // ".._.._etc_passwd", and the leading dot then gets an underscore in front. The length 11
    // carries the embedded null into the test.
    const Case cases[] = {
        {"Sports Car 01", "Sports Car 01"},
        {"../../etc/passwd", "_.._.._etc_passwd"},
        {"..", "_.."},
        {".", "_."},
        {"", "_"},
        {".hidden", "_.hidden"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {std::string("tab\tnul\0end", 11), "tab_nul_end"},
        {"Ünïcödé 車", "Ünïcödé 車"},
    };
    for (const Case& c : cases) {
        const std::string name = FileWriter::SanitiseFileName(c.raw);
        EXPECT_EQ(name, c.sanitised) << c.raw;
        EXPECT_TRUE(FileWriter::IsSafeFileName(name)) << c.raw;
    }
    // A long name is cut, never in the middle of a multi-byte character.
    std::string longName;
    // This character takes three bytes in UTF-8, so the name is 450 bytes long. With a limit of
    // 200 bytes the longest whole-character cut is 198; a blind cut at 200 would leave a remainder
    // of 2.
    for (int i = 0; i < 150; ++i) {
        longName += "車";
    }
    const std::string cut = FileWriter::SanitiseFileName(longName);
    EXPECT_TRUE(FileWriter::IsSafeFileName(cut));
    EXPECT_LE(cut.size(), 200u);
    EXPECT_EQ(cut.size() % std::string("車").size(), 0u);
}

TEST_F(FileWriterTest, EscapingNamesAreRejectedAndWriteNothing) {
    for (const char* name :
         {"../escape.txt", "CarThumbs/../../escape.txt", "/tmp/escape.txt", "..", "", "a//b"}) {
        const auto result = FileWriter::Write(folder, name, "payload");
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(result.error.empty()) << name;
    }
    // The exact list also shows that "CarThumbs/../../escape.txt" did not leave a CarThumbs folder
    // behind before it was refused.
    EXPECT_EQ(Entries(), std::vector<std::string>{"data"});
}

TEST_F(FileWriterTest, WritesIntoNewSubfoldersAndReplacesWholeFiles) {
    // The null byte, the carriage return with line feed and 0xff would expose a writer that stops
    // at a null or translates line ends.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0x0d, 0x0a, 0xff};
    const auto first = FileWriter::Write(folder, "CarThumbs/Car.png", png);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.path, (folder / "CarThumbs" / "Car.png").string());
    EXPECT_EQ(Read(first.path), std::string(png.begin(), png.end()));

    // Five bytes replace eight, so old bytes left at the end would show. Empty content after that
    // must give an empty file, not an error.
    ASSERT_TRUE(FileWriter::Write(folder, "CarThumbs/Car.png", "short").ok);
    EXPECT_EQ(Read(first.path), "short");
    ASSERT_TRUE(FileWriter::Write(folder, "CarThumbs/Car.png", "").ok);
    EXPECT_EQ(Read(first.path), "");
    // No temporary files are left beside the target.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/CarThumbs", "data/CarThumbs/Car.png"}));
}

TEST_F(FileWriterTest, FailedWriteKeepsTheOldFileAndLeavesNoLitter) {
    ASSERT_TRUE(FileWriter::Write(folder, "log.txt", "old").ok);
    // The inner folder keeps "occupied" from being empty, so a file can neither be renamed over it
    // nor take its place after a simple remove.
    fs::create_directories(folder / "occupied" / "inner");

    const auto overFolder = FileWriter::Write(folder, "occupied", "new");
    EXPECT_FALSE(overFolder.ok);
    EXPECT_NE(overFolder.error.find("occupied"), std::string::npos) << overFolder.error;

    // A folder on the way that is a file cannot be created.
    const auto throughFile = FileWriter::Write(folder, "log.txt/inner.txt", "new");
    EXPECT_FALSE(throughFile.ok);
    EXPECT_EQ(Read(folder / "log.txt"), "old");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"data", "data/log.txt", "data/occupied", "data/occupied/inner"}));
}

// A reader never sees a part-written file while another thread keeps rewriting it.
TEST_F(FileWriterTest, ReadersSeeOnlyWholeVersions) {
    // The versions differ in both letter and length, so a mixture or a cut-off read equals neither
    // of them.
    const std::string versionA(256 * 1024, 'a');
    const std::string versionB(128 * 1024, 'b');
    ASSERT_TRUE(FileWriter::Write(folder, "save.json", versionA).ok);

    std::atomic<bool> writing{true};
    std::thread writer([&] {
        // Even rounds write versionB and odd rounds versionA. As versionA is on disk at the start,
        // each round changes the content.
        for (int i = 0; i < 100; ++i) {
            FileWriter::Write(folder, "save.json", i % 2 ? versionA : versionB);
        }
        writing = false;
    });
    int torn = 0;
    while (writing) {
        // Read gives an empty string when the file cannot be opened, so even a moment without the
        // file counts as torn.
        const std::string seen = Read(folder / "save.json");
        torn += (seen != versionA && seen != versionB) ? 1 : 0;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

} // namespace
