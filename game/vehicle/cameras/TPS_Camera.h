#pragma once

// Settings of the kit's third-person camera: where it sits behind the car, how quickly it catches
// up, and how fast its field of view follows the wanted one.
struct TPS_Camera {
    float distance = 6.0f;
    float height = 2.0f;
    // Height above the car's origin the camera aims at.
    float lookAtHeight = 1.0f;
    float positionDamping = 8.0f;
    float rotationDamping = 3.0f;
    // How fast the field of view follows its target, per second.
    float fovLerpSpeed = 2.0f;
};
