#pragma once

#include "game/tutorial/GroupTransition.h"
#include "game/tutorial/TutorialGraph_Base.h"
#include "game/tutorial/TutorialGroupNode.h"

#include <vector>

namespace Zentavo::Tutorial {

// The tutorials and their prerequisites. The next tutorials to offer come from a stack walk: the
// roots in list order (so the last root is looked at first), a completed group opening the way to
// its successors, a group offered once all its prerequisites are completed, and at most once.
class TutorialGroupGraph final : public TutorialGraph<TutorialGroupNode, GroupTransition> {
public:
    std::vector<TutorialGroupNode*> GetNextTutorials() const;
    std::vector<TutorialGroupNode*> GetNextTutorials(TutorialGroupNode* root) const;
    // The first group with that id, or null.
    TutorialGroupNode* FindGroup(const std::string& groupId) const;

private:
    static std::vector<TutorialGroupNode*> EnumerateTree(std::vector<TutorialGroupNode*> stack);
};

} // namespace Zentavo::Tutorial
