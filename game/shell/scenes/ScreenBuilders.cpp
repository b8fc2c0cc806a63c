/*
 * Keeps one process-wide table from view name to screen builder, filled by registration and read
 * by lookup, and turns a layout file into a popup's body.
 */
#include "game/shell/scenes/ScreenBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/UILayout.h"

#include <map>

namespace Zentavo::Managers {

namespace {

// Created on first use, so registering works even during static initialisation.
std::map<std::string, ScreenBuilders::Builder>& Builders() {
    static std::map<std::string, ScreenBuilders::Builder> builders;
    return builders;
}

} // namespace

void ScreenBuilders::Register(const std::string& viewName, Builder builder) {
    Builders()[viewName] = std::move(builder);
}

// The pointer aims into the map: registering other names leaves it valid, registering the same
// name changes the builder behind it, and Clear ends its life.
const ScreenBuilders::Builder* ScreenBuilders::Find(const std::string& viewName) {
    const auto found = Builders().find(viewName);
    return found == Builders().end() ? nullptr : &found->second;
}

void ScreenBuilders::Clear() {
    Builders().clear();
}

bool ScreenBuilders::FillFromLayout(engine::GameObject& root, const std::string& layoutName) {
    std::string error;
    const auto layout = engine::UILayout::Load(layoutName, &error);
    if (!layout) {
        engine::Debug::LogError("Screen layout: " + error);
        return false;
    }
    layout->Instantiate(root.transform());
    return true;
}

} // namespace Zentavo::Managers
