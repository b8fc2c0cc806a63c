#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// The pose of a GameObject and its place in the hierarchy. Every GameObject has exactly one,
// created with it and destroyed with it.
//
// The local pose (position, rotation, scale relative to the parent) is what is stored; the world
// pose is worked out through the parents on request and kept until this transform or one above it
// changes, so it is always current. Children are kept
// in sibling order; a root's sibling index is its place among its scene's roots.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    std::unique_ptr<Component> Clone() const override;

    Vector3 localPosition() const { return localPositionValue; }
    void SetLocalPosition(Vector3 value) {
        localPositionValue = value;
        Moved();
    }
    Quaternion localRotation() const { return localRotationValue; }
    void SetLocalRotation(Quaternion value) {
        localRotationValue = value.normalized();
        Moved();
    }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 value) {
        localScaleValue = value;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotationValue.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 newPosition, Quaternion newRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (exact unless a rotated parent scales unevenly).
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Turns the transform so its forward (or up, right) points along direction.
    void SetForward(Vector3 direction);
    void SetUp(Vector3 direction);
    void SetRight(Vector3 direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only: lengths are kept.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, const Transform& relativeTo);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parentTransform; }
    Transform* root() const;
    // worldPositionStays keeps the world pose (local pose recomputed); otherwise the local pose is
    // kept and the world pose follows the new parent. A parent inside this transform's own subtree
    // is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    // nullptr when index is out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A child by name, or a descendant by path "Body/Wheels/FrontLeft"; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Counters that grow with every change to any transform's local pose (PoseChangeCount) or to
    // any transform's parent (ParentChangeCount). A cache of world poses, or of what sits above a
    // transform, is current for as long as its counter stands still.
    static std::uint64_t PoseChangeCount() { return poseChanges; }
    static std::uint64_t ParentChangeCount() { return parentChanges; }
    // Grows with every change that may move this transform in the world: its own local pose or
    // parent, or those of a transform above it. A copy of the world pose taken at one count is
    // current for as long as the count stands still.
    std::uint64_t WorldPoseChangeCount() const { return worldPoseChanges; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct ComponentLifecycle;

    Transform* ChildNamed(std::string_view childName) const;
    // A local pose or parent changed: world poses cached here and below are forgotten.
    void Moved();
    void ForgetWorldPose();
    bool HasUniformScaleChain() const;
    std::vector<Transform*>& SiblingList() const;

    Vector3 localPositionValue = Vector3::zero();
    Quaternion localRotationValue = Quaternion::identity();
    Vector3 localScaleValue = Vector3::one();
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;

    // World pose, worked out through the parents on first request after a change.
    mutable Vector3 worldPositionCache;
    mutable Quaternion worldRotationCache;
    mutable Vector3 lossyScaleCache;
    mutable bool positionCached = false;
    mutable bool rotationCached = false;
    mutable bool scaleCached = false;
    // Every scale from here to the root is the same on all three axes, so the world pose is a
    // plain rotation, uniform scale and offset (kept with the lossy scale).
    mutable bool uniformScaleChain = false;
    std::uint64_t worldPoseChanges = 0;

    inline static std::uint64_t poseChanges = 0;
    inline static std::uint64_t parentChanges = 0;
};

} // namespace engine
