#include "catalogue/CatalogueTestSupport.h"

#include "engine/reflect/Json.h"
#include "engine/render/ImageCodec.h"
#include "game/catalogue/customization/DecalCustomizationItemProperties.h"
#include "game/ui/race/CareerCardsController.h"
#include "game/ui/race/RequirementUI.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <vector>

// Every picture the content names must be there: a missing one draws as a lettered placeholder on
// the screens. A bare name ("Cash") is a sprite of content/sprites/ or a picture address of
// content/textures/; a name with folders ("Icons/Maker/BMW") is a picture address.

namespace {

namespace fs = std::filesystem;

fs::path ContentRoot() {
    return fs::path(CatalogueTest::ContentFolder()).parent_path();
}

const std::regex& PictureKey() {
    static const std::regex key("sprite|icon|image|thumbnail|logo|badge|portrait", std::regex::icase);
    return key;
}

bool NamesPicture(const std::string& key) {
    return !key.empty() && std::regex_search(key, PictureKey());
}

// An entry of a table of pictures ("categoryIcons": {"Career": ...}, "carClassHeaderIcons": {"0": ...})
// counts under the table's key; a plain field beside a picture ("color" of an image) does not.
bool IsTableEntry(const std::string& key) {
    return !key.empty() && (std::isdigit(static_cast<unsigned char>(key[0])) != 0 ||
                            std::isupper(static_cast<unsigned char>(key[0])) != 0 || key[0] == '-');
}

// Picture name -> "file: key" where the content gives it first.
using Named = std::map<std::string, std::string>;

void Collect(const engine::reflect::Json& value, const std::string& key, const std::string& file,
             Named& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const bool entry = IsTableEntry(it.key()) && !NamesPicture(it.key());
            Collect(it.value(), entry && NamesPicture(key) ? key : it.key(), file, out);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            Collect(element, key, file, out);
        }
    } else if (value.is_string() && NamesPicture(key) && !value.get<std::string>().empty()) {
        out.emplace(value.get<std::string>(), file + ": " + key);
    }
}

Named PicturesNamedByContent() {
    Named named;
    for (const char* folder : {"resources", "ui"}) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(ContentRoot() / folder)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        for (const fs::path& path : files) {
            std::ifstream in(path);
            const auto document = engine::reflect::Json::parse(in, nullptr, false, true);
            EXPECT_FALSE(document.is_discarded()) << path;
            Collect(document, {}, path.filename().string(), named);
        }
    }
    return named;
}

// The picture file a name reads, or empty when there is none.
fs::path PictureFile(const std::string& name) {
    const fs::path address = ContentRoot() / "textures" / (name + ".png");
    if (fs::exists(address)) {
        return address;
    }
    const fs::path sprite = ContentRoot() / "sprites" / (name + ".png");
    if (name.find('/') == std::string::npos && fs::exists(sprite)) {
        return sprite;
    }
    return {};
}

bool IsPicture(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    const auto decoded = engine::ImageCodec::Decode(bytes);
    return decoded && decoded->width > 0 && decoded->height > 0;
}

TEST(PictureAddresses, EveryPictureTheContentNamesIsThereAndReads) {
    Named named = PicturesNamedByContent();
    // The content's own kinds of picture, so the walk above cannot quietly miss a whole table.
    for (const char* expected :
         {"Icons/Maker/BMW", "Icons/Category/Career", "Icons/Brand/Drift", "Bosses/Small/ROOK",
          "Thumbs/Decal_Flames", "Thumbs/GTR_STREET", "Currency_Gold_3", "RarityFrame_Epic", "CartIcon_Decal",
          "PartIcon_Turbo", "ClassHeader_A", "Card", "Pause"}) {
        EXPECT_TRUE(named.contains(expected)) << expected;
    }
    EXPECT_FALSE(named.contains("#2C3442")) << "an image's colour is no picture";
    // Names the screens' code gives images itself.
    const Zentavo::UI::CareerCardsController career;
    const Zentavo::UI::RequirementUI requirement;
    const Zentavo::UI::RacerDetailGameOver racer;
    for (const std::string& name :
         {career.activeBossIcon, career.beatedBossIcon, career.nextBossIcon, requirement.checkedSprite,
          requirement.notCheckedSprite, racer.playerIconAssetReference, std::string("Rival"),
          std::string("Cash")}) {
        named.emplace(name, "the screens' code");
    }
    for (const auto& [name, where] : named) {
        const fs::path file = PictureFile(name);
        EXPECT_FALSE(file.empty()) << name << " (" << where << ") has no picture";
        if (!file.empty()) {
            EXPECT_TRUE(IsPicture(file)) << file << " does not read as a picture";
        }
    }
}

TEST(PictureAddresses, EveryDecalItemNamesItsPicture) {
    CatalogueTest::RegisterAssetTypes();
    engine::ScopedResources resources(CatalogueTest::ContentFolder());
    int decals = 0;
    for (const auto& entry : fs::directory_iterator(CatalogueTest::ContentFolder())) {
        const std::string name = entry.path().stem().string();
        if (!name.starts_with("CI_Decal_")) {
            continue;
        }
        ++decals;
        const auto* decal =
            engine::Resources::Load<Zentavo::CarSystem::DecalCustomizationItemProperties>(name);
        ASSERT_NE(decal, nullptr) << name;
        const std::string* picture = decal->ThumbnailImage();
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_FALSE(PictureFile(*picture).empty()) << name << ": " << *picture;
    }
    EXPECT_GT(decals, 0);
    // An item that names no picture keeps showing its name.
    EXPECT_EQ(Zentavo::CarSystem::DecalCustomizationItemProperties().ThumbnailImage(), nullptr);
}

} // namespace
