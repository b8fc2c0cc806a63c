/*
 * Builds a small car model in code and checks that the customization appliers put the saved or
 * chosen items on it: paint on materials, loaded pieces on wheels and spoiler, camber on the
 * vehicle proxy. Saved ids are written to the catalogue car first, then the model is built, and a
 * few engine frames let the appliers start and their asynchronous loads land. Later choices go
 * straight to an applier, again followed by frames where a model has to load. Results are read
 * from the renderers, from the appliers' material lists and from the calls the proxy recorded.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/CarCustomizationManager.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
#include "game/vehicle/proxy/IKarvoProxy.h"

#include <gtest/gtest.h>

#include <map>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CustomizationType;
using Zentavo::Common::LODMeshHolder;

namespace {

// Records the camber the applier hands over, in order.
class RecordingProxy final : public engine::MonoBehaviour, public Zentavo::Interface::IKarvoProxy {
public:
    // The interface's other members are inert: getters return zero and setters drop their value.
    // Only the camber setters below leave a trace.
    engine::Transform* carTransform() const override { return transform(); }
    float KARVO_FinalRatio() const override { return 0.0f; }
    void SetKARVO_FinalRatio(float) override {}
    float KARVO_EngineRPM() const override { return 0.0f; }
    void SetKARVO_EngineRPM(float) override {}
    int KARVO_CurrentGear() const override { return 0; }
    float KARVO_GearShiftUpRPM() const override { return 0.0f; }
    void SetKARVO_GearShiftUpRPM(float) override {}
    float KARVO_Speed() const override { return 0.0f; }
    float KARVO_RigidbodySpeed() const override { return 0.0f; }
    // Each setter stores its own label with the value, so one vector comparison checks which
    // setters ran, with what, in which order and how often.
    void SetKARVO_CamberAngleFrontAxis(float value) override { calls.emplace_back("frontCamber", value); }
    void SetKARVO_CamberAngleRearAxis(float value) override { calls.emplace_back("rearCamber", value); }
    void SetKARVO_FrontCamberOffset(float value) override { calls.emplace_back("frontOffset", value); }
    void SetKARVO_RearCamberOffset(float value) override { calls.emplace_back("rearOffset", value); }

    std::vector<std::pair<std::string, float>> calls;
};

// The mid grey is the mark of an unpainted material: tests compare against it to show that a
// colour was left alone. The name matters too, since appliers pick their materials by it.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>(nullptr);
    material->name = name;
    material->SetColor("_Color", engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    return material;
}

constexpr const char* CarId = "car_gtr_street";

// A car model built the way the garage and races spawn one: renderers with shared template
// materials, the catalogue car on a holder, a vehicle proxy and the configured appliers.
class Appliers : public ::testing::Test {
protected:
    // The prefabs are registered before a car is built, because rims and spoilers are loaded by
    // address. Body gets metallic and smoothness values of 0.1 so that a paint item has something
    // to change; it has no "_CoatMask", which lets a test show that a missing property is not
    // added.
    Appliers() {
        CustomizationModelPrefabs::RegisterPrefabs();
        body = NamedMaterial("Body");
        body->SetFloat("_Metallic", 0.1f);
        body->SetFloat("_Smoothness", 0.1f);
        trim = NamedMaterial("Trim");
    }

    // Makes the part a child of the car, which is what lets Part() find it again by name and what
    // makes it travel along when the car is copied. An empty material list is enough for parts
    // where only the loaded piece matters.
    engine::MeshRenderer* Renderer(engine::GameObject& car, const std::string& name,
                                   std::vector<std::shared_ptr<engine::Material>> materials) {
        engine::GameObject* part = engine::GameObject::Create(name, car.transform());
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // The manager is filled in after it has been added, so no frame may run until this returns;
    // the caller then steps the engine to start the appliers. Saved items have to be set on the
    // catalogue car before those frames.
    engine::GameObject& BuildCar() {
        engine::GameObject& car = *engine::GameObject::Create("GTR");
        car.AddComponent<CarDatabaseHolder>()->SetCarDatabaseSO(&run.Car(CarId));
        car.AddComponent<RecordingProxy>();
        auto* manager = car.AddComponent<CarCustomizationManager>();
        // Three layouts on purpose: Body in the first material slot, no Body at all, and Body in
        // the second slot. The applier has to search each renderer by name and not rely on an
        // index.
        manager->bodyColor.meshRenderers = {Renderer(car, "Hood", {body, trim}),
                                            Renderer(car, "Bumper", {trim}),
                                            Renderer(car, "Door", {trim, body})};
        manager->bodyColor.materialName = "Body";
        manager->caliperColor.meshRenderers = {Renderer(car, "Caliper", {NamedMaterial("Caliper")})};
        manager->caliperColor.materialName = "Caliper";
        manager->windowColor.meshRenderers = {Renderer(car, "Glass", {NamedMaterial("Glass")})};
        manager->windowColor.materialName = "Glass";
        // The glass shader's colour goes by another name, so this applier has to write
        // "_BaseColor" and leave "_Color" as it is.
        manager->windowColor.colorPropertyHasADifferentName = true;
        manager->windowColor.colorPropertyNameInShader = "_BaseColor";
        // Two matching materials on the first level and one on the second, so the applier should
        // collect three in all.
        manager->rimColor.LODMeshHolders = {
            LODMeshHolder{{Renderer(car, "RimLod0", {NamedMaterial("Rim"), NamedMaterial("Rim")})}},
            LODMeshHolder{{Renderer(car, "RimLod1", {NamedMaterial("Rim")})}}};
        manager->rimColor.materialName = "Rim";
        manager->rimManager.frontLODMeshHolders = {LODMeshHolder{{Renderer(car, "FrontWheel", {})}}};
        manager->rimManager.rearLODMeshHolders = {LODMeshHolder{{Renderer(car, "RearWheel", {})}}};
        manager->spoiler.LODMeshHolders = {LODMeshHolder{{Renderer(car, "SpoilerLod0", {})}},
                                           LODMeshHolder{{Renderer(car, "SpoilerLod1", {})}}};
        return car;
    }

    // Returns the live group of the run's car, so a change made through it is what a car built
    // afterwards will read.
    CustomizationGroup& Group(CustomizationType type) {
        return CarCustomizationDatabase_SO::GroupsOf(run.Car(CarId))->at(type);
    }
    const CustomizationItem& Item(CustomizationType type, const std::string& id) {
        const CustomizationItem* item = Group(type).FindItem(id);
        if (item == nullptr) {
            // Throws instead of returning null, so a mistyped or removed id fails the test with
            // its name in the message.
            throw std::runtime_error("no item " + id);
        }
        return *item;
    }
    static engine::Color ColorOf(const CustomizationItem& item) {
        // The cast is unchecked: pass only items whose properties are a colour, such as body,
        // caliper, window or rim colour items.
        return static_cast<const ColorCustomizationItemProperties*>(item.GetCustomizationItemProperties())
            ->colorAndMaterial.colorSO->color;
    }
    // Searches under the given car only, so the original and a copy with the same part names can
    // be told apart.
    static engine::MeshRenderer& Part(engine::GameObject& car, const std::string& name) {
        for (engine::MeshRenderer* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (renderer->gameObject()->name == name) {
                return *renderer;
            }
        }
        throw std::runtime_error("no part " + name);
    }
    // Loads the piece at an address on its own to learn the size a part should have taken on. The
    // load is asynchronous, so it steps the engine for up to five frames until a result appears.
    // Those frames also advance the cars in the scene, so let a change settle with Frames() before
    // comparing.
    static engine::Vector3 PieceSize(const std::string& address) {
        engine::Vector3 size;
        bool found = false;
        auto handle = engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
        for (int frame = 0; frame < 5 && !found; ++frame) {
            engine::Engine::Step(0.02f);
            if (const engine::GameObject* piece = handle.Result()) {
                size = piece->GetComponent<engine::MeshRenderer>()->size;
                found = true;
            }
        }
        // The size has been copied by now, so the handle can go. Releasing before the throw gives
        // it back on the failing path as well.
        engine::Addressables::Release(handle);
        if (!found) {
            throw std::runtime_error("no piece at " + address);
        }
        return size;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(0.02f);
        }
    }

    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
    std::shared_ptr<engine::Material> body;
    std::shared_ptr<engine::Material> trim;
};

TEST_F(Appliers, AStartingCarModelWearsItsSavedItems) {
    Group(CustomizationType::BodyColor).SetSavedItemId("body_red");
    Group(CustomizationType::Caliper).SetSavedItemId("caliper_blue");
    Group(CustomizationType::Window).SetSavedItemId("window_limo");
    Group(CustomizationType::RimColor).SetSavedItemId("rimcolor_gold");
    Group(CustomizationType::Rim).SetSavedItemId("rim_staggered");
    Group(CustomizationType::Spoiler).SetSavedItemId("spoiler_wing");
    int restarts = 0;
    // Subscribed before the car is built, so that a restart raised while the appliers start is
    // counted.
    EventManager::OnEnableAndDisableKARVOCarControllerFor1Frame.Subscribe(this, [&restarts] { ++restarts; });

    engine::GameObject& car = BuildCar();
    Frames(4);
    auto& manager = *car.GetComponent<CarCustomizationManager>();

    const std::vector<std::shared_ptr<engine::Material>>& bodies = manager.bodyColor.Materials();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1], nullptr) << "a renderer without the material leaves its slot empty";
    const engine::Color red = ColorOf(Item(CustomizationType::BodyColor, "body_red"));
    // Slots follow the renderers as listed: 0 is Hood, 1 is Bumper, which has no Body material,
    // and 2 is Door.
    for (std::size_t slot : {0u, 2u}) {
        ASSERT_NE(bodies[slot], nullptr);
        EXPECT_EQ(bodies[slot]->GetColor("_Color"), red) << slot;
        // Both values were 0.1 on the template, so 0.8 and 0.85 can only have come from the paint
        // item.
        EXPECT_FLOAT_EQ(bodies[slot]->GetFloat("_Metallic"), 0.8f);
        EXPECT_FLOAT_EQ(bodies[slot]->GetFloat("_Smoothness"), 0.85f);
        EXPECT_FALSE(bodies[slot]->HasProperty("_CoatMask")) << "only properties the material has are set";
    }
    // The appliers paint copies of their own. Were the template painted instead, each car sharing
    // it would change colour.
    EXPECT_EQ(body->GetColor("_Color"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f))
        << "the template stays as it was";

    EXPECT_EQ(manager.caliperColor.Materials().at(0)->GetColor("_Color"),
              ColorOf(Item(CustomizationType::Caliper, "caliper_blue")));
    const auto& glass = *manager.windowColor.Materials().at(0);
    EXPECT_EQ(glass.GetColor("_BaseColor"), ColorOf(Item(CustomizationType::Window, "window_limo")));
    EXPECT_EQ(glass.GetColor("_Color"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

    ASSERT_EQ(manager.rimColor.Materials().size(), 3u) << "every matching material of every level";
    for (const auto& rim : manager.rimColor.Materials()) {
        EXPECT_EQ(rim->GetColor("_Color"), ColorOf(Item(CustomizationType::RimColor, "rimcolor_gold")));
    }

    EXPECT_EQ(Part(car, "SpoilerLod0").size, PieceSize("Customization/Spoiler/Wing/0"));
    // Both levels of detail expect the same address: one loaded piece is put on each of them.
    EXPECT_EQ(Part(car, "SpoilerLod1").size, PieceSize("Customization/Spoiler/Wing/0"));
    EXPECT_EQ(Part(car, "FrontWheel").size, PieceSize("Customization/Rim/Sport/0"));
    // The staggered rim has a different piece per axle, so this fails if the front piece is used
    // for both.
    EXPECT_EQ(Part(car, "RearWheel").size, PieceSize("Customization/Rim/DeepDish/0"));
    EXPECT_EQ(Part(car, "RearWheel").shape, engine::PrimitiveShape::Cylinder);

    const auto& camber = *car.GetComponent<RecordingProxy>();
    // No camber id was saved, so the default item applies, and it still makes all four calls
    // although its values are zero. That single camber change also accounts for the one restart.
    const std::vector<std::pair<std::string, float>> stock{
        {"frontCamber", 0.0f}, {"rearCamber", 0.0f}, {"frontOffset", 0.0f}, {"rearOffset", 0.0f}};
    EXPECT_EQ(camber.calls, stock) << "the default camber item, in the controller's order";
    EXPECT_EQ(restarts, 1);
}

// Two kinds of gap behave differently. Without a group the rim applier never becomes inited; with
// an unknown id the paint applier is inited and has its materials, but leaves them grey. The
// caliper has a valid id and shows that the gaps do not stop the other appliers.
TEST_F(Appliers, MissingGroupsAndUnknownSavedIdsLeaveThosePartsAlone) {
    CarCustomizationDatabase_SO::GroupsOf(run.Car(CarId))->erase(CustomizationType::Rim);
    Group(CustomizationType::BodyColor).SetSavedItemId("no_such_paint");
    Group(CustomizationType::Caliper).SetSavedItemId("caliper_red");

    engine::GameObject& car = BuildCar();
    // Taken before the first frame, as the size to compare with once the appliers have had time to
    // run.
    const engine::Vector3 wheel = Part(car, "FrontWheel").size;
    Frames(4);
    auto& manager = *car.GetComponent<CarCustomizationManager>();

    EXPECT_FALSE(manager.rimManager.IsInited());
    EXPECT_EQ(Part(car, "FrontWheel").size, wheel);
    EXPECT_TRUE(manager.bodyColor.IsInited());
    EXPECT_EQ(manager.bodyColor.Materials().at(0)->GetColor("_Color"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(manager.caliperColor.Materials().at(0)->GetColor("_Color"),
              ColorOf(Item(CustomizationType::Caliper, "caliper_red")));
}

TEST_F(Appliers, OnlyTheLastChosenModelLands) {
    struct Case {
        const char* rim;
        const char* front;
        const char* rear;
    };
    const Case cases[] = {{"rim_sport", "Customization/Rim/Sport/0", "Customization/Rim/Sport/0"},
                          {"rim_staggered", "Customization/Rim/Sport/0", "Customization/Rim/DeepDish/0"}};
    engine::GameObject& car = BuildCar();
    Frames(4);
    auto& manager = *car.GetComponent<CarCustomizationManager>();

    // Two choices without a frame in between, so the wing cannot land before the ducktail is asked
    // for. The second choice has to replace the first, which is why one load is expected and not
    // two.
    manager.spoiler.ApplySelectedCustomization(Item(CustomizationType::Spoiler, "spoiler_wing"));
    manager.spoiler.ApplySelectedCustomization(Item(CustomizationType::Spoiler, "spoiler_ducktail"));
    EXPECT_EQ(manager.spoiler.LoadCount(), 1u);
    Frames(4);
    EXPECT_EQ(Part(car, "SpoilerLod0").size, PieceSize("Customization/Spoiler/Ducktail/0"));

    // The rims are chosen one after the other on the same car. Going from sport to staggered keeps
    // the front piece and changes only the rear, so a stale rear wheel would show in the second
    // case.
    for (const Case& c : cases) {
        manager.rimManager.ApplySelectedCustomization(Item(CustomizationType::Rim, c.rim));
        Frames(4);
        EXPECT_EQ(Part(car, "FrontWheel").size, PieceSize(c.front)) << c.rim;
        EXPECT_EQ(Part(car, "RearWheel").size, PieceSize(c.rear)) << c.rim;
    }
}

TEST_F(Appliers, TheScreenGetsAppliersByKindAndWrongItemsAreRefused) {
    engine::GameObject& car = BuildCar();
    Frames(2);
    auto& manager = *car.GetComponent<CarCustomizationManager>();
    auto& proxy = *car.GetComponent<RecordingProxy>();
    // Starting up has already recorded the default camber. Clearing it here, and subscribing to
    // the restart event only now, leaves just what this test causes.
    proxy.calls.clear();
    int restarts = 0;
    EventManager::OnEnableAndDisableKARVOCarControllerFor1Frame.Subscribe(this, [&restarts] { ++restarts; });

    engine::LogCapture log;
    EXPECT_EQ(manager.GetCustomizationApplyManager(CustomizationType::Camber), &manager.camberManager);
    EXPECT_EQ(manager.GetCustomizationApplyManager(CustomizationType::Neon), nullptr);
    EXPECT_TRUE(
        log.Contains("The customization type requested could not be found on list", engine::LogLevel::Error));

    // Kept to compare by pointer: a refused item must leave the applier with the model it had.
    const AddressablePrefab_SO* spoilerBefore = manager.spoiler.ModelSO();
    const CustomizationItem& paint = Item(CustomizationType::BodyColor, "body_green");
    // A paint item is wrong for both appliers. Neither may throw or act on it: no proxy call, no
    // restart and no new model, with an error in the log from the camber applier.
    manager.camberManager.ApplySelectedCustomization(paint);
    manager.spoiler.ApplySelectedCustomization(paint);
    EXPECT_TRUE(proxy.calls.empty());
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(manager.spoiler.ModelSO(), spoilerBefore);
    EXPECT_TRUE(log.Contains("takes a camber item", engine::LogLevel::Error));

    manager.camberManager.ApplySelectedCustomization(Item(CustomizationType::Camber, "camber_stance"));
    const std::vector<std::pair<std::string, float>> stance{
        {"frontCamber", -6.0f}, {"rearCamber", -5.0f}, {"frontOffset", 0.02f}, {"rearOffset", 0.03f}};
    EXPECT_EQ(proxy.calls, stance);
    // One restart for the whole camber item, not one for each of its four values.
    EXPECT_EQ(restarts, 1);
}

// Copying a car has to redirect the manager's renderer references to the copy's own parts. If they
// still pointed at the original, painting the copy would colour the wrong car.
TEST_F(Appliers, ACopiedCarModelPaintsItsOwnRenderers) {
    engine::GameObject& original = BuildCar();
    Frames(2);
    engine::GameObject* copy = engine::Object::Instantiate(original);
    Frames(2);
    auto& own = *original.GetComponent<CarCustomizationManager>();
    auto& copied = *copy->GetComponent<CarCustomizationManager>();
    ASSERT_TRUE(copied.bodyColor.IsInited());

    copied.bodyColor.ApplySelectedCustomization(Item(CustomizationType::BodyColor, "body_yellow"));
    const engine::Color yellow = ColorOf(Item(CustomizationType::BodyColor, "body_yellow"));
    EXPECT_EQ(copied.bodyColor.Materials().at(0)->GetColor("_Color"), yellow);
    EXPECT_NE(own.bodyColor.Materials().at(0)->GetColor("_Color"), yellow);
    // Compares the material objects themselves: the one the applier paints has to be the one Hood
    // draws with, or the new colour would never be seen. Index 0 fits both sides because Hood is
    // the first renderer and has Body in its first slot.
    EXPECT_EQ(Part(*copy, "Hood").sharedMaterials().at(0), copied.bodyColor.Materials().at(0));
}

} // namespace
