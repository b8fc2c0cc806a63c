/*
 * Shared base for the camera tests, which derive from it, build cameras with Make and read the
 * brain's log. The engine is reset on both sides of a test, so pointers to the brain and cameras
 * hold only within it. A derived SetUp has to call this one before it creates objects.
 */
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraInput.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace camtest {

// An empty engine with one brain, and a log of the brain's notifications by object name.
class RigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        brain = engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
        // A cut puts the new view in place within one update; tests of blending set their own.
        brain->defaultBlend = engine::CameraBlendDefinition::Cut();
        brain->cameraLive.Subscribe(this, [this](engine::VirtualCamera* to, engine::VirtualCamera* from) {
            heard.push_back("live " + Name(to) + "<" + Name(from));
        });
        brain->cameraChanged.Subscribe(this, [this](engine::VirtualCamera* to, engine::VirtualCamera* from) {
            heard.push_back("changed " + Name(to) + "<" + Name(from));
        });
    }
    void TearDown() override {
        // Removes an input provider that a test may have set, as it would otherwise stay for the
        // next.
        engine::CameraInput::Reset();
        engine::Engine::Reset();
    }

    static std::string Name(const engine::VirtualCamera* camera) {
        return camera != nullptr ? camera->gameObject()->name : "-";
    }

    template <class T = engine::VirtualCamera>
    static T* Make(const std::string& name, engine::Vector3 position = {},
                   engine::GameObject* parent = nullptr, int priority = 10) {
        // Without a parent the camera stands at the top level and competes by its priority; under
        // a rig it is that rig's child.
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->transform()->SetPosition(position);
        T* camera = object->AddComponent<T>();
        camera->priority = priority;
        return camera;
    }

    engine::CameraBrain* brain = nullptr;
    std::vector<std::string> heard;
};

} // namespace camtest
