/*
 * Gives each shell UI test a freshly reset engine with one canvas node, and clears the listeners,
 * the element pool and the world again afterwards.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMessages.h"
#include "game/shell/ui/ElementPool.h"
#include "game/shell/ui/UIEventManager.h"

#include <gtest/gtest.h>

#include <string>

namespace shelluitest {

// A clean world with one canvas, and every hub emptied afterwards.
class ShellUITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        canvas = Node("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // Listeners and pooled elements are held statically, so whatever one test left there would
        // still be present in the next.
        Zentavo::UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        Zentavo::UI::ElementPool::Clear();
        engine::Engine::Reset();
    }

    // A null parent makes a root object.
    static engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->AddComponent<engine::RectTransform>();
        return object;
    }

    engine::GameObject* canvas = nullptr;
};

} // namespace shelluitest
