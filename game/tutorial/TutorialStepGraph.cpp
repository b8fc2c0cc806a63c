/*
 * Keeps a step graph's entry step and scratch values consistent as nodes are removed and values
 * are stored or read.
 */
#include "game/tutorial/TutorialStepGraph.h"

#include "engine/log/Debug.h"

namespace Zentavo::Tutorial {

void TutorialStepGraph::DeleteNode(Node_Base* node) {
    TutorialGraph::DeleteNode(node);
    // Without this the entry pointer would go on naming a node that has been removed.
    if (entryNode == node) {
        entryNode = nullptr;
    }
}

void TutorialStepGraph::SetTempData(const std::string& key, TutorialTempValue value) {
    tempData[key] = std::move(value);
}

engine::Component* TutorialStepGraph::GetTempComponent(const std::string& key) const {
    const auto found = tempData.find(key);
    if (found == tempData.end()) {
        return nullptr;
    }
    // A handle whose object was destroyed gives null without a log; only a stored plain value
    // counts as a mismatch.
    if (const auto* handle = std::get_if<engine::WeakRef<engine::Component>>(&found->second)) {
        return handle->get();
    }
    if (!std::holds_alternative<std::monostate>(found->second)) {
        ReportTypeMismatch(key);
    }
    return nullptr;
}

void TutorialStepGraph::ReportTypeMismatch(const std::string& key) const {
    engine::Debug::LogError("Tutorial \"" + IdText() + "\": the value under \"" + key +
                            "\" is of another type than asked for");
}

} // namespace Zentavo::Tutorial
