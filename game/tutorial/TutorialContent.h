#pragma once

#include "game/tutorial/TutorialGroupGraph.h"
#include "game/tutorial/TutorialStepGraph.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Tutorial {

// The tutorials of the game as the content describes them: the self-starting group graph, the
// manual one (started by name) and every step graph they use. Broken graphs are not here: problems
// lists each one with its file and node, and it was left out.
struct TutorialContent {
    std::unique_ptr<TutorialGroupGraph> selfStarting = std::make_unique<TutorialGroupGraph>();
    std::unique_ptr<TutorialGroupGraph> manual = std::make_unique<TutorialGroupGraph>();
    std::vector<std::unique_ptr<TutorialStepGraph>> stepGraphs;
    std::vector<std::string> problems;

    TutorialStepGraph* FindStepGraph(const std::string& id) const {
        for (const auto& graph : stepGraphs) {
            if (graph->IdText() == id) {
                return graph.get();
            }
        }
        return nullptr;
    }
};

} // namespace Zentavo::Tutorial
