#pragma once

namespace engine {
class Transform;
}

namespace Zentavo::Interface {

// A race car as the rest of the game sees it: a handful of the vehicle kit's live values and
// tuning knobs, without the kit itself.
class IKarvoProxy {
public:
    virtual ~IKarvoProxy() = default;

    virtual engine::Transform* carTransform() const = 0;
    virtual float KARVO_FinalRatio() const = 0;
    virtual void SetKARVO_FinalRatio(float value) = 0;
    virtual float KARVO_EngineRPM() const = 0;
    virtual void SetKARVO_EngineRPM(float value) = 0;
    // 0 is first gear.
    virtual int KARVO_CurrentGear() const = 0;
    virtual float KARVO_GearShiftUpRPM() const = 0;
    virtual void SetKARVO_GearShiftUpRPM(float value) = 0;
    // km/h.
    virtual float KARVO_Speed() const = 0;
    // m/s.
    virtual float KARVO_RigidbodySpeed() const = 0;
    virtual void SetKARVO_CamberAngleFrontAxis(float value) = 0;
    virtual void SetKARVO_CamberAngleRearAxis(float value) = 0;
    virtual void SetKARVO_FrontCamberOffset(float value) = 0;
    virtual void SetKARVO_RearCamberOffset(float value) = 0;
};

} // namespace Zentavo::Interface
