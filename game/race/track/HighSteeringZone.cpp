/*
 * Tells an AI car's proxy when the car enters or leaves a trigger volume, and hands it the
 * steering angle to use there. Both trigger callbacks find the proxy through the same helper, so a
 * collider that is ignored on entry for its layer or missing proxy is ignored by the same test on
 * exit.
 */
#include "game/race/track/HighSteeringZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

KARVOTranslator::AIKarvoProxyController* ProxyOf(const engine::Collider& other, engine::LayerMask layers) {
    if (!layers.Contains(other.gameObject()->layer)) {
        return nullptr;
    }
    // The layer is tested on the collider's own object, but the proxy is looked for on the object
    // of its rigidbody. A collider without a body gives null.
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body != nullptr ? body->gameObject()->GetComponent<KARVOTranslator::AIKarvoProxyController>()
                           : nullptr;
}

} // namespace

void HighSteeringZone::OnTriggerEnter(engine::Collider& other) {
    if (KARVOTranslator::AIKarvoProxyController* proxy = ProxyOf(other, AIPlayerLayer)) {
        proxy->SetKARVO_IsInHighSteeringZone(true);
        proxy->SetKARVO_HighSteeringZoneSteerAngleValue(HighSteerAngleValue);
    }
}

void HighSteeringZone::OnTriggerExit(engine::Collider& other) {
    if (KARVOTranslator::AIKarvoProxyController* proxy = ProxyOf(other, AIPlayerLayer)) {
        proxy->SetKARVO_IsInHighSteeringZone(false);
    }
}

} // namespace Zentavo::InGameSystem
