#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

namespace rendertest {

// Every test starts on an empty engine with a fresh null backend and no render features.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::RenderPipeline::ClearFeatures();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::RenderPipeline::ClearFeatures();
    }

    static engine::NullRenderBackend& Backend() { return *engine::Graphics::nullBackend(); }
};

} // namespace rendertest
