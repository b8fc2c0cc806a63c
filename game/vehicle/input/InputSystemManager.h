#pragma once

#include "engine/core/MonoBehaviour.h"

// Sits in a scene whose cars the game's own input layer drives, and says so when the scene starts.
class InputSystemManager : public engine::MonoBehaviour {
public:
    void Start() override;
};
