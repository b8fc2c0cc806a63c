/*
 * Draws small scenes through cameras and compares the result with what was expected: which objects
 * were picked, which cameras ran and in what order, and what landed in a render target. Scenes are
 * drawn either by a direct Camera::Render call or by Engine::Step, and the outcome is read from
 * the null backend's command history. Two tests use recorders of their own instead, a backend that
 * draws every frame and a render feature whose passes write to a trace. Material copies, shader
 * properties and immediate drawing are covered as well. Objects, backend and features are global
 * engine state, so the tests rely on the fixture's reset to start empty.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::MeshRenderer;
using engine::RenderCommand;
using engine::RenderTexture;

class CameraTest : public rendertest::RenderTest {
protected:
    // The parent is tested before its transform is taken, so leaving it out passes a null parent
    // transform to Create. The MeshRenderer is what gives the object something for a camera to
    // list.
    static GameObject* Drawn(const std::string& name, int layer, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->layer = layer;
        object->AddComponent<MeshRenderer>();
        return object;
    }

    // Keeps the order of the command's object list, so comparing the result with a literal vector
    // checks the drawing order as well as the selection.
    static std::vector<std::string> Names(const RenderCommand& command) {
        std::vector<std::string> names;
        for (const auto& object : command.objects) {
            names.push_back(object.name);
        }
        return names;
    }
};

TEST_F(CameraTest, CullingMaskPicksLiveRenderersOnShownLayers) {
    Drawn("car", 8);
    Drawn("track", 0);
    // Both excluded objects share layer 8 with "car". Masks -1 and 1 << 8 would therefore list
    // them if an inactive object or a disabled renderer were still picked.
    GameObject* hidden = Drawn("hidden", 8);
    hidden->SetActive(false);
    GameObject* disabled = Drawn("disabled", 8);
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);

    GameObject* cameraObject = GameObject::Create("cam");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Disabling the camera does not stop a direct Render call: each case below still expects
    // exactly one command from it.
    camera->SetEnabled(false);

    struct Case {
        int mask;
        std::vector<std::string> expected;
    };
    // Each bit of the mask stands for one layer. -1 has all bits set and shows both layers, 1 << 8
    // is 256 and matches only layer 8, and 1 << 0 is 1 and matches only layer 0. A mask of 0 shows
    // nothing, yet the camera still records a command with an empty object list.
    const std::vector<Case> cases = {
        {-1, {"car", "track"}},
        {1 << 8, {"car"}},
        {1 << 0, {"track"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        // Without this the commands of earlier cases would pile up, and the size check would fail
        // from the second case on.
        Backend().ClearHistory();
        camera->cullingMask = c.mask;
        camera->Render();
        const auto renders = Backend().CommandsOf(RenderCommand::Kind::RenderCamera);
        ASSERT_EQ(renders.size(), 1u);
        EXPECT_EQ(Names(renders[0]), c.expected) << c.mask;
        EXPECT_EQ(renders[0].camera, "cam");
    }
}

TEST_F(CameraTest, ALayersCullDistanceLeavesOutOnlyItsShapesBeyondIt) {
    // Layer 29 ends at 50 m; layer 0 has no distance and is drawn out to the far plane.
    const auto place = [](GameObject* object, float z, float size = 1.0f) {
        // The camera keeps its default position, so the size of z serves as the object's distance
        // from it.
        object->transform()->SetPosition({0.0f, 0.0f, z});
        object->GetComponent<MeshRenderer>()->size = {size, size, size};
    };
    place(Drawn("near tree", 29), -40.0f);
    place(Drawn("far tree", 29), -80.0f);
    // Its centre is beyond the limit, but its long box reaches back within it.
    place(Drawn("long wall", 29), -70.0f, 50.0f);
    // At 400 m this is far past the 50 m limit, so it shows that the limit of layer 29 does not
    // spill over to layer 0.
    place(Drawn("far road", 0), -400.0f);
    GameObject* cameraObject = GameObject::Create("cam");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->layerCullDistances[29] = 50.0f;

    camera->Render();
    const auto renders = Backend().CommandsOf(RenderCommand::Kind::RenderCamera);
    ASSERT_EQ(renders.size(), 1u);
    // Measured from the origin, "near tree" at 40 m is inside the limit and "far tree" at 80 m is
    // outside even after its half metre of box is taken off. "long wall" is centred at 70 m, but
    // half of its 50 m edge brings the near face to 45 m, so it stays.
    EXPECT_EQ(Names(renders[0]), (std::vector<std::string>{"near tree", "long wall", "far road"}));
}

TEST_F(CameraTest, RenderingIntoATargetClearsItToTheBackground) {
    auto target = RenderTexture::Create(3, 2, 24, engine::TextureFormat::ARGB32, "rt");
    GameObject* cameraObject = GameObject::Create("cam");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(target);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    // Taken before drawing, because the test only asks that the version grows and does not depend
    // on its starting value or step.
    const auto before = target->version();

    camera->Render();
    // The first and last pixels are opposite corners of the 3 by 2 image, so a clear that stopped
    // early would show. A blue of 1.0 becomes the byte 255.
    EXPECT_EQ(target->pixels().front(), Color32(0, 0, 255, 255));
    EXPECT_EQ(target->pixels().back(), Color32(0, 0, 255, 255));
    EXPECT_GT(target->version(), before);
    EXPECT_EQ(Backend().CommandsOf(RenderCommand::Kind::RenderCamera).at(0).target, "rt");
    // The aspect follows the target's size, 3 / 2 = 1.5, and not the screen's.
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    // An untagged camera is made before the tagged ones, so being first is not enough to become
    // the main camera.
    GameObject::Create("other")->AddComponent<Camera>();
    GameObject* first = GameObject::Create("first");
    first->tag = "MainCamera";
    auto* firstCamera = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("second");
    second->tag = "MainCamera";
    auto* secondCamera = second->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), firstCamera);
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    // Three cameras exist, but the one just disabled is left out, which leaves "other" and
    // "second".
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

// A backend that draws every frame and remembers which cameras drew, in order.
class FrameBackend final : public engine::RenderBackend {
public:
    // Only the address of the vector is kept, so the vector must outlive every draw made through
    // this backend. Keeping the list outside lets the test read it after ownership of the backend
    // has passed to Graphics.
    explicit FrameBackend(std::vector<std::string>& into) : drawn(&into) {}
    std::string_view name() const override { return "frames"; }
    // This answer is what makes Engine::Step draw the cameras; with the null backend the same step
    // records no camera command.
    bool RendersEveryFrame() const override { return true; }
    int screenWidth() const override { return 8; }
    int screenHeight() const override { return 8; }
    void RenderCamera(const engine::CameraRenderRequest& request) override {
        drawn->push_back(request.camera->gameObject()->name);
    }
    void SetRenderTarget(RenderTexture*) override {}
    void Clear(bool, bool, Color) override {}
    bool SetPass(const engine::Material&, int) override { return true; }
    void DrawImmediate(const engine::ImmediateDraw&) override {}
    void ReadPixels(RenderTexture*, engine::PixelRect, engine::Texture2D&, int, int) override {}

    std::vector<std::string>* drawn;
};

TEST_F(CameraTest, FrameLoopDrawsEnabledCamerasByDepthOnlyWhenTheBackendWantsFrames) {
    // "back" is created first but has the larger depth. The expected order, -1 before 5, can then
    // come only from sorting by depth and not from creation order.
    auto* back = GameObject::Create("back")->AddComponent<Camera>();
    back->depth = 5.0f;
    auto* front = GameObject::Create("front")->AddComponent<Camera>();
    front->depth = -1.0f;
    GameObject::Create("off")->AddComponent<Camera>()->SetEnabled(false);

    engine::Engine::Step(0.02f);
    EXPECT_TRUE(Backend().CommandsOf(RenderCommand::Kind::RenderCamera).empty());

    // Declared before the backend that writes to it. Results are read from here after the switch,
    // since FrameBackend keeps no command history.
    std::vector<std::string> drawn;
    engine::Graphics::SetBackend(std::make_unique<FrameBackend>(drawn));
    engine::Engine::Step(0.02f);
    EXPECT_EQ(drawn, (std::vector<std::string>{"front", "back"}));
}

// Writes what the pipeline asks of it into a shared trace.
class TracePass final : public engine::RenderPass {
public:
    TracePass(std::vector<std::string>& into, std::string label, engine::RenderPassEvent at)
        : trace(&into), name(std::move(label)) {
        // The event is a member of the base class, which a derived constructor cannot name in its
        // initializer list, so it is assigned in the body.
        renderPassEvent = at;
    }
    void OnCameraSetup(const Camera&) override { trace->push_back(name + ":setup"); }
    void Execute(const Camera&) override { trace->push_back(name + ":execute"); }
    void OnCameraCleanup(const Camera&) override { trace->push_back(name + ":cleanup"); }

    std::vector<std::string>* trace;
    std::string name;
};

class TraceFeature final : public engine::RendererFeature {
public:
    // The feature and both passes receive the same vector, so their entries end up in one sequence
    // whose order can be compared as a whole.
    explicit TraceFeature(std::vector<std::string>& into)
        : trace(&into), late(into, "late", engine::RenderPassEvent::AfterRenderingTransparents),
          early(into, "early", engine::RenderPassEvent::AfterRenderingOpaques) {}
    void Create() override { trace->push_back("create"); }
    void AddRenderPasses(engine::CameraFrame& frame, const Camera&) override {
        // The later pass is enqueued first on purpose. If passes ran in the order they were
        // enqueued, "late" would come before "early" in the trace.
        frame.EnqueuePass(late);
        frame.EnqueuePass(early);
    }

    std::vector<std::string>* trace;
    TracePass late;
    TracePass early;
};

TEST_F(CameraTest, PipelinePassesWrapTheDrawingInEventOrder) {
    std::vector<std::string> trace;
    engine::RenderPipeline::AddFeature(std::make_unique<TraceFeature>(trace));
    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->Render();
    // The phases run across all passes: both setups come first, then both executes, then both
    // cleanups, with event order kept inside each phase. A pass may therefore not assume that an
    // earlier pass has been cleaned up when its own Execute runs.
    EXPECT_EQ(trace, (std::vector<std::string>{"create", "early:setup", "late:setup", "early:execute",
                                               "late:execute", "early:cleanup", "late:cleanup"}));
    EXPECT_EQ(Backend().CommandsOf(RenderCommand::Kind::RenderCamera).size(), 1u);
}

TEST_F(CameraTest, RendererMaterialIsAnOwnCopyOfTheSharedOne) {
    auto shared = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    shared->SetMainColor(Color::red());
    auto* first = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("b")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // Asking for material() gives this renderer a copy of its own, so the blue does not reach the
    // shared red material or the second renderer.
    first->material()->SetMainColor(Color::blue());
    // Once the copy exists it also takes the place of the renderer's shared material. Both calls
    // return the same pointer, and asking again makes no further copy.
    EXPECT_EQ(first->material(), first->sharedMaterial());
    EXPECT_EQ(first->material()->color(), Color::blue());
    EXPECT_EQ(second->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(shared->color(), Color::red());
}

TEST_F(CameraTest, MaterialPropertiesAndShaders) {
    EXPECT_EQ(engine::Shader::Find("No/Such/Shader"), nullptr);
    ASSERT_NE(engine::Shader::Find("TextureBaker"), nullptr);
    // The same name must give the same id on every call, while different names must not share one.
    EXPECT_EQ(engine::Shader::PropertyToID("_MainTex"), engine::Shader::PropertyToID("_MainTex"));
    EXPECT_NE(engine::Shader::PropertyToID("_MainTex"), engine::Shader::PropertyToID("_Color"));

    engine::Material material(engine::Shader::Find("Unlit/Texture"));
    EXPECT_FALSE(material.HasProperty("_Glow"));
    EXPECT_EQ(material.mainTextureScale(), engine::Vector2(1.0f, 1.0f));
    material.SetMainTextureOffset(engine::Vector2(0.25f, 0.5f));
    // The vector packs scale into x and y and offset into z and w, so an untouched scale of (1, 1)
    // with offset (0.25, 0.5) reads as (1, 1, 0.25, 0.5).
    EXPECT_EQ(material.GetVector("_MainTex_ST"), engine::Vector4(1.0f, 1.0f, 0.25f, 0.5f));
    // Setting a value is enough to make the material report the property, even though it did not
    // have it before.
    material.SetFloat("_Glow", 2.0f);
    EXPECT_TRUE(material.HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 2.0f);
    // A pass index the material cannot serve is refused with false instead of falling back to pass
    // 0.
    EXPECT_FALSE(material.SetPass(1));
}

TEST_F(CameraTest, ImmediateDrawingGoesToTheTargetWithThePassSetLast) {
    auto target = RenderTexture::Create(2, 2, 0, engine::TextureFormat::ARGB32, "bake");
    // Filled with a value other than the clear colour, so the pixel check further down can pass
    // only if Clear really wrote to this target.
    std::fill(target->pixels().begin(), target->pixels().end(), Color32(9, 9, 9, 9));
    engine::Material material(engine::Shader::Find("Unlit/Color"));
    material.name = "flat";

    // The target has to be set before Clear and the drawing, because both act on whichever target
    // is current. The pass is likewise set before Begin, so that the draw is recorded under
    // "flat".
    engine::Graphics::SetRenderTarget(target.get());
    engine::GL::Clear(true, true, Color::clear());
    ASSERT_TRUE(material.SetPass(0));
    engine::GL::PushMatrix();
    engine::GL::LoadOrtho();
    engine::GL::Begin(engine::GLPrimitive::Triangles);
    engine::GL::Vertex3(0, 0, 0);
    engine::GL::Vertex3(1, 0, 0);
    engine::GL::Vertex3(0, 1, 0);
    engine::GL::End();
    engine::GL::PopMatrix();

    EXPECT_EQ(target->pixels().front(), Color32());
    const auto draws = Backend().CommandsOf(RenderCommand::Kind::DrawImmediate);
    // The three vertices between Begin and End are gathered into a single draw, not one for each
    // call.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].target, "bake");
    EXPECT_EQ(draws[0].material, "flat");
    EXPECT_EQ(draws[0].vertices.size(), 3u);
    // The unit square fills the target: (0, 0) and (1, 1) land on opposite corners of clip space.
    const engine::Vector3 low = draws[0].projection.MultiplyPoint(engine::Vector3(0, 0, 0));
    const engine::Vector3 high = draws[0].projection.MultiplyPoint(engine::Vector3(1, 1, 0));
    EXPECT_NEAR(low.x, -1.0f, 1e-5f);
    EXPECT_NEAR(low.y, -1.0f, 1e-5f);
    EXPECT_NEAR(high.x, 1.0f, 1e-5f);
    EXPECT_NEAR(high.y, 1.0f, 1e-5f);
    // PopMatrix brings back the projection saved by PushMatrix, so LoadOrtho leaves nothing behind
    // for later drawing.
    EXPECT_EQ(engine::GL::projection(), engine::Matrix4x4::identity());
}

} // namespace
