/*
 * Runs address loading against a temporary content folder, from starting an operation through
 * stepping frames to its result, failure or release. SetUp writes a small data asset and registers
 * one prefab and two scenes, and the tests add catalogs or pictures where they need them.
 * Operations advance only while the engine steps, so a test starts one, calls StepUntilDone and
 * then reads the handle. The folder, the resource root and the engine state are shared by the
 * whole fixture and are taken down together after each test.
 */
#include "engine/assets/Addressables.h"
#include "engine/assets/address/AddressCatalog.h"
#include "engine/assets/address/AssetReference.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Addressables;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::GameObject;

// Carries one plain number and one address, so a load shows both kinds of field. The reference
// stores the address "Cars/Coupe" as text, and reading it does not need the prefab to be loaded.
struct Tuning : engine::DataAsset {
    int grip = 0;
    engine::AssetReferenceGameObject carPrefab;
    static void Describe(engine::reflect::Describer<Tuning>& d) {
        d.Field("grip", "", &Tuning::grip);
        d.Field("carPrefab", "", &Tuning::carPrefab);
    }
};

// A marker the prefab builder puts on the template, so instances can be told apart.
class Body final : public engine::Component {
public:
    int doors = 0;
};

class AddressablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the registrations below, so each test begins with just this set of
        // prefabs and scenes.
        engine::Engine::Reset();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // pattern holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "zentavo-addr-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        content = pattern;
        fs::create_directories(content / "resources");
        fs::create_directories(content / "address");
        fs::create_directories(content / "textures" / "Decals");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(content / "resources" / "Tuning.json") << R"({"grip": 7, "carPrefab": "Cars/Coupe"})";
        engine::LaunchOptions options;
        options.contentDir = content.string();
        // The content folder is set before any test applies a catalog or loads a picture, because
        // both are looked up below it.
        engine::Application::Configure(options);
        resources = std::make_unique<engine::ScopedResources>((content / "resources").string());

        // The builder fills a template root: a component with a value to recognise and one child,
        // so a copy can be checked for both.
        Addressables::RegisterPrefab("Cars/Coupe", [](GameObject& root) {
            root.AddComponent<Body>()->doors = 2;
            GameObject::Create("Wheel", root.transform());
        });
        engine::SceneManager::RegisterScene("Track_A", [] { GameObject::Create("Asphalt"); });
        engine::SceneManager::RegisterScene("Track_B", [] { GameObject::Create("Gravel"); });
    }
    void TearDown() override {
        // The resource root points into the folder, so it is let go before the folder is deleted.
        // The default options then keep later tests from looking in a folder that is gone.
        resources.reset();
        engine::Engine::Reset();
        engine::Application::Configure(engine::LaunchOptions{});
        fs::remove_all(content);
    }

    // Steps frames until the handle is done, at most limit; the frames taken.
    static int StepUntilDone(const AsyncOperationHandle<>& handle, int limit = 20) {
        int frames = 0;
        // The limit keeps an operation that never ends from hanging the run. A handle that is
        // already done takes 0 frames. Finishing on the last allowed frame and running out both
        // return limit, so callers check the status as well.
        while (!handle.IsDone() && frames < limit) {
            engine::Engine::Step(0.02f);
            ++frames;
        }
        return frames;
    }

    fs::path content;
    std::unique_ptr<engine::ScopedResources> resources;
};

TEST_F(AddressablesTest, DataAssetLoadsByItsNameAndCallsBackOnce) {
    auto handle = Addressables::LoadAssetAsync<Tuning>("Tuning");
    EXPECT_TRUE(handle.IsValid());
    // Nothing has been stepped yet, so the operation is valid but still without an outcome.
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.GetDownloadStatus().totalBytes, 0);
    std::vector<int> seen;
    handle.AddCompleted([&](AsyncOperationHandle<Tuning> done) { seen.push_back(done.Result()->grip); });

    StepUntilDone(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    // The same pointer as from Resources::Load is expected, not an equal copy, so a change made
    // through one is seen through the other.
    EXPECT_EQ(handle.Result(), engine::Resources::Load<Tuning>("Tuning"));
    EXPECT_EQ(handle.Result()->carPrefab.RuntimeKey(), "Cars/Coupe");
    // Three more frames give a repeated callback the chance to show up; seen must still hold the
    // single 7.
    engine::Engine::Run(3, 0.02f);
    EXPECT_EQ(seen, std::vector<int>{7});

    // A callback added to a done operation runs at once.
    handle.AddCompleted([&](AsyncOperationHandle<Tuning>) { seen.push_back(-1); });
    EXPECT_EQ(seen, (std::vector<int>{7, -1}));
}

TEST_F(AddressablesTest, MissingAddressesFailAndStillCallBack) {
    engine::LogCapture log;
    auto asset = Addressables::LoadAssetAsync<Tuning>("NoSuchAsset");
    auto prefab = Addressables::LoadAssetAsync<GameObject>("Cars/NoSuchCar");
    auto scene = Addressables::LoadSceneAsync("NoSuchTrack", engine::LoadSceneMode::Additive, true, 100);
    int called = 0;
    // A null result adds 1 and any other adds 100, so the total of 3 below means that each of the
    // three callbacks ran exactly once and that the asset and the prefab came back null.
    asset.AddCompleted(
        [&](AsyncOperationHandle<Tuning> done) { called += done.Result() == nullptr ? 1 : 100; });
    prefab.AddCompleted(
        [&](AsyncOperationHandle<GameObject> done) { called += done.Result() == nullptr ? 1 : 100; });
    scene.AddCompleted([&](AsyncOperationHandle<engine::SceneInstance>) { ++called; });
    StepUntilDone(asset);
    StepUntilDone(prefab);
    StepUntilDone(scene);
    // The three handles have different result types; converting them to the untyped handle lets
    // one loop check them all.
    for (const AsyncOperationHandle<>& handle :
         {AsyncOperationHandle<>(asset), AsyncOperationHandle<>(prefab), AsyncOperationHandle<>(scene)}) {
        EXPECT_TRUE(handle.IsDone()) << handle.key();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << handle.key();
        EXPECT_FALSE(handle.OperationException().empty()) << handle.key();
    }
    EXPECT_EQ(called, 3);
}

TEST_F(AddressablesTest, InstantiateMakesAnActiveCopyAtThePoseUnderTheParent) {
    GameObject* garage = GameObject::Create("Garage");
    garage->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The pose is in world space: with the garage at x = 10 the car must still end at x = 12, not
    // at 22.
    const engine::Vector3 position(12.0f, 1.0f, 3.0f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    auto handle = Addressables::InstantiateAsync("Cars/Coupe", position, rotation, garage->transform());
    StepUntilDone(handle);

    GameObject* car = handle.Result();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(car->transform()->parent(), garage->transform());
    EXPECT_EQ(car->transform()->position(), position);
    EXPECT_EQ(car->GetComponent<Body>()->doors, 2);
    // The one child is the wheel from the prefab builder, so the copy includes the hierarchy below
    // the root.
    EXPECT_EQ(car->transform()->childCount(), 1);

    // The weak reference is what can still be asked once the object is destroyed; car itself must
    // not be used after the step below.
    const engine::WeakRef<GameObject> instance(car);
    EXPECT_TRUE(Addressables::ReleaseInstance(car));
    // The handle turns invalid at once, whereas the object is only checked as gone after the next
    // frame.
    EXPECT_FALSE(handle.IsValid());
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(instance);
    // The garage was made directly and not by InstantiateAsync, so there is no instance to release
    // and the call reports false.
    EXPECT_FALSE(Addressables::ReleaseInstance(garage));
}

TEST_F(AddressablesTest, ReleasedOperationNeverCompletes) {
    auto handle = Addressables::LoadAssetAsync<GameObject>("Cars/Coupe");
    bool called = false;
    handle.AddCompleted([&](AsyncOperationHandle<GameObject>) { called = true; });
    Addressables::Release(handle);
    // Releasing the same handle a second time must do nothing. The five frames that follow are
    // enough for a local load to finish, had it not been cancelled.
    Addressables::Release(handle);
    engine::Engine::Run(5, 0.02f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AddressablesTest, RemoteFolderDownloadsOnceAndReportsItsSize) {
    // Only the first entry is complete. The second has an empty folder name and the third no byte
    // count, so each of those logs its own error and is skipped without spoiling the good one.
    std::ofstream(content / "address" / "catalog.json")
        << R"({"remoteFolders": [{"folder": "Cars", "bytes": 3000}, {"folder": "", "bytes": 5}, {"folder": "X"}]})";
    engine::LogCapture log;
    const auto folders = engine::AddressCatalog::ApplyContentCatalog();
    EXPECT_EQ(folders, (std::vector<engine::AddressCatalog::RemoteFolder>{{"Cars", 3000}}));
    EXPECT_TRUE(log.Contains("needs a folder", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("byte count", engine::LogLevel::Error));

    auto size = Addressables::GetDownloadSizeAsync("Cars/Coupe");
    StepUntilDone(size);
    EXPECT_EQ(size.Result(), 3000);

    auto first = Addressables::LoadAssetAsync<GameObject>("Cars/Coupe");
    // The size is known as soon as the load starts, before any frame has run.
    EXPECT_EQ(first.GetDownloadStatus().totalBytes, 3000);
    EXPECT_FALSE(first.GetDownloadStatus().isDone);
    engine::Engine::Step(0.02f);
    EXPECT_GT(first.PercentComplete(), 0.0f);
    EXPECT_LT(first.PercentComplete(), 1.0f);
    // The added 1 is the frame stepped by hand above, so remoteFrames covers the whole download.
    const int remoteFrames = StepUntilDone(first) + 1;
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);

    // The folder is on the device by now, so the second load has 0 bytes to fetch and must take
    // fewer frames than the first.
    auto second = Addressables::LoadAssetAsync<GameObject>("Cars/Coupe");
    EXPECT_EQ(second.GetDownloadStatus().totalBytes, 0);
    EXPECT_LT(StepUntilDone(second), remoteFrames);
    // "Tuning" lies outside the "Cars" folder and so never had anything to download.
    EXPECT_EQ(Addressables::LoadAssetAsync<Tuning>("Tuning").GetDownloadStatus().totalBytes, 0);
}

TEST_F(AddressablesTest, RemoteContentWithoutNetworkFails) {
    // The prefab itself is registered in SetUp, so the missing network is the one thing that can
    // make this fail.
    Addressables::MarkRemote("Cars/", 100);
    Addressables::SetNetworkAvailable(false);
    engine::LogCapture log;
    auto handle = Addressables::InstantiateAsync("Cars/Coupe");
    StepUntilDone(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AddressablesTest, AdditiveScenesLoadByPriorityBesideTheActiveOne) {
    engine::SceneManager::LoadScene("Track_A");
    std::vector<std::string> loaded;
    // Subscribing after Track_A has loaded keeps it out of the list, which then holds just the two
    // additive scenes.
    engine::SceneManager::sceneLoaded.Subscribe(
        this, [&](engine::Scene scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    auto low = Addressables::LoadSceneAsync("Track_B", engine::LoadSceneMode::Additive, true, 1);
    engine::SceneManager::RegisterScene("Track_C", [] { GameObject::Create("Dirt"); });
    // Asked for second but with priority 100 against 1, Track_C must load before Track_B. Both
    // requests are made before any frame runs, so they really compete.
    auto high = Addressables::LoadSceneAsync("Track_C", engine::LoadSceneMode::Additive, true, 100);
    StepUntilDone(low);
    StepUntilDone(high);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Track_C", "Track_B"}));
    // An additive load leaves the active scene alone; the count of 3 below is Track_A and the two
    // added ones.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Track_A");
    EXPECT_TRUE(low.Result()->scene().isLoaded());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 3);
    // The handler writes to the local list, so it must not stay subscribed after the test returns.
    engine::SceneManager::sceneLoaded.Unsubscribe(this);
}

TEST_F(AddressablesTest, PicturesLoadFromContentTexturesAndBadAddressesFail) {
    engine::Texture2D picture(3, 2);
    picture.Fill(engine::Color::red());
    // A real PNG is encoded and written in binary mode, as a text mode that translates line ends
    // would damage its bytes.
    const auto png = picture.EncodeToPNG();
    std::ofstream(content / "textures" / "Decals" / "Flame.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(content / "textures" / "Decals" / "Broken.png") << "not a picture";
    engine::AddressCatalog::RegisterContentProviders();
    engine::LogCapture log;

    // One address serves two types, because the provider is chosen by the type that is asked for.
    auto texture = Addressables::LoadAssetAsync<engine::Texture2D>("Decals/Flame");
    auto sprite = Addressables::LoadAssetAsync<engine::Sprite>("Decals/Flame");
    StepUntilDone(texture);
    StepUntilDone(sprite);
    ASSERT_NE(texture.Result(), nullptr);
    // Pixel (2, 1) is the last column and row of the 3 by 2 picture, so it is there only if the
    // full size was decoded. The sprite covers the same 3 by 2 area.
    EXPECT_EQ(texture.Result()->GetPixel32(2, 1), engine::Color32(255, 0, 0, 255));
    ASSERT_NE(sprite.Result(), nullptr);
    EXPECT_EQ(sprite.Result()->rect(), engine::Rect(0.0f, 0.0f, 3.0f, 2.0f));

    // Four ways to fail: a file that does not decode, a file that is not there, a path that climbs
    // out of the textures folder and an absolute path.
    for (const char* address : {"Decals/Broken", "Decals/Missing", "../resources/Tuning", "/etc/passwd"}) {
        auto failed = Addressables::LoadAssetAsync<engine::Texture2D>(address);
        StepUntilDone(failed);
        EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed) << address;
    }
    EXPECT_EQ(engine::AddressCatalog::TexturePath("../x"), "");
}

TEST_F(AddressablesTest, AddressesReadFromContentAsText) {
    Tuning tuning;
    engine::reflect::ReadContext context;
    // The same object takes all three reads, so each starts from what the one before left behind.
    engine::reflect::ReadJson(tuning, engine::reflect::Json::parse(R"({"carPrefab": "Cars/Van"})"), context);
    EXPECT_EQ(tuning.carPrefab.RuntimeKey(), "Cars/Van");
    EXPECT_EQ(engine::reflect::ToJson(tuning)["carPrefab"], "Cars/Van");

    // A number is not an address: the read reports an error and keeps "Cars/Van". Null, in
    // contrast, is accepted below and clears the reference.
    engine::reflect::ReadJson(tuning, engine::reflect::Json::parse(R"({"carPrefab": 5})"), context);
    EXPECT_TRUE(context.HasErrors());
    EXPECT_EQ(tuning.carPrefab.RuntimeKey(), "Cars/Van");
    engine::reflect::ReadJson(tuning, engine::reflect::Json::parse(R"({"carPrefab": null})"), context);
    EXPECT_FALSE(tuning.carPrefab.RuntimeKeyIsValid());
}

} // namespace
