#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

class KARVO_CarControllerV3;

namespace engine {
class GameObject;
}

// Shows the race screen's touch controls of the race type: the street, drift or drag group once the
// player's car is there, and for a drag race the after-start group in place of the drag group once
// the race starts. A race type that arrives after the car shows its own group then.
class KARVO_MobileButtons : public engine::MonoBehaviour {
public:
    KARVO_MobileButtons() = default;
    KARVO_MobileButtons(const KARVO_MobileButtons& other) = default;

    bool enableButtonsInEditor = false;
    Zentavo::Common::RaceType raceType = Zentavo::Common::RaceType::DRIFT;
    bool isRaceTypeSet = false;
    bool isRaceStarted = false;
    std::vector<engine::WeakRef<engine::GameObject>> StreetRaceElements;
    std::vector<engine::WeakRef<engine::GameObject>> DriftRaceElements;
    std::vector<engine::WeakRef<engine::GameObject>> DragRaceElements;
    std::vector<engine::WeakRef<engine::GameObject>> DragRaceElementsAfterRaceStart;

    // Throws std::out_of_range for a race type outside the three.
    void EnableButtons(bool show);
    void CheckController();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnSetRaceType(Zentavo::Common::RaceType type);
    void OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller);
    void OnRaceStarted();

    static void Show(const std::vector<engine::WeakRef<engine::GameObject>>& group, bool show);
};
