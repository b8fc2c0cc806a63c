/*
 * Builds the visible parts of a race car out of cubes and hangs its particle effects on it. Sizes
 * and places come from the car's box collider and from the wheels the kit has already built, so
 * the kit must come first. While a piece is made, its renderer is filed with the customization
 * applier for its colour, and that list is how the applier finds it. The wheel effects are a
 * separate step that needs just the wheels, so it also serves cars without this model.
 */
#include "game/vehicle/templates/RaceCarModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/catalogue/customization/CarCustomizationManager.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/effects/ExhaustParticleSystem.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/effects/KARVO_ExhaustNitro.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"

#include <cmath>
#include <memory>
#include <string>

namespace Zentavo::Vehicle {

namespace {

using engine::GameObject;
using engine::Vector3;
using Material = std::shared_ptr<engine::Material>;

// Makes a new material on each call, so pieces meant to change colour together must share one
// result.
Material Named(const char* name) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->name = name;
    return material;
}

// Makes a cube under parent and returns its renderer, which the callers file under the applier for
// its colour.
engine::MeshRenderer* Piece(const std::string& name, engine::Transform* parent, Vector3 size,
                            Vector3 localPosition, const Material& material) {
    GameObject* piece = GameObject::Create(name, parent);
    // The piece takes the layer its parent has at this moment, so the parent's layer must be set
    // before.
    piece->layer = parent->gameObject()->layer;
    piece->transform()->SetLocalPosition(localPosition);
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::PrimitiveShape::Cube;
    renderer->size = size;
    renderer->SetSharedMaterial(material);
    return renderer;
}

// One material per painted part. AddTo makes a fresh set for each car, so painting one car's set
// leaves other cars alone.
struct Paints {
    Material body = Named("Body");
    Material windows = Named("Windows");
    Material calipers = Named("Calipers");
    Material rims = Named("Rims");
};

// Places the parts as fractions of the body box, measured from its centre; negative z is towards
// the rear. Pieces in the body colour share one material and one applier list.
void BuildBody(engine::Transform* root, Vector3 size, Vector3 centre, const Paints& paints,
               CarSystem::CarCustomizationManager& appliers) {
    auto& body = appliers.bodyColor.meshRenderers;
    // The body fills the lower part of the box: 0.55 of its height, centred 0.225 below the
    // middle, so from -0.5 to 0.05. At a height of 0.7 that is -0.35 to 0.035 around the centre.
    body.emplace_back(Piece("Body", root, {size.x, size.y * 0.55f, size.z},
                            centre - Vector3{0.0f, size.y * 0.225f, 0.0f}, paints.body));
    // The cabin spans 0.03 to 0.51 of the height around the centre, so its foot sinks 0.02 into
    // the body and leaves no gap.
    appliers.windowColor.meshRenderers.emplace_back(
        Piece("Cabin", root, {size.x * 0.8f, size.y * 0.48f, size.z * 0.46f},
              centre + Vector3{0.0f, size.y * 0.27f, -size.z * 0.06f}, paints.windows));
    // Starts at 0.50, just under the cabin's top at 0.51, and wears the body's colour rather than
    // the windows'.
    body.emplace_back(Piece("Roof", root, {size.x * 0.78f, size.y * 0.06f, size.z * 0.4f},
                            centre + Vector3{0.0f, size.y * 0.53f, -size.z * 0.07f}, paints.body));
    body.emplace_back(Piece("Spoiler", root, {size.x * 0.9f, 0.06f, 0.32f},
                            centre + Vector3{0.0f, size.y * 0.42f, -size.z * 0.45f}, paints.body));
    for (const float side : {-1.0f, 1.0f}) {
        body.emplace_back(Piece("Spoiler Strut", root, {0.06f, size.y * 0.3f, 0.12f},
                                centre + Vector3{side * size.x * 0.3f, size.y * 0.25f, -size.z * 0.45f},
                                paints.body));
    }
}

// Calipers sit inside the front wheels, on the car, so they do not turn with them; two crossed
// spokes through each wheel's axle (the tyre's own y axis) turn with it.
void BuildWheels(const KARVO_CarControllerV3& controller, const Paints& paints,
                 CarSystem::CarCustomizationManager& appliers) {
    engine::Transform* root = controller.transform();
    // Without a front left wheel there is nothing to measure from, and the car gets no calipers.
    if (const engine::Transform* front = controller.FrontLeftWheelTransform.get()) {
        const Vector3 at = front->localPosition();
        for (const float side : {-1.0f, 1.0f}) {
            // Both calipers are placed from the front left wheel: abs drops the sign of its x and
            // side puts one back. A wheel at x = -0.8 gives calipers at -0.64 and 0.64.
            appliers.caliperColor.meshRenderers.emplace_back(
                Piece("Caliper", root, {0.05f, 0.16f, 0.2f},
                      {side * (std::abs(at.x) - 0.16f), at.y + 0.08f, at.z}, paints.calipers));
        }
    }
    // Gathers the spokes of the four wheels in one holder, so the rim colour treats them as one
    // set.
    Common::LODMeshHolder rims;
    for (engine::Transform* wheel :
         {controller.FrontLeftWheelTransform.get(), controller.FrontRightWheelTransform.get(),
          controller.RearLeftWheelTransform.get(), controller.RearRightWheelTransform.get()}) {
        const auto* tyre =
            wheel != nullptr ? wheel->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
        // A missing wheel, or one without a mesh renderer, has no size to go by and gets no
        // spokes.
        if (tyre == nullptr) {
            continue;
        }
        const float diameter = tyre->size.x;
        // Slightly wider than the tyre, so the spokes stand out by 2% of its width on either side
        // instead of being hidden inside it.
        const float width = tyre->size.y * 1.04f;
        rims.meshRenderers.emplace_back(
            Piece("Spoke", wheel, {diameter * 0.7f, width, diameter * 0.14f}, Vector3::zero(), paints.rims));
        // The same bar with x and z swapped, which makes the cross.
        rims.meshRenderers.emplace_back(
            Piece("Spoke", wheel, {diameter * 0.14f, width, diameter * 0.7f}, Vector3::zero(), paints.rims));
    }
    // Added even when no wheel had a tyre; the holder is then empty.
    appliers.rimColor.LODMeshHolders.push_back(std::move(rims));
}

// Two pipes under the rear bumper, each with its backfire flames, and the nitro flames between.
void BuildExhausts(engine::Transform* root, Vector3 size, Vector3 centre) {
    // With the fallback box of AddTo this gives 0 - 4.2 * 0.5 = -2.1, and the height below gives
    // 0.75 - 0.7 * 0.35 = 0.505.
    const float rear = centre.z - size.z * 0.5f;
    const float height = centre.y - size.y * 0.35f;
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* pipe = GameObject::Create("Exhaust", root);
        pipe->transform()->SetLocalPosition({side * size.x * 0.3f, height, rear});
        pipe->AddComponent<ExhaustParticleSystem>();
        pipe->AddComponent<KARVO_Exhaust>();
    }
    GameObject* nitro = GameObject::Create("Exhaust Nitro", root);
    nitro->transform()->SetLocalPosition({0.0f, height, rear});
    nitro->AddComponent<ExhaustParticleSystem>();
    auto* nitroFlames = nitro->AddComponent<KARVO_ExhaustNitro>();
    GameObject* puff = GameObject::Create("Exhaust Nitro Empty", nitro->transform());
    // Stays off until something switches it on; the nitro flames keep the pointer to it.
    puff->SetActive(false);
    nitroFlames->nitroEmptyParticle = puff->AddComponent<ExhaustParticleSystem>();
}

} // namespace

// Reads the box and wheels from the built kit car, then adds the appliers before the pieces, since
// the builders fill the appliers' lists as they go.
void RaceCarModel::AddTo(engine::GameObject& root, KARVO_CarControllerV3& controller) {
    const auto* box = root.GetComponent<engine::BoxCollider>();
    // A car without a box collider is given a typical size, so the model can still be built.
    const Vector3 size = box != nullptr ? box->size : Vector3{1.8f, 0.7f, 4.2f};
    const Vector3 centre = box != nullptr ? box->center : Vector3{0.0f, 0.75f, 0.0f};
    const Paints paints;
    auto* appliers = root.AddComponent<CarSystem::CarCustomizationManager>();
    // These names match the ones Paints gives its materials; change them in pairs.
    appliers->bodyColor.materialName = "Body";
    appliers->windowColor.materialName = "Windows";
    appliers->caliperColor.materialName = "Calipers";
    appliers->rimColor.materialName = "Rims";
    BuildBody(root.transform(), size, centre, paints, *appliers);
    BuildWheels(controller, paints, *appliers);
    BuildExhausts(root.transform(), size, centre);
}

namespace {

// Makes a particle effect on an object of its own, already playing. Callers hold it back
// afterwards by switching off the object or its emission.
InGameSystem::CarParticleSystem* WheelEffect(engine::Transform* parent, const char* name, float rate) {
    GameObject* object = GameObject::Create(name, parent);
    auto* effect = object->AddComponent<InGameSystem::CarParticleSystem>();
    effect->rateOverTime = rate;
    effect->Play();
    return effect;
}

} // namespace

void RaceCarModel::AddWheelEffects(KARVO_CarControllerV3& controller, float preRaceSmokeRate,
                                   float trailRate) {
    // Read from the car itself: the controller lists its wheels only once the car is activated.
    for (KARVO_WheelCollider* wheel : controller.GetComponentsInChildren<KARVO_WheelCollider>(true)) {
        // The ground and main smoke belong to the tyre's: they come out when the wheel shows it.
        InGameSystem::CarParticleSystem* tyre =
            WheelEffect(wheel->transform(), "Burnout Tyre Smoke", preRaceSmokeRate);
        // The ground and main smoke are made below as children of this object, so switching it on
        // or off shows or hides the three together.
        tyre->gameObject()->SetActive(false);
        wheel->preRaceTireParticle = tyre;
        wheel->preRaceGroundParticle =
            WheelEffect(tyre->transform(), "Burnout Ground Smoke", preRaceSmokeRate);
        wheel->preRaceMainParticle = WheelEffect(tyre->transform(), "Burnout Smoke", preRaceSmokeRate);
        InGameSystem::CarParticleSystem* trail = WheelEffect(wheel->transform(), "Tyre Trail", 0.0f);
        // The trail emits by distance and not by time, hence the rate of 0 it was made with: a
        // standing car would leave none.
        trail->rateOverDistance = trailRate;
        // Unlike the smoke, the trail's object stays active and just its emission is held back.
        trail->emissionEnabled = false;
        wheel->wheelTrailParticle = trail;
    }
}

} // namespace Zentavo::Vehicle
