#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/race/track/TrackSpecificEventManager.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Zentavo::TrackSpecific {

// The boards of one switch type, in groups a gate names by number. A gate's event turns each
// named group that does not already point its way: the material at the event's index of every
// renderer of the group becomes the left or the right material. A group already pointing that
// way is left as it is and the next named group is still handled; a group number this listener
// does not have is logged and skipped.
class MaterialSwitcherListener : public engine::MonoBehaviour {
public:
    struct SwitchData {
        std::vector<engine::WeakRef<engine::MeshRenderer>> objectList;
        Direction lastSetDirection = Direction::NOT_SET;

        Direction LastSetDirection() const { return lastSetDirection; }
    };

    MaterialSwitcherListener() = default;
    MaterialSwitcherListener(const MaterialSwitcherListener& other) = default;

    SwitchType switchType = SwitchType::TUNNEL_DIGITAL;
    std::vector<SwitchData> switchDataList;
    std::shared_ptr<engine::Material> leftMaterial;
    std::shared_ptr<engine::Material> rightMaterial;

    SwitchType GetSwitchType() const { return switchType; }
    const std::vector<SwitchData>& SwitchDataList() const { return switchDataList; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnChangeMaterial(SwitchType type, const std::vector<int>& groupIndexes, int materialIndexToChange,
                          Direction direction);
};

} // namespace Zentavo::TrackSpecific
