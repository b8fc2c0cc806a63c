/*
 * Exercises a helper that draws one game object with a borrowed camera, copies the result into a
 * texture or sprite, and stores it as a PNG that can be read back. The fixture resets the engine,
 * names a spare layer and points the data folder at a new temporary directory, so layer lookups
 * and thumbnail paths start from a known state. Drawing goes to a null backend that records
 * commands, and the tests read that record to learn which objects, layers, target and mask were
 * used. Pixel checks compare against the camera's clear colour. TearDown undoes the process-wide
 * settings and then deletes the directory.
 */
#include "game/foundation/rendering/SnapshotHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::RenderCommand;
using Zentavo::Helper::SnapshotHelper;

// Also used to build the expected culling mask, 1 << 30 = 1073741824, which still fits a signed
// 32-bit int.
constexpr int SnapshotLayer = 30;

class SnapshotHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::LayerMask::SetLayerName(SnapshotLayer, "SnapshotLayer");
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        // Afterwards the same string holds the name of the directory that was created.
        std::string pattern = (fs::temp_directory_path() / "zentavo-snap-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        engine::LaunchOptions options;
        options.dataDir = dataDir.string();
        engine::Application::Configure(options);

        cameraObject = GameObject::Create("SnapshotCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // Switched off so that the single render the tests expect is the one the helper asks for.
        camera->SetEnabled(false);
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        // Width and height differ so that swapping them anywhere would fail the size and rect
        // checks.
        renderTexture = engine::RenderTexture::Create(8, 4, 24, engine::TextureFormat::ARGB32, "SnapshotRT");
    }
    void TearDown() override {
        engine::Engine::Reset();
        // Layer names and launch options are put back by their own calls next to the engine reset,
        // so that a later test in the process does not see this fixture's values.
        engine::LayerMask::ResetLayerNames();
        engine::Application::Configure(engine::LaunchOptions{});
        fs::remove_all(dataDir);
    }

    // Gives the object a mesh renderer so that it can appear in the recorded list of drawn
    // objects. Without a parent it becomes a root.
    static GameObject* Drawn(const std::string& name, int layer, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->layer = layer;
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }

    // Dereferences the pointer directly, so the null backend must be the one in use.
    static engine::NullRenderBackend& Backend() { return *engine::Graphics::nullBackend(); }

    fs::path dataDir;
    GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::RenderTexture> renderTexture;
};

// Layers 8, 9 and 10 tell the outcomes apart. The wheel starts on 9 and ends on the root's 8, not
// on its own old layer. The inactive spare is neither drawn nor moved and stays on 10. The track
// is on layer 0, outside the mask, so it is missing from the drawn list.
TEST_F(SnapshotHelperTest, DrawsTheObjectAloneAndPutsItsPartsBackOnTheRootLayer) {
    GameObject* car = Drawn("Car", 8);
    GameObject* wheel = Drawn("Wheel", 9, car);
    GameObject* spare = Drawn("Spare", 10, car);
    spare->SetActive(false);
    Drawn("Track", 0);
    const engine::Vector3 position(1.0f, 2.0f, -5.0f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);

    const auto texture = SnapshotHelper::TakeSnapshot(*car, *camera, position, rotation, renderTexture);

    const auto renders = Backend().CommandsOf(RenderCommand::Kind::RenderCamera);
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_EQ(renders[0].objects,
              (std::vector<RenderCommand::DrawnObject>{{"Car", SnapshotLayer}, {"Wheel", SnapshotLayer}}));
    EXPECT_EQ(renders[0].target, "SnapshotRT");
    EXPECT_EQ(renders[0].cullingMask, 1 << SnapshotLayer);
    EXPECT_EQ(car->layer, 8);
    EXPECT_EQ(wheel->layer, 8);
    EXPECT_EQ(spare->layer, 10);
    // The helper leaves the camera as it used it: the target stays attached and the new position
    // stays set.
    EXPECT_EQ(camera->targetTexture(), renderTexture);
    EXPECT_EQ(cameraObject->transform()->position(), position);

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_FALSE(texture->mipChain());
    // This is the last pixel of the 8 by 4 area, so a copy that stopped short would show here.
    EXPECT_EQ(texture->GetPixel32(7, 3), Color32(255, 0, 0, 255));
}

TEST_F(SnapshotHelperTest, AGivenSpriteKeepsItsTextureAcrossSnapshots) {
    GameObject* car = Drawn("Car", 8);
    // The sixth argument selects the form that returns a sprite. A null one means there is nothing
    // to reuse.
    const auto first = SnapshotHelper::TakeSnapshot(*car, *camera, {}, {}, renderTexture, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pivot(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(first->rect(), engine::Rect(0.0f, 0.0f, 8.0f, 4.0f));
    const auto texture = first->texture();

    // A new clear colour shows that the second snapshot rewrites the existing texture: the pointer
    // is the same but the pixel turns green.
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    const auto second = SnapshotHelper::TakeSnapshot(*car, *camera, {}, {}, renderTexture, first);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->texture(), texture);
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 255, 0, 255));

    // The shared pointer is still non-null after this, but the engine object behind it is
    // destroyed. The helper has to notice that and build a new sprite and texture.
    engine::Object::DestroyImmediate(first.get());
    const auto third = SnapshotHelper::TakeSnapshot(*car, *camera, {}, {}, renderTexture, first);
    EXPECT_NE(third, first);
    EXPECT_NE(third->texture(), texture);
}

// The call must give up before it touches anything. The child still being on layer 9 proves it,
// since a finished snapshot would have left it on the root's layer 8.
TEST_F(SnapshotHelperTest, WithoutTheSnapshotLayerNothingIsDrawnOrMoved) {
    engine::LayerMask::SetLayerName(SnapshotLayer, "");
    GameObject* car = Drawn("Car", 8);
    Drawn("Wheel", 9, car);
    engine::LogCapture log;
    EXPECT_FALSE(SnapshotHelper::RenderObjectToRenderTexture(*car, *camera, {}, {}, renderTexture));
    EXPECT_TRUE(log.Contains("SnapshotLayer", engine::LogLevel::Error));
    EXPECT_TRUE(Backend().CommandsOf(RenderCommand::Kind::RenderCamera).empty());
    EXPECT_EQ(car->transform()->GetChild(0)->gameObject()->layer, 9);
}

TEST_F(SnapshotHelperTest, CopyingARenderTextureRestoresTheActiveOne) {
    auto other = engine::RenderTexture::Create(2, 2);
    // An unrelated texture is made active first, so that restoring it can be told from leaving the
    // copied one active.
    engine::RenderTexture::SetActive(other.get());
    // Four different channel values make a swapped channel order visible.
    std::fill(renderTexture->pixels().begin(), renderTexture->pixels().end(), Color32(1, 2, 3, 4));
    engine::Texture2D texture(8, 4);
    SnapshotHelper::RenderTextureToTexture2D(*renderTexture, texture);
    EXPECT_EQ(engine::RenderTexture::active(), other.get());
    EXPECT_EQ(texture.GetPixel32(3, 3), Color32(1, 2, 3, 4));
    // Equal versions mean the copied pixels were also applied, with no edit left pending.
    EXPECT_EQ(texture.appliedVersion(), texture.version());
}

TEST_F(SnapshotHelperTest, SnapshotIsWrittenAsPngInTheDataFolderAndReadBack) {
    GameObject* car = Drawn("Car", 8);
    const auto texture = SnapshotHelper::TakeSnapshot(*car, *camera, {}, {}, renderTexture);
    // One half-transparent blue pixel away from the middle makes the image uneven, so lost alpha
    // or flipped rows would show after loading.
    texture->SetPixel(2, 1, Color(0.0f, 0.0f, 1.0f, 0.5f));

    const std::string path = SnapshotHelper::ThumbnailPath("CarThumbs", "Car_01");
    EXPECT_EQ(fs::path(path), dataDir / "CarThumbs" / "Car_01.png");
    SnapshotHelper::SaveTextureToFile(*texture, path);
    // The second save goes to the same path with changed pixels. It must replace the first, and
    // the folder must then hold that one file with no temporary file beside it.
    texture->SetPixel(0, 0, Color::white());
    SnapshotHelper::SaveTextureToFile(*texture, path);

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dataDir / "CarThumbs")) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"Car_01.png"});
    std::ifstream file(path, std::ios::binary);
    char signature[4] = {};
    file.read(signature, 4);
    // A PNG file starts with a non-letter byte followed by these three letters, so the comparison
    // skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    const auto loaded = SnapshotHelper::LoadTextureFromFile(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPixels32(), texture->GetPixels32());
    const auto sprite = SnapshotHelper::LoadSpriteFromFile(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), engine::Rect(0.0f, 0.0f, 8.0f, 4.0f));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(SnapshotHelperTest, MissingOrUnreadableFilesLoadAsNull) {
    const fs::path garbage = dataDir / "garbage.png";
    std::ofstream(garbage) << "this is not an image";
    // Covers a path with no file, a file that holds no image, and a directory. Each gives null
    // instead of an exception.
    for (const fs::path& path : {dataDir / "missing.png", garbage, dataDir}) {
        EXPECT_EQ(SnapshotHelper::LoadTextureFromFile(path.string()), nullptr) << path;
        EXPECT_EQ(SnapshotHelper::LoadSpriteFromFile(path.string()), nullptr) << path;
    }
}

TEST_F(SnapshotHelperTest, WriteFailuresReachTheCaller) {
    std::ofstream(dataDir / "plainfile") << "x";
    engine::Texture2D texture(2, 2);
    // A regular file stands where the parent folder would have to be, so the folder cannot be
    // created and the save must throw.
    EXPECT_THROW(SnapshotHelper::SaveTextureToFile(texture, (dataDir / "plainfile" / "a.png").string()),
                 std::runtime_error);
}

TEST_F(SnapshotHelperTest, ThumbnailNamesStayInsideTheirFolder) {
    struct Case {
        std::string assetName;
        std::string fileName;
    };
    // A leading dot becomes an underscore, later dots stay, and separators and spaces become
    // underscores. So "../../etc/passwd" turns into "_._.._etc_passwd". Replacement works byte by
    // byte, which is why the two-byte letter gives two underscores, and 300 characters are cut to
    // 200.
    const std::vector<Case> cases = {
        {"Car_01-B.v2", "Car_01-B.v2"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"..", "_."},
        {".hidden", "_hidden"},
        {"a/b\\c d", "a_b_c_d"},
        {"caf\xc3\xa9", "caf__"},
        {"", "_"},
        {std::string(300, 'x'), std::string(200, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapshotHelper::SanitiseFileName(c.assetName), c.fileName);
        const fs::path path = SnapshotHelper::ThumbnailPath("CarThumbs", c.assetName);
        EXPECT_EQ(path, dataDir / "CarThumbs" / (c.fileName + ".png")) << c.assetName;
    }

    engine::LogCapture log;
    // Folder names are refused, not rewritten like asset names: the result is an empty path and an
    // error in the log.
    for (const char* folder : {"../outside", "/abs", ""}) {
        EXPECT_EQ(SnapshotHelper::ThumbnailPath(folder, "Car"), "") << folder;
    }
    EXPECT_TRUE(log.Contains("not a folder inside", engine::LogLevel::Error));
}

} // namespace
