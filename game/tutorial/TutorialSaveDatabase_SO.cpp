/*
 * Loads the tutorial graphs and keeps the inherited item list in step with them: OnEnable reads
 * the folder unless content is already set, and UseContent swaps one set of graphs for another.
 */
#include "game/tutorial/TutorialSaveDatabase_SO.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "game/tutorial/TutorialGraphLoader.h"

#include <algorithm>

namespace Zentavo::UI::Tutorial {

void TutorialSaveDatabase_SO::OnEnable() {
    if (content) {
        return;
    }
    auto loaded =
        Zentavo::Tutorial::TutorialGraphLoader::LoadFolder(engine::Application::contentPath() + "/tutorials");
    for (const std::string& problem : loaded->problems) {
        engine::Debug::LogError(problem);
    }
    UseContent(std::move(loaded));
}

void TutorialSaveDatabase_SO::UseContent(std::shared_ptr<Zentavo::Tutorial::TutorialContent> graphs) {
    if (content) {
        // The items are raw pointers into graphs the content owns, so the old ones are taken out
        // before that content is let go; other items stay.
        std::erase_if(items, [this](Zentavo::Tutorial::TutorialStepGraph* item) {
            return std::any_of(content->stepGraphs.begin(), content->stepGraphs.end(),
                               [item](const auto& owned) { return owned.get() == item; });
        });
    }
    content = std::move(graphs);
    if (!content) {
        return;
    }
    for (const auto& graph : content->stepGraphs) {
        // An item that already has this id keeps its place, and the new graph is not listed.
        if (FindItemById(graph->IdText()) == nullptr) {
            items.push_back(graph.get());
        }
    }
}

} // namespace Zentavo::UI::Tutorial
