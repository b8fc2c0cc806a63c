// Car thumbnails: the wheels turn towards the snapshot camera for the picture and everything the
// picture changed on the car is back as it was afterwards; headless the picture is a placeholder
// that still lands as a PNG file inside the data folder.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/EngineModules.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/catalogue/snapshots/CarSnapshotHelper.h"
#include "game/foundation/rendering/SnapshotHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Zentavo::CarSystem::CarSnapshotHelper;

// Fixture of a car with a driver on it and a separate camera. The three raw pointers do not own
// what they point to, and SetUp makes new objects for them after the engine reset.
class CarSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        car = engine::GameObject::Create("Car");
        driver = engine::GameObject::Create("Driver", car->transform())->AddComponent<engine::MeshRenderer>();
        camera = engine::GameObject::Create("Snapshot Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Front wheel parts under "Wheel Models", with or without pivots, each at a set angle.
    std::vector<engine::Transform*> AddWheels(bool pivots) {
        // The parts come back in the order Wheel FL, Caliper FL, Wheel FR, Caliper FR. The
        // snapshot test compares this list with the one the helper finds, so the order of the
        // loops matters.
        engine::GameObject* models = engine::GameObject::Create("Wheel Models", car->transform());
        std::vector<engine::Transform*> parts;
        for (const char* side : {"FL", "FR"}) {
            engine::Transform* parent = models->transform();
            if (pivots) {
                parent = engine::GameObject::Create(std::string("Pivot_Wheel ") + side, parent)->transform();
            }
            for (const char* kind : {"Wheel ", "Caliper "}) {
                engine::Transform* part =
                    engine::GameObject::Create(kind + std::string(side), parent)->transform();
                // Neither the pitch nor the yaw starts at zero, so a revert that merely cleared
                // the rotation would be noticed.
                part->SetLocalEulerAngles({5.0f, 12.0f, 0.0f});
                parts.push_back(part);
            }
        }
        return parts;
    }

    engine::GameObject* car = nullptr;
    engine::MeshRenderer* driver = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CarSnapshotTest, WheelsTurnTowardsTheCamera) {
    const struct {
        // The expected angle is 180 minus the camera yaw, wrapped to a signed angle: 135 gives 45,
        // and -90 gives 270, which is -90.
        float cameraYaw;
        float angle;
    } cases[] = {{180.0f, 0.0f}, {90.0f, 90.0f}, {-90.0f, -90.0f}, {135.0f, 45.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(
            CarSnapshotHelper::WheelAngle(*car, engine::Quaternion::Euler({0.0f, c.cameraYaw, 0.0f}), 1.0f),
            c.angle, 1e-3f)
            << "camera yaw " << c.cameraYaw;
    }
}

TEST_F(CarSnapshotTest, ASnapshotPutsWheelsAndDriverBackExactly) {
    for (const bool pivots : {true, false}) {
        // The second round uses the same car, so the first round's wheels must leave it before the
        // parts without pivots are added. The driver is detached with them, which is why a new one
        // is made.
        car->transform()->DetachChildren();
        driver = engine::GameObject::Create("Driver", car->transform())->AddComponent<engine::MeshRenderer>();
        const std::vector<engine::Transform*> parts = AddWheels(pivots);
        std::vector<engine::Quaternion> before;
        for (engine::Transform* part : parts) {
            before.push_back(part->localRotation());
        }
        std::vector<engine::Quaternion> cache;
        std::vector<engine::Transform*> found;
        // By the angle rule of the test above, a camera yaw of 90 turns the wheels to 90. The
        // parts start at 12, so the check below for 90 also shows that the angle replaces the old
        // yaw; adding would give 102.
        const engine::Quaternion side = engine::Quaternion::Euler({0.0f, 90.0f, 0.0f});
        // Fills both lists: the turned parts and their earlier rotations. RevertWheelModels needs
        // the two of them to undo the turn.
        CarSnapshotHelper::SetWheelModels(*car, side, cache, found, 1.0f);
        ASSERT_EQ(found, parts) << (pivots ? "pivots" : "direct names");
        EXPECT_NEAR(parts[0]->localEulerAngles().y, 90.0f, 1e-3f);
        CarSnapshotHelper::RevertWheelModels(found, cache);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->localRotation(), before[i]);
        }

        CarSnapshotHelper::SetSnapshotCameraProperties(*camera);
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->farClipPlane, 10.0f);
        // Here the picture itself is not examined. The call turns the wheels for a second time,
        // now inside the full snapshot, and the checks after it look at what is left on the car.
        auto texture = CarSnapshotHelper::TakeSnapshotOfCar(*car, *camera, {0.0f, 1.0f, 4.0f}, side,
                                                            engine::RenderTexture::Create(240, 136));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->localRotation(), before[i]);
        }
        EXPECT_TRUE(driver->enabled());
        (void)texture;
    }
}

TEST_F(CarSnapshotTest, HeadlessThePictureIsWrittenAsAPngInsideTheDataFolder) {
    // A data folder of the test's own.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zentavo-car-snapshot-test";
    engine::LaunchOptions options = engine::Application::launchOptions();
    // The launch options are shared by the whole process, so a copy is kept and configured again
    // in the last line.
    const engine::LaunchOptions saved = options;
    options.dataDir = folder.string();
    engine::Application::Configure(options);
    engine::LayerMask::SetLayerName(30, std::string(Zentavo::Helper::SnapshotHelper::SnapshotLayerName));
    CarSnapshotHelper::SetSnapshotCameraProperties(*camera);
    const auto texture = CarSnapshotHelper::TakeSnapshotOfCar(*car, *camera, {0.0f, 1.0f, 4.0f},
                                                              engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}),
                                                              engine::RenderTexture::Create(240, 136));
    // An assert rather than an expect, because the lines below dereference the texture.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 240);
    // The name tries to climb two folders up and also holds a space; the resulting path must still
    // lie below the data folder.
    const std::string path = Zentavo::Helper::SnapshotHelper::ThumbnailPath("CarThumbs", "../../car one");
    const std::filesystem::path data = engine::Application::persistentDataPath();
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // Both paths are normalised first, otherwise a path that begins with the data folder and then
    // leaves it through ".." would pass.
    EXPECT_EQ(
        std::filesystem::path(path).lexically_normal().string().rfind(data.lexically_normal().string(), 0),
        0u)
        << path;
    // Writing and then reading back proves that a file which can be decoded landed at that path.
    Zentavo::Helper::SnapshotHelper::SaveTextureToFile(*texture, path);
    EXPECT_NE(Zentavo::Helper::SnapshotHelper::LoadTextureFromFile(path), nullptr);
    std::filesystem::remove_all(folder);
    engine::Application::Configure(saved);
}

} // namespace
