/*
 * Turns template assets into complete race cars and offers them as prefabs. Registration stores a
 * builder for an address; when the builder runs, it loads the template for its race type and
 * driver and fills the given root. Filling adds the driver's components, then the kit car, then
 * what depends on the built kit: the model, wheel effects and race parts. The root is left
 * inactive, so whoever asked for the car can finish setting it up before it wakes.
 */
#include "game/vehicle/templates/RaceCarTemplates.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/drag/DragCarParts.h"
#include "game/race/RaceCarParts.h"
#include "game/race/drift/DriftCarParts.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AISteeringController.h"
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"
#include "game/vehicle/kit/KitCarFactory.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/sound/CarEngineAudioManagerRev.h"
#include "game/vehicle/sound/CarSound_SO.h"
#include "game/vehicle/templates/RaceCarModel.h"
#include "game/vehicle/templates/RaceCarTemplate_SO.h"
#include "game/vehicle/templates/VehicleLayers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Zentavo::Vehicle {

namespace {

// RegisterPrefabs makes a player and an opponent prefab for each entry, so a race type left out
// here gets neither.
constexpr Common::RaceType RaceTypes[] = {Common::RaceType::DRIFT, Common::RaceType::DRAG,
                                          Common::RaceType::STREET};

// The enum's own name goes into asset names and addresses, so renaming an enumerator also changes
// which content is looked up.
std::string RaceTypeName(Common::RaceType raceType) {
    return std::string(Common::EnumName(raceType));
}

// Ratios for the kit car until the race's set-up builds the gears from the race's own table.
std::vector<float> StartingRatios(const RaceCarTemplate_SO& carTemplate) {
    const std::string tableName = "GearAndRatiosHolder_" + RaceTypeName(carTemplate.raceType);
    if (const auto* table = engine::Resources::Load<Common::GearAndRatiosHolder>(tableName)) {
        const auto row = table->GearAndRatiosDict().find(carTemplate.gearCount);
        // A row shorter than gearCount is passed over, since the copy below would run past its
        // end. With gearCount 5, a row of six gives its first five ratios.
        if (row != table->GearAndRatiosDict().end() &&
            row->second.size() >= static_cast<std::size_t>(carTemplate.gearCount)) {
            return {row->second.begin(), row->second.begin() + carTemplate.gearCount};
        }
    }
    // Without a usable row every gear gets ratio 1. The clamp keeps a negative gearCount from
    // turning into a huge unsigned size.
    return std::vector<float>(static_cast<std::size_t>(std::max(carTemplate.gearCount, 0)), 1.0f);
}

// Translates a template into what the kit factory takes. Torque and top speed come from the test
// ground stats and hold until a race sets others.
KitCarDescription KitDescription(const RaceCarTemplate_SO& carTemplate) {
    KitCarDescription description;
    // Assigns through the shared base, so the kit parameters are copied in one go and the
    // description's other fields are filled in below.
    static_cast<KitCarParameters&>(description) = carTemplate;
    description.name = carTemplate.name;
    description.tag = carTemplate.isPlayer ? "Player" : "AICar";
    // Until the race's set-up gives the car its catalogue stats.
    description.maxEngineTorque = static_cast<float>(carTemplate.testGroundStats.acceleration);
    description.maxspeed = static_cast<float>(carTemplate.testGroundStats.topSpeed);
    description.gearRatios = StartingRatios(carTemplate);
    description.automaticGear = true;
    description.wheelType = static_cast<KARVO_CarControllerV3::WheelType>(carTemplate.wheelType);
    // Opponents are driven by the AI driver component, so their kit is told that its control comes
    // from outside.
    description.externalController = !carTemplate.isPlayer;
    // The kit must not wake the car: the model and race parts are still to be added after it.
    description.activate = false;
    return description;
}

} // namespace

// Gives for example "RaceCarTemplate_DRIFT_Player" or "RaceCarTemplate_DRAG_AI".
std::string RaceCarTemplates::TemplateName(Common::RaceType raceType, bool isPlayer) {
    return "RaceCarTemplate_" + RaceTypeName(raceType) + (isPlayer ? "_Player" : "_AI");
}

std::string RaceCarTemplates::Address(Common::RaceType raceType, bool isPlayer) {
    return "Cars/Template/" + RaceTypeName(raceType) + (isPlayer ? "/Player" : "/AI");
}

// The reference points at the loaded asset, not at a copy, so cars of one template read the same
// object.
const RaceCarTemplate_SO& RaceCarTemplates::Load(Common::RaceType raceType, bool isPlayer) {
    const std::string name = TemplateName(raceType, isPlayer);
    const auto* carTemplate = engine::Resources::Load<RaceCarTemplate_SO>(name);
    if (carTemplate == nullptr) {
        throw std::runtime_error("no race car template " + name);
    }
    return *carTemplate;
}

// Returns null when the kit can't be built; the model, wheel effects and race parts are then left
// out.
KARVO_CarControllerV3* RaceCarTemplates::BuildInto(engine::GameObject& root,
                                                   const RaceCarTemplate_SO& carTemplate) {
    // Switched off before the first component is added, so that none of them wakes on a half-built
    // car.
    root.SetActive(false);
    if (carTemplate.isPlayer) {
        root.AddComponent<KARVOTranslator::PlayerKarvoProxyController>();
        root.AddComponent<KARVOTranslator::PlayerVehicleAutoGasAndBrake>();
        // Takes the wheel when the player's race is over.
        root.AddComponent<KARVO_AISteeringController>()->SetEnabled(false);
        auto* sound = root.AddComponent<Sound::Car::CarEngineAudioManagerRev>();
        // The sound needs the race type as well as the asset, which holds separate curves for drag
        // races and for the others.
        sound->SetCarSound(carTemplate.carSound, carTemplate.raceType);
    } else {
        root.AddComponent<KARVOTranslator::AIKarvoProxyController>();
        auto* driver = root.AddComponent<KARVO_AICarController>();
        const int ground = VehicleLayers::Ground();
        // Inverting the ground's mask leaves every other layer, so the driver's rays don't take
        // the road for an obstacle.
        driver->obstacleLayers = engine::LayerMask(~engine::LayerMask::MaskOf(ground));
    }
    root.AddComponent<InGameSystem::CarCheckPointController>();

    // Comes after the proxy and driver components, so they are in place when the kit is built.
    KARVO_CarControllerV3* controller = KitCarFactory::BuildOn(root, KitDescription(carTemplate));
    if (controller == nullptr) {
        return nullptr;
    }
    // The model measures the body box and wheels, so it has to wait for the kit.
    if (carTemplate.isPlayer) {
        RaceCarModel::AddTo(root, *controller);
    }
    RaceCarModel::AddWheelEffects(*controller, carTemplate.preRaceSmokeRate, carTemplate.tyreTrailRate);
    // Looked up by the base class, so one line serves both player and opponent proxies. The
    // overrider is fetched after the kit is built.
    if (auto* proxy = root.GetComponent<KARVOTranslator::KarvoProxyControllerBase>()) {
        proxy->karvoInputOverrideProxy.karvoInputOverrider = root.GetComponent<KarvoInputOverrider>();
    }
    InGameSystem::RaceCarParts::AddTo(root, carTemplate.isPlayer);
    InGameSystem::DragCarParts::AddTo(root, carTemplate.isPlayer);
    // Unlike the two calls above, this one also takes the race type.
    InGameSystem::DriftCarParts::AddTo(root, carTemplate.raceType, carTemplate.isPlayer);
    return controller;
}

void RaceCarTemplates::RegisterPrefabs() {
    for (const Common::RaceType raceType : RaceTypes) {
        RegisterPrefab(Address(raceType, true), raceType, true);
        RegisterPrefab(Address(raceType, false), raceType, false);
    }
}

// Any address may be tied to a template, so several addresses can share one.
void RaceCarTemplates::RegisterPrefab(const std::string& address, Common::RaceType raceType, bool isPlayer) {
    // Captures its values by copy because it runs long after this call returns. A missing template
    // therefore throws when the prefab is built, not when it is registered.
    engine::Addressables::RegisterPrefab(address, [raceType, isPlayer](engine::GameObject& root) {
        BuildInto(root, Load(raceType, isPlayer));
    });
}

} // namespace Zentavo::Vehicle
