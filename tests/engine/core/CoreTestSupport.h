#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {

// What happened, in order, as "who:what" lines.
using Trace = std::vector<std::string>;

// Every test starts and ends on an empty engine. The trace belongs to the fixture so that it is
// still there when the final reset disables and destroys the probes that write into it.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    Trace trace;
    int liveFrames = 0;
};

// A behaviour that writes each engine call it gets into a trace.
class Probe : public engine::MonoBehaviour {
public:
    Probe(Trace& into, std::string label) : trace(&into), label(std::move(label)) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const std::string& what) const { trace->push_back(label + ":" + what); }

    Trace* trace;
    std::string label;
};

inline engine::GameObject* MakeProbeObject(Trace& trace, const std::string& name,
                                           engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<Probe>(trace, name);
    return object;
}

} // namespace coretest
