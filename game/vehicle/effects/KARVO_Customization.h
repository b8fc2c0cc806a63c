#pragma once

class KARVO_CarControllerV3;

// Looks of a kit car that the game switches from outside the driving.
class KARVO_Customization {
public:
    // Forces the backfire flames of every exhaust of the car on or off.
    static void SetExhaustFlame(KARVO_CarControllerV3& controller, bool state);
};
