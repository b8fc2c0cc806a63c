#pragma once

namespace engine {
class GameObject;
}

class KARVO_CarControllerV3;

namespace Zentavo::Vehicle {

// The player's race car model: a low-poly body, cabin, roof, spoiler, calipers and rim spokes
// sized from the kit car's body box, drawn with materials named after the parts they paint
// (Body, Windows, Calipers, Rims), the customization appliers configured on them so the car wears
// the player's saved colours from its first frame, and the exhausts with their backfire and nitro
// flames at the back of the body.
//
// Rules of use:
//   - AddTo runs on the assembled kit car (body box and wheels in place), before the car is
//     activated; the car's CarDatabaseHolder names the catalogue car by the time the car starts.
//   - Opponents get no model here: their exhausts would remove themselves, and they take no saved
//     customization of the player's.
//   - AddWheelEffects gives every race car's wheels their burnout smoke (the tyre's, with the
//     ground and main smoke under it, shown by the wheel when the burnout starts) and their drift
//     trail, at the rates of the car's template; the wheels drive them.
class RaceCarModel {
public:
    static void AddTo(engine::GameObject& root, KARVO_CarControllerV3& controller);
    static void AddWheelEffects(KARVO_CarControllerV3& controller, float preRaceSmokeRate, float trailRate);
};

} // namespace Zentavo::Vehicle
