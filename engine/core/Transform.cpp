#include "engine/core/Transform.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace engine {

namespace {

// Undoes a scale; an axis scaled to zero cannot be undone and maps to zero.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    return {scale.x != 0.0f ? value.x / scale.x : 0.0f, scale.y != 0.0f ? value.y / scale.y : 0.0f,
            scale.z != 0.0f ? value.z / scale.z : 0.0f};
}

} // namespace

Transform::Transform(const Transform& other)
    : Component(other), localPositionValue(other.localPositionValue),
      localRotationValue(other.localRotationValue), localScaleValue(other.localScaleValue) {}

std::unique_ptr<Component> Transform::Clone() const {
    return std::make_unique<Transform>(*this);
}

void Transform::Moved() {
    ++poseChanges;
    ForgetWorldPose();
}

// Walks the whole subtree: a child may hold a cached pose that its parent never worked out.
void Transform::ForgetWorldPose() {
    ++worldPoseChanges;
    positionCached = false;
    rotationCached = false;
    scaleCached = false;
    for (Transform* child : children) {
        child->ForgetWorldPose();
    }
}

Vector3 Transform::position() const {
    if (!positionCached) {
        worldPositionCache = parentTransform != nullptr ? parentTransform->TransformPoint(localPositionValue)
                                                        : localPositionValue;
        positionCached = true;
    }
    return worldPositionCache;
}

void Transform::SetPosition(Vector3 value) {
    localPositionValue = parentTransform != nullptr ? parentTransform->InverseTransformPoint(value) : value;
    Moved();
}

Quaternion Transform::rotation() const {
    if (!rotationCached) {
        worldRotationCache = parentTransform != nullptr ? parentTransform->rotation() * localRotationValue
                                                        : localRotationValue;
        rotationCached = true;
    }
    return worldRotationCache;
}

void Transform::SetRotation(Quaternion value) {
    const Quaternion local =
        parentTransform != nullptr ? Quaternion::Inverse(parentTransform->rotation()) * value : value;
    localRotationValue = local.normalized();
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 newPosition, Quaternion newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vector3 Transform::lossyScale() const {
    if (!scaleCached) {
        lossyScaleCache = parentTransform != nullptr
                              ? Vector3::Scale(parentTransform->lossyScale(), localScaleValue)
                              : localScaleValue;
        const Vector3 s = localScaleValue;
        uniformScaleChain = s.x == s.y && s.y == s.z &&
                            (parentTransform == nullptr || parentTransform->HasUniformScaleChain());
        scaleCached = true;
    }
    return lossyScaleCache;
}

bool Transform::HasUniformScaleChain() const {
    lossyScale();
    return uniformScaleChain;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}

void Transform::SetForward(Vector3 direction) {
    SetRotation(Quaternion::LookRotation(direction));
}
void Transform::SetUp(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}
void Transform::SetRight(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPositionValue, localRotationValue, localScaleValue);
    return parentTransform != nullptr ? parentTransform->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    if (parentTransform != nullptr && HasUniformScaleChain())
        return position() + rotation() * (point * lossyScaleCache.x);
    const Vector3 inParent = localPositionValue + localRotationValue * Vector3::Scale(localScaleValue, point);
    return parentTransform != nullptr ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (parentTransform != nullptr && HasUniformScaleChain())
        return Unscale(Quaternion::Inverse(rotation()) * (point - position()), lossyScaleCache);
    const Vector3 inParent =
        parentTransform != nullptr ? parentTransform->InverseTransformPoint(point) : point;
    return Unscale(Quaternion::Inverse(localRotationValue) * (inParent - localPositionValue),
                   localScaleValue);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 inParent = localRotationValue * Vector3::Scale(localScaleValue, vector);
    return parentTransform != nullptr ? parentTransform->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent =
        parentTransform != nullptr ? parentTransform->InverseTransformVector(vector) : vector;
    return Unscale(Quaternion::Inverse(localRotationValue) * inParent, localScaleValue);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(Vector3 translation, const Transform& relativeTo) {
    SetPosition(position() + relativeTo.TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotationValue * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotationValue * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() > 1e-12f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* at = this;
    while (at->parentTransform != nullptr) {
        at = at->parentTransform;
    }
    return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) {
        return;
    }
    GameObject* object = gameObject();
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Debug::LogError("SetParent: " + object->name + " cannot become a child of its own descendant " +
                        newParent->gameObject()->name);
        return;
    }
    const bool wasActive = object->activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (parentTransform != nullptr) {
        std::erase(parentTransform->children, this);
    } else {
        SceneManager::RemoveRoot(object->sceneHandle, this);
    }
    parentTransform = newParent;
    ++parentChanges;
    Moved();
    if (newParent != nullptr) {
        newParent->children.push_back(this);
        SceneManager::SetSceneOfSubtree(object, newParent->gameObject()->sceneHandle);
    } else {
        SceneManager::AddRoot(object->sceneHandle, this);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScaleValue = newParent != nullptr ? Unscale(worldScale, newParent->lossyScale()) : worldScale;
        Moved();
    }

    if (wasActive != object->activeInHierarchy()) {
        std::vector<GameObject*> subtree;
        object->CollectSubtree(subtree);
        ComponentLifecycle::Apply(subtree);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

std::vector<Transform*>& Transform::SiblingList() const {
    if (parentTransform != nullptr) {
        return parentTransform->children;
    }
    static std::vector<Transform*> none;
    std::vector<Transform*>* roots = SceneManager::RootsOf(gameObject()->sceneHandle);
    return roots != nullptr ? *roots : none;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) {
        return;
    }
    siblings.erase(it);
    const int last = static_cast<int>(siblings.size());
    const int clamped = std::clamp(index, 0, last);
    siblings.insert(siblings.begin() + clamped, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parentTransform) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::ChildNamed(std::string_view childName) const {
    for (Transform* child : children) {
        if (child->gameObject()->name == childName) {
            return child;
        }
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        at = at->ChildNamed(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

void Transform::DetachChildren() {
    const std::vector<Transform*> detached = children;
    for (Transform* child : detached) {
        child->SetParent(nullptr, true);
    }
}

} // namespace engine
