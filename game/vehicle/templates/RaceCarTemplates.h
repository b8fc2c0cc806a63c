#pragma once

#include "game/foundation/common/CarEnums.h"

#include <string>

namespace engine {
class GameObject;
}

class KARVO_CarControllerV3;

namespace Zentavo::Vehicle {

class RaceCarTemplate_SO;

// The race cars' templates: a player's and an opponent's car per race type, made from the
// RaceCarTemplate_SO content "RaceCarTemplate_<RACETYPE>_<Player|AI>" and offered as prefabs at
// "Cars/Template/<RACETYPE>/<Player|AI>".
//
// A car is the kit car of its template with, in this order before the kit: its proxy, then the AI
// driver (opponents) or the automatic gas, the finish-line steering and the engine sound (the
// player), then the checkpoint controller. The proxy so hears the kit announce the car.
class RaceCarTemplates {
public:
    static std::string TemplateName(Common::RaceType raceType, bool isPlayer);
    static std::string Address(Common::RaceType raceType, bool isPlayer);
    // Throws std::runtime_error when the content has no such template.
    static const RaceCarTemplate_SO& Load(Common::RaceType raceType, bool isPlayer);

    // Fills root (kept inactive) with the car of the template; returns its kit controller.
    static KARVO_CarControllerV3* BuildInto(engine::GameObject& root, const RaceCarTemplate_SO& carTemplate);
    // Registers the six templates as prefabs; their content is read when a prefab is first built.
    static void RegisterPrefabs();
    // Registers address as the prefab of a race type's player or opponent template, for car models
    // that have no templates of their own yet.
    static void RegisterPrefab(const std::string& address, Common::RaceType raceType, bool isPlayer);
};

} // namespace Zentavo::Vehicle
