#pragma once

#include "engine/reflect/Json.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialDataReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Tutorial {

// Reads the tutorials from their JSON and checks them before any runs: a step graph whose entry step
// is missing, whose ids are not unique or not plain snake_case, whose edges join steps it does not
// have, whose conditions or actions are null, unknown or malformed, whose per-frame list names an
// action that has no per-frame work, or whose steps can pass in a ring without waiting, is reported
// with its file and node and left out, and so is every group that uses it. A manual tutorial runs
// again each time it is triggered, so one that gives currency is refused.
//
// The folder holds self.json (the self-starting groups), manual.json (the groups started by name)
// and steps/<id>.json (one step graph each).
class TutorialGraphLoader {
public:
    using Json = engine::reflect::Json;

    struct Document {
        std::string file;
        Json json;
    };

    static std::unique_ptr<TutorialContent> LoadFolder(const std::string& folder);
    static std::unique_ptr<TutorialContent> Load(const Document& selfStarting, const Document& manual,
                                                 const std::vector<Document>& stepGraphs);

private:
    static std::unique_ptr<TutorialStepGraph> ReadStepGraph(const Document& document,
                                                            TutorialDataReader& reader);
    static void ReadGroupGraph(const Document& document, bool manual, TutorialContent& content);
    static void CheckStepGraph(const TutorialStepGraph& graph, TutorialDataReader& reader);
};

} // namespace Zentavo::Tutorial
