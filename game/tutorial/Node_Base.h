#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace Zentavo::UI::Tutorial {
class TutorialManager;
}

namespace Zentavo::Tutorial {

class Transition_Base;
class TutorialGraph_Base;

// A node of a tutorial graph (a group or a step). Its id names it in analytics, crash keys and
// manual triggers; nextNodes is the order in which its outgoing edges are tried.
class Node_Base {
public:
    static constexpr float Width = 120.0f;
    static constexpr float Height = 60.0f;

    virtual ~Node_Base() = default;

    engine::Vector2 position;
    std::string id;
    std::vector<Transition_Base*> previousNodes;
    std::vector<Transition_Base*> nextNodes;

    engine::Vector2 Position() const { return position; }
    void SetPosition(engine::Vector2 value) { position = value; }
    // The node's box in the editor canvas, centred on position.
    engine::Rect Rect() const {
        return {position.x - Width * 0.5f, position.y - Height * 0.5f, Width, Height};
    }
    void SetRect(const engine::Rect& rect) {
        position = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }

    void SetTutorialManager(UI::Tutorial::TutorialManager* manager) { tutorialManager = manager; }
    UI::Tutorial::TutorialManager* GetTutorialManager() const { return tutorialManager; }

    virtual bool Tick() = 0;
    virtual void OnEnterNode(TutorialGraph_Base& graph) = 0;
    virtual void OnExitNode(TutorialGraph_Base& graph) = 0;

protected:
    UI::Tutorial::TutorialManager* tutorialManager = nullptr;
};

} // namespace Zentavo::Tutorial
