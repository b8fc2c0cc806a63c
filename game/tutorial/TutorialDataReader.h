#pragma once

#include "engine/reflect/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Zentavo::Tutorial {

class TutorialStepGraph;

// Reads the fields of one tutorial file and reports what is wrong with them, naming the file and the
// node being read. A reader that has reported anything has failed: the graph it reads is left out.
class TutorialDataReader {
public:
    using Json = engine::reflect::Json;

    TutorialDataReader(std::string file, std::vector<std::string>& problems)
        : file(std::move(file)), problems(&problems) {}

    const std::string& File() const { return file; }
    void SetNode(std::string nodeDescription) { node = std::move(nodeDescription); }
    bool Failed() const { return failed; }
    void Fail(const std::string& message);

    // A field of that kind; the fallback when it is absent, a report when it has another kind.
    bool Bool(const Json& object, const char* field, bool fallback);
    int Int(const Json& object, const char* field, int fallback);
    float Float(const Json& object, const char* field, float fallback);
    double Double(const Json& object, const char* field, double fallback);
    std::string String(const Json& object, const char* field, const std::string& fallback = {});
    // A field that must be there.
    std::optional<std::string> RequiredString(const Json& object, const char* field);
    const Json* RequiredObject(const Json& object, const char* field);

    // A reference that names another step graph by id, filled once every graph is read.
    struct GraphLink {
        TutorialStepGraph** slot;
        std::string graphId;
        std::string where;
    };
    // The step graph being read, for references that name no graph of their own.
    std::string currentGraphId;
    std::vector<GraphLink> graphLinks;

private:
    std::string file;
    std::string node;
    std::vector<std::string>* problems;
    bool failed = false;
};

} // namespace Zentavo::Tutorial
