/*
 * Turns the physics engine's contacts into a push, a spark and a sound. HandleContact does the
 * first two and returns the loudness, which OnCollisionEnter passes to the crash sound. The spark
 * template is loaded asynchronously when the component is enabled, and hits before it arrives show
 * no spark but still push and sound. Sparks come from a small pool that is reused in turn.
 */
#include "game/vehicle/components/CarToCarDamageMultiplier.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/cars/CarPrefabConstants_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/components/CarParticleSystem.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

// The address of the spark template in the car-template constants; empty without constants.
std::string SparkTemplateAddress() {
    const auto* constants = dynamic_cast<const CarSystem::CarSystemConstantsHolder_SO*>(
        engine::Resources::Registry().Find(CarSystem::CarSystemConstantsHolder_SO::ResourceName));
    if (constants == nullptr || constants->carPrefabConstantsSo == nullptr) {
        return {};
    }
    return constants->carPrefabConstantsSo->ContactParticle();
}

void PlayCrashSound(float magnitude) {
    if (auto* sounds =
            engine::Resources::Load<Common::AudioPlayerRace_SO>(Common::AudioPlayerRace_SO::ResourceName)) {
        sounds->PlayCarCrash(magnitude);
    }
}

} // namespace

// The spark list and its index are left at their defaults, so the copy does not move sparks that
// belong to the original car.
CarToCarDamageMultiplier::CarToCarDamageMultiplier(const CarToCarDamageMultiplier& other)
    : CarComponent(other), particlePrefab(other.particlePrefab),
      referenceManagerRacingSystem(other.referenceManagerRacingSystem) {}

void CarToCarDamageMultiplier::OnEnableInit() {
    CarComponent::OnEnableInit();
    // A template that is already set, by the car or by an earlier load, is kept and not loaded
    // again.
    if (!particlePrefab) {
        LoadSparkTemplate();
    }
    referenceManagerRacingSystem = ReferenceManager_RacingSystem::Instance();
    RaceEvents::OnRaceEnd.Subscribe(this, &CarToCarDamageMultiplier::OnRaceEnd);
}

void CarToCarDamageMultiplier::OnDisableInit() {
    CarComponent::OnDisableInit();
    RaceEvents::OnRaceEnd.Unsubscribe(this, &CarToCarDamageMultiplier::OnRaceEnd);
}

void CarToCarDamageMultiplier::LoadSparkTemplate() {
    const std::string address = SparkTemplateAddress();
    // Sparks are optional: with no address, or one that is not registered, the component works on
    // without them.
    if (address.empty() || !engine::Addressables::IsPrefabRegistered(address)) {
        return;
    }
    auto handle = engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
    handle.AddCompleted(engine::AsyncOperationHandle<engine::GameObject>::Callback::Bind(
        this, &CarToCarDamageMultiplier::OnSparkTemplateLoaded));
}

void CarToCarDamageMultiplier::OnSparkTemplateLoaded(
    engine::AsyncOperationHandle<engine::GameObject> handle) {
    // Checked again because the template may have been set while the load was running.
    if (!particlePrefab) {
        particlePrefab = handle.Result();
    }
}

void CarToCarDamageMultiplier::OnRaceEnd() {
    engine::Object::Destroy(this);
}

void CarToCarDamageMultiplier::OnCollisionEnter(const engine::Collision& collision) {
    const std::optional<float> magnitude = HandleContact(collision);
    if (magnitude.has_value()) {
        PlayCrashSound(*magnitude);
    }
}

std::optional<float> CarToCarDamageMultiplier::HandleContact(const engine::Collision& collision) {
    // An event without contacts is dropped here, which is also what makes GetContact(0) below
    // valid.
    if (collision.contactCount() == 0) {
        return std::nullopt;
    }
    const float m = collision.relativeVelocity.magnitude();
    const engine::Collider* otherCollider = collision.collider();
    if (otherCollider == nullptr || !otherCollider->CompareTag(aiCarTag)) {
        // Anything but an opponent sounds at a fifth of the impact speed: at 10 m/s the result is
        // 2, against 10 for an opponent.
        return m * otherHitSoundFactor;
    }
    engine::Rigidbody* otherBody = collision.rigidbody();
    // An opponent's collider without a body cannot be pushed, so the hit gives neither spark nor
    // sound.
    if (otherBody == nullptr) {
        return std::nullopt;
    }
    const engine::ContactPoint first = collision.GetContact(0);
    ShowSpark(first.point);
    // The push runs against the contact normal and grows with the impact speed: at 10 m/s the
    // impulse is 10 * 500 = 5000.
    otherBody->AddForce(-first.normal * m * multiplier, forceMode);
    return m;
}

void CarToCarDamageMultiplier::ShowSpark(engine::Vector3 point) {
    const engine::GameObject* sparkTemplate = particlePrefab.get();
    if (sparkTemplate == nullptr) {
        return;
    }
    engine::GameObject* spark = nullptr;
    // The first four hits each make a spark while nextSpark stays 0. The fifth reuses entry 0 and
    // moves nextSpark to 1, and after entry 3 it wraps back to 0.
    if (sparks.size() < sparkPoolCapacity) {
        spark = engine::Object::Instantiate(*sparkTemplate, transform());
        sparks.emplace_back(spark);
    } else {
        // The pool is full: the oldest spark flies again.
        spark = sparks[nextSpark].get();
        // A pooled spark may have been destroyed elsewhere; its slot is then filled with a new one
        // and the pool keeps its size.
        if (spark == nullptr) {
            spark = engine::Object::Instantiate(*sparkTemplate, transform());
            sparks[nextSpark] = spark;
        }
        nextSpark = (nextSpark + 1) % sparkPoolCapacity;
    }
    spark->transform()->SetParent(transform(), true);
    // Placed after the parent is set, so the spark starts at the contact point and then travels
    // with the car.
    spark->transform()->SetPositionAndRotation(point, engine::Quaternion::identity());
    spark->SetActive(true);
    if (auto* effect = spark->GetComponentInChildren<CarParticleSystem>(true)) {
        effect->Play();
    }
}

} // namespace Zentavo::InGameSystem
