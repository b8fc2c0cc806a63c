#pragma once

#include <string>

namespace Zentavo::Tutorial {

class Node_Base;

// An edge of a tutorial graph, from one node to another. The graph owns its edges; nodes list the
// edges that touch them without owning them.
class Transition_Base {
public:
    virtual ~Transition_Base() = default;

    std::string id;
    Node_Base* from = nullptr;
    Node_Base* to = nullptr;

    const std::string& ID() const { return id; }
    Node_Base* From() const { return from; }
    Node_Base* To() const { return to; }
};

} // namespace Zentavo::Tutorial
