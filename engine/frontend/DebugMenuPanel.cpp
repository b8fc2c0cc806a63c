/*
 * Draws the registered debug options as one ImGui window and passes edits straight to each
 * option's callbacks. Draw empties the list of drawn items, gathers the categories, then draws the
 * matching options under each open header and records where they landed. No option value is kept
 * between frames: it is read from the getter anew and goes to the setter when the widget reports a
 * change.
 */
#include "engine/frontend/DebugMenuPanel.h"

#include "engine/backend/DebugMenu.h"

#include <imgui.h>

#include <set>
#include <string>

namespace engine {

namespace {

void DrawOption(const DebugMenuOption& option) {
    ImGui::PushID(option.name.c_str());
    switch (option.kind) {
    case DebugMenuOption::Kind::Button:
        if (ImGui::Button(option.name.c_str()) && option.press) {
            option.press();
        }
        break;
    case DebugMenuOption::Kind::IntField: {
        int value = option.getInt ? option.getInt() : 0;
        // The typed number reaches the setter on Enter, not on each keystroke.
        if (ImGui::InputInt(option.name.c_str(), &value, 1, 100, ImGuiInputTextFlags_EnterReturnsTrue) &&
            option.setInt) {
            option.setInt(value);
        }
        break;
    }
    case DebugMenuOption::Kind::BoolField: {
        bool value = option.getBool ? option.getBool() : false;
        if (ImGui::Checkbox(option.name.c_str(), &value) && option.setBool) {
            option.setBool(value);
        }
        break;
    }
    case DebugMenuOption::Kind::TextField:
        ImGui::Text("%s: %s", option.name.c_str(), option.getText ? option.getText().c_str() : "");
        break;
    }
    ImGui::PopID();
}

void Remember(const DebugMenuOption& option, std::vector<DebugMenuPanelItem>& drawn) {
    // ImGui answers for the item submitted last, so this has to run right after DrawOption.
    const ImVec2 from = ImGui::GetItemRectMin();
    const ImVec2 to = ImGui::GetItemRectMax();
    drawn.push_back({option.category, option.name, from.x, from.y, to.x, to.y});
}

} // namespace

void DebugMenuPanel::Draw() {
    // Emptied before the visibility check, so a hidden panel reports no items.
    drawn.clear();
    if (!shown) {
        return;
    }
    ImGui::SetNextWindowSize(ImVec2(380.0f, 520.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug menu (F10)", &shown, ImGuiWindowFlags_NoSavedSettings)) {
        const auto& options = DebugMenu::Options();
        if (options.empty()) {
            ImGui::TextUnformatted("This build has no debug options.");
        }
        // The set yields each category once, in sorted order, with the empty name first.
        std::set<std::string> categories;
        for (const DebugMenuOption& option : options) {
            categories.insert(option.category);
        }
        for (const std::string& category : categories) {
            if (ImGui::CollapsingHeader(category.empty() ? "General" : category.c_str(),
                                        ImGuiTreeNodeFlags_DefaultOpen)) {
                for (const DebugMenuOption& option : options) {
                    if (option.category == category) {
                        DrawOption(option);
                        Remember(option, drawn);
                    }
                }
            }
        }
    }
    // ImGui wants End after Begin even when Begin returned false.
    ImGui::End();
}

} // namespace engine
