/*
 * Checks the mapping between world, viewport and screen points, and the rays cast back through
 * them, with one camera in a freshly reset engine. Some points are chosen so that their place in
 * the view can be worked out by hand; others are sent to the screen and back and must return to
 * where they began.
 */
#include "engine/camera/CameraProjection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

using engine::Camera;
using engine::CameraProjection;
using engine::Vector2;
using engine::Vector3;

namespace {

class CameraProjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        auto* object = engine::GameObject::Create("Main Camera");
        // The turn of 90 degrees about y points the camera along +x, so a point's depth is its x
        // minus 1.
        object->transform()->SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    Camera* camera = nullptr;
};

TEST_F(CameraProjectionTest, WorldAndScreenPointsRoundTrip) {
    const Vector2 size = CameraProjection::PixelSize(*camera);
    ASSERT_GT(size.x, 0.0f);
    // Straight ahead (+x for this camera) lands in the middle, at its distance.
    ExpectNear(CameraProjection::WorldToViewportPoint(*camera, {11, 2, 3}), {0.5f, 0.5f, 10});
    // At 45 degrees up with a 90 degree view: the top edge.
    ExpectNear(CameraProjection::WorldToViewportPoint(*camera, {11, 12, 3}), {0.5f, 1.0f, 10});
    // Both points lie in front of the camera, at depths 4 and 19. The depth travels in the screen
    // point's z, without which the way back could not tell them from others on the same ray.
    for (const Vector3 world : {Vector3(5, 3, 4), Vector3(20, -4, -6)}) {
        const Vector3 screen = CameraProjection::WorldToScreenPoint(*camera, world);
        ExpectNear(CameraProjection::ScreenToWorldPoint(*camera, screen), world);
    }
}

TEST_F(CameraProjectionTest, RayThroughAScreenPointPassesThroughWhatIsDrawnThere) {
    const Vector3 world(9, 3, 5);
    const Vector3 screen = CameraProjection::WorldToScreenPoint(*camera, world);
    const engine::CameraRay ray = CameraProjection::ScreenPointToRay(*camera, {screen.x, screen.y});
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-4f);
    // With a unit direction the dot product is the distance to the spot on the ray nearest the
    // point. That spot equals the point only if the ray really passes through it.
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);

    camera->orthographic = true;
    const engine::CameraRay straight = CameraProjection::ViewportPointToRay(*camera, {0.5f, 0.5f});
    ExpectNear(straight.direction, {1, 0, 0});
}

} // namespace
